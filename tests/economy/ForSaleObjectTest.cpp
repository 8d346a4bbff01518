/*
 * Checks the rows that sell business levels: the price ladder built in Init, the number of levels
 * offered for each buy amount, payment, price colours and stored reductions. The main fixture
 * creates the manager, wallet, amount selector, tables and settings, and makeRow then builds and
 * initialises a fully wired row. Tests change the wallet, the amount, the rounding switch or the
 * open panel and call refreshPrice, baseUpdate or buyObject themselves, without running frames.
 * Wallet totals, the amount and the open panel are reached through static members, so all rows of
 * a test share them. The last two tests do without this fixture and cover rows without tables and
 * fields read from scene data.
 */
#include "economy/ForSaleObject.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "economy/BuyAmount.h"
#include "economy/DownPanelControler.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/RegisterEconomyCore.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/economy/SmallTables.h"
#include "tests/support/EngineFixture.h"
#include "world/Settings.h"
#include "world/SoundsManager.h"
#include "world/TextCenterer.h"

namespace {

// Base for the row tests. The services are created before any row, and the two purchase events of
// each row are recorded in buys and bought.
class ForSaleObjectTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    engine->createObject("Manager")->addComponent<GameManager>();
    engine->createObject("Wallet")->addComponent<GameWallet>();
    engine->createObject("BuyAmount")->addComponent<BuyAmount>();
    tables = pgtest::SmallTables::build(*engine);
    settings = engine->createObject("Settings")->addComponent<Settings>();
  }

  eng::Text* textChild(eng::GameObject* parent, const char* name) {
    return engine->createObject(name, parent)->addComponent<eng::Text>();
  }
  // The text and the centerer share one object, which is what lets centered() find the shown
  // string from the centerer.
  TextCenterer* centererChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* g = engine->createObject(name, parent);
    g->transform.isRect = true;
    g->addComponent<eng::Text>();
    return g->addComponent<TextCenterer>();
  }
  // Builds a row of the given type, or of a type derived from ForSaleObject, at the given level.
  // The order matters: tables, level, widgets and listeners are all in place before Init, which
  // builds the ladder and works out the first offer from them.
  template <class Row = ForSaleObject>
  Row* makeRow(BussinesType t, int n, int level) {
    // Writes the current startPrice and multiplier into the tables, so a test that changes either
    // affects the rows it makes afterwards, not those already built.
    tables.set(startPrice, multiplier);
    eng::GameObject* go = engine->createObject("Row");
    Row* row = go->addComponent<Row>();
    row->bussinesType = t;
    row->bussinesNumber = n;
    row->level = level;
    row->buyButton = engine->createObject("buy", go)->addComponent<eng::Button>();
    // The widgets with "Before" in their name serve a row still at level 0; the others serve one
    // that has been bought.
    row->buyButtonBefore = engine->createObject("buyBefore", go)->addComponent<eng::Button>();
    row->prizeText = textChild(go, "prize");
    row->prestigeText = textChild(go, "prestige");
    row->prizeTextBefore = textChild(go, "prizeBefore");
    row->prestigeTextBefore = textChild(go, "prestigeBefore");
    row->prizeTextCenterer = centererChild(go, "prizeCenter");
    row->prizeTextCentererBefore = centererChild(go, "prizeCenterBefore");
    row->prestigeTextCenterer = centererChild(go, "prestigeCenter");
    row->prestigeTextCentererBefore = centererChild(go, "prestigeCenterBefore");
    row->levelText = textChild(go, "level");
    row->buyText = textChild(go, "buyText");
    row->bussinesName = textChild(go, "name");
    row->buyAnim = go->addComponent<eng::Animator>();
    // A minimal controller with one state and the "play" trigger, so that a test can see whether a
    // purchase set it.
    auto ctrl = std::make_shared<eng::AnimatorController>();
    ctrl->states.push_back({"idle", eng::Animator::StringToHash("idle"), -1, 1});
    ctrl->triggers.push_back("play");
    row->buyAnim->setController(ctrl);
    row->OnBuy.add([this, row](ForSaleObject* r, int oldLevel, int added) {
      EXPECT_EQ(r, row);
      EXPECT_EQ(r->level, oldLevel) << "announced before the level changes";
      buys.push_back({oldLevel, added});
    });
    // Runs once the level has changed, so buying the first level records 1 here while buys gets
    // {0, 1}.
    row->OnBought.add([this](ForSaleObject* r) { bought.push_back(r->level); });
    row->Init();
    return row;
  }
  static std::string centered(const eng::Ref<TextCenterer>& c) { return c->getComponent<eng::Text>()->text; }
  void setGold(IdleFloat g) { GameWallet::totalGold(g); }

  pgtest::SmallTables tables;
  float startPrice = 4;
  float multiplier = 1.07f;
  Settings* settings = nullptr;  // its rounding switch is what the rows read
  // Pairs of old level and levels added, in order of purchase and for all rows of the test
  // together.
  std::vector<std::pair<int, int>> buys;
  std::vector<int> bought;  // levels after each paid purchase
};

