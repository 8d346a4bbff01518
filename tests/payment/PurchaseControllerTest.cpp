// Store purchases through the local stand-in of the platform store: what each ending of a
// purchase grants and says, the prices, the set-up retries, and a purchase granted exactly once
// when the game is killed between the grant and the store's completion. The town's two offers
// sell on the same road and are granted by the purchase grants, once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "economy/GameWallet.h"
#include "economy/PurchaseBroker.h"
#include "engine/core/Log.h"
#include "engine/store/LocalStore.h"
#include "engine/store/Prefs.h"
#include "framework/core/SPlayer.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/util/Util.h"
#include "game/GameComponents.h"
#include "payment/OfferBuyButton.h"
#include "payment/OfferSales.h"
#include "payment/PurchaseController.h"
#include "world/OldGuyController.h"
#include "tests/support/EngineFixture.h"
#include "tools/backend/PaymentStore.h"

namespace {

using Outcome = eng::LocalStore::Outcome;

class PurchaseControllerTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    boot();
  }
  // The program's start on the data folder: settings, the store's journal, the shop rows, the
  // controller set up as the shop configuration's arrival does it.
  void boot(const std::string& extraRows = "") {
    ASSERT_TRUE(eng::Prefs::open(dir.path()));
    registerGameComponents();
    SPlayer::instance()->CheckInit();
    std::string rows = backend::PaymentStore::DefaultShopRows();
    if (!extraRows.empty()) rows = rows.substr(0, rows.size() - 1) + "," + extraRows + "]";
    Util::CacheShopConfig(1, rows);
    Util::ShopItemInit();
    store = std::make_unique<eng::LocalStore>();
    store->addProduct("plum.gem1", {{"USD", 4.99}, {"EUR", 5.49}});
    store->addProduct("plum.gem2", {{"USD", 9.99}});
    store->addProduct("plum.med1", {{"EUR", 5.49}});  // not sold in the US storefront
    store->addProduct("plum.oldman", {{"USD", 4.99}});
    store->addProduct("plum.croissant", {{"USD", 19.99}});
    ASSERT_TRUE(store->openJournal(dir.path() / "store_journal.db"));
    eng::PlatformStore::use(store.get());
    engine->createObject("Wallet")->addComponent<GameWallet>();
    controller = engine->createObject("PurchaseController")->addComponent<PurchaseController>();
    frames(1);
  }
  bool ready() {
    controller->Init();
    for (int i = 0; i < 10 && !PurchaseController::IsInitialized(); ++i) frames(1);
    return PurchaseController::IsInitialized();
  }
  void TearDown() override {
    eng::PlatformStore::use(nullptr);
    EngineTest::TearDown();
  }
  // A child process plays the game, buys `product` and dies (SIGKILL) the moment the purchase is
  // granted, before the store hears it is complete; this process then starts afresh.
  void buyAndDieAtTheGrant(const std::string& product) {
    // Nothing of this process holds the folder's files open while the child runs.
    engine.reset();
    store.reset();
    engine = std::make_unique<eng::Engine>();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      boot();
      if (!ready()) ::_exit(2);
      PurchaseController::purchaseGranted().add([](const std::string&) { ::kill(::getpid(), SIGKILL); });
      controller->BuyProduct(product);
      for (int i = 0; i < 100; ++i) engine->frame(1.0f / 60);
      ::_exit(3);  // never granted
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  }

  pgtest::TempDir dir;
  std::unique_ptr<eng::LocalStore> store;
  PurchaseController* controller = nullptr;
};

