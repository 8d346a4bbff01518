/*
 * Covers rows whose levels give prestige in one go when bought, instead of gold over time. The
 * fixture builds the manager, wallet, buy amount and tables before any row, and a purchase then
 * moves from the static gold total through refreshPrice and buyObject to the static prestige
 * total. Save and claim are triggered through the manager.
 */
#include "economy/PrestigeObject.h"

#include <gtest/gtest.h>

#include "economy/BuyAmount.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/Shares.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/economy/SmallTables.h"
#include "tests/support/EngineFixture.h"

namespace {

class PrestigeObjectTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    manager = engine->createObject("Manager")->addComponent<GameManager>();
    wallet = engine->createObject("Wallet")->addComponent<GameWallet>();
    engine->createObject("BuyAmount")->addComponent<BuyAmount>();
    pgtest::SmallTables::build(*engine, 1, 1.5f);
  }
  void TearDown() override {
    pgtest::EngineTest::TearDown();
  }
  // Type and number are set before Init because together they form the keys it loads, such as
  // PRESTIGEincomeObjectIncome2.
  PrestigeObject* makeRow(int n) {
    eng::GameObject* go = engine->createObject("Row");
    auto* row = go->addComponent<PrestigeObject>();
    row->bussinesType = BussinesType::PRESTIGE;
    row->bussinesNumber = n;
    row->buyButton = engine->createObject("buy", go)->addComponent<eng::Button>();
    row->prestigeText = engine->createObject("perLevel", go)->addComponent<eng::Text>();
    row->Init();
    return row;
  }
  GameManager* manager = nullptr;
  GameWallet* wallet = nullptr;
};

TEST_F(PrestigeObjectTest, BuyingLevelsAddsTheirPrestigeAtOnce) {
  // Ten levels at 5 each are bought below, hence the 50 in both the wallet and the row.
  IdleFloat::save(IdleFloat(5.0f), "PRESTIGEincomeObjectIncome2");
  PrestigeObject* row = makeRow(2);
  EXPECT_EQ(row->prestigeText->text, "x       5");
  int changes = 0;
  wallet->OnPrestigeChange.add([&] { ++changes; });
  GameWallet::totalGold(IdleFloat(1.0f, 5));
  BuyAmount::curAmount = BuyType::TEN;
  row->refreshPrice();  // a prestige row buys ten even at level 0
  row->buyObject();
  EXPECT_EQ(row->level, 10);
  EXPECT_FLOAT_EQ(GameWallet::tp.toFloat(), 50.0f);
  EXPECT_FLOAT_EQ(row->income.toFloat(), 50.0f);
  EXPECT_EQ(changes, 1);
  // Without the gold nothing is bought, and the prestige setter still announces itself.
  GameWallet::totalGold(IdleFloat(0.0f));
  row->buyObject();
  EXPECT_EQ(row->level, 10);
  EXPECT_FLOAT_EQ(GameWallet::tp.toFloat(), 50.0f);
  EXPECT_EQ(changes, 2);
  // Prestige rows do not earn over time.
  GameWallet::totalGold(IdleFloat(0.0f));
  // This is 60 s of play, and the gold was zeroed first, so any earning would show.
  frames(120, 0.5f);
  EXPECT_TRUE(GameWallet::tg.isZero());
}

TEST_F(PrestigeObjectTest, SavesLevelAndPerLevelAndClaimDeletesThem) {
  // An income row would multiply its default by this factor, giving 1998; here 666 must come out
  // unchanged.
  Shares::multi = IdleFloat(3.0f);  // shares raise income rows only
  PrestigeObject* row = makeRow(0);
  EXPECT_FLOAT_EQ(row->incomePerLevel.toFloat(), 666.0f);  // the table fallback, no shares factor
  row->level = 4;
  manager->triggerOnSave();
  EXPECT_EQ(eng::Prefs::GetInt("PRESTIGEincomeObject0"), 4);
  EXPECT_FLOAT_EQ(IdleFloat::load("PRESTIGEincomeObjectIncome0", IdleFloat()).toFloat(), 666.0f);
  // A new row with the same number reads the saved level back from the preferences.
  EXPECT_EQ(makeRow(0)->level, 4);
  manager->triggerOnClaim();
  EXPECT_FALSE(eng::Prefs::HasKey("PRESTIGEincomeObject0"));
  EXPECT_FALSE(eng::Prefs::HasKey("PRESTIGEincomeObjectIncome0d"));
}

}  // namespace
