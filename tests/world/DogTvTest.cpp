// The dog's television: the boost on every income row (x2, x4 with the shop's bonus) applied once
// however often the offer is taken, the old man making it permanent, the start after a claim, the
// dog sent off only from the set, a damaged stored time; and the scene's push, offer and walk-off.
#include "world/DogTvControler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/OfflineProgress.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/ShopManager.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/GameComponents.h"
#include "tests/economy/SmallGrid.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReturningPlayer.h"
#include "world/TutorialManager.h"

namespace {

class DogTvTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    registerGameComponents();
    TutorialManager::isEnd = true;  // the dog and offline progress wait for the tutorial's end
  }
  // The small grid (every row 666 gold a level), a television with its set, dog and timer label,
  // and the first frame.
  void build() {
    eng::Prefs::SetInt("GOODincomeObject0", 1);
    eng::Prefs::SetInt("GOODmanagerKey0", 1);
    scene.build(*engine);
    engine->createObject("Shop")->addComponent<ShopManager>();  // reads its television bonus
    eng::GameObject* o = engine->createObject("DogTv");
    o->setActive(false);
    tv = o->addComponent<DogTvControler>();
    tv->tvObject = engine->createObject("tv", o);
    tv->dogObject = engine->createObject("dog", o);
    eng::GameObject* panel = engine->createObject("panel", o);
    tv->timerTxt = engine->createObject("text", panel)->addComponent<eng::Text>();
    o->setActive(true);
    eng::GameObject* board = engine->createObject("Offline");
    offline = board->addComponent<OfflineProgress>();
    offline->board = engine->createObject("board", board);
    frames(1);
  }
  // Every good and evil row's revenue per level, as a multiple of the base 666.
  std::vector<float> revenues() const {
    std::vector<float> out;
    for (int t = 0; t < 2; ++t)
      for (int n = 0; n < 10; ++n) out.push_back(static_cast<float>(scene.row(t, n)->incomePerLevel) / 666.0f);
    return out;
  }
  void expectRevenue(float factor) const {
    for (float r : revenues()) ASSERT_NEAR(r, factor, 1e-4f);
  }
  // A fresh engine and store for the next case of a table.
  void restart() {
    TearDown();
    SetUp();
  }
  bool timerShown() const { return tv->timerTxt->gameObject()->parent()->activeSelf(); }

  pgtest::SmallGrid scene;
  DogTvControler* tv = nullptr;
  OfflineProgress* offline = nullptr;
};

TEST_F(DogTvTest, EachAcceptAddsSixHoursButTheBoostIsAppliedOnceAndComesOffWhenTheyRunOut) {
  struct Case {
    bool bonus;
    float factor;
  };
  for (const Case c : {Case{false, 2}, Case{true, 4}}) {
    SCOPED_TRACE(c.bonus ? "television bonus" : "plain");
    restart();
    eng::Prefs::SetInt("bonus_tv_key", c.bonus ? 1 : 0);
    build();
    expectRevenue(1);
    tv->adWatched();
    tv->adWatched();
    EXPECT_FLOAT_EQ(tv->timer, 43200);
    expectRevenue(c.factor);
    EXPECT_TRUE(timerShown());
    EXPECT_EQ(tv->timerTxt->text, "12:00:00");

    // A day away: the first twelve hours boosted, then the boost comes off for good.
    GameWallet::totalGold(IdleFloat(0.0f));
    offline->calculateInterval(86400);
    EXPECT_NEAR(static_cast<float>(GameWallet::tg), 666.0f * (43200 * c.factor + 43200), 666.0f * 86400 * c.factor * 1e-5f);
    EXPECT_FLOAT_EQ(tv->timer, 0);
    expectRevenue(1);
    EXPECT_FALSE(timerShown());
    EXPECT_EQ(tv->timerTxt->text, "00:00:00");
  }
}

TEST_F(DogTvTest, TheOldManMakesTheBoostPermanentWhetherOrNotOneRuns) {
  // No boost running: hiring him doubles every row at once, and the game saves.
  build();
  eng::Prefs::SetInt("old_guy_key", 1);
  tv->setForOldGuy();
  expectRevenue(2);
  EXPECT_TRUE(eng::Prefs::HasKey("timer_key"));
  EXPECT_TRUE(tv->tvObject->activeSelf());
  EXPECT_FALSE(timerShown());

  // A boost running when he comes: not applied twice, and the hours running out never take it off.
  restart();
  build();
  tv->adWatched();
  eng::Prefs::SetInt("old_guy_key", 1);
  tv->setForOldGuy();
  expectRevenue(2);
  EXPECT_FLOAT_EQ(tv->timer, 21600);
  offline->calculateInterval(30000);
  EXPECT_FLOAT_EQ(tv->timer, 0);
  expectRevenue(2);
}