TEST_F(PurchaseControllerTest, EachEndingOfAPurchaseGrantsWhatWasPaidAndSaysSo) {
  ASSERT_TRUE(ready());
  struct Case {
    Outcome outcome;
    int granted;
    const char* says;  // a line of the log; "" for none
  } cases[] = {
      {Outcome::Success, 3000, "IAP ProcessPurchase:plum.gem1"},
      {Outcome::Cancel, 0, "PurchaseFailureReason: UserCancelled"},
      {Outcome::Failure, 0, "PurchaseFailureReason: PaymentDeclined"},
      {Outcome::Pending, 0, ""},
      {Outcome::Success, 3000, "IAP ProcessPurchase:plum.gem1"},  // a second purchase is a purchase of its own
  };
  for (const Case& c : cases) {
    eng::LogCapture log;
    std::vector<eng::PurchaseFailureReason> failures;
    const int id = PurchaseController::purchaseFailed().add([&](eng::PurchaseFailureReason r) { failures.push_back(r); });
    const int before = GameWallet::totalDiamonds();
    store->script(c.outcome);
    controller->BuyProduct("plum.gem1");
    frames(3);
    PurchaseController::purchaseFailed().remove(id);
    EXPECT_EQ(GameWallet::totalDiamonds() - before, c.granted) << static_cast<int>(c.outcome);
    if (*c.says) {
      EXPECT_TRUE(log.contains(c.says)) << c.says;
    }
    const bool failed = c.outcome == Outcome::Cancel || c.outcome == Outcome::Failure;
    EXPECT_EQ(failures.size(), failed ? 1u : 0u) << static_cast<int>(c.outcome);
    if (failed) {
      EXPECT_TRUE(log.contains(c.outcome == Outcome::Cancel ? "cancelled" : "did not go through"));
    }
  }
  // The deferred payment is granted when it goes through, once.
  const int before = GameWallet::totalDiamonds();
  store->approveDeferred();
  frames(3);
  EXPECT_EQ(GameWallet::totalDiamonds() - before, 3000);
  for (const auto& e : store->journal()) EXPECT_EQ(e.state, "complete") << e.transactionId;
  EXPECT_EQ(store->journal().size(), 3u);
  EXPECT_EQ(eng::Prefs::GetInt("walletdiamond"), GameWallet::totalDiamonds()) << "saved with the grant";
}

TEST_F(PurchaseControllerTest, PricesProductsTheStoreDoesNotSellAndRowsSharingAnId) {
  EXPECT_EQ(controller->GetPrice("plum.gem1"), "") << "not ready yet";
  {
    eng::LogCapture log;
    controller->BuyProduct("plum.gem1");
    EXPECT_TRUE(log.contains("BuyProductID FAIL. Not initialized."));
  }
  ASSERT_TRUE(ready());
  EXPECT_EQ(controller->GetPrice("plum.gem1"), "$4.99");
  EXPECT_EQ(controller->GetPrice("plum.gem3"), "") << "the store does not list it";
  store->setStorefront("EUR");
  EXPECT_EQ(controller->GetPrice("plum.gem1"), "5,49 €");
  store->setStorefront("USD");
  for (const char* id : {"plum.gem3", "plum.med1", "no.such.id"}) {
    eng::LogCapture log;
    controller->BuyProduct(id);
    frames(3);
    EXPECT_TRUE(log.contains(std::string("either is not found or is not available for purchase :") + id)) << id;
  }
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
  EXPECT_TRUE(store->journal().empty()) << "nothing was charged";
}

TEST_F(PurchaseControllerTest, EveryRowWithThePurchasedIdGrantsItsCount) {
  // A second row under the same store id, appended to the shipped rows.
  engine.reset();
  engine = std::make_unique<eng::Engine>();
  boot(R"({"ProductId": 9, "IapProductId": "plum.gem2", "Price": 10, "PriceType": "$", "propCount": 50,)"
       R"( "ProductTitle": "Bonus", "ProductDescribe": "", "FGuiItemUrl": "", "ItemImageName": "diamond", "itemType": 1})");
  ASSERT_TRUE(ready());
  controller->BuyProduct("plum.gem2");
  frames(3);
  EXPECT_EQ(GameWallet::totalDiamonds(), 6100 + 50);
}

