// Level milestones and synergies: one combined factor per purchase, the milestone bar, synergies
// applied by the purchase that completes them, special milestones on the business they name, the
// start-up state, and the popup's questions.
#include "economy/UnlockManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/BuyAmount.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/UnlockList.h"
#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "engine/store/Prefs.h"
#include "game/GameComponents.h"
#include "tests/economy/SmallGrid.h"
#include "tests/support/EngineFixture.h"

namespace {

UnlockObject speedAt(int level, float m) { return {level, true, m}; }
UnlockObject revenueAt(int level, float m) { return {level, false, m}; }

class UnlockManagerTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    registerGameComponents();
    for (auto& list : rows)
      for (auto& r : list) r = {revenueAt(5000, 2)};
  }

  // The save cycle, wallet, buy amount and the grid (tables' fallbacks: income 666, cycle 1 s),
  // then the milestone manager with `rows` and `synergies`, as the scene orders them; one frame.
  void build() {
    scene.build(*engine);
    grid = scene.grid;

    eng::GameObject* m = engine->createObject("Milestones");
    m->setActive(false);
    for (int t = 0; t < 2; ++t) {
      eng::GameObject* list = engine->createObject(t ? "BAD" : "GOOD", m);
      list->addComponent<UnlockList>()->unlocks = synergies[t];
      for (int n = 0; n < 10; ++n)
        engine->createObject("Row" + std::to_string(n), list)->addComponent<UnlockList>()->unlocks = rows[t][n];
    }
    manager = m->addComponent<UnlockManager>();
    m->setActive(true);
    GameWallet::totalGold(IdleFloat(1.0f, 50));
    GameWallet::totalPrestige(IdleFloat(1.0f, 50));
    frames(1);
  }
  IncomeObject* row(int t, int n) { return grid->incomeRow(static_cast<BussinesType>(t), n); }
  // Buys `n` levels of a row for 1 gold (the milestones do not look at the price).
  void buy(IncomeObject* r, int n) {
    r->LevelsToBuy = n;
    r->actualPrice = IdleFloat(1.0f);
    r->actualPrestige = IdleFloat();
    r->buyObject();
  }
  static void storeLevel(int t, int n, int level) {
    eng::Prefs::SetInt(std::string(t ? "BAD" : "GOOD") + "incomeObject" + std::to_string(n), level);
  }

  pgtest::SmallGrid scene;
  std::vector<UnlockObject> rows[2][10];
  std::vector<UnlockObject> synergies[2];
  ScrollObjectsManager* grid = nullptr;
  UnlockManager* manager = nullptr;
};

TEST_F(UnlockManagerTest, OnePurchaseCrossingSeveralMilestonesAppliesOneCombinedFactorAndMovesTheBar) {
  rows[0][3] = {speedAt(25, 2), revenueAt(50, 3), speedAt(100, 2)};
  storeLevel(0, 3, 24);
  build();
  IncomeObject* r = row(0, 3);
  EXPECT_FLOAT_EQ(r->speed, 1);  // start-up applies nothing
  EXPECT_FLOAT_EQ(r->lastFactor, 24.0f / 25.0f);
  buy(r, 30);  // 24 -> 54: both 25 and 50
  EXPECT_FLOAT_EQ(r->speed, 0.5f);
  EXPECT_FLOAT_EQ(static_cast<float>(r->incomePerLevel), 666.0f * 3);
  EXPECT_FLOAT_EQ(r->lastFactor, (54.0f - 50.0f) / (100.0f - 50.0f));

  // Up to exactly a milestone applies it; one below does not; past the last the bar is full.
  buy(r, 45);  // 54 -> 99
  EXPECT_FLOAT_EQ(r->speed, 0.5f);
  buy(r, 1);  // 99 -> 100
  EXPECT_FLOAT_EQ(r->speed, 0.25f);
  EXPECT_FLOAT_EQ(r->lastFactor, 1.0f);
  EXPECT_EQ(manager->getNextUnlock(*r), nullptr);
  // Other rows were untouched.
  EXPECT_FLOAT_EQ(row(0, 4)->speed, 1);
}

