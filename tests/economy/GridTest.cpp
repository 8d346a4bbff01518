// The business grid (rows from templates, start order, registry, purchase announcements), the
// armory's boost of BAD row 8, the bottom panels' reveal of rows, and the business info popup.
#include "economy/ScrollObjectsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "economy/BusinessUnlock.h"
#include "economy/BusinessView.h"
#include "economy/BussinesInfo.h"
#include "economy/BuyAmount.h"
#include "economy/DownPanelControler.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/GameVisualisation.h"
#include "economy/PrestigeObject.h"
#include "economy/UnlockList.h"
#include "economy/UnlockManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "tests/support/EngineFixture.h"
#include "world/PanelMover.h"
#include "world/TextWidthMover.h"

namespace {

// A row page template: the row's first child is what its panel hides; BAD rows carry the
// armory's bonus line under background/LeftObjects.
nlohmann::json rowNode(const char* type) {
  // Splices the component type into one layout shared by the three templates. The buyButton paths
  // have to match the names of the children below, and WarText starts inactive, so a row shows it
  // only once code turns it on.
  return nlohmann::json::parse(std::string(R"({ "name": "Row", "rect": { "size": [556, 130] },
    "components": [ { "type": ")") + type + R"(", "buyButton": "background/buy",
                      "buyButtonBefore": "background/buyBefore" } ],
    "children": [ { "name": "background", "rect": {}, "children": [
      { "name": "buy", "rect": {}, "components": [ { "type": "Button" } ] },
      { "name": "buyBefore", "rect": {}, "components": [ { "type": "Button" } ] },
      { "name": "LeftObjects", "rect": {}, "children": [
        { "name": "earns", "rect": {} }, { "name": "CollectButton", "rect": {} },
        { "name": "WarText", "active": false, "rect": {}, "children": [
          { "name": "armoryBonusText", "rect": {}, "components": [ { "type": "Text" } ] } ] } ] } ] } ] })");
}

// Builds a complete grid with three lists: 0 GOOD, 1 BAD and 2 PRESTIGE. The raw pointers refer to
// components on the engine's objects; the templates are shared and stay alive as long as the
// fixture. A test seeds its level keys before build(), because rows read them as they start.
class GridTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    // The templates name their components by text, so the types are registered before any row is
    // made from them.
    registerGameComponents();
    good_ = std::make_shared<const eng::Template>("Prefab/test/Good", "good.json", rowNode("IncomeObject"));
    bad_ = std::make_shared<const eng::Template>("Prefab/test/Bad", "bad.json", rowNode("IncomeObject"));
    pres_ = std::make_shared<const eng::Template>("Prefab/test/Pres", "pres.json", rowNode("PrestigeObject"));
  }
  void TearDown() override {
    pgtest::EngineTest::TearDown();
  }

  // The save cycle, wallet, buy amount, the grid with three contents, the panel controller with a
  // mover per business panel, no gold; then the first frame.
  void build() {
    engine->createObject("Manager")->addComponent<GameManager>();
    engine->createObject("Wallet")->addComponent<GameWallet>();
    engine->createObject("BuyAmount")->addComponent<BuyAmount>();
    eng::GameObject* canvas = engine->createObject("Canvas");
    canvas->transform.isRect = true;
    eng::GameObject* gridObject = engine->createObject("Grid");
    gridObject->setActive(false);  // wakes once its contents and templates are set
    grid = gridObject->addComponent<ScrollObjectsManager>();
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* panel = engine->createObject("Panel" + std::to_string(i), canvas);
      panel->transform.isRect = true;
      movers.push_back(panel->addComponent<PanelMover>());
      eng::GameObject* content = engine->createObject("Content", panel);
      content->transform.isRect = true;
      grid->contents.emplace_back(content);
    }
    grid->rowTemplates = {good_, bad_, pres_};
    gridObject->setActive(true);
    // After the grid, as in the scene: its first frame reads the rows' levels.
    panels = engine->createObject("Panels")->addComponent<DownPanelControler>();
    // Panels 2, 3 and 4 are the business lists, so list t belongs to panel t + 2; panels 0 and 1
    // have no mover here.
    panels->pm = {nullptr, nullptr, movers[0], movers[1], movers[2]};
    // Rows in this fixture cost 1 from the fallback prices, so a balance of 1 at the first frame
    // would already reveal further rows.
    GameWallet::totalGold(IdleFloat(0.0f));
    frames(1);
  }
  ForSaleObject* row(int t, int n) { return grid->objects[t][n].get(); }

  std::shared_ptr<const eng::Template> good_, bad_, pres_;
  ScrollObjectsManager* grid = nullptr;
  DownPanelControler* panels = nullptr;
  std::vector<PanelMover*> movers;
};

