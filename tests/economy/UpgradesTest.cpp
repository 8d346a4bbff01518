// Cash upgrades and managers: the panel's rows, the affordable run and its badge, buy-all, single
// purchases checked against the gold at that moment and saved with their bonus, managers, and the
// claim.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/BuyAmount.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeInfo.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/UpgradeButton.h"
#include "economy/UpgradeManager.h"
#include "economy/UpgradeSegregater.h"
#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "tests/economy/SmallGrid.h"
#include "tests/support/EngineFixture.h"

namespace {

UpgradeObject revenue(const char* price, int row, float multi = 3) {
  UpgradeObject u;
  u.price = price;
  u.multi = multi;
  u.bussinesNumber = row;
  return u;
}
UpgradeObject manager(const char* price, BussinesType t, int row) {
  UpgradeObject u;
  u.price = price;
  u.special = true;
  u.type = UpgradeType::MANAGER;
  u.bussinesType = t;
  u.bussinesNumber = row;
  return u;
}

class UpgradesTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    registerGameComponents();
    upgradeRow_ = std::make_unique<eng::Template>("Prefab/test/Upgrade", "upgrade.json", nlohmann::json::parse(R"(
      { "name": "U", "rect": {}, "components": [ { "type": "UpgradeButton", "button": "buy", "storyText": "story" } ],
        "children": [ { "name": "buy", "rect": {}, "components": [ { "type": "Button" } ] },
                      { "name": "story", "rect": {}, "components": [ { "type": "Text" } ] } ] })"));
  }

  // The save cycle, wallet, buy amount, the grid (income 666 per level, 1 s cycles), the upgrade
  // list and its panel; then the first frame with `gold` on hand.
  void build(std::vector<UpgradeObject> list, float gold) {
    scene.build(*engine);
    gm = scene.manager;
    grid = scene.grid;

    eng::GameObject* u = engine->createObject("Upgrades");
    u->setActive(false);
    seg = u->addComponent<UpgradeSegregater>();
    seg->upgrades = std::move(list);
    panel = u->addComponent<UpgradeManager>();
    content = engine->createObject("Content", u);
    panel->content = content;
    panel->rowTemplate = upgradeRow_.get();
    badge = engine->createObject("Badge", u);
    panel->upgradeAmountObj = badge;
    panel->upgradeAmount = badge->addComponent<eng::Text>();
    panel->allBuyButton = engine->createObject("All", u)->addComponent<eng::Button>();
    u->setActive(true);
    GameWallet::totalGold(IdleFloat(gold));
    frames(1);
  }
  IncomeObject* row(int t, int n) { return grid->incomeRow(static_cast<BussinesType>(t), n); }
  std::vector<std::string> shownPrices() {
    std::vector<std::string> out;
    for (auto& r : panel->objects)
      if (r.get() && r->data) out.push_back(r->data->price);
    return out;
  }

  pgtest::SmallGrid scene;
  std::unique_ptr<eng::Template> upgradeRow_;
  GameManager* gm = nullptr;
  ScrollObjectsManager* grid = nullptr;
  UpgradeSegregater* seg = nullptr;
  UpgradeManager* panel = nullptr;
  eng::GameObject* content = nullptr;
  eng::GameObject* badge = nullptr;
};

TEST_F(UpgradesTest, PanelOffersTheElevenCheapestUnboughtAndDropsRowsAsTheListRunsOut) {
  std::vector<UpgradeObject> list;
  for (int i = 1; i <= 40; ++i) list.push_back(revenue(std::to_string(i * 10).c_str(), i % 10));
  for (int i : {0, 1, 2}) eng::Prefs::SetInt("upgrade_Key" + std::to_string(i), 1);
  build(list, 0);
  std::vector<std::string> expected;
  for (int i = 4; i <= 14; ++i) expected.push_back(std::to_string(i * 10));
  EXPECT_EQ(shownPrices(), expected);
  EXPECT_FLOAT_EQ(content->transform.rect.sizeDelta.y, 160.5f * 11 + 400);
  EXPECT_FLOAT_EQ(panel->objects[2]->transform().rect.anchoredPosition.y, -129 - 160.5f * 2);

  // With five left, five rows stay and the others are gone.
  for (int i = 3; i < 35; ++i) seg->upgrades[i].isBought = true;
  panel->setList();
  frames(1);
  EXPECT_EQ(shownPrices(), (std::vector<std::string>{"360", "370", "380", "390", "400"}));
  EXPECT_EQ(content->childCount(), 5u);
}

