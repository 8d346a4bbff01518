/*
 * Opens the shop dialog on a real UI root and checks the page it builds: which rows it lists,
 * their texts and prices, its insets and what a buy button starts. Rows reach the page through
 * Util's shop configuration, either by an event while the dialog is open or from what is already
 * stored when it opens. The last test turns store purchases on, and there the list also waits for
 * PurchaseController to be ready. Filling takes some frames, so the tests run a few before they
 * read the rows.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "account/RegisterGuideDialog.h"
#include "economy/GameWallet.h"
#include "engine/store/LocalStore.h"
#include "engine/store/Prefs.h"
#include "framework/shell/UserLoginObj.h"
#include "payment/PurchaseController.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/SDialogManager.h"
#include "framework/ui/UGUIExtensions.h"
#include "framework/util/Util.h"
#include "game/GameComponents.h"
#include "payment/GeneralProductLisItem.h"
#include "payment/GeneralProductList.h"
#include "payment/ShopDialog.h"
#include "tests/support/EngineFixture.h"
#include "tools/backend/PaymentStore.h"

namespace {

// Joins the captured log into one text, shown when an assertion about the page fails.
std::string dump(const eng::LogCapture& log) {
  std::string out;
  for (const auto& line : log.lines()) out += line.message + "\n";
  return out;
}

class ShopDialogTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    eng::UiSystem::install(*engine);
    SPlayer::instance()->CheckInit();
    ASSERT_NE(eng::Instantiate("Prefab/UIRoot"), nullptr);
    frames(1);
  }
  void TearDown() override {
    // The screen size is static and outlives the engine, so it goes back to portrait for the next
    // test.
    eng::Screen::setSize(540, 960);
    EngineTest::TearDown();
  }
  // The shop configuration arrives as the start-up's request delivers it.
  static void configurationArrives(const std::string& rows) {
    // The rows are stored and parsed and the flag is set before the event goes out, because an
    // open dialog reacts during the emit. A dialog opened later gets no event and has to go by the
    // stored state.
    Util::CacheShopConfig(1, rows);
    Util::ShopItemInit();
    Util::ShopConfigInit = true;
    SPlayer::listener().EmitEvent(SPlayer::EventType::OnGetShopConfigFinish);
  }
  std::shared_ptr<ShopDialog> open() { return SDialogManager::instance().OpenDialog<ShopDialog>(); }
  // Collects the list's rows in child order, skipping children that carry no row component.
  static std::vector<GeneralProductLisItem*> rows(const ShopDialog& shop) {
    std::vector<GeneralProductLisItem*> out;
    eng::GameObject* content = shop.generalProductList->Content.get();
    for (const auto& row : content->children())
      if (auto* item = row->getComponent<GeneralProductLisItem>()) out.push_back(item);
    return out;
  }
};

TEST_F(ShopDialogTest, ListsTheDiamondPacksOnceTheConfigurationArrives) {
  eng::LogCapture log;
  auto shop = open();
  ASSERT_TRUE(shop->panel) << dump(log);
  ASSERT_TRUE(shop->generalProductList) << dump(log);
  frames(3);
  EXPECT_TRUE(shop->loadingIcon->activeSelf());  // nothing is known yet
  EXPECT_TRUE(rows(*shop).empty());

  // Four diamond rows and three medal rows: the list shows the diamonds only.
  configurationArrives(backend::PaymentStore::DefaultShopRows());
  // No frame has run since the event, so the loading icon is switched off inside the event's
  // handler; the rows follow on the next frames.
  EXPECT_FALSE(shop->loadingIcon->activeSelf());
  frames(2);
  const auto listed = rows(*shop);
  ASSERT_EQ(listed.size(), 4u);
  const char* counts[] = {"3000", "6100", "18500", "31000"};
  const char* prices[] = {"$5", "$10", "$30", "$50"};
  // A set keeps distinct values, so four rows at the same height would leave one entry where four
  // are expected.
  std::set<float> heights;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_TRUE(listed[i]->gameObject()->activeSelf());
    EXPECT_EQ(listed[i]->PropCount->text, counts[i]);
    EXPECT_EQ(listed[i]->Price->text, prices[i]);
    EXPECT_EQ(listed[i]->ProductTitle->text, "Gem Pack " + std::to_string(i + 1));
    EXPECT_EQ(listed[i]->ProductDescribe->text, std::string("Buy ") + counts[i] + " diamonds");
    EXPECT_EQ(listed[i]->propIma->sprite.path, "ima/diamond.png");
    heights.insert(listed[i]->gameObject()->transform.rect.anchoredPosition.y);
  }
  EXPECT_EQ(heights.size(), 4u);  // one under the other, not stacked
  // The template the rows are made from stays hidden, or it would show as an extra, unfilled row.
  EXPECT_FALSE(shop->generalProductList->Item->activeSelf());

  // A buy button starts the web payment: without an account, the sign-up guide.
  listed[0]->Buy->press();
  EXPECT_TRUE(SDialogManager::instance().GetDialog<RegisterGuideDialog>()->isOpen());
}

TEST_F(ShopDialogTest, OpenedAfterTheProductsAreKnownItFillsOnTheNextFrames) {
  // The middle row has item type 2 and is left out, so product 3 is listed second. No row names a
  // price type, yet "$" is expected; the prices 4.99 and 2.5 are printed without padding zeros.
  configurationArrives(R"([{"ProductId":1,"Price":4.99,"propCount":250,"itemType":1,"ItemImageName":"diamond"},
                           {"ProductId":2,"Price":1,"propCount":9,"itemType":2},
                           {"ProductId":3,"Price":2.5,"propCount":600,"itemType":1,"ItemImageName":"../secret"}])");
  auto shop = open();
  EXPECT_FALSE(shop->loadingIcon->activeSelf());
  frames(3);
  const auto listed = rows(*shop);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]->Price->text, "$4.99");
  EXPECT_EQ(listed[1]->Price->text, "$2.5");
  // Empty texts keep the template's; an image name that leaves the icon folder keeps its picture.
  EXPECT_EQ(listed[0]->ProductTitle->text, "");
  EXPECT_EQ(listed[1]->propIma->sprite.path, "ima/diamond.png");
  // Each opening makes its own page and list.
  shop->Close();
  frames(2);
  auto again = open();
  frames(3);
  EXPECT_EQ(rows(*again).size(), 2u);
}

TEST_F(ShopDialogTest, ThePageIsInsetByTheScreensShape) {
  struct Case {
    int w, h;
    float side, ends;
  };
  // In portrait the sides are inset by 50 and the ends by 200; in landscape the two swap. The
  // square 800 x 800 screen counts as portrait.
  for (const Case& c : {Case{540, 960, 50, 200}, Case{960, 540, 200, 50}, Case{800, 800, 50, 200}}) {
    // The size is set before the dialog opens, and the page is closed at the end of each case, so
    // every shape is measured on a page opened for it.
    eng::Screen::setSize(c.w, c.h);
    auto shop = open();
    const eng::RectData& bg = shop->panel->find("bg")->transform.rect;
    EXPECT_FLOAT_EQ(bg.offsetMin().x, c.side) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(bg.offsetMin().y, c.ends) << c.w << "x" << c.h;
    // The far corner's offsets are negative because they are measured back from the right and top
    // edges.
    EXPECT_FLOAT_EQ(bg.offsetMax().x, -c.side) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(bg.offsetMax().y, -c.ends) << c.w << "x" << c.h;
    shop->panel->find("bg/closeBtn")->getComponent<eng::Button>()->press();
    EXPECT_FALSE(shop->isOpen());
    frames(2);
  }
}

// The test's shared pointer keeps the dialog object alive after its page is gone. A listener left
// registered by Close would therefore still run and reach for the destroyed page.
TEST_F(ShopDialogTest, AClosedShopIsNotReachedByTheLaterEvent) {
  auto shop = open();
  shop->Close();
  frames(2);
  configurationArrives(backend::PaymentStore::DefaultShopRows());  // ASan: nothing touches the old page
  frames(2);
  EXPECT_FALSE(shop->isOpen());
}

TEST_F(ShopDialogTest, WithStorePurchasesTheRowsShowTheStorePriceAndBuyInTheStore) {
  pgtest::TempDir dir;
  ASSERT_TRUE(eng::Prefs::open(dir.path()));
  eng::LocalStore store;
  store.addProduct("plum.gem1", {{"USD", 4.99}});
  store.addProduct("plum.gem2", {{"USD", 9.99}});
  ASSERT_TRUE(store.openJournal(dir.path() / "journal.db"));
  eng::PlatformStore::use(&store);
  // The build setting, as the start-up component carries it (its requests go nowhere here).
  auto root = std::make_unique<eng::GameObject>("Startup");
  // The setting is in place before the engine adopts the object, so the start-up component does
  // not run a frame with store purchases off.
  root->addComponent<UserLoginObj>()->gameConfig.IapModel = true;
  engine->adopt(std::move(root), nullptr);
  engine->createObject("Wallet")->addComponent<GameWallet>();
  auto* controller = engine->createObject("PurchaseController")->addComponent<PurchaseController>();
  frames(1);
  SDialogManager::instance().CloseAllDialog();
  // The rows are loaded without the arrival event, so the list's filling below has to come from
  // the store becoming ready.
  Util::CacheShopConfig(1, backend::PaymentStore::DefaultShopRows());
  Util::ShopItemInit();

  auto shop = open();
  frames(3);
  EXPECT_TRUE(shop->loadingIcon->activeSelf());  // the store is not ready yet
  controller->Init();
  // Set-up finishes some frames after Init, so this waits up to twenty frames and stops as soon as
  // a row appears.
  ASSERT_TRUE([&] {
    for (int i = 0; i < 20 && rows(*shop).empty(); ++i) frames(1);
    return !rows(*shop).empty();
  }());
  EXPECT_FALSE(shop->loadingIcon->activeSelf());
  const auto listed = rows(*shop);
  ASSERT_EQ(listed.size(), 4u);
  // The row's own price reads "$5" without store purchases; here the store's 4.99 takes its place.
  EXPECT_EQ(listed[0]->Price->text, eng::LocalStore::formatPrice(4.99, "USD"));
  EXPECT_EQ(listed[2]->Price->text, "");  // the store does not sell this one
  // The wallet starts from zero because the loop below waits for it to change; the 3000 is then
  // this purchase alone.
  GameWallet::totalDiamonds(0);
  listed[0]->Buy->press();
  for (int i = 0; i < 20 && GameWallet::totalDiamonds() == 0; ++i) frames(1);
  EXPECT_EQ(GameWallet::totalDiamonds(), 3000);
  // The store is a local object, so it is detached before it goes out of scope and leaves the
  // platform store pointing at nothing.
  eng::PlatformStore::use(nullptr);
}

}  // namespace
