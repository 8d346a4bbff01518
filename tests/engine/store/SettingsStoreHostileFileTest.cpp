// Files the store did not make, and disks that will not take a write: a foreign schema is moved
// aside like damage; a valid store that cannot be written loads read-only, untouched, and says
// once that progress cannot be saved.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using eng::SettingsStore;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out[e.path().filename().string()] = bytesOf(e.path());
  return out;
}

void exec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

class HostileFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setConsole(false);
    fs::create_directories(folder());
  }
  void TearDown() override {
    fs::permissions(folder(), fs::perms::owner_all, fs::perm_options::add);
    eng::Log::setConsole(true);
  }
  fs::path folder() const { return dir.path() / "data"; }
  fs::path file() const { return folder() / "settings.db"; }
  // A store of ours holding a = 1 and s = "kept", closed cleanly.
  void makeStore() {
    SettingsStore s;
    ASSERT_TRUE(s.open(file()));
    s.setInt("a", 1);
    s.setString("s", "kept");
    ASSERT_TRUE(s.save());
  }
  pgtest::TempDir dir;
};

TEST_F(HostileFileTest, AnyOtherSchemaIsMovedAsideAsFoundAndAFreshStoreOpens) {
  const std::string ours = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;";
  const struct {
    const char* name;
    std::string sql;
  } cases[] = {
      {"no primary key", "CREATE TABLE prefs(key TEXT, kind INTEGER, value);"},
      {"a rowid table", "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"},
      {"a column more",
       "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, more) WITHOUT ROWID;"},
      {"keys without case",
       "CREATE TABLE prefs(key TEXT COLLATE NOCASE PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"},
      {"another table", ours + "CREATE TABLE other(x);"},
      {"a trigger", ours + "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;"},
      {"an index", ours + "CREATE INDEX byValue ON prefs(value);"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder());
    fs::create_directories(folder());
    exec(file(), c.sql + "INSERT INTO prefs(key, kind, value) VALUES('a', 0, 5);");
    const std::string found = bytesOf(file());
    eng::LogCapture log;
    SettingsStore s;
    ASSERT_TRUE(s.open(file()));
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("moved aside")) << log.lines()[0].message;
    EXPECT_EQ(s.size(), 0u);  // nothing of the foreign file is taken as the player's
    int copies = 0;
    for (const auto& e : fs::directory_iterator(folder()))
      if (e.path().filename().string().starts_with("settings.db.corrupt-")) {
        ++copies;
        EXPECT_EQ(bytesOf(e.path()), found);
      }
    EXPECT_EQ(copies, 1);
    s.setInt("a", 2);
    ASSERT_TRUE(s.save());
    s.setInt("a", 3);
    ASSERT_TRUE(s.save());
    s.close();
    SettingsStore r;
    ASSERT_TRUE(r.open(file()));
    EXPECT_EQ(r.getInt("a"), 3);
  }
  // The table as we create it, written by hand, is ours.
  fs::remove_all(folder());
  fs::create_directories(folder());
  exec(file(), ours + "INSERT INTO prefs VALUES('a', 0, 5);");
  eng::LogCapture log;
  SettingsStore s;
  ASSERT_TRUE(s.open(file()));
  EXPECT_EQ(s.getInt("a"), 5);
  EXPECT_EQ(log.lines().size(), 0u);
}