TEST_F(PurchaseControllerTest, TheTestBuildBuysTheTestProductForTenThousandPlusItsRows) {
  engine.reset();
  engine = std::make_unique<eng::Engine>();
  boot(R"({"ProductId": 9, "IapProductId": "test.diamonds", "Price": 1, "PriceType": "$", "propCount": 7,)"
       R"( "ProductTitle": "Test", "ProductDescribe": "", "FGuiItemUrl": "", "ItemImageName": "diamond", "itemType": 1})");
  store->addProduct("test.diamonds", {{"USD", 0.99}});
  auto* startup = engine->createObject("UserLoginObj")->addComponent<UserLoginObj>();
  startup->gameConfig.IapTest = true;
  startup->gameConfig.IapTestProductIDOther = "test.diamonds";
  ASSERT_TRUE(ready());
  eng::LogCapture log;
  controller->BuyProduct("plum.gem4");  // any row: the test product is bought
  frames(3);
  EXPECT_TRUE(log.contains("Purchasing product asychronously: 'test.diamonds'"));
  EXPECT_EQ(GameWallet::totalDiamonds(), 10000 + 7);
}

TEST_F(PurchaseControllerTest, SetUpFailuresWithAMessageAreRetriedThreeTimes) {
  store->failInitialization(4, eng::InitializationFailureReason::NoProductsAvailable, "no products");
  controller->Init();
  frames(20);
  EXPECT_EQ(controller->initTime, 3);
  EXPECT_EQ(store->initializeCalls(), 4);
  EXPECT_FALSE(PurchaseController::IsInitialized());
  EXPECT_EQ(controller->GetPrice("plum.gem1"), "");
}

TEST_F(PurchaseControllerTest, KilledBetweenTheGrantAndTheCompletionThePurchaseComesAgainAndGrantsNothingMore) {
  // The game: the grant is saved, then the process dies before the store hears of it.
  ASSERT_NO_FATAL_FAILURE(buyAndDieAtTheGrant("plum.gem1"));

  // The next start: the store still holds the purchase as charged and delivers it again.
  boot();
  ASSERT_EQ(store->journal().size(), 1u);
  EXPECT_EQ(store->journal()[0].state, "charged");
  EXPECT_EQ(GameWallet::totalDiamonds(), 3000) << "the grant was saved before the kill";
  eng::LogCapture log;
  ASSERT_TRUE(ready());
  frames(3);
  EXPECT_EQ(GameWallet::totalDiamonds(), 3000);
  EXPECT_TRUE(log.contains("was granted before"));
  EXPECT_EQ(store->journal()[0].state, "complete");
}

// The game scene's purchase grants, and what they raised.
class OfferSaleTest : public PurchaseControllerTest {
 protected:
  void addBroker() {
    broker = engine->createObject("PurchaseBroker")->addComponent<PurchaseBroker>();
    broker->onPurchaseComplete.add([this](int product) { completed.push_back(product); });
    frames(1);
  }
  // A buy button of the offer on the store road, as the offer panels carry it.
  OfferBuyButton* button(int itemType) {
    if (!startup) {
      startup = engine->createObject("UserLoginObj")->addComponent<UserLoginObj>();
      startup->gameConfig.IapModel = true;
    }
    eng::GameObject* object = engine->createObject("Offer" + std::to_string(itemType));
    auto* b = object->addComponent<OfferBuyButton>();
    b->itemType = itemType;
    b->price = object->addComponent<eng::Text>();
    b->priceFormat = "BUY {price}";
    return b;
  }
  PurchaseBroker* broker = nullptr;
  UserLoginObj* startup = nullptr;
  std::vector<int> completed;
};

