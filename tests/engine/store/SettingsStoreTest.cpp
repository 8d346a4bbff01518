/*
 * Exercises a key-value settings store against real SQLite files in a temporary folder. Most tests
 * fill one store, save it, then open a second store on the same path, so the values checked must
 * have come from disk and not from the first store's memory. Other tests use a raw SQLite
 * connection or plain file writes to lock, alter or damage the file behind the store's back.
 * Captured log output tells a quiet recovery, reported as a warning, from a real failure, reported
 * as an error.
 */
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <random>

#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using eng::SettingsStore;

// GoogleTest builds a new fixture for each test, so each one gets its own temporary folder.
// Console logging is a global switch, so TearDown turns it back on for whatever runs next.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::setConsole(false); }
  void TearDown() override { eng::Log::setConsole(true); }
  // SetUp does not create the "sub" folder. Tests that open a store straight away therefore also
  // check that open() creates missing parents, while tests that plant something at this path first
  // create the folder themselves.
  fs::path file() const { return dir.path() / "sub" / "settings.db"; }
  // Finds moved-aside files by name prefix, whatever suffix follows it. The parent folder must
  // exist by then, because directory_iterator throws on a missing one.
  std::vector<fs::path> corruptCopies() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(file().parent_path()))
      if (e.path().filename().string().starts_with("settings.db.corrupt-")) out.push_back(e.path());
    return out;
  }
  pgtest::TempDir dir;
};

// The position in this list matters: the round-trip test derives each key's values from its index,
// and the write and read loops must walk it in the same order.
const char* const kOddKeys[] = {
    "plain",
    "it's \"quoted\"",
    "'); DROP TABLE prefs; --",
    "../../etc/passwd",
    "player@example.com",
    "ünïcødé 键 🎲",
    "",
    "with\nnew line and\ttab",
    "%_* LIKE patterns",
};

