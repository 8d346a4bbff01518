#pragma once
// A fresh engine per test, with a virtual device clock and quiet console; a temporary folder; and
// the options of headless app runs on a folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace pgtest {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setConsole(false);
    eng::DeviceClock::useVirtual(1'767'225'600.0);  // 2026-01-01 00:00:00 UTC
    engine = std::make_unique<eng::Engine>();
  }
  void TearDown() override {
    engine.reset();
    eng::DeviceClock::reset();
    eng::Log::setConsole(true);
  }
  // Runs n frames of dt seconds each.
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine->frame(dt);
  }
  std::unique_ptr<eng::Engine> engine;
};

// A temporary folder removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// Root of the source tree (assets/, config/).
std::filesystem::path sourceDir();

// Headless runs of the app on the test's own folder: its data folder is dir_/data, and the files
// a run reads (scenes, scripts) are written below dir_.
class AppRunTest : public ::testing::Test {
 protected:
  // Writes `text` to dir_/relative, making the folders on the way.
  void write(const std::string& relative, const std::string& text) const;
  std::filesystem::path dataDir() const { return dir_.path() / "data"; }
  // Headless options on the data folder: at most `frames` frames (none: until the game or the
  // script ends), playing `script` (written to play.txt) when one is given.
  eng::AppOptions headless(std::optional<int> frames = std::nullopt, const std::string& script = {}) const;

  TempDir dir_;
};

}  // namespace pgtest
