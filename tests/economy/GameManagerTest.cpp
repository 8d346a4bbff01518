/*
 * Drives a GameManager through simulated frames, pauses and a quit, and checks its autosave,
 * offline credit, active and online time, and claim handling. The fixture records the scaled time
 * at every OnSave and the seconds passed to every OnAway, and the tests compare those two lists
 * with expected moments. Manager state is largely static and persisted through Prefs, so a test
 * that needs stored values writes them before it creates the manager.
 */
#include "economy/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "economy/Character.h"
#include "economy/ForSaleObject.h"
#include "economy/GameWallet.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "tests/support/EngineFixture.h"
#include "world/TutorialManager.h"
#include "world/DateSaver.h"

namespace {

class GameManagerTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
  }
  void TearDown() override {
    // The time scale is global, so it goes back to 1 here, which also runs when a test stops at a
    // failed ASSERT.
    eng::Time::setTimeScale(1);
    pgtest::EngineTest::TearDown();
  }
  // The listeners are attached before any frame runs, so a credit given in the first frame is
  // still recorded.
  GameManager* makeManager() {
    GameManager* gm = engine->createObject("Manager")->addComponent<GameManager>();
    gm->OnSave.add([this] { saves.push_back(eng::Time::time()); });
    gm->OnAway.add([this](double s) { offline.push_back(s); });
    return gm;
  }
  // Stores a last-save moment `secondsAgo` before the device's local now.
  void storeLastSave(double secondsAgo) {
    // The subtraction is done on a count of seconds and the result turned back into a local date;
    // a fraction in secondsAgo is cut off.
    const auto now = eng::DeviceClock::fromLocal(eng::DeviceClock::localNow());
    DateSaver::saveDate(eng::DeviceClock::toLocal(now - static_cast<std::int64_t>(secondsAgo)), "lastTime");
  }
  std::vector<double> offline;
  std::vector<double> saves;
};

// The saves fall at 19, 19 + 29 = 48 and 48 + 29 = 77 s; the next would be at 106 s, past the 100
// s that are run.
TEST_F(GameManagerTest, AutosavesAfter19SecondsThenEvery29OfScaledTime) {
  makeManager();
  frames(1000, 0.1f);  // 100 s
  ASSERT_EQ(saves.size(), 3u);
  EXPECT_NEAR(saves[0], 19.0, 0.15);
  EXPECT_NEAR(saves[1], 48.0, 0.15);
  EXPECT_NEAR(saves[2], 77.0, 0.15);
}

TEST_F(GameManagerTest, TheAutosaveCountsScaledTime) {
  makeManager();
  eng::Time::setTimeScale(2);
  frames(96, 0.1f);  // 9.6 s of real time, 19.2 s of scaled time
  EXPECT_EQ(saves.size(), 1u);
  eng::Time::setTimeScale(0);
  frames(1000, 0.1f);
  EXPECT_EQ(saves.size(), 1u) << "a stopped game does not autosave";
}

// Pausing saves once and quitting once more, while the resume between them adds nothing. With
// reset set, even a direct trigger leaves the count at 2.
TEST_F(GameManagerTest, SavesAtPauseAndQuitAndNotWhileResetIsSet) {
  makeManager();
  frames(2);
  engine->pause(true);
  EXPECT_EQ(saves.size(), 1u);
  engine->pause(false);
  engine->quit();
  EXPECT_EQ(saves.size(), 2u);
  GameManager::reset = true;
  GameManager::Instance->triggerOnSave();
  EXPECT_EQ(saves.size(), 2u);
}

TEST_F(GameManagerTest, FirstStartGrantsNoOfflineProgressAndStoresTheMoment) {
  makeManager();
  frames(1);
  EXPECT_TRUE(offline.empty());
  EXPECT_GT(DateSaver::loadDate("lastTime").year, 2016);
}

TEST_F(GameManagerTest, TheFirstFrameCreditsTheTimeSinceTheLastSave) {
  storeLastSave(3600);
  makeManager();
  EXPECT_TRUE(offline.empty()) << "nothing before the first frame";
  frames(1);
  ASSERT_EQ(offline.size(), 1u);
  // The date is stored down to whole seconds, so the credit can differ from 3600 by a fraction,
  // hence the tolerance of 1.
  EXPECT_NEAR(offline[0], 3600, 1);
}

