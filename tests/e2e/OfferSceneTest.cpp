// The town's two paid offers in "Usa" on the store road: the old man's HIRE and the croissant's
// BUY start a store purchase of their shop rows at the price they show; a completed one hires
// him or gives the croissant once, and a cancelled one leaves the offer as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/GameWallet.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/LocalStore.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/util/Util.h"
#include "payment/PurchaseController.h"
#include "world/CroissantOffer.h"
#include "world/OldGuyController.h"
#include "tests/support/GameScene.h"

namespace {

const std::string kOfferRows =
    R"([{"ProductId": 7, "ProductTitle": "The Old Man", "IapProductId": "plum.oldman", "Price": 4.99, "PriceType": "$",)"
    R"( "propCount": 1, "ItemImageName": "old_man", "itemType": 3},)"
    R"( {"ProductId": 8, "ProductTitle": "The Lucky Croissant", "IapProductId": "plum.croissant", "Price": 19.99,)"
    R"( "PriceType": "$", "propCount": 1, "ItemImageName": "croissant", "itemType": 4}])";

class OfferScene : public pgtest::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    eng::Prefs::SetInt("after_croissant_offer", 1);  // the heap was broken before
    Util::CacheShopConfig(1, kOfferRows);
    Util::ShopItemInit();
    store.addProduct("plum.oldman", {{"USD", 4.99}});
    store.addProduct("plum.croissant", {{"USD", 19.99}});
    eng::PlatformStore::use(&store);
    auto* startup = engine->createObject("UserLoginObj")->addComponent<UserLoginObj>();
    startup->gameConfig.IapModel = true;
    auto* controller = engine->createObject("PurchaseController")->addComponent<PurchaseController>();
    ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
    frames(2);
    controller->Init();
    for (int i = 0; i < 10 && !PurchaseController::IsInitialized(); ++i) frames(1);
    ASSERT_TRUE(PurchaseController::IsInitialized());
  }
  void TearDown() override {
    eng::PlatformStore::use(nullptr);
    GameSceneTest::TearDown();
  }
  std::string text(const std::string& path) { return at(path).getComponent<eng::Text>()->text; }

  eng::LocalStore store;
};

TEST_F(OfferScene, HireAndCroissantSellAtTheirPricesOnceAndACancelledSaleLeavesTheOffer) {
  const std::string man = "Canvas/OldManOffer/panel/box/";
  press("Canvas/Sky/Announcements/oldMan");
  frames(2);
  ASSERT_TRUE(shown("Canvas/OldManOffer/panel"));
  EXPECT_EQ(text(man + "hire/t"), "HIRE $4.99");

  store.script(eng::LocalStore::Outcome::Cancel);
  press(man + "hire");
  frames(5);
  EXPECT_FALSE(OldGuyController::isLuckyHired());
  EXPECT_TRUE(shown("Canvas/OldManOffer/panel")) << "the offer stays";
  EXPECT_TRUE(at(man + "hire").getComponent<eng::Button>()->interactable);
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);

  press(man + "hire");
  frames(30);
  EXPECT_TRUE(OldGuyController::isLuckyHired());
  EXPECT_TRUE(shown("OldGuy/man")) << "he takes his seat";
  EXPECT_FALSE(at(man + "hire").getComponent<eng::Button>()->interactable) << "on duty";
  EXPECT_EQ(GameWallet::totalDiamonds(), 300);

  CroissantOffer::Instance->openOffer();
  frames(150);  // the offer view shows two seconds after the change
  ASSERT_TRUE(shown("Canvas/CroissantOffer/panel/box/buy"));
  EXPECT_EQ(text("Canvas/CroissantOffer/panel/box/price/t"), "$19.99, once only");
  press("Canvas/CroissantOffer/panel/box/buy");
  frames(5);
  EXPECT_TRUE(OldGuyController::isCroissantBought());
  EXPECT_EQ(GameWallet::totalDiamonds(), 8300);
  EXPECT_FALSE(shown("Canvas/CroissantOffer/panel")) << "the bought offer closes";
  ASSERT_EQ(store.journal().size(), 2u);
}

}  // namespace
