/*
 * Checks the settings wrapper against a real store file in a temporary directory. Values set
 * through PlayerPrefsMgr land in the shared eng::Prefs store in memory and, per type, in a map of
 * remembered keys; they reach the file when something flushes. The tests therefore compare three
 * places: the getters, the maps, and the file as a second reader sees it. Several write through
 * eng::Prefs directly, to show how the wrapper treats changes it did not make.
 */
#include "framework/shell/PlayerPrefsMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/EngineFixture.h"

namespace {

// Each test gets a fresh engine and a store file of its own; `onDisk()` reads that file the way
// the next start of the game would.
class PlayerPrefsMgrTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(eng::Prefs::open(dir.path()));
  }
  std::vector<std::string> onDisk() const {
    eng::SettingsStore reader;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(reader.open(dir.path() / "settings.db"));
    return reader.keys();
  }
  pgtest::TempDir dir;
};

TEST_F(PlayerPrefsMgrTest, GettersReturnStoredValuesOrDefaults) {
  PlayerPrefsMgr::SetInt("i", 7);
  PlayerPrefsMgr::SetFloat("f", 2.5f);
  PlayerPrefsMgr::SetString("s", "text");
  EXPECT_TRUE(PlayerPrefsMgr::HasKey("i"));
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("none"));
  EXPECT_EQ(PlayerPrefsMgr::GetInt("i"), 7);
  EXPECT_EQ(PlayerPrefsMgr::GetFloat("f"), 2.5f);
  EXPECT_EQ(PlayerPrefsMgr::GetString("s"), "text");
  // Without a default of its own, a missing key reads as 0, 0.0 or the empty string.
  EXPECT_EQ(PlayerPrefsMgr::GetInt("none"), 0);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("none", -1), -1);
  EXPECT_EQ(PlayerPrefsMgr::GetFloat("none"), 0.0f);
  EXPECT_EQ(PlayerPrefsMgr::GetFloat("none", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefsMgr::GetString("none"), "");
  EXPECT_EQ(PlayerPrefsMgr::GetString("none", "d"), "d");
  EXPECT_EQ(PlayerPrefsMgr::KeyHandle("k@x"), "k@x");
}

TEST_F(PlayerPrefsMgrTest, SettersRememberTheFirstValueAndDoNotFlush) {
  PlayerPrefsMgr::SetInt("k", 1);
  PlayerPrefsMgr::SetInt("k", 2);
  PlayerPrefsMgr::SetString("name", "a");
  PlayerPrefsMgr::SetString("name", "b");
  EXPECT_EQ(PlayerPrefsMgr::GetInt("k"), 2);
  // The map holds the value of the first set, 1, while the store holds the latest, 2. The maps
  // serve as a list of keys, so do not read current values from them.
  EXPECT_EQ(PlayerPrefsMgr::intKey().at("k"), 1);
  EXPECT_EQ(PlayerPrefsMgr::strKey().at("name"), "a");
  EXPECT_TRUE(onDisk().empty());  // a kill now would lose them
  PlayerPrefsMgr::Save();
  EXPECT_EQ(onDisk(), (std::vector<std::string>{"k", "name"}));
}

TEST_F(PlayerPrefsMgrTest, DeleteKeyForgetsTheKeyInEveryMapAndFlushes) {
  PlayerPrefsMgr::SetInt("both", 1);
  // The same key set under a second type stays in the first type's map too, so a delete has to
  // clear it from both.
  PlayerPrefsMgr::SetString("both", "now a text");
  PlayerPrefsMgr::SetFloat("other", 1);
  PlayerPrefsMgr::Save();
  PlayerPrefsMgr::DeleteKey("both");
  EXPECT_EQ(PlayerPrefsMgr::intKey().count("both"), 0u);
  EXPECT_EQ(PlayerPrefsMgr::strKey().count("both"), 0u);
  EXPECT_EQ(PlayerPrefsMgr::fltKey().count("other"), 1u);
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("both"));
  // No Save() follows the delete, so the file can have lost the key only through the delete's own
  // flush.
  EXPECT_EQ(onDisk(), std::vector<std::string>{"other"});
}