TEST_F(UpgradesTest, BuyAllBuysTheAffordableRunAsOneSumAndTheBadgeFollowsTheGold) {
  build({revenue("100", 0, 2), revenue("200", 1, 3), revenue("400", 2, 5)}, 650);
  EXPECT_EQ(panel->upgradeAmount->text, "2");
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_TRUE(panel->allBuyButton->interactable);
  panel->onAllBuy();
  EXPECT_FLOAT_EQ(static_cast<float>(GameWallet::tg), 350);
  EXPECT_TRUE(seg->upgrades[0].isBought && seg->upgrades[1].isBought);
  EXPECT_FALSE(seg->upgrades[2].isBought);
  EXPECT_EQ(eng::Prefs::GetInt("upgrade_Key1", 0), 1);
  EXPECT_FLOAT_EQ(static_cast<float>(row(0, 0)->incomePerLevel), 666 * 2);
  EXPECT_FLOAT_EQ(static_cast<float>(row(0, 1)->incomePerLevel), 666 * 3);
  frames(1);
  EXPECT_EQ(panel->upgradeAmount->text, "0");  // 350 does not cover 400
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_FALSE(panel->allBuyButton->interactable);
  GameWallet::totalGold(IdleFloat(400.0f));
  frames(1);
  EXPECT_EQ(panel->upgradeAmount->text, "1");

  // Gold spent since the run last grew: buy-all buys only what the gold covers now.
  GameWallet::totalGold(IdleFloat(10.0f));
  panel->onAllBuy();
  EXPECT_FALSE(seg->upgrades[2].isBought);
  EXPECT_FLOAT_EQ(static_cast<float>(GameWallet::tg), 10);
}

TEST_F(UpgradesTest, SinglePurchaseChecksTheGoldNowAndIsSavedWithItsBonus) {
  build({revenue("100", 4, 3), revenue("5K", 5, 3)}, 150);
  UpgradeButton* first = panel->objects[0].get();
  ASSERT_TRUE(first->button->interactable);
  // The gold drops before the tap; the row's enabled state is a frame old.
  GameWallet::totalGold(IdleFloat(50.0f));
  first->onBuy();
  EXPECT_FALSE(seg->upgrades[0].isBought);
  EXPECT_FLOAT_EQ(static_cast<float>(GameWallet::tg), 50);
  EXPECT_FALSE(eng::Prefs::HasKey("upgrade_Key0"));

  GameWallet::totalGold(IdleFloat(150.0f));
  first->onBuy();
  EXPECT_TRUE(seg->upgrades[0].isBought);
  EXPECT_FLOAT_EQ(static_cast<float>(GameWallet::tg), 50);
  // The flag, the factor it gave and the gold it cost are written together.
  EXPECT_EQ(eng::Prefs::GetInt("upgrade_Key0", 0), 1);
  EXPECT_FLOAT_EQ(static_cast<float>(IdleFloat::load("GOODincomeObjectIncome4", IdleFloat())), 666 * 3);
  EXPECT_FLOAT_EQ(static_cast<float>(IdleFloat::load("walletcash", IdleFloat())), 50);
  first->onBuy();  // bought already: nothing more
  EXPECT_FLOAT_EQ(static_cast<float>(GameWallet::tg), 50);
  frames(1);
  EXPECT_EQ(shownPrices(), (std::vector<std::string>{"5K"}));
}

