// Offline progress: the managed rows' gold for the time away (with the television's buff for the
// part it still covered), the board and its texts, the tutorial gate, a clock set back, very long
// absences, the token share, and the save cycle's first frame handing over the time away.
#include "economy/OfflineProgress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "economy/BuyAmount.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "tests/economy/SmallGrid.h"
#include "tests/support/EngineFixture.h"
#include "world/DateSaver.h"
#include "world/DogTvControler.h"
#include "world/TutorialManager.h"

namespace {

class OfflineProgressTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    registerGameComponents();
    TutorialManager::isEnd = true;  // the tutorial is over unless a test says otherwise
  }
  void TearDown() override {
    pgtest::EngineTest::TearDown();
  }
  // GOOD row 0 at level 1 and BAD row 0 at level 2 (income 666 a level, 1 s cycles); GOOD row 0
  // managed. The save cycle, wallet, grid and the offline board, then the first frame.
  void build() {
    eng::Prefs::SetInt("GOODincomeObject0", 1);
    eng::Prefs::SetInt("GOODmanagerKey0", 1);
    eng::Prefs::SetInt("BADincomeObject0", 2);
    scene.build(*engine);
    gm = scene.manager;
    grid = scene.grid;
    eng::GameObject* o = engine->createObject("Offline");
    offline = o->addComponent<OfflineProgress>();
    offline->board = engine->createObject("board", o);
    offline->board->setActive(false);
    offline->time = engine->createObject("time", o)->addComponent<eng::Text>();
    offline->income = engine->createObject("income", o)->addComponent<eng::Text>();
    frames(1);
    GameWallet::totalGold(IdleFloat(0.0f));
  }
  IncomeObject* row(int t, int n) { return grid->incomeRow(static_cast<BussinesType>(t), n); }
  float gold() const { return static_cast<float>(GameWallet::tg); }

  pgtest::SmallGrid scene;
  GameManager* gm = nullptr;
  ScrollObjectsManager* grid = nullptr;
  OfflineProgress* offline = nullptr;
};

TEST_F(OfflineProgressTest, TwoHoursAwayPayTheTelevisionsPartBoostedAndTheRestPlain) {
  build();
  // The television doubling every row's revenue, 1800 s of it left.
  DogTvControler* tv = engine->createObject("DogTv")->addComponent<DogTvControler>();
  frames(1);
  tv->adWatched();
  tv->timer = 1800;
  offline->calculateInterval(7200);
  EXPECT_FLOAT_EQ(gold(), 1800.0f * 1332 + 5400.0f * 666);  // the unmanaged evil row earns nothing
  EXPECT_FLOAT_EQ(static_cast<float>(row(0, 0)->incomePerLevel), 666);  // the buff is off
  EXPECT_FLOAT_EQ(tv->timer, 0);
  EXPECT_TRUE(offline->board->activeSelf());
  EXPECT_EQ(offline->time->text, "2.0 hours");
  EXPECT_EQ(offline->income->text, IdleFloat(1800.0f * 1332 + 5400.0f * 666).ToString());
  EXPECT_TRUE(row(1, 0)->waitOnHarvest);  // its cycle is full: "TAP TO COLLECT"

  // Television time to spare: it only runs down.
  tv->adWatched();
  tv->timer = 1000;
  GameWallet::totalGold(IdleFloat(0.0f));
  offline->calculateInterval(250);
  EXPECT_FLOAT_EQ(gold(), 250.0f * 1332);
  EXPECT_FLOAT_EQ(tv->timer, 750);
  EXPECT_FLOAT_EQ(static_cast<float>(row(0, 0)->incomePerLevel), 1332);  // still on
  offline->buttonOK();
  EXPECT_FALSE(offline->board->activeSelf());
}

TEST_F(OfflineProgressTest, ShortNegativeAndHugeSpansAndTheTutorialGate) {
  build();
  offline->calculateInterval(250);
  EXPECT_FLOAT_EQ(gold(), 250.0f * 666);
  EXPECT_FALSE(offline->board->activeSelf());  // five minutes or less: texts only
  EXPECT_EQ(offline->time->text, "4 minutes");

  // A clock set back pays nothing and takes nothing.
  offline->calculateInterval(-3600);
  EXPECT_FLOAT_EQ(gold(), 250.0f * 666);

  // 30 days: every cycle paid, exactly once, no overflow.
  GameWallet::totalGold(IdleFloat(0.0f));
  offline->calculateInterval(30.0 * 86400);
  EXPECT_NEAR(gold(), 30.0f * 86400 * 666, 30.0f * 86400 * 666 * 1e-5f);
  EXPECT_EQ(offline->time->text, "30 days");
  // A row so fast its cycle count saturates still pays a finite, positive amount.
  row(0, 0)->speed = 1e-30f;
  GameWallet::totalGold(IdleFloat(0.0f));
  offline->calculateInterval(30.0 * 86400);
  EXPECT_GT(GameWallet::tg, IdleFloat(1.0f, 6));
  EXPECT_TRUE(std::isfinite(GameWallet::tg.d));
  EXPECT_GE(row(0, 0)->buffor, 0.0f);

  // Before the tutorial has ended: nothing at all.
  TutorialManager::isEnd = false;
  GameWallet::totalGold(IdleFloat(0.0f));
  offline->board->setActive(false);
  offline->calculateInterval(7200);
  EXPECT_FLOAT_EQ(gold(), 0);
  EXPECT_FALSE(offline->board->activeSelf());
}

TEST_F(OfflineProgressTest, TheSaveCyclesFirstFrameHandsOverTheTimeAwayOnce) {
  const auto now = eng::DeviceClock::fromLocal(eng::DeviceClock::localNow());
  DateSaver::saveDate(eng::DeviceClock::toLocal(now - 600), "lastTime");
  build();  // the first frame credits 600 s
  GameWallet::totalGold(IdleFloat(0.0f));
  frames(1);  // a later frame pays only its own 1/60 s
  EXPECT_LT(gold(), 666.0f);
  EXPECT_EQ(offline->time->text, "10 minutes");
}

TEST(OfflineTexts, SpanInWordsAndTheTokenShare) {
  const struct { double s; const char* text; } spans[] = {
      {45, "45 seconds"}, {250, "4 minutes"}, {5400, "1.5 hours"}, {36000, "10 hours"},
      {3 * 86400 + 8 * 3600, "3.3 days"}, {12 * 86400, "12 days"}};
  for (const auto& c : spans) EXPECT_EQ(OfflineProgress::spanText(c.s), c.text) << c.s;
  EXPECT_EQ(OfflineProgress::tokenShare(100, 0), 10);
  EXPECT_EQ(OfflineProgress::tokenShare(100, 1), 30);
  EXPECT_EQ(OfflineProgress::tokenShare(100, 3), 60);
  EXPECT_EQ(OfflineProgress::tokenShare(100, 6), 180);
  EXPECT_EQ(OfflineProgress::tokenShare(-5, 6), 0);
  EXPECT_GT(OfflineProgress::tokenShare(std::numeric_limits<std::int64_t>::max(), 6), 0);
}

}  // namespace