TEST_F(ForSaleObjectTest, LadderEndsAtTheFirstThousandPastTheTopPrice) {
  struct Case { float start, mult; int length; };
  // Ladders grow in blocks of 1000 entries, so even the steep third case, which passes the top
  // price early, has 1000.
  const Case cases[] = {{4, 1.07f, 11000}, {4, 1.15f, 5000}, {1, 100.0f, 1000}};
  for (const auto& c : cases) {
    startPrice = c.start;
    multiplier = c.mult;
    ForSaleObject* row = makeRow(BussinesType::GOOD, 0, 0);
    ASSERT_EQ(row->ladderLength(), c.length) << c.mult;
    EXPECT_FLOAT_EQ(row->prizes[1].d, c.start * c.mult);
    EXPECT_GT(row->prizes.back(), row->maxPrice);
    // For a ladder of 11000 the index is 9999, the last entry of the block before. A ladder of
    // 1000 has no earlier block, and the index would be -1.
    if (c.length > 1000) {
      EXPECT_LE(row->prizes[c.length - 1001], row->maxPrice) << "the previous thousand was still below";
    }
  }
}

TEST_F(ForSaleObjectTest, BadTablesGetALogLineAndASafeLadder) {
  // Capturing starts before the rows are made, because the errors are logged while Init builds the
  // ladder.
  eng::LogCapture log;
  // A multiplier of 1 leaves every price equal, so the ladder must stop after its first block of
  // 1000 instead of growing without end.
  multiplier = 1.0f;  // would never reach the top price
  EXPECT_EQ(makeRow(BussinesType::GOOD, 1, 0)->ladderLength(), 1000);
  EXPECT_TRUE(log.contains("GOODbussines_price_key1"));
  multiplier = 1.07f;
  startPrice = 0;  // would never grow
  ForSaleObject* row = makeRow(BussinesType::GOOD, 2, 0);
  EXPECT_EQ(row->ladderLength(), 11000);
  // A start price of 0 is replaced by 1, and the multiplier from the table is kept, which still
  // gives 11000 entries.
  EXPECT_FLOAT_EQ(row->prizes[0].d, 1.0f);
  // One error for each of the two bad rows, not one per price.
  EXPECT_EQ(log.count(eng::LogLevel::Error), 2);
}

TEST_F(ForSaleObjectTest, BuyAmountsWithAndWithoutRounding) {
  struct Case { BussinesType type; int level; BuyType amount; bool rounding; int levels; };
  // With rounding the purchase stops at the next multiple of the amount: from 7 with TEN up to 10
  // is 3 levels, from 250 with HUNDRED up to 300 is 50. Good and bad rows at level 0 sell one
  // level whatever the amount, but a prestige row there sells the full 10.
  const Case cases[] = {
      {BussinesType::GOOD, 0, BuyType::HUNDRED, false, 1},  // a row not bought yet buys one level
      {BussinesType::BAD, 0, BuyType::TEN, true, 1},
      {BussinesType::PRESTIGE, 0, BuyType::TEN, false, 10},
      {BussinesType::GOOD, 7, BuyType::ONE, true, 1},
      {BussinesType::GOOD, 7, BuyType::TEN, false, 10},
      {BussinesType::GOOD, 7, BuyType::TEN, true, 3},
      {BussinesType::GOOD, 250, BuyType::HUNDRED, false, 100},
      {BussinesType::GOOD, 250, BuyType::HUNDRED, true, 50},
      {BussinesType::GOOD, 10996, BuyType::TEN, false, 4},  // the ladder ends at 11000
      {BussinesType::GOOD, 11000, BuyType::ONE, false, 0},
  };
  for (const auto& c : cases) {
    // Both settings are made before makeRow, because the offer checked below is the one Init works
    // out.
    settings->isRounding = c.rounding;
    BuyAmount::curAmount = c.amount;
    ForSaleObject* row = makeRow(c.type, 0, c.level);
    SCOPED_TRACE(testing::Message() << "level " << c.level << " amount " << static_cast<int>(c.amount));
    EXPECT_EQ(row->LevelsToBuy, c.levels);
    // At the end of the ladder nothing is offered, so there is no range to sum up.
    if (c.levels > 0) {
      const IdleFloat want = row->getRangeSum(c.level, c.levels);
      EXPECT_EQ(row->actualPrice.m, want.m);
      EXPECT_FLOAT_EQ(row->actualPrice.d, want.d);
    }
  }
}