// Row n sits at -73 - 140.5 * n, so row 9 is at -73 - 1264.5 = -1337.5. The filled price list is
// taken as the sign that a row has started.
TEST_F(GridTest, CreatesTenNumberedRowsPerListStackedDownAndStartsThemInOrder) {
  build();
  for (int t = 0; t < 3; ++t)
    for (int n = 0; n < 10; ++n) {
      ForSaleObject* r = row(t, n);
      ASSERT_EQ(r->gameObject()->parent(), grid->contents[t].get());
      EXPECT_EQ(static_cast<int>(r->bussinesType), t);
      EXPECT_EQ(r->bussinesNumber, n);
      EXPECT_FLOAT_EQ(r->transform().rect.anchoredPosition.y, -73.0f - 140.5f * n);
      EXPECT_FLOAT_EQ(r->transform().localPosition.z, 100);
      EXPECT_FALSE(r->prizes.empty());  // started
    }
  EXPECT_FLOAT_EQ(row(0, 9)->transform().rect.anchoredPosition.y, -1337.5f);
  // Only the GOOD and BAD lists are registered as income rows, which is why asking for a PRESTIGE
  // income row gives null.
  EXPECT_EQ(grid->incomeObjects.size(), 2u);
  EXPECT_EQ(grid->incomeRow(BussinesType::BAD, 9), row(1, 9));
  EXPECT_EQ(grid->incomeRow(BussinesType::PRESTIGE, 0), nullptr);
  EXPECT_NE(dynamic_cast<PrestigeObject*>(row(2, 0)), nullptr);
  // Each row's first child joined its list's panel hide list.
  EXPECT_EQ(movers[1]->hideObjects.size(), 10u);
  EXPECT_EQ(movers[1]->hideObjects[3].get(), row(1, 3)->gameObject()->child(0));
}

// Re-pricing shows in LevelsToBuy, which stays at its old value until a row is priced again. The
// PRESTIGE list is re-priced only when its panel is open and iterate is off: panel 6 means none
// open, panel 4 is the PRESTIGE list, and three announcements try the cases in turn.
TEST_F(GridTest, PurchaseIsAnnouncedWithTheOldLevelAndRepricesOnlyTheOpenList) {
  eng::Prefs::SetInt("PRESTIGEincomeObject4", 3);
  build();
  std::vector<std::tuple<ForSaleObject*, int, int>> heard;
  grid->OnObjectBuy.add([&](ForSaleObject* r, int level, int added) { heard.push_back({r, level, added}); });
  GameWallet::totalGold(IdleFloat(1.0f, 10));
  // The amount changes without an announcement; only a re-price shows it.
  BuyAmount::curAmount = BuyType::TEN;
  DownPanelControler::curPanel = 6;
  grid->TriggerOnObjectBuy(row(0, 0), 0, 1);
  EXPECT_EQ(row(2, 4)->LevelsToBuy, 1);
  GameVisualisation::iterate = true;
  DownPanelControler::curPanel = 4;
  grid->TriggerOnObjectBuy(row(0, 0), 0, 1);
  EXPECT_EQ(row(2, 4)->LevelsToBuy, 1);
  GameVisualisation::iterate = false;
  grid->TriggerOnObjectBuy(row(0, 0), 0, 1);
  EXPECT_EQ(row(2, 4)->LevelsToBuy, 10);
  EXPECT_EQ(row(0, 5)->LevelsToBuy, 1);  // GOOD rows were not re-priced (and at level 0 buy one)

  // A real purchase: listeners hear the level before it.
  heard.clear();
  // Buys the ten levels priced above: the listener gets 3 and 10 while the row ends at 3 + 10 =
  // 13.
  row(2, 4)->buyObject();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], std::make_tuple(row(2, 4), 3, 10));
  EXPECT_EQ(row(2, 4)->level, 13);
}

