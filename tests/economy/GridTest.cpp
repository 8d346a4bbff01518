// The business grid (rows from templates, start order, registry, purchase announcements), the
// armory's boost of BAD row 8, and the bottom panels' reveal of rows.
#include "economy/ScrollObjectsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "economy/BuyAmount.h"
#include "economy/DownPanelControler.h"
#include "economy/EconomySeams.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/PrestigeObject.h"
#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "tests/support/EngineFixture.h"
#include "world/PanelMover.h"

namespace {

// A row page template: the row's first child is what its panel hides; BAD rows carry the
// armory's bonus line under background/LeftObjects.
nlohmann::json rowNode(const char* type) {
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

class GridTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    registerGameComponents();
    good_ = std::make_unique<eng::Template>("Prefab/test/Good", "good.json", rowNode("IncomeObject"));
    bad_ = std::make_unique<eng::Template>("Prefab/test/Bad", "bad.json", rowNode("IncomeObject"));
    pres_ = std::make_unique<eng::Template>("Prefab/test/Pres", "pres.json", rowNode("PrestigeObject"));
    EconomySeams::reportLevelChange = [this](ForSaleObject& r, int, int) {
      started.push_back({static_cast<int>(r.bussinesType), r.bussinesNumber});
    };
  }
  void TearDown() override {
    EconomySeams::clear();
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
    grid->rowTemplates = {good_.get(), bad_.get(), pres_.get()};
    gridObject->setActive(true);
    // After the grid, as in the scene: its first frame reads the rows' levels.
    panels = engine->createObject("Panels")->addComponent<DownPanelControler>();
    panels->pm = {nullptr, nullptr, movers[0], movers[1], movers[2]};
    GameWallet::totalGold(IdleFloat(0.0f));
    frames(1);
  }
  ForSaleObject* row(int t, int n) { return grid->objects[t][n]; }

  std::unique_ptr<eng::Template> good_, bad_, pres_;
  std::vector<std::pair<int, int>> started;
  ScrollObjectsManager* grid = nullptr;
  DownPanelControler* panels = nullptr;
  std::vector<PanelMover*> movers;
};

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
  // Income rows report to the milestones as they start: GOOD 0-9 then BAD 0-9.
  ASSERT_EQ(started.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(started[i], (std::pair<int, int>{i / 10, i % 10}));
  EXPECT_EQ(grid->incomeObjects.size(), 2u);
  EXPECT_EQ(grid->incomeRow(BussinesType::BAD, 9), row(1, 9));
  EXPECT_EQ(grid->incomeRow(BussinesType::PRESTIGE, 0), nullptr);
  EXPECT_NE(dynamic_cast<PrestigeObject*>(row(2, 0)), nullptr);
  // Each row's first child joined its list's panel hide list.
  EXPECT_EQ(movers[1]->hideObjects.size(), 10u);
  EXPECT_EQ(movers[1]->hideObjects[3].get(), row(1, 3)->gameObject()->child(0));
}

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
  ScrollObjectsManager::simulatorIterating = [] { return true; };
  DownPanelControler::curPanel = 4;
  grid->TriggerOnObjectBuy(row(0, 0), 0, 1);
  EXPECT_EQ(row(2, 4)->LevelsToBuy, 1);
  ScrollObjectsManager::simulatorIterating = nullptr;
  grid->TriggerOnObjectBuy(row(0, 0), 0, 1);
  EXPECT_EQ(row(2, 4)->LevelsToBuy, 10);
  EXPECT_EQ(row(0, 5)->LevelsToBuy, 1);  // GOOD rows were not re-priced (and at level 0 buy one)

  // A real purchase: listeners hear the level before it.
  heard.clear();
  row(2, 4)->buyObject();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], std::make_tuple(row(2, 4), 3, 10));
  EXPECT_EQ(row(2, 4)->level, 13);
}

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
  const float before = eight->incomePerLevel.toFloat();
  armory->buyObject();
  EXPECT_NEAR(eight->incomePerLevel.toFloat() / before, 1.01f, 1e-5f);
  EXPECT_EQ(armory->armoryWarBonus->text, "+1% Income");
  // Nine more to level 10, then ten more: 110/101, then 120/110; in all (level + 100) / 100.
  for (int i = 0; i < 9; ++i) armory->buyObject();
  BuyAmount::curAmount = BuyType::TEN;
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
  EXPECT_EQ(panels->unlocked, (std::vector<int>{5, 0, 0}));
  EXPECT_EQ(movers[0]->unlocked, 5);
  EXPECT_FLOAT_EQ(grid->contents[0]->transform.rect.sizeDelta.y, 1214.5f);
  EXPECT_FLOAT_EQ(grid->contents[1]->transform.rect.sizeDelta.y, 412.0f);
  // Row 5 (prices from the fallback table: 1 each) becomes affordable: row 6 shows.
  frames(2);
  EXPECT_EQ(panels->unlocked[0], 5);
  GameWallet::totalGold(IdleFloat(1.0f));
  frames(1);
  EXPECT_EQ(panels->unlocked[0], 6);
  EXPECT_EQ(movers[0]->unlocked, 6);
  EXPECT_FLOAT_EQ(grid->contents[0]->transform.rect.sizeDelta.y, 1147.0f);
  frames(10);  // one row a frame while the gold lasts, up to row 9
  EXPECT_EQ(panels->unlocked[0], 9);
}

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
  EXPECT_FLOAT_EQ(movers[0]->gameObject()->transform.localPosition.y, movers[0]->showPos);
  EXPECT_FLOAT_EQ(movers[2]->gameObject()->transform.localPosition.y, movers[2]->hidePos);
  frames(1);
  panels->onToggleChange(false, 2);
  EXPECT_EQ(DownPanelControler::curPanel, 6);
}

TEST_F(GridTest, ListWithoutTemplateOrContentIsSkippedAndLogged) {
  eng::LogCapture log;
  engine->createObject("Manager")->addComponent<GameManager>();
  engine->createObject("BuyAmount")->addComponent<BuyAmount>();
  eng::GameObject* g = engine->createObject("Grid");
  g->setActive(false);
  auto* m = g->addComponent<ScrollObjectsManager>();
  eng::GameObject* content = engine->createObject("Content");
  content->transform.isRect = true;
  m->contents = {content, nullptr};
  m->rowTemplates = {good_.get()};
  g->setActive(true);
  frames(1);
  EXPECT_EQ(m->objects[0].size(), 10u);
  EXPECT_TRUE(m->objects[1].empty());
  EXPECT_TRUE(log.contains("list 1 has no content"));
}

}  // namespace