TEST_F(ForSaleObjectTest, ChangingTheAmountRepricesEveryRow) {
  ForSaleObject* a = makeRow(BussinesType::GOOD, 0, 5);
  ForSaleObject* b = makeRow(BussinesType::GOOD, 1, 20);
  BuyAmount::curAmount = BuyType::TEN;
  // Assigning curAmount tells nobody; this call announces the change to the rows.
  BuyAmount::Instance->TriggerOnBuyAmountChange();
  EXPECT_EQ(a->LevelsToBuy, 10);
  EXPECT_EQ(b->LevelsToBuy, 10);
  EXPECT_EQ(a->buyText->text, "+10");
  settings->isRounding = true;
  // The rounding switch is a plain field that announces nothing, so the row has to be asked to
  // reprice: from 5 up to 10 is 5 levels.
  a->refreshPrice();
  EXPECT_EQ(a->LevelsToBuy, 5);
}

// Adds a wallet helper for the MAX amount, where the offer depends on the money at hand.
class MaxTest : public ForSaleObjectTest {
 protected:
  // Gold for exactly `n` levels from `level`, plus a little less than the next one.
  IdleFloat goldFor(ForSaleObject* row, int level, int n) {
    // Half the next price on top keeps the sum clear of both limits, so small float errors cannot
    // turn n levels into n - 1 or n + 1. The ladder must still have an entry at level + n.
    return row->getRangeSum(level, n) + row->prizes[level + n] * 0.5f;
  }
};

TEST_F(MaxTest, MaxFollowsTheGoldWithAndWithoutRounding) {
  // The panels used in these tests are 2 for GOOD, 3 for BAD and 4 for PRESTIGE. MAX is worked out
  // for a row only while its own list is open.
  DownPanelControler::curPanel = 2;  // the GOOD list is open
  struct Case { int level; int affordable; bool rounding; int offered; bool canPay; };
  // Rounding cuts the reachable level down: 60 + 37 = 97 becomes 90, so 30 levels, and 98 + 3 =
  // 101 becomes 100, so 2. From 101 one more level reaches 102, which would round down to below
  // the current level, so the row offers the 99 up to 200 even though the gold does not cover
  // them.
  const Case cases[] = {
      {60, 37, false, 37, true}, {60, 37, true, 30, true},   // up to level 90
      {98, 3, true, 2, true},                                // up to level 100
      {101, 1, true, 99, false},                             // up to level 200, not affordable
      {5, 2, true, 2, true},                                 // below 10 nothing is rounded
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " rounding " << c.rounding);
    settings->isRounding = c.rounding;
    BuyAmount::curAmount = BuyType::MAX;
    ForSaleObject* row = makeRow(BussinesType::GOOD, 0, c.level);
    // The gold depends on the row's own prices, so it is set after the row is built, and
    // refreshPrice then has to work out the offer again.
    setGold(goldFor(row, c.level, c.affordable));
    row->refreshPrice();
    // maxLevelsToBuy keeps the count the gold allows before rounding; LevelsToBuy is what the
    // button sells.
    EXPECT_EQ(row->maxLevelsToBuy, c.affordable);
    EXPECT_EQ(row->LevelsToBuy, c.offered);
    const IdleFloat want = row->getRangeSum(c.level, c.offered);
    EXPECT_EQ(row->actualPrice.m, want.m);
    EXPECT_NEAR(row->actualPrice.d, want.d, want.d * 1e-4f);
    EXPECT_EQ(row->buyButton->interactable, c.canPay);
  }
}