// The armory is BAD row 9. Its purchase multiplies row 8's income by (100 + new level) / (100 +
// old level), so the steps telescope: going from 0 to 20 gives 1.2, whether the levels are bought
// singly or by ten.
TEST_F(GridTest, ArmoryLevelsRaiseBadRowEightsRevenueAndShowTheBonus) {
  eng::Prefs::SetInt("BADincomeObject8", 5);
  build();
  auto* armory = static_cast<IncomeObject*>(row(1, 9));
  auto* eight = static_cast<IncomeObject*>(row(1, 8));
  // The armory row shows its bonus line instead of its income.
  eng::GameObject* left = armory->gameObject()->find("background/LeftObjects");
  EXPECT_FALSE(left->find("earns")->activeSelf());
  EXPECT_FALSE(left->find("CollectButton")->activeSelf());
  EXPECT_TRUE(left->find("WarText")->activeSelf());
  EXPECT_TRUE(eight->gameObject()->find("background/LeftObjects/earns")->activeSelf());

  GameWallet::totalGold(IdleFloat(1.0f, 20));
  GameWallet::totalPrestige(IdleFloat(1.0f, 5));
  // Taken per level and before the first purchase, so row 8's own level of 5 does not enter the
  // ratios.
  const float before = eight->incomePerLevel.toFloat();
  armory->buyObject();
  EXPECT_NEAR(eight->incomePerLevel.toFloat() / before, 1.01f, 1e-5f);
  EXPECT_EQ(armory->armoryWarBonus->text, "+1% Income");
  // Nine more to level 10, then ten more: 110/101, then 120/110; in all (level + 100) / 100.
  for (int i = 0; i < 9; ++i) armory->buyObject();
  BuyAmount::curAmount = BuyType::TEN;
  // curAmount is written directly and tells no one, so the armory is re-priced by hand; without
  // this the next purchase would still add a single level and end at 11.
  armory->refreshPrice();
  const float at10 = eight->incomePerLevel.toFloat();
  armory->buyObject();
  EXPECT_EQ(armory->level, 20);
  EXPECT_NEAR(eight->incomePerLevel.toFloat() / at10, 120.0f / 110.0f, 1e-5f);
  EXPECT_NEAR(eight->incomePerLevel.toFloat() / before, 1.2f, 1e-4f);
  EXPECT_EQ(armory->armoryWarBonus->text, "+20% Income");
}

TEST_F(GridTest, PanelsRevealRowsFromTheLoadedLevelsThenOneByOneAsTheyBecomeAffordable) {
  for (int n = 0; n <= 4; ++n) eng::Prefs::SetInt("GOODincomeObject" + std::to_string(n), 1);
  build();
  // The number is the index of the last row shown, not a count: with rows 0 to 4 owned, row 5 is
  // shown as the next to buy, and a list without levels shows row 0.
  EXPECT_EQ(panels->unlocked, (std::vector<int>{5, 0, 0}));
  EXPECT_EQ(movers[0]->unlocked, 5);
  EXPECT_FLOAT_EQ(grid->contents[0]->transform.rect.sizeDelta.y, 1214.5f);
  EXPECT_FLOAT_EQ(grid->contents[1]->transform.rect.sizeDelta.y, 412.0f);
  // Row 5 (prices from the fallback table: 1 each) becomes affordable: row 6 shows.
  frames(2);
  EXPECT_EQ(panels->unlocked[0], 5);
  // One gold exactly matches the price of 1, so a price equal to the balance counts as affordable.
  // Revealing a row does not spend the gold, so the same amount goes on to open the next rows.
  GameWallet::totalGold(IdleFloat(1.0f));
  frames(1);
  EXPECT_EQ(panels->unlocked[0], 6);
  EXPECT_EQ(movers[0]->unlocked, 6);
  EXPECT_FLOAT_EQ(grid->contents[0]->transform.rect.sizeDelta.y, 1147.0f);
  frames(10);  // one row a frame while the gold lasts, up to row 9
  EXPECT_EQ(panels->unlocked[0], 9);
}

