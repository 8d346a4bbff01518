/*
 * Backs the fixtures with real files: each TempDir owns a randomly named folder under the system's
 * temporary path, write() puts text below it, and headless() builds app options that point at its
 * data subfolder.
 */
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <fstream>
#include <random>

namespace pgtest {

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() / ("pg-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload reports a failed removal instead of throwing, which would end the test
  // program from inside a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path sourceDir() {
  if (const char* s = std::getenv("PG_SOURCE_DIR")) return s;
  return std::filesystem::current_path();
}

void AppRunTest::write(const std::string& relative, const std::string& text) const {
  const auto p = dir_.path() / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

eng::AppOptions AppRunTest::headless(std::optional<int> frames, const std::string& script) const {
  eng::AppOptions o;
  o.headless = true;
  o.frames = frames;
  o.dataDir = dataDir().string();
  if (!script.empty()) {
    write("play.txt", script);
    o.script = (dir_.path() / "play.txt").string();
  }
  return o;
}

}  // namespace pgtest