TEST_F(MaxTest, MaxGrowsFrameByFrameAndOnlyWhileItsListIsOpen) {
  BuyAmount::curAmount = BuyType::MAX;
  ForSaleObject* row = makeRow(BussinesType::GOOD, 0, 10);
  setGold(goldFor(row, 10, 5));
  row->baseUpdate();
  EXPECT_EQ(row->LevelsToBuy, 0) << "no panel open: MAX is not worked out";
  row->buyObject();
  EXPECT_EQ(row->level, 10) << "nothing offered, nothing bought";
  DownPanelControler::curPanel = 3;
  row->baseUpdate();
  EXPECT_EQ(row->LevelsToBuy, 0) << "another list is open";
  DownPanelControler::curPanel = 2;
  row->baseUpdate();
  EXPECT_EQ(row->LevelsToBuy, 5);
  // More gold raises the offer on the next update without a call to refreshPrice.
  setGold(goldFor(row, 10, 12));
  row->baseUpdate();
  EXPECT_EQ(row->LevelsToBuy, 12);
  EXPECT_EQ(row->buyText->text, "+12");
  setGold(IdleFloat(1.0f));
  row->baseUpdate();
  EXPECT_EQ(row->LevelsToBuy, 12) << "the count never shrinks until prices are recomputed";
  EXPECT_FALSE(row->buyButton->interactable);
  // Recomputing starts the count afresh. One gold does not cover the price at level 10, about 4 ×
  // 1.07^10 = 7.87, but MAX still offers one level, so that the row has a price to show.
  row->refreshPrice();
  EXPECT_EQ(row->LevelsToBuy, 1);
}

TEST_F(MaxTest, MaxOnAPrestigeRowAtLevelZeroCanTakeTheWholeLadder) {
  DownPanelControler::curPanel = 4;
  multiplier = 1.15f;
  BuyAmount::curAmount = BuyType::MAX;
  ForSaleObject* row = makeRow(BussinesType::PRESTIGE, 0, 0);
  // Unlimited gold leaves the ladder's length, 5000 at a multiplier of 1.15, as the only bound.
  setGold(IdleFloat::largest());
  row->baseUpdate();
  EXPECT_EQ(row->LevelsToBuy, 5000);
  row->buyObject();
  EXPECT_EQ(row->level, 5000);
  EXPECT_EQ(row->buyText->text, "MAX");
  EXPECT_EQ(centered(row->prizeTextCenterer), "out");
  // Plenty of gold must not enable the button again once the ladder is used up.
  row->baseUpdate();
  EXPECT_FALSE(row->buyButton->interactable);
}

TEST_F(MaxTest, MaxOnABadRowStopsAtThePrestigeOnHand) {
  DownPanelControler::curPanel = 3;
  BuyAmount::curAmount = BuyType::MAX;
  ForSaleObject* row = makeRow(BussinesType::BAD, 0, 20);
  // Gold is no limit here, so the prestige decides: 9 / 2 gives 4 whole levels, which cost 8 and
  // leave 1 over.
  setGold(IdleFloat::largest());
  GameWallet::totalPrestige(IdleFloat(9.0f));  // 2 per level: 4 levels
  row->baseUpdate();
  EXPECT_EQ(row->LevelsToBuy, 4);
  EXPECT_FLOAT_EQ(row->actualPrestige.d, 8.0f);
}

TEST_F(ForSaleObjectTest, BuyingPaysLevelsUpAndTellsTheGrid) {
  ForSaleObject* row = makeRow(BussinesType::GOOD, 0, 0);
  EXPECT_EQ(centered(row->prizeTextCentererBefore), "4.00");
  setGold(IdleFloat(100.0f));
  // Updates the button and the price colour for the new gold before the purchase is made.
  row->baseUpdate();
  EXPECT_TRUE(row->buyButtonBefore->interactable);
  row->buyObject();
  EXPECT_EQ(row->level, 1);
  // Only the first price of 4 is taken. The price shown afterwards is the one for the next level,
  // 4 × 1.07 = 4.28.
  EXPECT_FLOAT_EQ(GameWallet::totalGold().d, 96.0f);
  EXPECT_EQ(buys, (std::vector<std::pair<int, int>>{{0, 1}}));
  EXPECT_EQ(row->levelText->text, "1");
  EXPECT_EQ(row->buyText->text, "+1");
  EXPECT_EQ(centered(row->prizeTextCenterer), IdleFloat(4.0f * 1.07f).ToString());
  EXPECT_EQ(bought, (std::vector<int>{1}));
  EXPECT_EQ(row->bussinesName->text, "Not Egzist lv.") << "these tables have no names";
  EXPECT_TRUE(row->buyAnim->isTriggerSet("play"));
}