TEST_F(DogTvTest, AStartAfterAClaimBoostsTheRebuiltRowsOnlyWhenABoostRuns) {
  struct Case {
    const char* name;
    float timer;
    bool hired;
    float factor;
  };
  for (const Case c : {Case{"nothing running", 0, false, 1}, Case{"hours left", 500, false, 2},
                       Case{"old man, no hours", 0, true, 2}}) {
    SCOPED_TRACE(c.name);
    restart();
    eng::Prefs::SetInt("reset_flag", 1);
    eng::Prefs::SetFloat("timer_key", c.timer);
    eng::Prefs::SetInt("old_guy_key", c.hired ? 1 : 0);
    build();
    expectRevenue(c.factor);
    EXPECT_EQ(eng::Prefs::GetInt("reset_flag", -1), 0);
  }
  // The claim itself marks the next start.
  restart();
  build();
  scene.manager->triggerOnClaim();
  EXPECT_EQ(eng::Prefs::GetInt("reset_flag", 0), 1);
}

TEST_F(DogTvTest, TheDogComesFourMinutesAfterTheTutorialAndIsSentOffOnlyFromTheSet) {
  TutorialManager::isEnd = false;
  build();  // no dog before the tutorial's end
  EXPECT_FALSE(tv->isGoDest);
  tv->launchDog();
  frames(956, 0.25f);  // 239 s
  EXPECT_FALSE(tv->isGoDest);
  frames(8, 0.25f);
  EXPECT_TRUE(tv->isGoDest);
  EXPECT_TRUE(tv->dogObject->activeSelf());
  tv->sendDogBack();  // still at the start, far right
  EXPECT_FALSE(tv->isGoRest);
  tv->setDogX(tv->tvDest - tv->dogD);
  tv->sendDogBack();
  EXPECT_TRUE(tv->isGoRest);
}

TEST_F(DogTvTest, ADamagedStoredTimeGivesNoBoost) {
  for (float bad : {-30.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    restart();
    eng::LogCapture log;
    eng::Prefs::SetFloat("timer_key", bad);
    build();
    EXPECT_FLOAT_EQ(tv->timer, 0);
    EXPECT_TRUE(log.contains("\"timer_key\""));
  }
}

// The scene: the dog pushes the set in, the offer opens from a tap on it, accepting and closing
// sends the dog off; the next start finds the set in place with the time running.
TEST_F(DogTvTest, InTheGameSceneTheDogPushesTheSetInAndLeavesAfterTheOffer) {
  eng::UiSystem::install(*engine);
  eng::AnimationSystem::install(*engine);
  eng::SceneLoader::install(*engine);
  eng::Prefs::SetInt("tutorial_mission", pgtest::kTutorialMissions);  // the dog comes once it is over
  ASSERT_TRUE(engine->loadSceneNow("Usa"));
  frames(1);
  DogTvControler* c = DogTvControler::Instance;
  ASSERT_NE(c, nullptr);
  eng::GameObject* button = engine->find("Canvas/Sky/TvButton");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(c->isGoDest);
  EXPECT_FALSE(button->activeSelf());
  frames(60 * 10);
  EXPECT_FALSE(c->isGoDest);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_NEAR(c->tvObject->position().x, c->tvDest, 1e-3f);

  button->getComponent<eng::Button>()->press();
  eng::GameObject* popup = engine->find("Canvas/TvOffer/popup");
  ASSERT_TRUE(popup->activeInHierarchy());
  IncomeObject* first = ScrollObjectsManager::Instance->incomeRow(BussinesType::GOOD, 0);
  const float before = static_cast<float>(first->incomePerLevel);
  engine->find("Canvas/TvOffer/popup/card/watch")->getComponent<eng::Button>()->press();
  EXPECT_EQ(engine->find("Canvas/TvOffer/popup/card/timeLeft")->getComponent<eng::Text>()->text, "06:00:00");
  EXPECT_NEAR(static_cast<float>(first->incomePerLevel) / before, 2, 1e-4f);
  engine->find("Canvas/TvOffer/popup/card/close")->getComponent<eng::Button>()->press();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(c->isGoRest);
  frames(60 * 6);
  EXPECT_FALSE(c->dogObject->activeSelf());
  EXPECT_TRUE(c->isResting);
  EXPECT_TRUE(engine->find("Canvas/Sky/TvTimer")->activeSelf());

  GameManager::Instance->triggerOnSave();
  ASSERT_TRUE(engine->loadSceneNow("Usa"));
  frames(2);
  c = DogTvControler::Instance;
  EXPECT_FLOAT_EQ(c->timer, 21600);
  EXPECT_FALSE(c->dogObject->activeSelf());
  EXPECT_TRUE(c->tvObject->activeSelf());
  EXPECT_NEAR(c->tvObject->position().x, c->tvDest, 1e-3f);
  EXPECT_TRUE(engine->find("Canvas/Sky/TvTimer")->activeSelf());
}

}  // namespace
