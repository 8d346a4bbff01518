// A process killed at any moment while saving leaves the store exactly as its last completed save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReportingChild.h"

namespace {

using eng::SettingsStore;

constexpr int kKeys = 40;

// Every save n writes one state: each key holds a value derived from n, and the keys of odd
// saves exist only in odd saves, so a torn save shows as a mix.
void writeState(SettingsStore& s, int n) {
  s.setInt("counter", n);
  for (int k = 0; k < kKeys; ++k) {
    const std::string key = "key " + std::to_string(k);
    switch (k % 3) {
      case 0: s.setInt(key, n * 1000 + k); break;
      case 1: s.setFloat(key, static_cast<float>(n) + 0.25f * static_cast<float>(k)); break;
      default: s.setString(key, std::string(static_cast<std::size_t>(k) * 20, 'a' + k % 26) + std::to_string(n));
    }
  }
  for (int k = 0; k < 5; ++k) {
    const std::string key = "odd " + std::to_string(k);
    if (n % 2) s.setInt(key, n);
    else s.deleteKey(key);
  }
}

// Empty when the store holds exactly the state of save n; otherwise what differs.
std::string differences(const SettingsStore& s, int n) {
  SettingsStore expected;
  writeState(expected, n);
  std::string out;
  if (s.keys() != expected.keys()) out += "key set differs; ";
  for (const auto& key : expected.keys()) {
    if (s.getInt(key, -7) != expected.getInt(key, -7) || s.getString(key, "-") != expected.getString(key, "-") ||
        s.getFloat(key, -7) != expected.getFloat(key, -7))
      out += key + " differs; ";
  }
  return out;
}

[[noreturn]] void childLoop(const std::filesystem::path& file, int reportFd) {
  SettingsStore s;
  if (!s.open(file)) _exit(3);
  for (int n = s.getInt("counter") + 1;; ++n) {
    writeState(s, n);
    if (!s.save()) _exit(4);
    if (write(reportFd, &n, sizeof n) != sizeof n) _exit(5);
  }
}

TEST(SettingsStoreCrash, KilledMidSaveKeepsExactlyTheLastCompletedSave) {
  eng::Log::setConsole(false);
  pgtest::TempDir dir;
  const auto file = dir.path() / "settings.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  int lastSeen = 0;

  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    pgtest::ReportingChild child([&](int reportFd) { childLoop(file, reportFd); });
    ASSERT_TRUE(child.started());

    // Let a few saves complete, then kill at a random moment within the next ones.
    const int waitFor = std::uniform_int_distribution<int>(1, 4)(rng);
    int reported = 0, last = lastSeen;
    while (reported < waitFor) {
      int n;
      ASSERT_TRUE(child.next(n)) << "child died early";
      last = n;
      ++reported;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(rng)));
    ASSERT_TRUE(child.kill()) << "child exited with " << WEXITSTATUS(child.status());
    int n;
    while (child.next(n)) last = n;

    SettingsStore s;
    ASSERT_TRUE(s.open(file));
    const int saved = s.getInt("counter");
    // The kill may land after a commit but before its report reached the pipe.
    ASSERT_TRUE(saved == last || saved == last + 1) << "saved " << saved << ", last reported " << last;
    ASSERT_EQ(differences(s, saved), "");
    lastSeen = saved;
  }
  EXPECT_GT(lastSeen, 40);
  eng::Log::setConsole(true);
}

}  // namespace