// Opening a panel re-prices its own list, so the PRESTIGE row takes the hundred while the BAD row
// keeps 1.
TEST_F(GridTest, TogglesOpenAndCloseBusinessPanels) {
  build();
  GameWallet::totalGold(IdleFloat(1.0f, 5));
  BuyAmount::curAmount = BuyType::HUNDRED;  // silently: only a re-price shows it
  panels->onToggleChange(true, 4);
  EXPECT_EQ(DownPanelControler::curPanel, 4);
  EXPECT_TRUE(panels->isOpen(4));
  EXPECT_EQ(row(2, 0)->LevelsToBuy, 100);
  EXPECT_EQ(row(1, 0)->LevelsToBuy, 1);
  frames(1);
  // Two changes in one frame switch at once: the prestige panel drops, the good one is in place.
  panels->onToggleChange(false, 4);
  panels->onToggleChange(true, 2);
  EXPECT_FALSE(panels->isOpen(4));
  EXPECT_TRUE(panels->isOpen(2));
  // Read before another frame runs: the movers have to stand at their end positions already, with
  // no slide.
  EXPECT_FLOAT_EQ(movers[0]->gameObject()->transform.localPosition.y, movers[0]->showPos);
  EXPECT_FLOAT_EQ(movers[2]->gameObject()->transform.localPosition.y, movers[2]->hidePos);
  frames(1);
  panels->onToggleChange(false, 2);
  EXPECT_EQ(DownPanelControler::curPanel, 6);
}

// The list left open is stored for the next start; closing it clears the key, whichever order a
// switch of tabs reports its two changes in.
TEST_F(GridTest, TheStoredOpenListFollowsOpeningSwitchingAndClosing) {
  build();
  EXPECT_FALSE(eng::Prefs::HasKey("DownPanelOpen")) << "a new game stores no open list";
  panels->onToggleChange(true, 3);
  EXPECT_EQ(eng::Prefs::GetInt("DownPanelOpen"), 3);
  panels->onToggleChange(true, 4);  // the new tab reports first
  // Here 4 is already stored, so closing 3 must not clear the key.
  panels->onToggleChange(false, 3);
  EXPECT_EQ(eng::Prefs::GetInt("DownPanelOpen"), 4);
  frames(1);
  panels->onToggleChange(false, 4);  // the old tab reports first
  panels->onToggleChange(true, 2);
  EXPECT_EQ(eng::Prefs::GetInt("DownPanelOpen"), 2);
  frames(1);
  panels->onToggleChange(false, 2);
  EXPECT_FALSE(eng::Prefs::HasKey("DownPanelOpen"));
}

// List 1 has neither content nor template and list 2 has no entry in either array; the grid still
// builds list 0 in full and logs the gap in list 1.
TEST_F(GridTest, ListWithoutTemplateOrContentIsSkippedAndLogged) {
  // Created before the grid wakes, or the message would be missed.
  eng::LogCapture log;
  engine->createObject("Manager")->addComponent<GameManager>();
  engine->createObject("BuyAmount")->addComponent<BuyAmount>();
  eng::GameObject* g = engine->createObject("Grid");
  g->setActive(false);
  auto* m = g->addComponent<ScrollObjectsManager>();
  eng::GameObject* content = engine->createObject("Content");
  content->transform.isRect = true;
  m->contents = {content, nullptr};
  m->rowTemplates = {good_};
  g->setActive(true);
  frames(1);
  EXPECT_EQ(m->objects[0].size(), 10u);
  EXPECT_TRUE(m->objects[1].empty());
  EXPECT_TRUE(log.contains("list 1 has no content"));
}

