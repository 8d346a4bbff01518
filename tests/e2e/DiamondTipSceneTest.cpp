// The first-diamond tip in the game scene "Usa": a returning player with more than 200 diamonds
// sees Pip and the hands toward the shop, buys the first multiplier through the shop's own
// buttons, claims the 25-diamond note, and the tip never comes back.
#include <gtest/gtest.h>

#include <string>

#include "economy/GameWallet.h"
#include "economy/ShopManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "tests/support/GameScene.h"
#include "tests/support/ReturningPlayer.h"
#include "world/FirstDiamondTip.h"

namespace {

class DiamondTipScene : public pgtest::GameSceneTest {
 protected:
  void SetUp() override {
    pgtest::GameSceneTest::SetUp();
    eng::Prefs::SetInt("tutorial_mission", pgtest::kTutorialMissions);
  }
  // Only what a player sees can be pressed.
  void press(const std::string& path) {
    ASSERT_TRUE(shown(path)) << path;
    pgtest::GameSceneTest::press(path);
  }
};

TEST_F(DiamondTipScene, TipBuyClaimAndNeverAgain) {
  ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
  frames(90);  // the fade from black
  EXPECT_FALSE(shown("Canvas/HeroStage/tipCat/body"));
  GameWallet::totalDiamonds(300);  // as the account's balance arrives
  frames(30);
  EXPECT_TRUE(shown("Canvas/HeroStage/tipCat/body"));
  EXPECT_TRUE(shown("Canvas/ShopBar/ShopTab/tipShopTab/pointer/hand")) << "the hand on the shop's tab";

  engine->find("Canvas/ShopBar/ShopTab")->getComponent<eng::Toggle>()->setIsOn(true);
  frames(60);
  EXPECT_FALSE(shown("Canvas/ShopBar/ShopTab/tipShopTab/pointer/hand"));
  EXPECT_TRUE(shown("Canvas/ShopPanel/tipShopItem/pointer/hand")) << "the hand on the first multiplier";
  press("Canvas/ShopPanel/Content/item0/buy");
  frames(2);
  press("Canvas/ShopConfirm/card/buy");
  frames(30);
  EXPECT_GT(ShopManager::Instance->totalIncome, 1.0f);
  EXPECT_EQ(GameWallet::totalDiamonds(), 100);
  ASSERT_TRUE(shown("Canvas/DiamondTip/reward"));
  press("Canvas/DiamondTip/reward/card/claim");
  frames(2);
  EXPECT_EQ(GameWallet::totalDiamonds(), 125);
  EXPECT_EQ(engine->find("Canvas/DiamondTip"), nullptr);
  EXPECT_EQ(engine->find("Canvas/HeroStage/tipCat"), nullptr);
  EXPECT_EQ(engine->find("Canvas/ShopPanel/tipShopItem/pointer"), nullptr);
  EXPECT_EQ(engine->find("Canvas/ShopBar/ShopTab/tipShopTab/pointer"), nullptr);

  engine->loadScene("Usa");
  frames(2);
  EXPECT_EQ(engine->find("Canvas/DiamondTip"), nullptr) << "a start with the multiplier bought has no tip";
}

}  // namespace
