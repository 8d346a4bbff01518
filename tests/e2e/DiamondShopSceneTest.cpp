// The diamond shop in "Usa": its tab opens the page, the page's buttons buy through the
// confirmation, a multiplier counts up and reaches every row, a time skip pays the hero's cycles
// too, and after a claim the bought totals are applied to the new run's rows again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/Character.h"
#include "economy/DownPanelControler.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/IncomeSpeedIncrease.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/ShopManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/GameScene.h"

namespace {

// Drives the shop through the scene's own buttons and compares the wallet, the rows and the page's
// texts before and after a purchase. load() comes first in each test, because row() and the checks
// read singletons of the loaded scene; keys that the scene must start from go into Prefs before
// it. buy() makes both presses of a purchase. The last test buys nothing: it stores totals by hand
// and reloads, to tell a plain load from one that follows a claim.
class DiamondShopScene : public pgtest::GameSceneTest {
 protected:
  void load() {
    ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
    frames(2);
    ASSERT_NE(ShopManager::Instance, nullptr);
  }
  // The row button of item i, then the confirmation's Buy.
  void buy(int i) {
    press("Canvas/ShopPanel/Content/item" + std::to_string(i) + "/buy");
    // The confirmation opens whatever the balance is, and Buy closes it even when nothing can be
    // bought; the second buy(0) below relies on both.
    ASSERT_TRUE(at("Canvas/ShopConfirm").activeSelf());
    press("Canvas/ShopConfirm/card/buy");
    EXPECT_FALSE(at("Canvas/ShopConfirm").activeSelf());
  }
  // Looked up anew at each call, so after a reload it gives the new scene's row; t is 0 for the
  // good businesses and 1 for the evil ones.
  IncomeObject& row(int t, int n) { return *ScrollObjectsManager::Instance->incomeObjects[t][n]; }
};

TEST_F(DiamondShopScene, TheTabOpensThePageAndAnIncomeItemCountsUpAndReachesEveryRow) {
  load();
  at("Canvas/ShopBar/ShopTab").getComponent<eng::Toggle>()->setIsOn(true);
  frames(60);
  EXPECT_EQ(DownPanelControler::curPanel, 5);
  EXPECT_TRUE(DownPanelControler::Instance->isOpen(5));

  GameWallet::totalDiamonds(2000);
  frames(1);
  EXPECT_EQ(at("Canvas/ShopPanel/header/diamonds/count").getComponent<eng::Text>()->text, "2000");
  press("Canvas/ShopPanel/Content/item1/buy");
  EXPECT_EQ(at("Canvas/ShopConfirm/card/title").getComponent<eng::Text>()->text, "Midas Vault");
  EXPECT_EQ(at("Canvas/ShopConfirm/card/price/amount").getComponent<eng::Text>()->text, "1800");
  press("Canvas/ShopConfirm/card/cancel");
  EXPECT_EQ(GameWallet::totalDiamonds(), 2000) << "cancel buys nothing";

  const float before = row(1, 9).incomePerLevel.toFloat();
  buy(1);
  EXPECT_EQ(GameWallet::totalDiamonds(), 200);
  EXPECT_EQ(at("Canvas/ShopPanel/header/diamonds/count").getComponent<eng::Text>()->text, "200");
  // Item 1 adds 2000 %, twenty times the base on top of the base itself: 1 + 20 = 21.
  EXPECT_FLOAT_EQ(row(1, 9).incomePerLevel.toFloat(), before * 21);
  EXPECT_EQ(at("Canvas/ShopPanel/totals/income/value").getComponent<eng::Text>()->text, "x 21");
  ASSERT_TRUE(at("Canvas/ShopCount/panel").activeSelf());
  EXPECT_TRUE(at("Canvas/ShopCount/panel/card/income").activeSelf());
  EXPECT_FALSE(at("Canvas/ShopCount/panel/card/speed").activeSelf());
  frames(20 * 60);
  EXPECT_EQ(at("Canvas/ShopCount/panel/card/bonus").getComponent<eng::Text>()->text, "+ 2000%");
  press("Canvas/ShopCount/panel/card/ok");
  EXPECT_FALSE(at("Canvas/ShopCount/panel").activeSelf());

  // 200 left: item 0 once, then nothing more.
  buy(0);
  buy(0);
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
  // Bonuses add up before they multiply the rows: 21 + 2 = 23, where a product would give 21 x 3 =
  // 63.
  EXPECT_FLOAT_EQ(ShopManager::Instance->totalIncome, 23);
}

TEST_F(DiamondShopScene, AnHourSkipPaysTheManagedRowsAndSevenHundredTwentyHeroCycles) {
  eng::Prefs::SetInt("GOODincomeObject0", 3);
  eng::Prefs::SetInt("GOODmanagerKey0", 1);
  load();
  GameWallet::totalDiamonds(40);
  GameWallet::totalGold(IdleFloat(0.0f));
  const IncomeObject& r = row(0, 0);
  // Only whole cycles are paid: a row of 7 s would count floor(514.3) = 514 in the hour. Worked
  // out before the purchase, from the one row given a level and a manager.
  const double rows = static_cast<double>((r.incomePerLevel * r.level).toFloat()) * std::floor(3600 / r.speed);
  // 720 cycles in 3600 s make one hero cycle every 5 s.
  const double hero = 720.0 * Character::Instance->getActualIncome().toFloat();
  buy(6);
  EXPECT_NEAR(GameWallet::totalGold().toDouble(), rows + hero, (rows + hero) * 1e-4);
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
}

TEST_F(DiamondShopScene, AfterAClaimTheNewRunsRowsCarryTheBoughtTotals) {
  load();
  const float income = row(0, 2).incomePerLevel.toFloat(), speed = row(1, 4).speed;
  engine->loadScene("Usa");  // a plain reload: the rows already carry what they stored
  eng::Prefs::SetFloat("shop_total_income", 3);
  eng::Prefs::SetFloat("shop_total_speed", 9);
  frames(2);
  // Without after_claim the stored totals must not touch the rows; multiplying at every load would
  // triple the income each time.
  EXPECT_FLOAT_EQ(row(0, 2).incomePerLevel.toFloat(), income);
  eng::Prefs::SetInt("after_claim", 1);
  engine->loadScene("Usa");
  frames(2);
  EXPECT_FLOAT_EQ(row(0, 2).incomePerLevel.toFloat(), income * 3);
  // speed is the length of a cycle, so a total of 9 divides it where the income total multiplies.
  EXPECT_NEAR(row(1, 4).speed, speed / 9, speed * 1e-5);
}

}  // namespace