TEST_F(GridTest, ADestroyedRowReadsAsAbsentEverywhereTheGridLooksRowsUp) {
  build();
  eng::Destroy(row(1, 8)->gameObject());
  // Destruction is not taken as immediate, so one frame is run before the lookups.
  frames(1);
  EXPECT_EQ(grid->row(BussinesType::BAD, 8), nullptr);
  EXPECT_EQ(grid->incomeRow(BussinesType::BAD, 8), nullptr);
  // The slot stays in place and reads as empty instead of being removed; otherwise row 9 would
  // slide to index 8.
  EXPECT_FALSE(grid->incomeObjects[1][8]);
  // Re-pricing the list and the armory's purchase (which raises row 8) skip the missing row.
  grid->refreshPrices(BussinesType::BAD);
  GameWallet::totalGold(IdleFloat::largest());
  GameWallet::totalPrestige(IdleFloat::largest());
  // The armory's purchase goes looking for row 8; a level above 0 shows that it still went
  // through.
  row(1, 9)->instaBuy(IdleFloat::largest());
  EXPECT_GT(row(1, 9)->level, 0);
}

// The info popup with the milestone manager's answers in place.
class InfoPopupTest : public pgtest::EngineTest {
 protected:
  eng::Text* text(const char* name) { return engine->createObject(name, root)->addComponent<eng::Text>(); }
  eng::GameObject* obj(const char* name) { return engine->createObject(name, root); }
  // Makes one milestone line: the mover and the text it writes to sit on the same object, and the
  // link between them is set by hand.
  BusinessUnlock* line() {
    eng::GameObject* g = obj("line");
    auto* l = g->addComponent<BusinessUnlock>();
    l->square = engine->createObject("square", g);
    l->lvlText = engine->createObject("level", g)->addComponent<eng::Text>();
    l->bonusText = engine->createObject("bonus", g)->addComponent<TextWidthMover>();
    l->bonusText->textUI = l->bonusText->gameObject()->addComponent<eng::Text>();
    return l;
  }
  // Fills the popup's references by hand, setting root first because the helpers hang their
  // objects under it. row and earning point at the same component, once as the base type and once
  // as the income type whose fields the tests set.
  void build() {
    root = engine->createObject("Info");
    info = root->addComponent<BussinesInfo>();
    info->popup = obj("popup");
    info->popup->setActive(false);
    info->bonusFrame = obj("bonusFrame");
    info->synergyFrame = obj("synergyFrame");
    info->bonusCompleted = obj("bonusCompleted");
    info->synergyCompleted = obj("synergyCompleted");
    info->busName = text("name");
    info->lvl = text("lvl");
    info->levelReq = text("levelReq");
    info->percentage = text("percentage");
    info->buffor = obj("buffor")->addComponent<eng::Image>();
    info->percentageSyn = text("percentageSyn");
    info->synergyInfo = text("synergyInfo");
    for (int i = 0; i < 4; ++i) info->busUnlocks.emplace_back(line());
    info->rowFacts = text("facts");
    eng::GameObject* rowObject = engine->createObject("Row");
    earning = rowObject->addComponent<IncomeObject>();
    row = earning;
    row->bussinesName = engine->createObject("n", rowObject)->addComponent<eng::Text>();
    row->bussinesName->text = "Casino lv.";
    row->bussinesType = BussinesType::BAD;
    row->level = 42;
    // An eighth is exact in binary, so the percentage is a true tie at 12.5.
    row->lastFactor = 0.125f;
  }
  eng::GameObject* root = nullptr;
  BussinesInfo* info = nullptr;
  ForSaleObject* row = nullptr;
  IncomeObject* earning = nullptr;
};