TEST_F(ForSaleObjectTest, BuyingWithoutTheMoneyChangesNothing) {
  eng::LogCapture log;
  ForSaleObject* row = makeRow(BussinesType::GOOD, 0, 3);
  setGold(IdleFloat(1.0f));
  // Level 3 costs about 4 × 1.07^3 = 4.90. buyObject checks the wallet itself and gives up before
  // announcing the purchase, so buys stays empty.
  row->buyObject();
  EXPECT_TRUE(log.contains("TO MUCH COST ALERT"));
  EXPECT_EQ(row->level, 3);
  EXPECT_FLOAT_EQ(GameWallet::totalGold().d, 1.0f);
  EXPECT_TRUE(buys.empty());
}

// The price is drawn affordable or not from the gold itself, from the first frame on: a bought
// row that starts unaffordable does not keep the template's white.
TEST_F(ForSaleObjectTest, PriceColourFollowsTheGoldFromTheStart) {
  const eng::Color red{0.35f, 0, 0, 1};
  struct Case { int level; float gold; bool ok; };
  // The last case holds exactly the price of 4, which is enough: the price counts as affordable
  // when the gold equals it.
  for (const Case c : {Case{3, 1, false}, Case{3, 1000, true}, Case{0, 1, false}, Case{0, 4, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", gold " << c.gold);
    // Set before the row is made, so that the first two checks see what Init drew, with no update
    // in between.
    setGold(IdleFloat(c.gold));
    ForSaleObject* row = makeRow(BussinesType::GOOD, 0, c.level);
    eng::Text* price = c.level == 0 ? row->prizeTextBefore.get() : row->prizeText.get();
    eng::Button* buy = c.level == 0 ? row->buyButtonBefore.get() : row->buyButton.get();
    EXPECT_EQ(price->color, c.ok ? eng::Color::white() : red);
    EXPECT_EQ(buy->interactable, c.ok);
    price->color = eng::Color::white();  // whatever else wrote it, the next frame redraws it
    row->baseUpdate();
    EXPECT_EQ(price->color, c.ok ? eng::Color::white() : red);
  }
}

TEST_F(ForSaleObjectTest, ABadRowNeedsGoldAndPrestigeAndShowsWhichIsShort) {
  const eng::Color red{0.35f, 0, 0, 1};
  ForSaleObject* row = makeRow(BussinesType::BAD, 0, 5);
  EXPECT_EQ(centered(row->prestigeTextCenterer), "2");
  struct Case { float gold, prestige; bool goldOk, presOk; };
  // A level here costs about 5.61 gold (4 × 1.07^5) and 2 prestige. The cases cover the four
  // combinations: each text is coloured by its own currency, and the button needs both.
  const Case cases[] = {{1000, 10, true, true}, {1, 10, false, true}, {1000, 1, true, false}, {1, 1, false, false}};
  for (const auto& c : cases) {
    setGold(IdleFloat(c.gold));
    GameWallet::totalPrestige(IdleFloat(c.prestige));
    row->baseUpdate();
    EXPECT_EQ(row->buyButton->interactable, c.goldOk && c.presOk);
    EXPECT_EQ(row->prizeText->color, c.goldOk ? eng::Color::white() : red);
    EXPECT_EQ(row->prestigeText->color, c.presOk ? eng::Color::white() : red);
  }
  // The last case left both currencies short and the button disabled. With no baseUpdate before
  // the purchase, buyObject has to go by the wallet and not by the button.
  setGold(IdleFloat(1000.0f));
  GameWallet::totalPrestige(IdleFloat(10.0f));
  row->buyObject();
  EXPECT_EQ(row->level, 6);
  EXPECT_FLOAT_EQ(GameWallet::totalPrestige().d, 8.0f);
}

TEST_F(ForSaleObjectTest, ReducedPricesAreStoredAndAClaimDeletesThem) {
  ForSaleObject* row = makeRow(BussinesType::GOOD, 3, 2);
  // The factor applies to the entire ladder, so level 0 falls from 4 to 2 and level 2 from about
  // 4.58 to 2.29, and the price on offer follows at once.
  row->reduce(0.5f);
  EXPECT_FLOAT_EQ(row->prizes[0].d, 2.0f);
  EXPECT_FLOAT_EQ(row->prizes[2].d, 4.0f * 1.07f * 1.07f * 0.5f);
  EXPECT_FLOAT_EQ(row->actualPrice.d, row->prizes[2].d);
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("GOODbussines_price_key3d"), 2.0f);
  // makeRow writes the start price of 4 to the tables again, yet the stored price of 2 takes
  // precedence. It is looked up by type and number, so the new row has to use GOOD and 3 as well.
  ForSaleObject* again = makeRow(BussinesType::GOOD, 3, 0);
  EXPECT_FLOAT_EQ(again->prizes[0].d, 2.0f) << "the next start builds from the reduced price";
  GameManager::Instance->triggerOnClaim();
  EXPECT_FALSE(eng::Prefs::HasKey("GOODbussines_price_key3d"));
  EXPECT_FALSE(eng::Prefs::HasKey("GOODbussines_price_key3m"));
}