TEST_F(OfferSaleTest, EachOfferSoldOnTheStoreIsGrantedOnceAndAgainGivesNothingMore) {
  addBroker();
  OfferBuyButton* hire = button(OfferSales::kOldManItemType);
  OfferBuyButton* croissant = button(OfferSales::kCroissantItemType);
  frames(1);
  EXPECT_EQ(hire->price->text, "") << "no price before the store is ready";
  ASSERT_TRUE(ready());
  frames(1);
  EXPECT_EQ(hire->price->text, "BUY $4.99");
  EXPECT_EQ(croissant->price->text, "BUY $19.99");
  OfferBuyButton* later = button(OfferSales::kOldManItemType);  // a panel opened after the store was ready
  frames(1);
  EXPECT_EQ(later->price->text, "BUY $4.99");

  struct Case {
    OfferBuyButton* button;
    int diamonds;  // added by this sale
    std::vector<int> completed;  // onPurchaseComplete so far
  } cases[] = {
      {hire, 300, {4}},
      {hire, 0, {4, 4}},  // hired again (a restored purchase): no second 300
      {croissant, 8000, {4, 4, 5}},
      {croissant, 0, {4, 4, 5, 5}},  // the croissant only once; the completion is still told
  };
  for (const Case& c : cases) {
    const int before = GameWallet::totalDiamonds();
    c.button->Buy();
    frames(4);
    EXPECT_EQ(GameWallet::totalDiamonds() - before, c.diamonds) << c.completed.size();
    EXPECT_EQ(completed, c.completed);
    EXPECT_TRUE(OfferSales::owed().empty());
  }
  EXPECT_TRUE(OldGuyController::isLuckyHired());
  EXPECT_TRUE(OldGuyController::isCroissantBought());
  ASSERT_EQ(store->journal().size(), 4u);
  for (const auto& e : store->journal()) EXPECT_EQ(e.state, "complete") << e.productId;
  EXPECT_EQ(eng::Prefs::GetInt("walletdiamond"), 8300) << "saved with the grants";
}

TEST_F(OfferSaleTest, ACancelledOrDeclinedSaleGrantsNothingAndTheOfferStays) {
  addBroker();
  ASSERT_TRUE(ready());
  for (int itemType : {OfferSales::kOldManItemType, OfferSales::kCroissantItemType})
    for (Outcome outcome : {Outcome::Cancel, Outcome::Failure, Outcome::Pending}) {
      store->script(outcome);
      button(itemType)->Buy();
      frames(4);
    }
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
  EXPECT_TRUE(completed.empty());
  EXPECT_TRUE(OfferSales::owed().empty());
  EXPECT_FALSE(OldGuyController::isLuckyHired());
  EXPECT_FALSE(OldGuyController::isCroissantBought());
  // A deferred one is granted when it goes through.
  store->approveDeferred();
  frames(4);
  EXPECT_EQ(GameWallet::totalDiamonds(), 300 + 8000);
  EXPECT_EQ(completed, (std::vector<int>{4, 5}));
}

TEST_F(OfferSaleTest, TheShopNotLoadedYetSellsNothing) {
  engine.reset();
  engine = std::make_unique<eng::Engine>();
  boot();
  Util::CacheShopConfig(1, "[]");
  Util::ShopItemInit();
  ASSERT_TRUE(ready());
  eng::LogCapture log;
  button(OfferSales::kOldManItemType)->Buy();
  frames(3);
  EXPECT_TRUE(log.contains("the shop lists no goods of item type 3"));
  EXPECT_TRUE(store->journal().empty());
}

TEST_F(OfferSaleTest, KilledBetweenTheStoresSuccessAndTheGrantTheHireIsGrantedOnceAtTheNextStart) {
  // Bought before the game scene is up (no purchase grants yet); the process dies as soon as the
  // sale is recorded, before the store hears it is complete.
  ASSERT_NO_FATAL_FAILURE(buyAndDieAtTheGrant("plum.oldman"));

  // The next start: the store delivers the purchase again and the game scene comes up.
  boot();
  ASSERT_EQ(store->journal().size(), 1u);
  EXPECT_EQ(store->journal()[0].state, "charged");
  EXPECT_EQ(OfferSales::owed(), std::vector<int>{4}) << "saved with the sale's mark";
  ASSERT_TRUE(ready());
  frames(3);
  addBroker();
  frames(3);
  EXPECT_EQ(GameWallet::totalDiamonds(), 300);
  EXPECT_EQ(completed, std::vector<int>{4});
  EXPECT_TRUE(OldGuyController::isLuckyHired());
  EXPECT_EQ(store->journal()[0].state, "complete");

  // And one more start grants nothing.
  engine.reset();
  store.reset();
  engine = std::make_unique<eng::Engine>();
  completed.clear();
  boot();
  ASSERT_TRUE(ready());
  addBroker();
  frames(3);
  EXPECT_EQ(GameWallet::totalDiamonds(), 300);
  EXPECT_TRUE(completed.empty());
}

}  // namespace