// The row is at level 42, so of the milestones 25, 50, 100 and 150 the first is behind it and 50
// is the next; 100 and 150 go to the lines below. The synergy needs level 25 on the whole list,
// and seven of ten rows stand at 30, hence 70%.
TEST_F(InfoPopupTest, ShowsTheNextMilestonesAndSynergyOfAnIncomeRow) {
  build();
  eng::GameObject* m = engine->createObject("Milestones");
  // Inactive until every list and row exists, so the manager starts with the full tree below it.
  m->setActive(false);
  for (const char* list : {"GOOD", "BAD"}) {
    eng::GameObject* l = engine->createObject(list, m);
    l->addComponent<UnlockList>()->unlocks = {{25, false, 3}};
    for (int n = 0; n < 10; ++n)
      engine->createObject("Row" + std::to_string(n), l)->addComponent<UnlockList>()->unlocks = {
          {25, false, 2}, {50, true, 2}, {100, false, 1.5f}, {150, false, 2}};
  }
  UnlockManager* manager = m->addComponent<UnlockManager>();
  m->setActive(true);
  manager->levels[1] = {30, 30, 30, 30, 30, 30, 30, 0, 0, 0};
  info->showInfo(row);
  EXPECT_TRUE(info->popup->activeSelf());
  EXPECT_EQ(info->busName->text, "Casino lv.");
  EXPECT_EQ(info->lvl->text, "42");
  EXPECT_TRUE(info->bonusFrame->activeSelf());
  EXPECT_FALSE(info->bonusCompleted->activeSelf());
  EXPECT_EQ(info->levelReq->text, "50");
  EXPECT_EQ(info->percentage->text, "12%");  // 12.5 rounds to even
  EXPECT_FLOAT_EQ(info->buffor->fillAmount, 0.125f);
  EXPECT_EQ(info->percentageSyn->text, "70%");
  EXPECT_EQ(info->synergyInfo->text, "(on all Evil investments)");
  // The two after the next one fill their lines ("x" and the factor, no space), two are emptied.
  EXPECT_EQ(info->busUnlocks[0]->bonusText->textUI->text, "x1.5");
  EXPECT_EQ(info->busUnlocks[0]->lvlText->text, "100");
  EXPECT_EQ(info->busUnlocks[1]->bonusText->textUI->text, "x2");
  EXPECT_TRUE(info->busUnlocks[1]->square->activeSelf());
  EXPECT_FALSE(info->busUnlocks[2]->square->activeSelf());
  EXPECT_FALSE(info->busUnlocks[3]->square->activeSelf());
  info->exit();
  EXPECT_FALSE(info->popup->activeSelf());
}

