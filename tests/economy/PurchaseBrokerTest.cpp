// The purchase grants: the four diamond packs, the old man (his first hire also pays 300 diamonds
// and boosts the television for good; a second changes neither), the croissant once, a product
// that grants nothing; every purchase announced afterwards, and each grant on disk with its flag.
#include "economy/PurchaseBroker.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "engine/store/Prefs.h"
#include "game/GameComponents.h"
#include "tests/economy/SmallGrid.h"
#include "tests/support/EngineFixture.h"
#include "world/Annoucements.h"
#include "world/DiamondRequest.h"
#include "world/DogTvControler.h"
#include "world/LuckyAnnouncement.h"
#include "world/OldGuyController.h"

namespace {

class PurchaseBrokerTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    registerGameComponents();
  }
  void build() {
    scene.build(*engine);
    man = engine->createObject("OldGuy")->addComponent<OldGuyController>();
    tv = engine->createObject("DogTv")->addComponent<DogTvControler>();
    broker = engine->createObject("Broker")->addComponent<PurchaseBroker>();
    broker->onPurchaseComplete.add([this](int t) {
      announced.push_back(t);
      diamondsWhenAnnounced = GameWallet::totalDiamonds();
    });
    frames(1);
  }
  float revenue() const { return static_cast<float>(scene.row(0, 3)->incomePerLevel) / 666.0f; }
  // What a restart would read: the store as it was last written to disk.
  int storedDiamonds() const { return eng::Prefs::GetInt(GameWallet::diamondSlot, -1); }

  pgtest::SmallGrid scene;
  OldGuyController* man = nullptr;
  DogTvControler* tv = nullptr;
  PurchaseBroker* broker = nullptr;
  std::vector<int> announced;
  int diamondsWhenAnnounced = -1;
};

TEST_F(PurchaseBrokerTest, DiamondPacksAndAProductWithoutAGrant) {
  build();
  int expected = 0;
  for (int t : {0, 1, 2, 3}) {
    broker->onPurchaseSuccessful(t);
    expected += std::vector<int>{1000, 2200, 4400, 13000}[t];
    EXPECT_EQ(GameWallet::totalDiamonds(), expected) << t;
    EXPECT_EQ(diamondsWhenAnnounced, expected) << "announced after the grant";
  }
  EXPECT_EQ(storedDiamonds(), expected);
  broker->onPurchaseSuccessful(6);
  EXPECT_EQ(GameWallet::totalDiamonds(), expected);
  EXPECT_EQ(announced, (std::vector<int>{0, 1, 2, 3, 6}));
}

TEST_F(PurchaseBrokerTest, TheOldMansFirstHirePaysAndBoostsTheTelevisionARestoredOneNeither) {
  build();
  broker->onPurchaseSuccessful(4);
  EXPECT_TRUE(OldGuyController::isLuckyHired());
  EXPECT_TRUE(man->isRolling);
  EXPECT_EQ(GameWallet::totalDiamonds(), 300);
  EXPECT_EQ(storedDiamonds(), 300);
  EXPECT_FLOAT_EQ(revenue(), 2);  // the television runs for good

  broker->onPurchaseSuccessful(4);
  EXPECT_TRUE(man->isRolling);
  EXPECT_EQ(GameWallet::totalDiamonds(), 300);
  EXPECT_FLOAT_EQ(revenue(), 2);
  EXPECT_EQ(announced, (std::vector<int>{4, 4}));
}

TEST_F(PurchaseBrokerTest, TheCroissantIsGrantedOnceAlsoAcrossSessions) {
  build();
  broker->onPurchaseSuccessful(5);
  EXPECT_TRUE(OldGuyController::isCroissantBought());
  EXPECT_EQ(GameWallet::totalDiamonds(), 8000);
  broker->onPurchaseSuccessful(5);
  EXPECT_EQ(GameWallet::totalDiamonds(), 8000);
  EXPECT_EQ(announced, (std::vector<int>{5, 5}));

  // Bought in an earlier session (the flag in the store): nothing more either.
  TearDown();
  SetUp();
  announced.clear();
  eng::Prefs::SetInt(OldGuyController::croissantKey, 1);
  build();
  broker->onPurchaseSuccessful(5);
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
  EXPECT_EQ(announced, (std::vector<int>{5}));
}

// The game scene: the grants reach the old man's announcement, the not-enough-diamonds panel and
// the limited croissant badge.
TEST_F(PurchaseBrokerTest, InTheGameSceneTheGrantsEndTheirOffers) {
  eng::UiSystem::install(*engine);
  eng::AnimationSystem::install(*engine);
  eng::SceneLoader::install(*engine);
  ASSERT_TRUE(engine->loadSceneNow("Usa"));
  frames(2);
  PurchaseBroker* b = PurchaseBroker::Instance;
  ASSERT_NE(b, nullptr);
  ASSERT_NE(Annoucements::Instance, nullptr);
  ASSERT_NE(DiamondRequest::Instance, nullptr);
  eng::GameObject* request = DiamondRequest::Instance->panel.get();
  ASSERT_NE(request, nullptr);

  request->setActive(true);
  b->onPurchaseSuccessful(1);
  EXPECT_FALSE(request->activeSelf());
  EXPECT_EQ(GameWallet::totalDiamonds(), 2200);

  request->setActive(true);
  b->onPurchaseSuccessful(4);
  EXPECT_TRUE(OldGuyController::Instance->isRolling);
  EXPECT_TRUE(Annoucements::Instance->completed[0]);
  EXPECT_FALSE(Annoucements::Instance->icons[0]->activeSelf());
  EXPECT_FALSE(request->activeSelf());
  EXPECT_FALSE(DogTvControler::Instance->button->activeSelf());  // the set stands alone
  EXPECT_EQ(GameWallet::totalDiamonds(), 2500);

  LuckyAnnouncement* badge = eng::FindObjectOfType<LuckyAnnouncement>();
  ASSERT_NE(badge, nullptr);
  b->onPurchaseSuccessful(5);
  EXPECT_EQ(badge->state, LuckyAnnouncement::BOUGHT);
  EXPECT_EQ(GameWallet::totalDiamonds(), 10500);
}

}  // namespace
