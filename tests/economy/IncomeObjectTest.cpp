/*
 * Drives income rows through simulated frames and direct calls, then checks the wallet, the row's
 * texts and the stored preferences. Stored values go in before a row is built, because the row
 * reads them during Init. Time reaches a row in two ways: run advances engine frames and the row
 * pays the static gold total itself, while checkIncome takes a span and returns the amount for its
 * caller.
 */
#include "economy/IncomeObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "economy/BuyAmount.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/MultisShower.h"
#include "economy/Shares.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "world/ArrowsTrain.h"

namespace {

class IncomeObjectTest : public pgtest::EngineTest {
 protected:
  // The base set-up comes first because it provides the engine used below. The gold total is
  // static, so it is zeroed to let tests compare absolute amounts.
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    manager = engine->createObject("Manager")->addComponent<GameManager>();
    engine->createObject("Wallet")->addComponent<GameWallet>();
    engine->createObject("BuyAmount")->addComponent<BuyAmount>();
    GameWallet::totalGold(IdleFloat(0.0f));
  }
  void TearDown() override {
    pgtest::EngineTest::TearDown();
  }

  // GOOD row n as stored: level, income per level and cycle time (seconds).
  void store(int n, int level, float incomePerLevel, float speed, bool manager = false) {
    const std::string k = std::to_string(n);
    eng::Prefs::SetInt("GOODincomeObject" + k, level);
    IdleFloat::save(IdleFloat(incomePerLevel), "GOODincomeObjectIncome" + k);
    eng::Prefs::SetFloat("GOODincomeObjectSpeed" + k, speed);
    // With manager false the key is left alone, not cleared, so a 1 stored earlier under the same
    // number would still count as hired.
    if (manager) eng::Prefs::SetInt("GOODmanagerKey" + k, 1);
  }
  IncomeObject* makeRow(int n, bool withTrain = false) {
    eng::GameObject* go = engine->createObject("Row");
    auto* row = go->addComponent<IncomeObject>();
    row->bussinesNumber = n;
    eng::GameObject* bg = engine->createObject("background", go);
    row->incomeText = engine->createObject("earns", bg)->addComponent<eng::Text>();
    row->bufforText = engine->createObject("bar", bg)->addComponent<eng::Image>();
    eng::GameObject* timer = engine->createObject("timer", bg);
    row->timer = timer->addComponent<eng::Text>();
    timer->addComponent<eng::Shadow>();
    row->buyButton = engine->createObject("buy", bg)->addComponent<eng::Button>();
    if (withTrain) {
      eng::GameObject* t = engine->createObject("train", bg);
      t->addComponent<eng::RawImage>();
      row->train = t->addComponent<ArrowsTrain>();
      row->train->train = t->getComponent<eng::RawImage>();
    }
    // Init runs by hand after the fields are wired, since it already fills texts: tests read
    // incomeText and the loaded values straight after this call, without a frame.
    row->Init();
    return row;
  }
  // The small slack absorbs rounding in the summed float, which could otherwise add a frame. A
  // span that is no multiple of dt rounds up: 0.25 s at 0.1 s steps runs three frames.
  void run(float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) engine->frame(dt);
  }
  GameManager* manager = nullptr;
};

TEST_F(IncomeObjectTest, UnmanagedCycleWaitsForTapThenPaysAndRestarts) {
  // Level 10 at 2 per level pays 20 for each 3 s cycle. After 1.5 s the remaining 1.5 s shows as
  // 1, so the timer drops fractions instead of rounding.
  store(0, 10, 2, 3);
  IncomeObject* row = makeRow(0);
  EXPECT_EQ(row->incomeText->text, "20.00 / collect");
  run(1.5f);
  EXPECT_EQ(row->timer->text, "00:00:01");
  run(1.4f);
  EXPECT_FALSE(row->waitOnHarvest);
  run(0.2f);
  EXPECT_TRUE(row->waitOnHarvest);
  EXPECT_EQ(row->timer->text, "TAP TO COLLECT");
  EXPECT_FALSE(row->timer->getComponent<eng::Shadow>()->enabled());
  EXPECT_EQ(row->bufforText->color, row->harvestColor);
  run(5);  // waiting earns nothing and keeps the bar full
  EXPECT_TRUE(GameWallet::tg.isZero());
  EXPECT_FLOAT_EQ(row->bufforText->fillAmount, 1.0f);

  row->collectCoin();
  EXPECT_FLOAT_EQ(GameWallet::tg.toFloat(), 20.0f);
  EXPECT_EQ(row->gathered, 1);
  EXPECT_EQ(row->timer->text, "00:00:03");
  EXPECT_EQ(row->bufforText->color, row->normalColor);
  row->collectCoin();  // not waiting: nothing more
  EXPECT_FLOAT_EQ(GameWallet::tg.toFloat(), 20.0f);
  // The 5 s spent waiting do not carry over: 2.8 s remain and show as 2.
  run(0.2f);
  EXPECT_EQ(row->timer->text, "00:00:02");
}

