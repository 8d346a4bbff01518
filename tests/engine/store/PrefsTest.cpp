/*
 * Checks when preferences reach the disk and which store the static Prefs calls act on. Setters
 * change memory only; an explicit save, an engine pause, a quit or the engine's destruction writes
 * the opened store to settings.db. The tests confirm this by reading the file through a separate
 * store while Prefs keeps its own.
 */
#include "engine/store/Prefs.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using eng::Prefs;
using eng::SettingsStore;

class PrefsTest : public pgtest::EngineTest {
 protected:
  // What the file holds, as a restart would find it.
  int onDisk(std::string_view key) {
    // A new reader for each call sees only what has been saved, not the values Prefs holds in
    // memory. -1 stands for "not in the file", so tests must not store -1.
    SettingsStore reader;
    EXPECT_TRUE(reader.open(dir.path() / "settings.db"));
    return reader.getInt(key, -1);
  }
  pgtest::TempDir dir;
};

TEST_F(PrefsTest, WithoutOpenItIsAWorkingStoreInMemory) {
  EXPECT_FALSE(Prefs::store().isOpen());
  Prefs::SetInt("a", 3);
  Prefs::SetString("s", "text");
  // With no file open, saving must leave the values in memory readable.
  Prefs::Save();
  EXPECT_EQ(Prefs::GetInt("a"), 3);
  EXPECT_EQ(Prefs::GetString("s"), "text");
  EXPECT_EQ(Prefs::GetFloat("missing", 1.5f), 1.5f);
}

TEST_F(PrefsTest, PauseAndQuitSaveTheOpenedStore) {
  ASSERT_TRUE(Prefs::open(dir.path()));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.db"));
  Prefs::SetInt("k", 1);
  EXPECT_EQ(onDisk("k"), -1);  // setters do not write
  engine->pause(true);
  EXPECT_EQ(onDisk("k"), 1);
  engine->pause(false);
  Prefs::SetInt("k", 2);
  engine->quit();
  EXPECT_EQ(onDisk("k"), 2);
}

TEST_F(PrefsTest, OpeningTwiceInOneEngineStillSavesOnce) {
  ASSERT_TRUE(Prefs::open(dir.path()));
  // The second open must succeed and leave pause still able to save.
  ASSERT_TRUE(Prefs::open(dir.path()));
  Prefs::SetInt("k", 5);
  engine->pause(true);
  EXPECT_EQ(onDisk("k"), 5);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFileOnSave) {
  ASSERT_TRUE(Prefs::open(dir.path()));
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  Prefs::Save();
  Prefs::DeleteKey("a");
  Prefs::Save();
  EXPECT_EQ(onDisk("a"), -1);
  EXPECT_EQ(onDisk("b"), 2);
  Prefs::DeleteAll();
  // Gone from memory at once; the file follows at the next Save.
  EXPECT_FALSE(Prefs::HasKey("b"));
  Prefs::Save();
  EXPECT_EQ(onDisk("b"), -1);
}

TEST_F(PrefsTest, AnInstalledStoreTakesOverUntilReset) {
  SettingsStore mine;
  mine.setInt("mine", 1);
  // Prefs works on the caller's object directly, as the write to "written" shows, so `mine` must
  // outlive its use here.
  Prefs::use(&mine);
  EXPECT_EQ(Prefs::GetInt("mine"), 1);
  Prefs::SetInt("written", 2);
  EXPECT_EQ(mine.getInt("written"), 2);
  // Null goes back to Prefs' own store, which never saw "mine".
  Prefs::use(nullptr);
  EXPECT_FALSE(Prefs::HasKey("mine"));
  Prefs::use(&mine);
  // Reset also lets go of an installed store.
  Prefs::reset();
  EXPECT_FALSE(Prefs::HasKey("mine"));
}

TEST_F(PrefsTest, EngineResetSavesTheOpenStoreAndDropsToAFreshOne) {
  ASSERT_TRUE(Prefs::open(dir.path()));
  Prefs::SetInt("k", 9);
  engine.reset();  // the engine's reset hooks run
  EXPECT_EQ(onDisk("k"), 9);
  engine = std::make_unique<eng::Engine>();
  // The new engine starts with an unopened, empty store; 9 comes back only once the file is opened
  // again.
  EXPECT_FALSE(Prefs::store().isOpen());
  EXPECT_FALSE(Prefs::HasKey("k"));
  // A new engine gets its own pause hook when the store is opened again.
  ASSERT_TRUE(Prefs::open(dir.path()));
  EXPECT_EQ(Prefs::GetInt("k"), 9);
  Prefs::SetInt("k", 10);
  engine->pause(true);
  EXPECT_EQ(onDisk("k"), 10);
}

}  // namespace