// No milestone manager in the scene: the popup says what the row earns instead of claiming that
// every bonus is reached.
TEST_F(InfoPopupTest, WithoutMilestonesThePopupShowsIncomeCycleAndNextPrice) {
  build();
  // Price entry 42 is the one for going from level 42 to 43, so 60 entries leave the row with a
  // next level. isPres adds the prestige part of the price.
  earning->prizes.assign(60, IdleFloat(1.5f, 1));
  earning->isPres = true;
  earning->pPrice = IdleFloat(2.0f);
  earning->incomePerLevel = IdleFloat(2.0f);
  earning->income = IdleFloat(84.0f);
  earning->speed = 3;
  info->showInfo(row);
  EXPECT_TRUE(info->popup->activeSelf());
  for (auto* g : {info->bonusFrame.get(), info->synergyFrame.get(), info->bonusCompleted.get(), info->synergyCompleted.get()})
    EXPECT_FALSE(g->activeSelf()) << g->name << ": nothing about milestones";
  for (auto& line : info->busUnlocks) EXPECT_FALSE(line->square->activeSelf());
  EXPECT_TRUE(info->rowFacts->gameObject()->activeSelf());
  EXPECT_EQ(info->rowFacts->text, "Income: 84.00 / collect\nCycle: 3 s\nNext level: 1.50K + 2 prestige");
  // The level stands on the name line, after the name.
  EXPECT_EQ(info->lvl->transform().rect.anchoredPosition.y, info->busName->transform().rect.anchoredPosition.y);
  // The level must begin beyond the measured width of the name, or the two texts would overlap.
  EXPECT_GT(info->lvl->transform().rect.anchoredPosition.x,
            info->busName->transform().rect.anchoredPosition.x - 50 + info->busName->preferredWidth());

  // With a manager and a half-second cycle the income is shown per second, 84 / 0.5 = 168. A cycle
  // of 5400 seconds is 1.5 hours, written as 01:30:00. At level 60 the 60 prices end at index 59,
  // so the top is reached.
  struct Case { bool manager; float speed; int level; const char* shown; };
  const Case cases[] = {
      {true, 0.5f, 42, "Income: 168.00 / s\nCycle: 0.5 s\nNext level: 1.50K + 2 prestige"},  // continuous
      {false, 5400, 42, "Income: 84.00 / collect\nCycle: 01:30:00\nNext level: 1.50K + 2 prestige"},
      {false, 3, 60, "Income: 84.00 / collect\nCycle: 3 s\nTop level reached"},
  };
  for (const Case& c : cases) {
    earning->haveManager = c.manager;
    earning->speed = c.speed;
    earning->level = c.level;
    earning->income = IdleFloat(84.0f);
    EXPECT_EQ(BussinesInfo::facts(*earning), c.shown);
  }
  // A prestige row shows no cycle, so its text has two lines, the gain per level and the next
  // price.
  auto* prestige = engine->createObject("PrestigeRow")->addComponent<PrestigeObject>();
  prestige->bussinesType = BussinesType::PRESTIGE;
  prestige->incomePerLevel = IdleFloat(5.0f);
  prestige->prizes.assign(3, IdleFloat(250.0f));
  info->showInfo(prestige);
  EXPECT_EQ(info->rowFacts->text, "Prestige: +5 a level\nNext level: 250.00");
  EXPECT_FALSE(info->bonusCompleted->activeSelf());
}

// Both ties end at 14: 13.5 goes up and 14.5 goes down to the even number, where rounding half up
// would show 15%. No bar image is passed, so setBar has to accept null there.
TEST_F(InfoPopupTest, BarsRoundTheirPercentageHalfToEven) {
  build();
  const std::pair<float, const char*> bars[] = {{0.135f, "14%"}, {0.145f, "14%"}, {1, "100%"}, {0, "0%"}};
  for (const auto& [f, shown] : bars) {
    BussinesInfo::setBar(info->percentage.get(), nullptr, f);
    EXPECT_EQ(info->percentage->text, shown) << f;
  }
}

// The front is the highest sibling index. The background takes index 0, so the three views and the
// three buttons use 1 to 3.
TEST_F(InfoPopupTest, TabButtonsBringTheirViewToTheFront) {
  auto* view = engine->createObject("tabs")->addComponent<BusinessView>();
  // Views and buttons each under their own parent, after a background.
  eng::GameObject* views = engine->createObject("views");
  eng::GameObject* buttons = engine->createObject("buttons");
  engine->createObject("background", views);
  engine->createObject("background", buttons);
  for (int i = 0; i < 3; ++i) view->views.emplace_back(engine->createObject("view" + std::to_string(i), views));
  for (int i = 0; i < 3; ++i) view->buttons.emplace_back(engine->createObject("button" + std::to_string(i), buttons));
  view->onButton(2);
  EXPECT_EQ(view->views[2]->siblingIndex(), 3);
  EXPECT_EQ(view->buttons[2]->siblingIndex(), 3);
  EXPECT_EQ(view->buttons[0]->siblingIndex(), 1);
  view->onButton(0);
  EXPECT_EQ(view->views[0]->siblingIndex(), 3);
  EXPECT_EQ(view->buttons[0]->siblingIndex(), 3);
  // Moving button 0 to the end alone would leave button 2 at index 2. It has to go to 1, behind
  // button 1, so that buttons further from the chosen one lie deeper.
  EXPECT_EQ(view->buttons[2]->siblingIndex(), 1);
}

}  // namespace