TEST_F(IncomeObjectTest, ManagedFastRowShowsIncomePerSecondAndPaysWholeCycles) {
  store(0, 10, 2, 0.5f, true);
  IncomeObject* row = makeRow(0);
  EXPECT_EQ(row->incomeText->text, "40.00 / s");
  // One 1.1 s step (offline form): two cycles, 0.1 s kept.
  EXPECT_FLOAT_EQ(row->checkIncome(1.1f).toFloat(), 40.0f);
  EXPECT_NEAR(row->buffor, 0.1f, 1e-5f);
  EXPECT_TRUE(GameWallet::tg.isZero());  // the span form pays nothing itself
  // Frames pay by themselves.
  run(1.0f, 0.25f);
  // Four 0.25 s frames add 1 s to the 0.1 s kept above, 1.1 s in all: two cycles of 20 are paid
  // and 0.1 s is left again.
  EXPECT_FLOAT_EQ(GameWallet::tg.toFloat(), 40.0f);
  EXPECT_FLOAT_EQ(row->getCPS().toFloat(), 40.0f);
}

TEST_F(IncomeObjectTest, CycleCountIs64BitAndSaturatesOverLongSpans) {
  struct Case {
    float speed, seconds;
    double cycles;  // expected whole cycles paid
  };
  const double maxCycles = static_cast<double>(std::numeric_limits<std::int64_t>::max());
  const std::vector<Case> cases = {
      {1.0f, 3.0e9f, 3.0e9},         // past 32 bits
      {1e-3f, 1.0e9f, 1.0e12},       // a week away at a millisecond per cycle
      {1e-6f, 1.0e30f, maxCycles},   // far past 64 bits: saturates
      {1e-30f, 1.0e30f, maxCycles},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", seconds " << c.seconds);
    // Level 1 at income 1 makes the amount paid equal to the number of cycles, so it can be
    // compared with the table directly.
    store(1, 1, 1, c.speed, true);
    IncomeObject* row = makeRow(1);
    const IdleFloat paid = row->checkIncome(c.seconds);
    EXPECT_GT(paid, IdleFloat());
    EXPECT_NEAR(paid.toDouble() / c.cycles, 1.0, 1e-3);
    EXPECT_GE(row->buffor, 0.0f);
    EXPECT_LT(row->buffor, row->speed);
    eng::Destroy(row->gameObject());
    frames(1);
  }
  // A negative or unreadable span earns nothing and leaves the cycle as it was.
  store(1, 1, 1, 2, true);
  IncomeObject* row = makeRow(1);
  row->buffor = 0.5f;
  // NaN compares false with every number, so a plain test for a negative span would let it through
  // and it needs its own case.
  for (float bad : {-100.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_TRUE(row->checkIncome(bad).isZero());
    EXPECT_FLOAT_EQ(row->buffor, 0.5f);
  }
  // The quotient overflows a double to infinity, and converting that to an integer is undefined in
  // C++, so the limit has to apply before the conversion. A zero cycle time or a negative span
  // gives 0 cycles.
  EXPECT_EQ(IncomeObject::wholeCycles(1e300, 1e-300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(IncomeObject::wholeCycles(5, 0), 0);
  EXPECT_EQ(IncomeObject::wholeCycles(-5, 1), 0);
}

// The first factor divides the cycle time and the second multiplies the income per level; a factor
// of 1 leaves its side alone. Effects accumulate on the row: speed goes 10, 5, 2.5 and finally
// 0.625.
TEST_F(IncomeObjectTest, MultipliersChangeOneSideAndShowTheirLabels) {
  store(0, 4, 5, 10);
  IncomeObject* row = makeRow(0);
  // The row's labels: a speed and a revenue holder, each with its text.
  eng::GameObject* labels = engine->createObject("labels", row->gameObject());
  auto* shower = labels->addComponent<MultisShower>();
  auto holder = [&](const char* name, eng::Vec2 at) {
    eng::GameObject* g = engine->createObject(name, labels);
    g->transform.isRect = true;
    g->transform.rect.anchoredPosition = at;
    return g;
  };
  shower->speedPack = holder("speed", {100, 20});
  shower->revenuePack = holder("revenue", {100, -20});
  shower->speedTxt = shower->speedPack->addComponent<eng::Text>();
  shower->revenueTxt = shower->revenuePack->addComponent<eng::Text>();
  row->shower = shower;
  frames(1);

  row->setMultis(2, 1);
  EXPECT_FLOAT_EQ(row->speed, 5.0f);
  EXPECT_FLOAT_EQ(row->incomePerLevel.toFloat(), 5.0f);
  EXPECT_EQ(shower->speedTxt->text, "x2");
  EXPECT_EQ(shower->revenueTxt->text, "");  // the revenue label alone stays
  // Longer labels shift left by 5 units per character.
  EXPECT_EQ(shower->speedPack->transform.rect.anchoredPosition, (eng::Vec2{100 - 5 * 2, 20}));
  row->setMultis(1, 3);
  EXPECT_FLOAT_EQ(row->speed, 5.0f);
  EXPECT_FLOAT_EQ(row->incomePerLevel.toFloat(), 15.0f);
  EXPECT_EQ(row->incomeText->text, "60.00 / collect");
  EXPECT_EQ(shower->revenueTxt->text, "x3");
  EXPECT_EQ(shower->revenuePack->transform.rect.anchoredPosition, (eng::Vec2{90, -20}));
  // Both at once: speed 13 units up, revenue 13 down, from their own places.
  row->setMultis(2, 2500);
  EXPECT_EQ(shower->speedPack->transform.rect.anchoredPosition, (eng::Vec2{90, 33}));
  EXPECT_EQ(shower->revenueTxt->text, "x2.5K");
  // Five characters shift the label 25 units from its first x of 100, giving 75. Measured from the
  // 90 it had before, it would end at 65, so repeated calls do not make labels drift.
  EXPECT_EQ(shower->revenuePack->transform.rect.anchoredPosition, (eng::Vec2{100 - 5 * 5, -33}));
  shower->speedTxt->text = "";
  row->setMultis(4, 1, false);  // the armory's boost and the cash upgrades: no labels
  EXPECT_EQ(shower->speedTxt->text, "");
  EXPECT_FLOAT_EQ(row->speed, 0.625f);
}

TEST_F(IncomeObjectTest, SaveClaimAndReloadKeepTheirKeys) {
  // Set before the row is built, because the factor enters the default income during Init: 666 x 2
  // = 1332.
  Shares::multi = IdleFloat(2.0f);  // a run after claiming 20 shares
  IncomeObject* row = makeRow(3);
  // Defaults from the tables (no tables: base income 666, speed 1) times the shares factor.
  EXPECT_FLOAT_EQ(row->incomePerLevel.toFloat(), 1332.0f);
  EXPECT_FLOAT_EQ(row->speed, 1.0f);
  row->level = 7;
  row->gathered = 4;
  row->buffor = 0.25f;
  row->setManager();
  EXPECT_EQ(eng::Prefs::GetInt("GOODmanagerKey3"), 1);  // written when hired
  manager->triggerOnSave();
  EXPECT_EQ(eng::Prefs::GetInt("GOODincomeObject3"), 7);
  EXPECT_EQ(eng::Prefs::GetInt("GOODgatherKey3"), 4);
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("GOODbufforProgressKey3"), 0.25f);
  EXPECT_FLOAT_EQ(IdleFloat::load("GOODincomeObjectIncome3", IdleFloat()).toFloat(), 1332.0f);

  IncomeObject* again = makeRow(3);
  EXPECT_EQ(again->level, 7);
  EXPECT_TRUE(again->haveManager);
  EXPECT_FLOAT_EQ(again->buffor, 0.25f);

  manager->triggerOnClaim();
  for (const char* key : {"GOODincomeObject3", "GOODincomeObjectSpeed3", "GOODbufforProgressKey3", "GOODmanagerKey3",
                          "GOODincomeObjectIncome3d"})
    EXPECT_FALSE(eng::Prefs::HasKey(key)) << key;
  EXPECT_EQ(eng::Prefs::GetInt("GOODgatherKey3"), 4);  // taps collected stay
}

TEST_F(IncomeObjectTest, DamagedStoredValuesFallBackToTheTable) {
  eng::Prefs::SetFloat("GOODincomeObjectSpeed2", -4);
  eng::Prefs::SetFloat("GOODbufforProgressKey2", std::numeric_limits<float>::quiet_NaN());
  eng::Prefs::SetInt("GOODincomeObject2", -3);
  // Capturing starts before the row is built, since the three bad values are reported while Init
  // loads them.
  eng::LogCapture log;
  IncomeObject* row = makeRow(2);
  EXPECT_FLOAT_EQ(row->speed, 1.0f);
  EXPECT_FLOAT_EQ(row->buffor, 0.0f);
  EXPECT_EQ(row->level, 0);
  EXPECT_GE(log.count(eng::LogLevel::Error), 3);
}

// A stored level above the cap is cut to kLadderCap, a negative one to 0. The greatest int is a
// valid gathered count, so the first case logs one error and the second logs two.
TEST_F(IncomeObjectTest, StoredIntegersOutOfRangeAreClampedAndCountsSaturate) {
  const struct {
    int level, gathered;
    int wantLevel, wantGathered, errors;
  } cases[] = {
      {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), ForSaleObject::kLadderCap,
       std::numeric_limits<int>::max(), 1},
      {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 0, 0, 2},
  };
  int n = 4;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    store(n, 0, 2, 1);
    eng::Prefs::SetInt("GOODincomeObject" + std::to_string(n), c.level);
    eng::Prefs::SetInt("GOODgatherKey" + std::to_string(n), c.gathered);
    eng::LogCapture log;
    IncomeObject* row = makeRow(n++);
    EXPECT_EQ(row->level, c.wantLevel);
    EXPECT_EQ(row->gathered, c.wantGathered);
    EXPECT_EQ(log.countContaining(": stored "), c.errors);
    EXPECT_TRUE(log.contains("GOODincomeObject")) << log.lines()[0].message;
    if (c.wantLevel == 0) continue;
    run(1.2f);
    // Without a waiting cycle collectCoin would change nothing, and the check on the count would
    // pass without trying the increment.
    ASSERT_TRUE(row->waitOnHarvest);
    row->collectCoin();  // the count holds at its top, never wraps
    EXPECT_EQ(row->gathered, std::numeric_limits<int>::max());
  }
}