TEST_F(UnlockManagerTest, SynergyAppliesToTheWholeListOnlyOnThePurchaseThatCompletesIt) {
  synergies[0] = {revenueAt(100, 2), speedAt(200, 4)};
  for (int n = 0; n < 9; ++n) storeLevel(0, n, 100 + n);
  storeLevel(0, 9, 99);
  build();
  EXPECT_FALSE(manager->allUnlocks[0][0].completed);  // the lowest row stands at 99
  EXPECT_EQ(manager->SynergyCompleted(manager->allUnlocks[0][0], 0), 9);
  buy(row(0, 9), 1);  // the last row reaches 100
  EXPECT_TRUE(manager->allUnlocks[0][0].completed);
  for (int n = 0; n < 10; ++n) EXPECT_FLOAT_EQ(static_cast<float>(row(0, n)->incomePerLevel), 1332) << n;
  EXPECT_FLOAT_EQ(static_cast<float>(row(1, 0)->incomePerLevel), 666);  // the other list is not touched

  // A row that crosses 200 first does not complete it; the last one to cross it does, once.
  buy(row(0, 0), 150);
  EXPECT_FALSE(manager->allUnlocks[0][1].completed);
  for (int n = 1; n < 9; ++n) buy(row(0, n), 100);
  for (int n = 0; n < 10; ++n) EXPECT_FLOAT_EQ(row(0, n)->speed, 1) << n;
  buy(row(0, 9), 150);
  EXPECT_TRUE(manager->allUnlocks[0][1].completed);
  for (int n = 0; n < 10; ++n) EXPECT_FLOAT_EQ(row(0, n)->speed, 0.25f) << n;
  buy(row(0, 9), 100);  // nothing is applied twice
  EXPECT_FLOAT_EQ(row(0, 3)->speed, 0.25f);
}

TEST_F(UnlockManagerTest, SpecialMilestoneBoostsTheBusinessItNames) {
  UnlockObject special = revenueAt(10, 5);
  special.special = true;
  special.type = BussinesType::GOOD;
  special.business = 5;
  rows[1][2] = {special, revenueAt(20, 2)};
  build();
  buy(row(1, 2), 25);  // crosses the special one and its own x2
  EXPECT_FLOAT_EQ(static_cast<float>(row(0, 5)->incomePerLevel), 666.0f * 5);
  EXPECT_FLOAT_EQ(static_cast<float>(row(1, 2)->incomePerLevel), 666.0f * 2);
}

TEST_F(UnlockManagerTest, StartMarksReachedSynergiesAndAnswersThePopup) {
  rows[1][4] = {revenueAt(10, 2), speedAt(25, 2), revenueAt(50, 3), revenueAt(75, 3), speedAt(100, 2), revenueAt(150, 3),
                revenueAt(200, 3)};
  synergies[1] = {revenueAt(5, 2), speedAt(25, 2), revenueAt(50, 2), revenueAt(100, 3)};
  for (int n = 0; n < 10; ++n) storeLevel(1, n, 30);
  storeLevel(1, 4, 60);
  build();
  IncomeObject* r = row(1, 4);
  // Reached before this start: completed, never applied again (the stored values carry them).
  EXPECT_TRUE(manager->allUnlocks[1][0].completed);
  EXPECT_TRUE(manager->allUnlocks[1][1].completed);
  EXPECT_FALSE(manager->allUnlocks[1][2].completed);
  EXPECT_FLOAT_EQ(r->speed, 1);
  EXPECT_FLOAT_EQ(r->lastFactor, (60.0f - 50.0f) / (75.0f - 50.0f));

  ASSERT_NE(manager->getNextUnlock(*r), nullptr);
  EXPECT_EQ(manager->getNextUnlock(*r)->level, 75);
  std::vector<int> after;
  for (const UnlockObject& u : manager->getNextArray(*r, 2)) after.push_back(u.level);
  EXPECT_EQ(after, (std::vector<int>{100, 150}));
  ASSERT_NE(manager->getNextSynergy(*r), nullptr);
  EXPECT_EQ(manager->getNextSynergy(*r)->level, 50);
  EXPECT_EQ(manager->getNextSynergyArray(*r, 4).size(), 1u);
  EXPECT_EQ(manager->SynergyCompleted(manager->allUnlocks[1][2], 1), 1);
  // PRESTIGE rows have none.
  ForSaleObject* prestige = grid->row(BussinesType::PRESTIGE, 0);
  EXPECT_EQ(manager->getNextUnlock(*prestige), nullptr);
  EXPECT_EQ(manager->getNextSynergy(*prestige), nullptr);
}

}  // namespace