TEST_F(PlayerPrefsMgrTest, DeleteAccountWipesStoreAndCredentialAndQuits) {
  PlayerPrefsMgr::SetString("user_account", "bob@example.com");
  PlayerPrefsMgr::SetInt("coins", 5);
  PlayerPrefsMgr::SetFloat("volume", 0.5f);
  // The account's own copies of the remembered keys, and keys other code wrote directly.
  eng::Prefs::SetInt("coinsbob@example.com", 9);
  eng::Prefs::SetFloat("volumebob@example.com", 1);
  eng::Prefs::SetString("Shop_Level_3", "x");
  PlayerPrefsMgr::Save();
  ASSERT_TRUE(eng::CredentialStore::set("user_last_password", "hunter2"));
  // Capturing starts after the preparation, so the lines counted below come from the deletion.
  eng::LogCapture log;

  PlayerPrefsMgr::DeleteAccount("bob@example.com");

  // An empty store covers the keys with the account name appended and the directly written one,
  // neither of which is in the wrapper's maps.
  EXPECT_EQ(eng::Prefs::store().size(), 0u);
  EXPECT_TRUE(onDisk().empty());
  EXPECT_EQ(eng::CredentialStore::get("user_last_password"), std::nullopt);
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_GE(log.count(eng::LogLevel::Info), 2);
  // The deletion logs at least two lines, and none may carry the account name.
  for (const auto& line : log.lines()) EXPECT_EQ(line.message.find("bob@example.com"), std::string::npos);
}

// Writes settings the way the game clock and the quit-time saves do after a wipe.
class LateWriter : public eng::Component {
 public:
  void update() override {
    eng::Prefs::SetString("S_GameTimeData", "{}");
    eng::Prefs::Save();
  }
  void onApplicationQuit() override { eng::Prefs::SetInt("gold", 100); }
};

TEST_F(PlayerPrefsMgrTest, SettingsWrittenAfterDeleteAllInTheFrameOrAtQuitDoNotSurvive) {
  eng::CreateObject("writer")->addComponent<LateWriter>();
  frames(1);
  // Proves that the writer does reach the file before the wipe; otherwise the empty results below
  // would show nothing.
  ASSERT_FALSE(onDisk().empty());

  PlayerPrefsMgr::DeleteAll();
  // The writer sets a key and saves after DeleteAll(), so clearing the store once would not be
  // enough: writes must stay blocked from the wipe on.
  frames(1);  // the writer saves again during this frame
  EXPECT_TRUE(onDisk().empty());
  engine->quit();  // quit-time writes, then the store's quit save
  EXPECT_TRUE(onDisk().empty());
  EXPECT_EQ(eng::Prefs::store().size(), 0u);
}

TEST_F(PlayerPrefsMgrTest, SignInRewritesRememberedKeysWithCurrentValuesWithoutFlushing) {
  PlayerPrefsMgr::SetInt("a", 1);
  PlayerPrefsMgr::SetFloat("f", 1);
  PlayerPrefsMgr::SetString("s", "first");
  eng::Prefs::SetInt("a", 5);          // changed behind the wrapper
  eng::Prefs::SetString("s", "later");
  eng::Prefs::DeleteKey("f");          // deleted behind the wrapper: written again as its default
  PlayerPrefsMgr::Save();
  PlayerPrefsMgr::SignInSuccessUpdateKey();
  EXPECT_EQ(PlayerPrefsMgr::GetInt("a"), 5);
  EXPECT_EQ(PlayerPrefsMgr::GetString("s"), "later");
  EXPECT_TRUE(PlayerPrefsMgr::HasKey("f"));
  // The default passed here is 9, so a result of 0 shows that the key was really written again.
  EXPECT_EQ(PlayerPrefsMgr::GetFloat("f", 9), 0.0f);
  // Signing in writes the current value, 5, to the store but leaves the remembered first value at
  // 1.
  EXPECT_EQ(PlayerPrefsMgr::intKey().at("a"), 1);
  EXPECT_TRUE(eng::Prefs::store().dirty());
  PlayerPrefsMgr::LoginQuit();
  PlayerPrefsMgr::LoginQuitAfter();
  EXPECT_EQ(PlayerPrefsMgr::GetInt("a"), 5);
}

TEST_F(PlayerPrefsMgrTest, RememberedKeysStartEmptyWithEachEngine) {
  PlayerPrefsMgr::SetInt("a", 1);
  engine.reset();
  // The old engine is reset first, since assigning the new one directly would construct it while
  // the old one still existed.
  engine = std::make_unique<eng::Engine>();
  EXPECT_TRUE(PlayerPrefsMgr::intKey().empty());
}

}  // namespace