TEST_F(UpgradesTest, ManagerPaysAWaitingCycleOnTheNextFrameAndAClaimForgetsEveryFlag) {
  eng::Prefs::SetInt("BADincomeObject3", 2);
  build({manager("1K", BussinesType::BAD, 3), revenue("2K", 0)}, 5000);
  IncomeObject* r = row(1, 3);
  frames(90);  // the 1 s cycle fills and waits for a tap
  ASSERT_TRUE(r->waitOnHarvest);
  EXPECT_EQ(UpgradeButton::info(seg->upgrades[0]), "Manager");
  panel->objects[0]->onBuy();
  EXPECT_TRUE(r->haveManager);
  EXPECT_EQ(eng::Prefs::GetInt("BADmanagerKey3", 0), 1);
  const IdleFloat before = GameWallet::tg;
  frames(1);
  EXPECT_FLOAT_EQ(static_cast<float>(GameWallet::tg - before), 666 * 2);

  panel->objects[0]->onBuy();  // now the revenue upgrade
  EXPECT_EQ(eng::Prefs::GetInt("upgrade_Key1", 0), 1);
  gm->triggerOnClaim();
  EXPECT_FALSE(eng::Prefs::HasKey("upgrade_Key0"));
  EXPECT_FALSE(eng::Prefs::HasKey("upgrade_Key1"));
}

TEST(UpgradeInfo, EachKindSaysWhatItDoes) {
  UpgradeObject all = revenue("1", 0, 3);
  all.isAll = true;
  all.bussinesType = BussinesType::BAD;
  UpgradeObject reduction = manager("1", BussinesType::GOOD, 0);
  reduction.type = UpgradeType::REDUCTION;
  reduction.multi = 0.5f;
  EXPECT_EQ(UpgradeButton::info(revenue("1", 0, 1.5f)), "Revenue x 1.5");
  EXPECT_EQ(UpgradeButton::info(all), "Evil Revenue x 3");
  EXPECT_EQ(UpgradeButton::info(reduction), "Cost Reduction 0.5");
  EXPECT_FALSE(reduction.doesSomething());
}

}  // namespace

namespace {

// The income display reads the same grid: lines hidden until their list earns, the total (with the
// hero's gold per second when a hero is in the scene) refreshed once a second.
TEST_F(UpgradesTest, IncomeDisplayShowsAListOnceItEarnsAndTheTotalWithTheHero) {
  eng::Prefs::SetInt("GOODincomeObject0", 3);
  eng::Prefs::SetInt("BADincomeObject1", 2);
  build({manager("1K", BussinesType::GOOD, 0)}, 5000);
  eng::GameObject* board = engine->createObject("Income");
  board->setActive(false);
  auto* info = board->addComponent<IncomeInfo>();
  eng::GameObject* good = engine->createObject("good", board);
  eng::GameObject* evil = engine->createObject("evil", board);
  good->setActive(false);
  evil->setActive(false);
  info->goodInfo = good;
  info->evilInfo = evil;
  info->goodText = good->addComponent<eng::Text>();
  info->evilText = evil->addComponent<eng::Text>();
  info->totalText = engine->createObject("total", board)->addComponent<eng::Text>();
  board->setActive(true);
  frames(70);  // a little over a second
  EXPECT_FALSE(good->activeSelf());
  EXPECT_FALSE(evil->activeSelf());
  EXPECT_EQ(info->totalText->text, "0.00 / s");  // no row is managed, no hero in this scene
  panel->objects[0]->onBuy();                     // the good row's manager
  frames(70);
  EXPECT_TRUE(good->activeSelf());
  EXPECT_FALSE(evil->activeSelf());
  EXPECT_EQ(info->goodText->text, "2.00K / s");  // 3 levels × 666 a 1 s cycle
  EXPECT_FLOAT_EQ(static_cast<float>(info->income), 1998);
  EXPECT_EQ(info->totalText->text, "2.00K / s");
  EXPECT_EQ(IncomeInfo::Instance, info);
}

}  // namespace
