/*
 * Runs the credential store where it cannot reach a session bus and checks that secrets then live
 * in process memory and nowhere else. An isolated environment redirects the home and working
 * folders into one temporary folder, so that a secret written to disk would show up there, while a
 * log capture shows what was said. The store is static and shared by the whole process, so the
 * tests reset it around their work and build the environment before the first get or set. The last
 * test checks that replacing the engine also clears it.
 */
#include "engine/store/CredentialStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using eng::CredentialStore;

// Points every place a program might write (home, XDG folders, working folder) into one empty
// temporary folder, and the session bus to `busAddress`, for the life of the object.
class IsolatedEnvironment {
 public:
  // The old working folder must be read here, before the body changes it, because the destructor
  // returns to it.
  explicit IsolatedEnvironment(const char* busAddress) : oldCwd_(fs::current_path()) {
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR",
                             "DBUS_SESSION_BUS_ADDRESS", "DISPLAY"}) {
      const char* v = std::getenv(name);
      // The value is copied because a later setenv may invalidate the pointer from getenv. nullopt
      // records "was not set", which differs from set but empty and is restored with unsetenv.
      saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    const std::string root = dir_.str();
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root + "/cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
    unsetenv("DISPLAY");
    if (busAddress) setenv("DBUS_SESSION_BUS_ADDRESS", busAddress, 1);
    else unsetenv("DBUS_SESSION_BUS_ADDRESS");
    fs::current_path(dir_.path());
  }
  ~IsolatedEnvironment() {
    // Leave the temporary folder first: dir_ is destroyed after this body, and the process should
    // not be standing in it by then.
    fs::current_path(oldCwd_);
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  // Folders are listed as well as files, so even an empty folder created by the store makes the
  // result non-empty.
  std::vector<fs::path> filesWritten() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir_.path())) out.push_back(e.path());
    return out;
  }

 private:
  pgtest::TempDir dir_;
  fs::path oldCwd_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct BusCase {
  const char* name;
  const char* address;
};

class CredentialFallbackTest : public ::testing::TestWithParam<BusCase> {
 protected:
  void SetUp() override {
    eng::Log::setConsole(false);
    CredentialStore::reset();
  }
  void TearDown() override {
    CredentialStore::reset();
    eng::Log::setConsole(true);
  }
};

TEST_P(CredentialFallbackTest, KeepsSecretsInMemoryOnlyAndWarnsOnce) {
  IsolatedEnvironment env(GetParam().address);
  eng::LogCapture log;
  const std::string secret = "s3cr3t-p@ss";

  // A missing key gives nullopt, while "other", stored as "" below, gives back an empty string;
  // callers can tell the two apart.
  EXPECT_EQ(CredentialStore::get("user_last_password"), std::nullopt);
  EXPECT_TRUE(CredentialStore::set("user_last_password", secret));
  EXPECT_TRUE(CredentialStore::usingFallback());
  EXPECT_EQ(CredentialStore::get("user_last_password"), secret);
  EXPECT_TRUE(CredentialStore::set("user_last_password", "replaced"));
  EXPECT_TRUE(CredentialStore::set("other", ""));
  EXPECT_EQ(CredentialStore::get("user_last_password"), "replaced");
  EXPECT_EQ(CredentialStore::get("other"), "");
  EXPECT_TRUE(CredentialStore::remove("user_last_password"));
  EXPECT_EQ(CredentialStore::get("user_last_password"), std::nullopt);
  // Removing a key that was never stored still counts as success.
  EXPECT_TRUE(CredentialStore::remove("never stored"));
  EXPECT_EQ(CredentialStore::get("other"), "");

  // Counted after all the calls above, so one warning covers every get, set and remove, not one
  // for each.
  EXPECT_EQ(log.countContaining("kept in memory"), 1);
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.message.find(secret), std::string::npos);
    EXPECT_EQ(line.message.find("replaced"), std::string::npos);
  }
  EXPECT_TRUE(env.filesWritten().empty());

  // A reset (a new engine between tests) forgets the secrets.
  CredentialStore::reset();
  EXPECT_EQ(CredentialStore::get("other"), std::nullopt);
}

// The two ways to have no bus: a null address unsets the variable, and the other names a socket
// path that does not exist. The names become part of the test names, so they must stay unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(NoSecretService, CredentialFallbackTest,
                         ::testing::Values(BusCase{"NoSessionBus", nullptr},
                                           BusCase{"BusAddressToNothing", "unix:path=/nonexistent/pg-bus"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CredentialStoreReset, RunsWithEveryNewEngine) {
  eng::Log::setConsole(false);
  {
    IsolatedEnvironment env(nullptr);
    auto engine = std::make_unique<eng::Engine>();
    ASSERT_TRUE(CredentialStore::set("token", "abc"));
    // Destroy the old engine before building the next. Assigning directly would construct the
    // second while the first is still alive.
    engine.reset();
    engine = std::make_unique<eng::Engine>();
    EXPECT_EQ(CredentialStore::get("token"), std::nullopt);
  }
  eng::Log::setConsole(true);
}

}  // namespace
