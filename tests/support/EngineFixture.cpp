#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <random>

namespace pgtest {

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() / ("pg-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path sourceDir() {
  if (const char* s = std::getenv("PG_SOURCE_DIR")) return s;
  return std::filesystem::current_path();
}

}  // namespace pgtest