TEST_F(GameManagerTest, ResumingCreditsThePausedTimeAndResetsTheHeroBoostButNotBeforeTheFirstFrame) {
  Character* hero = engine->createObject("Hero")->addComponent<Character>();
  hero->jobBoost = hero->jobBoostBuf = 9;
  makeManager();
  engine->pause(true);
  eng::DeviceClock::advance(600);
  engine->pause(false);
  EXPECT_TRUE(offline.empty());
  EXPECT_FLOAT_EQ(hero->jobBoost, 9) << "a resume before the first frame resets nothing";
  frames(1);
  // Drops whatever the first frame credited, so that the size check below counts the resume alone.
  offline.clear();
  engine->pause(true);
  eng::DeviceClock::advance(600);
  engine->pause(false);
  ASSERT_EQ(offline.size(), 1u);
  EXPECT_NEAR(offline[0], 600, 1);
  EXPECT_FLOAT_EQ(hero->jobBoost, hero->minBoost);
  EXPECT_LT(hero->jobBoostBuf, hero->minBoost) << "the reset runs one decay step of 0.1 s";
}

// Both totals grow at a save, by the time since the previous one. The online total reaches 19 + 29
// = 48, while the active total stays at 19 because the second interval has no counted input.
TEST_F(GameManagerTest, ActiveTimeGrowsOnlyWhileTheLastInputIsRecent) {
  storeLastSave(0);
  makeManager();
  frames(500, 0.1f);  // saves at 19 s and 48 s; before the tutorial ends input never counts
  EXPECT_NEAR(GameManager::activeTime, 19, 1);
  EXPECT_NEAR(GameManager::onlineTime, 48, 1);
  EXPECT_NEAR(eng::Prefs::GetFloat("active_time_key"), 19, 1);
  EXPECT_NEAR(eng::Prefs::GetFloat("onlineTimeKey"), 48, 1);
}

TEST_F(GameManagerTest, HeldInputKeepsTheUserActiveOnceTheTutorialHasEnded) {
  engine->addSystem(eng::FrameStage::Input, [] { eng::Input::beginFrame(); });
  TutorialManager::isEnd = true;
  makeManager();
  // The pointer goes down once and stays down, so only the holding can keep the user active
  // through both saves and bring the active total to the full 48 s.
  eng::Input::injectPointerDown(10, 10);
  frames(500, 0.1f);
  EXPECT_TRUE(GameManager::Instance->isUserActive());
  EXPECT_NEAR(GameManager::activeTime, 48, 1);
  eng::Input::injectPointerUp(10, 10);
  // Another 40 s without input are enough for the user to count as inactive.
  frames(400, 0.1f);
  EXPECT_FALSE(GameManager::Instance->isUserActive());
  eng::Input::reset();
}

TEST_F(GameManagerTest, AfterClaimFlagLastsUntilTheEndOfTheFirstFrame) {
  // Must be stored before the manager is created: the flag is read, and its stored copy set to 0,
  // as the component is added, before any frame.
  eng::Prefs::SetInt("after_claim", 1);
  makeManager();
  EXPECT_TRUE(GameManager::isAfterClaim);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(eng::Prefs::GetInt("after_claim", -1), 0);
  frames(1);
  EXPECT_FALSE(GameManager::isAfterClaim);
}

TEST_F(GameManagerTest, AClaimErasesTheMomentAndMarksTheNextLoad) {
  makeManager();
  frames(1);
  GameManager::Instance->triggerOnSave();
  // Proves the date was there, so its absence after the claim means that the claim erased it.
  ASSERT_TRUE(eng::Prefs::HasKey("lastTimeyear"));
  GameManager::Instance->triggerOnClaim();
  for (const char* k : {"lastTimeyear", "lastTimemon", "lastTimeday", "lastTimehour", "lastTimemin", "lastTimesec"})
    EXPECT_FALSE(eng::Prefs::HasKey(k)) << k;
  EXPECT_TRUE(eng::Prefs::HasKey("onlineTimeKey"));
  EXPECT_TRUE(eng::Prefs::HasKey("active_time_key"));
  EXPECT_EQ(eng::Prefs::GetInt("after_claim"), 1);
}

TEST_F(GameManagerTest, AClaimDeletesExactlyTheRunKeysOfTheCoreAndKeepsTheRest) {
  makeManager();
  engine->createObject("Wallet")->addComponent<GameWallet>();
  auto* row = engine->createObject("Row")->addComponent<ForSaleObject>();
  // The number becomes the suffix of the row's price key, so it is set before Init and reduce.
  row->bussinesNumber = 3;
  frames(1);
  row->Init();
  row->reduce(0.5f);  // stores GOODbussines_price_key3
  GameWallet::totalDiamonds(5);
  GameManager::Instance->triggerOnSave();
  GameManager::Instance->triggerOnClaim();
  // The whole store is compared, so a new key that outlives a claim fails here until it is added
  // to the list. Sorting makes the comparison independent of the store's own order.
  auto keys = eng::Prefs::store().keys();
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"active_time_key", "after_claim", "onlineTimeKey", "walletdiamond",
                                            "wallettokens"}));
}

}  // namespace