TEST_F(SettingsStoreTest, EveryKindRoundTripsUnderOddKeys) {
  const std::string longText(100'000, 'x');
  // The explicit length 3 keeps the embedded NUL; built from the bare literal, the string would
  // stop at "a".
  const std::string withNul("a\0b", 3);
  {
    // The inner scope destroys the writing store before the reading one opens the file.
    SettingsStore s;
    ASSERT_TRUE(s.open(file()));
    int n = 0;
    for (const char* key : kOddKeys) {
      const std::string k = key;
      // The first key carries the extreme value and later ones a distinct negative number, so
      // mixed-up rows show. Index 8 gives -8000024, well inside int range.
      s.setInt("i:" + k, n == 0 ? std::numeric_limits<int>::min() : -n * 1000003);
      s.setFloat("f:" + k, n == 0 ? std::numeric_limits<float>::max() : 0.1f * static_cast<float>(n));
      // Text length grows with the index: nothing is added for the first key and 8000 characters
      // for the ninth.
      s.setString("s:" + k, k + longText.substr(0, static_cast<std::size_t>(n) * 1000));
      ++n;
    }
    s.setInt("imax", std::numeric_limits<int>::max());
    s.setFloat("fneg0", -0.0f);
    s.setFloat("finf", -std::numeric_limits<float>::infinity());
    s.setFloat("fnan", std::numeric_limits<float>::quiet_NaN());
    s.setString("long", longText);
    s.setString("nul", withNul);
    s.setString("empty", "");
    ASSERT_TRUE(s.save());
  }
  SettingsStore s;
  ASSERT_TRUE(s.open(file()));
  int n = 0;
  for (const char* key : kOddKeys) {
    SCOPED_TRACE(key);
    const std::string k = key;
    // The default 7 equals none of the stored numbers, so a lost key cannot pass as a stored one.
    EXPECT_EQ(s.getInt("i:" + k, 7), n == 0 ? std::numeric_limits<int>::min() : -n * 1000003);
    EXPECT_EQ(s.getFloat("f:" + k, 7), n == 0 ? std::numeric_limits<float>::max() : 0.1f * static_cast<float>(n));
    EXPECT_EQ(s.getString("s:" + k, "?"), k + longText.substr(0, static_cast<std::size_t>(n) * 1000));
    ++n;
  }
  EXPECT_EQ(s.getInt("imax"), std::numeric_limits<int>::max());
  // -0.0f == 0.0f holds, so only signbit shows that the sign survived. The default 1 is positive
  // and could not satisfy this check. NaN likewise needs isnan, as it never equals itself.
  EXPECT_TRUE(std::signbit(s.getFloat("fneg0", 1)));
  EXPECT_EQ(s.getFloat("finf"), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(s.getFloat("fnan")));
  EXPECT_EQ(s.getString("long"), longText);
  EXPECT_EQ(s.getString("nul"), withNul);
  EXPECT_TRUE(s.hasKey("empty"));
  EXPECT_EQ(s.getString("empty", "def"), "");
  // Nine odd keys in three kinds make 27, plus the seven single keys: 34.
  EXPECT_EQ(s.size(), std::size(kOddKeys) * 3 + 7);
  EXPECT_FALSE(s.dirty());
}

TEST_F(SettingsStoreTest, KindsStayApartAndMissingKeysReadAsDefaults) {
  SettingsStore s;
  ASSERT_TRUE(s.open(file()));
  s.setInt("k", 5);
  s.setString("t", "12");
  s.setFloat("f", 2.5f);
  ASSERT_TRUE(s.save());
  SettingsStore r;
  ASSERT_TRUE(r.open(file()));
  // Each row lists what the three getters must return for one key. A getter of the wrong kind
  // yields its default (-1, -1 or "def") without converting: the text "12" does not read as the
  // int 12.
  struct Case {
    const char* key;
    int i;
    float f;
    const char* s;
  } cases[] = {
      {"k", 5, -1, "def"},
      {"t", -1, -1, "12"},
      {"f", -1, 2.5f, "def"},
      {"absent", -1, -1, "def"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(r.getInt(c.key, -1), c.i);
    EXPECT_EQ(r.getFloat(c.key, -1), c.f);
    EXPECT_EQ(r.getString(c.key, "def"), c.s);
  }
  // Writing another kind replaces the value and its kind.
  r.setString("k", "now text");
  ASSERT_TRUE(r.save());
  SettingsStore again;
  ASSERT_TRUE(again.open(file()));
  EXPECT_EQ(again.getInt("k", -1), -1);
  EXPECT_EQ(again.getString("k"), "now text");
}

TEST_F(SettingsStoreTest, OnlyRealChangesAreDirty) {
  SettingsStore s;
  ASSERT_TRUE(s.open(file()));
  s.setInt("a", 1);
  s.setFloat("b", 0.0f);
  s.setString("c", "x");
  ASSERT_TRUE(s.save());
  // Writing back equal values, or deleting a key that does not exist, must not mark the store
  // dirty.
  s.setInt("a", 1);
  s.setFloat("b", 0.0f);
  s.setString("c", "x");
  s.deleteKey("never there");
  EXPECT_FALSE(s.dirty());
  // Each entry is one edit that has to count as a change. Int 1 to float 1.0 changes only the
  // kind, and 0.0f to -0.0f only the sign bit, which a plain == comparison would miss.
  struct Change {
    const char* what;
    void (*apply)(SettingsStore&);
  } changes[] = {
      {"other int", [](SettingsStore& t) { t.setInt("a", 2); }},
      {"same number, other kind", [](SettingsStore& t) { t.setFloat("a", 1.0f); }},
      {"negative zero", [](SettingsStore& t) { t.setFloat("b", -0.0f); }},
      {"other text", [](SettingsStore& t) { t.setString("c", "y"); }},
      {"delete", [](SettingsStore& t) { t.deleteKey("c"); }},
      {"delete all", [](SettingsStore& t) { t.deleteAll(); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    SettingsStore t;
    // Each change gets its own database file and starts from a freshly saved store, so the dirty
    // flag can only come from that one edit.
    ASSERT_TRUE(t.open(dir.path() / (std::string(c.what) + ".db")));
    t.setInt("a", 1);
    t.setFloat("b", 0.0f);
    t.setString("c", "x");
    ASSERT_TRUE(t.save());
    c.apply(t);
    EXPECT_TRUE(t.dirty());
  }
}

TEST_F(SettingsStoreTest, DeletesPersistAfterSaveAndReopen) {
  {
    SettingsStore s;
    ASSERT_TRUE(s.open(file()));
    for (int i = 0; i < 10; ++i) s.setInt("k" + std::to_string(i), i);
    ASSERT_TRUE(s.save());
    s.deleteKey("k3");
    s.setInt("k4", 44);
    s.deleteKey("k4");  // set then deleted before the save: gone
    // k3 goes through delete, set and delete again between two saves; the last operation decides
    // what reaches the file.
    s.setString("k3", "back");
    s.deleteKey("k3");
    ASSERT_TRUE(s.save());
  }
  {
    SettingsStore s;
    ASSERT_TRUE(s.open(file()));
    // Ten keys were saved, then k3 and k4 were removed.
    EXPECT_EQ(s.size(), 8u);
    EXPECT_FALSE(s.hasKey("k3"));
    EXPECT_FALSE(s.hasKey("k4"));
    EXPECT_EQ(s.getInt("k9"), 9);
    s.deleteAll();
    // The order matters here: deleteAll() must drop the eight loaded keys from the file without
    // also dropping what is set after it.
    s.setInt("after", 1);  // a key set after deleteAll survives it
    EXPECT_EQ(s.size(), 1u);
    ASSERT_TRUE(s.save());
  }
  SettingsStore s;
  ASSERT_TRUE(s.open(file()));
  EXPECT_EQ(s.keys(), std::vector<std::string>{"after"});
}

TEST_F(SettingsStoreTest, UnsavedValuesAreLostSavedOnesAreNot) {
  SettingsStore writer;
  ASSERT_TRUE(writer.open(file()));
  writer.setInt("saved", 1);
  ASSERT_TRUE(writer.save());
  // The writer stays open and is not closed before the reader looks, because close() would save
  // these two values.
  writer.setInt("saved", 2);
  writer.setInt("unsaved", 3);
  // What a restart after a crash finds: the file as the last save left it.
  SettingsStore reader;
  ASSERT_TRUE(reader.open(file()));
  EXPECT_EQ(reader.getInt("saved"), 1);
  EXPECT_FALSE(reader.hasKey("unsaved"));
}

TEST_F(SettingsStoreTest, SaveWithoutChangesTouchesNoFile) {
  SettingsStore s;
  ASSERT_TRUE(s.open(file()));
  s.setInt("a", 1);
  ASSERT_TRUE(s.save());
  // Records name, size and write time of every entry in the folder, so files that SQLite keeps
  // beside the database count too. Sorting is needed because directory order is unspecified.
  auto snapshot = [&] {
    std::vector<std::pair<std::string, fs::file_time_type>> out;
    for (const auto& e : fs::directory_iterator(file().parent_path()))
      out.emplace_back(e.path().filename().string() + ":" + std::to_string(e.file_size()), e.last_write_time());
    std::sort(out.begin(), out.end());
    return out;
  };
  const auto before = snapshot();
  // Sets the value already stored, so the five saves below have nothing to write.
  s.setInt("a", 1);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.save());
  EXPECT_EQ(snapshot(), before);
}

TEST_F(SettingsStoreTest, FailedSaveLogsAndKeepsKeysDirtyForTheNextSave) {
  SettingsStore s;
  ASSERT_TRUE(s.open(file()));
  s.setInt("a", 1);
  ASSERT_TRUE(s.save());

  // Another connection holds the write lock, as a second instance of the game would.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the
  // store's save finds the file locked.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  s.setInt("a", 2);
  s.setString("b", "new");
  {
    eng::LogCapture log;
    EXPECT_FALSE(s.save());
    EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("save failed"));
  }
  // After the failed save the new values must still be in memory and still be marked as unsaved,
  // or the retry below would write nothing.
  EXPECT_TRUE(s.dirty());
  EXPECT_EQ(s.getInt("a"), 2);
  // Ending the transaction releases the lock, which lets the second save go through.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(s.save());
  SettingsStore r;
  ASSERT_TRUE(r.open(file()));
  EXPECT_EQ(r.getInt("a"), 2);
  EXPECT_EQ(r.getString("b"), "new");
}

TEST_F(SettingsStoreTest, KeysSetBeforeOpenWinOverTheFileAndAreSaved) {
  {
    SettingsStore s;
    ASSERT_TRUE(s.open(file()));
    s.setInt("kept", 1);
    s.setInt("overridden", 1);
    s.setInt("removed", 1);
    ASSERT_TRUE(s.save());
  }
  SettingsStore s;
  // These values exist before any file is attached. Opening must merge the file in beneath them:
  // "overridden" stays 2 although the file holds 1, while "kept" is loaded.
  s.setInt("overridden", 2);
  s.setInt("early", 3);
  EXPECT_TRUE(s.save());  // nowhere to write yet: still dirty
  EXPECT_TRUE(s.dirty());
  ASSERT_TRUE(s.open(file()));
  // Deleted only after open(), so this removes a key that came from the file.
  s.deleteKey("removed");
  EXPECT_EQ(s.getInt("kept"), 1);
  EXPECT_EQ(s.getInt("overridden"), 2);
  s.close();  // saves
  SettingsStore r;
  ASSERT_TRUE(r.open(file()));
  // The vectors are compared in order, so keys() has to return the names alphabetically and not in
  // the order they were set.
  EXPECT_EQ(r.keys(), (std::vector<std::string>{"early", "kept", "overridden"}));
  EXPECT_EQ(r.getInt("overridden"), 2);
}

TEST_F(SettingsStoreTest, UnreadableRowsReadAsDefaultsWithAWarning) {
  {
    SettingsStore s;
    ASSERT_TRUE(s.open(file()));
    s.setInt("good", 1);
    ASSERT_TRUE(s.save());
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  // Plants three rows the store cannot use: a kind of 9, a number above the int maximum of
  // 2147483647, and text where kind 0 expects a number.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO prefs VALUES('kind9', 9, 1);"
                         "INSERT INTO prefs VALUES('toobig', 0, 99999999999);"
                         "INSERT INTO prefs VALUES('textasint', 0, 'abc');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  // The capture has to exist before open(), since the warning is logged while the rows are loaded.
  eng::LogCapture log;
  SettingsStore s;
  ASSERT_TRUE(s.open(file()));
  EXPECT_TRUE(log.contains("skipped 3 unreadable value(s)"));
  // One bad row must not cost the others: "good" still loads and the three planted rows are left
  // out of the key list.
  EXPECT_EQ(s.keys(), std::vector<std::string>{"good"});
  EXPECT_EQ(s.getInt("toobig", -1), -1);
}

// One way of spoiling the file. The name becomes the suffix of the test's name, so it may hold
// only characters GoogleTest accepts there.
struct DamageCase {
  const char* name;
  void (*damage)(const fs::path& file);
};

// Replaces the whole file, or creates it, with 8192 bytes. The fixed seed makes each run write the
// same ones.
void writeRandomBytes(const fs::path& file) {
  std::mt19937 rng(42);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < 8192; ++i) out.put(static_cast<char>(rng()));
}

// Needs an existing file: both file_size and resize_file throw without one.
void truncateToHalf(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

void scribbleOverPages(const fs::path& file) {
  // Keeps the header (so it still looks like a database) and garbles the pages after the first.
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
  // Opening with in and out together keeps the existing content, where out alone would empty the
  // file. Writing starts at byte 4196, past the first 4096-byte page, and ends at byte 24195.
  f.seekp(4096 + 100);
  std::mt19937 rng(7);
  for (int i = 0; i < 20000; ++i) f.put(static_cast<char>(rng()));
}

class DamagedFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<DamageCase> {};

// Runs once per damage case: prepare a file, damage it, then check that open() still succeeds with
// an empty store and that the damaged file survives beside it.
TEST_P(DamagedFileTest, IsMovedAsideAndAFreshStoreOpens) {
  // writeRandomBytes makes its own file, so that case needs no database first; the other two need
  // a real one to spoil.
  const bool realDatabase = GetParam().damage != writeRandomBytes;
  fs::create_directories(file().parent_path());
  if (realDatabase) {
    SettingsStore s;
    ASSERT_TRUE(s.open(file()));
    // The values alone take 800 * 40 = 32000 bytes, so the file reaches beyond the 24196 bytes
    // that scribbleOverPages touches and the garbage lands on pages in use.
    for (int i = 0; i < 800; ++i) s.setString("key number " + std::to_string(i), std::string(40, 'v'));
    ASSERT_TRUE(s.save());
    s.close();
    // Fold the log into the main file, so the damage hits the pages themselves.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    // Leaving write-ahead logging needs exclusive access, which is why the store is closed first.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  GetParam().damage(file());
  std::string damagedBytes;
  {
    // The bytes are read now because open() will move this file away; they are compared with the
    // copy later.
    std::ifstream in(file(), std::ios::binary);
    damagedBytes.assign(std::istreambuf_iterator<char>(in), {});
  }

  eng::LogCapture log;
  SettingsStore s;
  ASSERT_TRUE(s.open(file()));
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
  EXPECT_TRUE(log.contains("moved aside"));
  EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
  EXPECT_EQ(s.size(), 0u);

  const auto copies = corruptCopies();
  ASSERT_EQ(copies.size(), 1u);
  std::ifstream in(copies[0], std::ios::binary);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole binary content.
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == damagedBytes) << "the copy is not the file as found";

  // The replacement must be a working store: it takes a key, saves it, and shows nothing but that
  // key on reopening.
  s.setInt("fresh", 1);
  ASSERT_TRUE(s.save());
  s.close();
  SettingsStore r;
  ASSERT_TRUE(r.open(file()));
  EXPECT_EQ(r.keys(), std::vector<std::string>{"fresh"});
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedFileTest,
                         ::testing::Values(DamageCase{"RandomBytes", writeRandomBytes},
                                           DamageCase{"Truncated", truncateToHalf},
                                           DamageCase{"ScribbledPages", scribbleOverPages}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file is valid SQLite here, but its prefs table has other columns than the store uses. It is
// treated like a damaged file: kept under another name and replaced.
TEST_F(SettingsStoreTest, AForeignDatabaseIsMovedAside) {
  fs::create_directories(file().parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(a, b)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  eng::LogCapture log;
  SettingsStore s;
  ASSERT_TRUE(s.open(file()));
  EXPECT_TRUE(log.contains("moved aside"));
  EXPECT_EQ(corruptCopies().size(), 1u);
  s.setInt("x", 1);
  EXPECT_TRUE(s.save());
}

TEST_F(SettingsStoreTest, AnUnreachableFileFailsOpenAndTheStoreKeepsWorkingInMemory) {
  fs::create_directories(file());  // a folder where the file should be
  eng::LogCapture log;
  SettingsStore s;
  // A directory cannot be opened as a database, so this fails with an error and no replacement,
  // yet the store must still hold values in memory.
  EXPECT_FALSE(s.open(file()));
  EXPECT_GE(log.count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(corruptCopies().empty());  // nothing is moved aside for a mere I/O failure
  s.setInt("a", 1);
  EXPECT_EQ(s.getInt("a"), 1);
}

}  // namespace