// Runs `body` in a child process that cannot write `folder` (as another user when this process
// is root, since root writes anyway) and with at most `maxFileSize` bytes per file when given.
// The child's exit status is what the body returns (0: every check held).
int runRestricted(const fs::path& folder, bool readOnlyFolder, long maxFileSize, const std::function<int()>& body) {
  if (readOnlyFolder) {
    for (const auto& e : fs::directory_iterator(folder))
      fs::permissions(e.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  }
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (readOnlyFolder && geteuid() == 0) {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(90);
    }
    if (maxFileSize >= 0) {
      std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG, as on a full disk
      rlimit lim{static_cast<rlim_t>(maxFileSize), RLIM_INFINITY};
      if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(91);
    }
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

#define CHILD_CHECK(cond)                                                         \
  do {                                                                            \
    if (!(cond)) {                                                                \
      std::fprintf(stderr, "child check failed at line %d: %s\n", __LINE__, #cond); \
      return __LINE__ % 200 + 1;                                                  \
    }                                                                             \
  } while (0)

// The child's checks for a store that cannot be written: loaded, told once, retried quietly.
int expectReadOnlyLoad(const fs::path& file, const char* extraKey) {
  eng::LogCapture log;
  SettingsStore s;
  int told = 0;
  s.onCannotSave.add([&] { ++told; });
  CHILD_CHECK(s.open(file));
  CHILD_CHECK(s.getInt("a") == 1);
  CHILD_CHECK(s.getString("s") == "kept");
  if (extraKey) CHILD_CHECK(s.getInt(extraKey) == 7);
  CHILD_CHECK(!s.canSave());
  CHILD_CHECK(log.count(eng::LogLevel::Warning) == 1);
  CHILD_CHECK(log.count(eng::LogLevel::Error) == 0);
  CHILD_CHECK(log.contains("progress cannot be saved"));
  s.setInt("a", 2);
  CHILD_CHECK(!s.save());
  CHILD_CHECK(!s.save());  // every save tries again, quietly
  CHILD_CHECK(s.dirty());
  CHILD_CHECK(s.getInt("a") == 2);
  CHILD_CHECK(log.lines().size() == 1u);
  s.close();
  return 0;
}

TEST_F(HostileFileTest, AReadOnlyFolderLoadsTheGameReadOnlyAndTouchesNothing) {
  makeStore();
  const auto before = snapshot(folder());
  EXPECT_EQ(runRestricted(folder(), true, -1, [&] { return expectReadOnlyLoad(file(), nullptr); }), 0);
  EXPECT_EQ(snapshot(folder()), before);
}

TEST_F(HostileFileTest, AReadOnlyFolderWithAnUnfoldedLogStillLoadsItsLastCommits) {
  // As a kill leaves it: the last commits sit in the write-ahead log beside the file.
  const fs::path live = dir.path() / "live" / "settings.db";
  SettingsStore s;
  ASSERT_TRUE(s.open(live));
  s.setInt("a", 1);
  s.setString("s", "kept");
  s.setInt("late", 7);
  ASSERT_TRUE(s.save());
  ASSERT_GT(fs::file_size(live.string() + "-wal"), 0u);
  fs::copy_file(live, file());
  fs::copy_file(live.string() + "-wal", file().string() + "-wal");
  const auto before = snapshot(folder());
  EXPECT_EQ(runRestricted(folder(), true, -1, [&] { return expectReadOnlyLoad(file(), "late"); }), 0);
  EXPECT_EQ(snapshot(folder()), before);
}

TEST_F(HostileFileTest, AFullDiskAtStartLoadsTheGameReadOnly) {
  makeStore();
  const std::string main = bytesOf(file());
  EXPECT_EQ(runRestricted(folder(), false, 0, [&] { return expectReadOnlyLoad(file(), nullptr); }), 0);
  EXPECT_EQ(bytesOf(file()), main);
  SettingsStore r;  // and the store is whole afterwards
  ASSERT_TRUE(r.open(file()));
  EXPECT_EQ(r.getInt("a"), 1);
}

TEST_F(HostileFileTest, ADiskFillingUpDuringPlayIsToldOnceAndSavingResumesWhenItCan) {
  makeStore();
  EXPECT_EQ(runRestricted(folder(), false, -1,
                          [&] {
                            eng::LogCapture log;
                            SettingsStore s;
                            int told = 0;
                            s.onCannotSave.add([&] { ++told; });
                            CHILD_CHECK(s.open(file()));
                            CHILD_CHECK(s.canSave());
                            // No file may grow from here on.
                            rlimit full{0, RLIM_INFINITY};
                            std::signal(SIGXFSZ, SIG_IGN);
                            CHILD_CHECK(setrlimit(RLIMIT_FSIZE, &full) == 0);
                            for (int i = 0; i < 3; ++i) {
                              s.setString("big" + std::to_string(i), std::string(100000, 'x'));
                              CHILD_CHECK(!s.save());
                            }
                            CHILD_CHECK(!s.canSave());
                            CHILD_CHECK(told == 1);
                            CHILD_CHECK(log.count(eng::LogLevel::Warning) == 1);
                            CHILD_CHECK(log.count(eng::LogLevel::Error) == 0);
                            rlimit room{RLIM_INFINITY, RLIM_INFINITY};
                            CHILD_CHECK(setrlimit(RLIMIT_FSIZE, &room) == 0);
                            CHILD_CHECK(s.save());
                            CHILD_CHECK(s.canSave());
                            CHILD_CHECK(log.contains("saving works again"));
                            s.close();
                            return 0;
                          }),
            0);
  SettingsStore r;
  ASSERT_TRUE(r.open(file()));
  EXPECT_EQ(r.getString("big2").size(), 100000u);
  EXPECT_EQ(r.getInt("a"), 1);
}

}  // namespace
