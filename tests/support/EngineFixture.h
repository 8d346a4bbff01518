#pragma once
// A fresh engine per test, with a virtual device clock and quiet console.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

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

}  // namespace pgtest