TEST_F(IncomeObjectTest, HiringAManagerPaysTheWaitingCycleAndGoesContinuousWhenFast) {
  store(0, 2, 3, 0.5f);
  IncomeObject* row = makeRow(0, true);
  run(0.6f);
  ASSERT_TRUE(row->waitOnHarvest);
  row->setManager();
  EXPECT_EQ(row->timer->text, "00:00:00");
  EXPECT_TRUE(row->train->initialized);
  EXPECT_FALSE(row->bufforText->gameObject()->activeSelf());
  EXPECT_FALSE(row->timer->gameObject()->activeSelf());
  // One frame is enough for the payment to arrive. The 6 is the single waiting cycle, two levels
  // at 3, now credited without a tap.
  frames(1);
  EXPECT_FLOAT_EQ(GameWallet::tg.toFloat(), 6.0f);

  // A slow managed row keeps its bar.
  store(1, 1, 1, 5, true);
  IncomeObject* slow = makeRow(1, true);
  EXPECT_FALSE(slow->train->initialized);
  EXPECT_TRUE(slow->bufforText->gameObject()->activeSelf());
}

TEST_F(IncomeObjectTest, LevelZeroEarnsNothing) {
  // At 0.1 s a cycle, 2 s hold about twenty cycles, so a zero result comes from the level and not
  // from a lack of time.
  store(0, 0, 5, 0.1f, true);
  IncomeObject* row = makeRow(0);
  run(2);
  EXPECT_TRUE(GameWallet::tg.isZero());
  EXPECT_TRUE(row->checkIncome(100).isZero());
  EXPECT_TRUE(row->getCPS().isZero());
}

}  // namespace