TEST_F(ForSaleObjectTest, InstaBuyStopsAtTheLadderEnd) {
  multiplier = 1.15f;
  ForSaleObject* row = makeRow(BussinesType::PRESTIGE, 0, 4990);
  setGold(IdleFloat::largest());
  row->instaBuy(IdleFloat::largest());
  // The ladder has 5000 entries, the last at index 4999, and a step needs a next price to compare
  // with. So the level stops at 4999, whereas buying with MAX can reach 5000.
  EXPECT_EQ(row->level, 4999) << "levels whose next price the amount passes, up to the end";
  // A level far beyond the ladder must give an empty offer and not read prices past its end.
  row->level = 15000;
  row->instaBuy(IdleFloat(1.0f));
  EXPECT_EQ(row->LevelsToBuy, 0);
}

// Without an active ConstantReceiver the rows still start, from the fallbacks, and one error says
// what is missing (not one per row).
using RowsWithoutTables = pgtest::EngineTest;

TEST_F(RowsWithoutTables, SayOnceThatTheTablesAreMissing) {
  engine->createObject("Manager")->addComponent<GameManager>();
  eng::GameObject* inactive = engine->createObject("Tables");
  // Deactivated before the component is added, so the receiver exists in the scene but is at no
  // point active.
  inactive->setActive(false);
  inactive->addComponent<ConstantReceiver>();
  eng::LogCapture log;
  std::vector<ForSaleObject*> rows;
  for (int n = 0; n < 3; ++n) {
    auto* row = engine->createObject("Row")->addComponent<ForSaleObject>();
    row->bussinesNumber = n;
    // The name text is the one widget these rows get, so Init also has to cope with the other
    // references being empty.
    row->bussinesName = engine->createObject("name", row->gameObject())->addComponent<eng::Text>();
    row->Init();
    rows.push_back(row);
  }
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(log.contains("no active ConstantReceiver"));
  EXPECT_EQ(rows[2]->bussinesName->text, "Not Egzist lv.");
  // The fallbacks are a start price of 1 and a multiplier of 100, which gives 1 and 100 as the
  // first two prices.
  EXPECT_FLOAT_EQ(rows[2]->prizes[0].d, 1.0f);
  EXPECT_FLOAT_EQ(rows[2]->prizes[1].d, 100.0f);
}

// Needs no engine: a row is created through the registry and its fields are filled from JSON
// values by name.
TEST(RegisterEconomyCore, RowFieldsReadFromSceneData) {
  eng::Registry& registry = eng::Registry::instance();
  registerEconomyCore(registry);
  for (const char* type : {"GameWallet", "GameManager", "BuyAmount", "ForSaleObject"}) EXPECT_TRUE(registry.has(type)) << type;
  const eng::TypeInfo* info = registry.find("ForSaleObject");
  ASSERT_NE(info, nullptr);
  // The created component is owned by c; row below is a reference into it and is valid only as
  // long as c lives.
  auto c = info->create();
  auto& row = static_cast<ForSaleObject&>(*c);
  eng::LoadContext ctx("row.json");
  EXPECT_TRUE(info->field("bussinesType")->read(row, nlohmann::json("BAD"), ctx));
  EXPECT_TRUE(info->field("maxPrice")->read(row, nlohmann::json("2dr"), ctx));
  EXPECT_EQ(row.bussinesType, BussinesType::BAD);
  EXPECT_EQ(row.maxPrice.m, 100);
  EXPECT_FLOAT_EQ(row.maxPrice.d, 2.0f);
  // An unknown name makes the read return false and leaves the rejected word in the context's
  // error text, so the message can point to the bad value.
  EXPECT_FALSE(info->field("bussinesType")->read(row, nlohmann::json("EVIL"), ctx));
  EXPECT_NE(ctx.error().find("EVIL"), std::string::npos);
  // Methods are registered by name separately from the fields, so a row whose fields all read well
  // could still lack buyObject.
  EXPECT_TRUE(info->hasMethod("buyObject"));
  EXPECT_TRUE(registry.find("BuyAmount")->hasMethod("onMore"));
}

}  // namespace
