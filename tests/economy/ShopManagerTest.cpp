// The diamond shop over a small grid: what each item does to the rows and the wallet, the caps of
// the multipliers, the television and bird flags, the re-application after a claim, a corrupt
// stored total, and the count-up panel.
#include "economy/ShopManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/IncomeSpeedIncrease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "tests/economy/SmallGrid.h"
#include "tests/support/EngineFixture.h"
#include "world/BirdControler.h"
#include "world/DogTvControler.h"

namespace {

// Each test writes its saved state to the store first, then calls build(), then sets the diamond
// balance and buys through buy(). The order matters: the totals, manager flags and claim flag are
// picked up while build() creates the objects and runs the first frame.
class ShopManagerTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    // The grid's row templates name their component by a string such as "IncomeObject", so the
    // types have to be registered before build() creates a row.
    registerGameComponents();
  }
  void TearDown() override {
    pgtest::EngineTest::TearDown();
  }
  // The small grid (every row level 1: income 666 a level, 1 s cycles), a shop with two income
  // and two speed buttons, each with a price look and a maximum look, then the first frame.
  void build() {
    // Stores level 1 under GOODincomeObject0 to BADincomeObject9 before the grid exists, so the
    // rows start out owned and a factor can be read directly off 666.
    for (int t = 0; t < 2; ++t)
      for (int n = 0; n < 10; ++n) eng::Prefs::SetInt(std::string(t == 0 ? "GOOD" : "BAD") + "incomeObject" + std::to_string(n), 1);
    scene.build(*engine);
    eng::GameObject* o = engine->createObject("Shop");
    shop = o->addComponent<ShopManager>();
    // Appends to the three lists together, so one index means the same button, price look and
    // maximum look. The maximum look starts hidden, which lets locked() tell when the shop has
    // shown it.
    auto button = [&](const std::string& name, std::vector<eng::Ref<eng::Button>>& buttons,
                      std::vector<eng::Ref<eng::GameObject>>& prize, std::vector<eng::Ref<eng::GameObject>>& max) {
      eng::GameObject* b = engine->createObject(name, o);
      buttons.emplace_back(b->addComponent<eng::Button>());
      prize.emplace_back(engine->createObject("prize", b));
      eng::GameObject* m = engine->createObject("max", b);
      m->setActive(false);
      max.emplace_back(m);
    };
    for (int i = 0; i < 2; ++i) button("income" + std::to_string(i), shop->incomeButtons, shop->incomeVisualPrize, shop->incomeVisualMax);
    // Speed button i belongs to item i + 2: buying item 3 is what locks speedButtons[1].
    for (int i = 0; i < 2; ++i) button("speed" + std::to_string(i), shop->speedButtons, shop->speedVisualPrize, shop->speedVisualMax);
    shop->totalIncomeText = engine->createObject("totalIncome", o)->addComponent<eng::Text>();
    shop->diamondInfo = engine->createObject("diamonds", o)->addComponent<eng::Text>();
    shop->confirmationPanel = engine->createObject("confirm", o);
    shop->confirmationPanel->setActive(false);
    frames(1);
  }
  IncomeObject* row(int t, int n) { return scene.row(t, n); }
  // Buys the way a player does, by selecting and then confirming, and returns whether the diamond
  // count moved. The panel is expected to open and close even when the purchase is refused, so a
  // refusal shows only in the unchanged balance.
  bool buy(int item) {
    const std::int32_t before = GameWallet::totalDiamonds();
    shop->selectItem(item);
    EXPECT_TRUE(shop->confirmationPanel->activeSelf());
    shop->confirmItem();
    EXPECT_FALSE(shop->confirmationPanel->activeSelf());
    return GameWallet::totalDiamonds() != before;
  }
  // Needs both signs at once, a dead button and a visible maximum look. A false result therefore
  // doesn't prove that the button is still usable.
  bool locked(std::vector<eng::Ref<eng::Button>>& b, std::vector<eng::Ref<eng::GameObject>>& max, int i) {
    return !b[i]->interactable && max[i]->activeSelf();
  }

  pgtest::SmallGrid scene;
  ShopManager* shop = nullptr;
};

TEST_F(ShopManagerTest, IncomeItemsMultiplyEveryRowByTheNewTotalAndLockAtTheCap) {
  build();
  std::vector<std::int32_t> uploads;  // what the wallet's change event reports
  GameWallet::Instance->OnDiamondChange.add([&] { uploads.push_back(GameWallet::totalDiamonds()); });
  GameWallet::totalDiamonds(100000);
  // Drops whatever the deposit above reported, so the list holds only what the purchase itself
  // triggers.
  uploads.clear();

  ASSERT_TRUE(buy(1));
  EXPECT_EQ(GameWallet::totalDiamonds(), 100000 - 1800);
  EXPECT_EQ(uploads, std::vector<std::int32_t>{100000 - 1800}) << "one change, the whole new count";
  // Bonuses add up: 1 + 20 = 21. The next two purchases give 41 and 61.
  EXPECT_FLOAT_EQ(shop->totalIncome, 21);
  for (int t = 0; t < 2; ++t) EXPECT_FLOAT_EQ(row(t, 9)->incomePerLevel.toFloat(), 666.0f * 21) << t;
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("shop_total_income"), 21);
  EXPECT_EQ(shop->totalIncomeText->text, "x 21");

  ASSERT_TRUE(buy(1));
  ASSERT_TRUE(buy(1));  // 61: a fourth +20 would pass 75
  EXPECT_TRUE(locked(shop->incomeButtons, shop->incomeVisualMax, 1));
  EXPECT_FALSE(shop->incomeVisualPrize[1]->activeSelf());
  // 94600 diamonds are left after three purchases at 1800, so the refusal comes from the cap and
  // not from the price.
  EXPECT_FALSE(buy(1)) << "a locked multiplier is not sold through the panel either";
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(buy(0)) << i;  // 63 ... 73
  EXPECT_FALSE(locked(shop->incomeButtons, shop->incomeVisualMax, 0)) << "73 + 2 = 75 is allowed";
  ASSERT_TRUE(buy(0));
  EXPECT_FLOAT_EQ(shop->totalIncome, 75);
  EXPECT_TRUE(locked(shop->incomeButtons, shop->incomeVisualMax, 0));
  // Going from 21 to 41 must scale a row by 41/21, not by 41. Multiplying by each new total in
  // turn would end far above 75.
  EXPECT_FLOAT_EQ(row(0, 0)->incomePerLevel.toFloat(), 666.0f * 75) << "the rows' factor is the total";
}

TEST_F(ShopManagerTest, SpeedItemsDivideTheCyclesAndLockInTheirOrder) {
  build();
  GameWallet::totalDiamonds(100000);
  // Starts at 1 and adds 8 each time. The next step would be 33, past the cap of 31, while the +2
  // item still fits three times.
  for (float total : {9.0f, 17.0f, 25.0f}) {
    ASSERT_FALSE(locked(shop->speedButtons, shop->speedVisualMax, 1));
    ASSERT_TRUE(buy(3));
    EXPECT_FLOAT_EQ(shop->totalSpeed, total);
  }
  EXPECT_TRUE(locked(shop->speedButtons, shop->speedVisualMax, 1)) << "25 + 8 > 31";
  for (float total : {27.0f, 29.0f, 31.0f}) {
    ASSERT_TRUE(buy(2));
    EXPECT_FLOAT_EQ(shop->totalSpeed, total);
  }
  EXPECT_TRUE(locked(shop->speedButtons, shop->speedVisualMax, 0));
  // Here speed is the length of a cycle in seconds, so a total of 31 turns the 1 s cycle into 1/31
  // s.
  EXPECT_NEAR(row(1, 3)->speed, 1.0f / 31, 1e-6);
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("shop_total_speed"), 31);
}

TEST_F(ShopManagerTest, TooFewDiamondsBuyNothing) {
  build();
  // One diamond short of the price of 200. The exact amount further down must succeed and leave
  // zero.
  GameWallet::totalDiamonds(199);
  EXPECT_FALSE(buy(0));
  EXPECT_EQ(GameWallet::totalDiamonds(), 199);
  EXPECT_FLOAT_EQ(shop->totalIncome, 1);
  EXPECT_FLOAT_EQ(row(0, 0)->incomePerLevel.toFloat(), 666);
  // A refused purchase must not write the total, not even its unchanged value of 1.
  EXPECT_FALSE(eng::Prefs::HasKey("shop_total_income"));
  GameWallet::totalDiamonds(200);
  EXPECT_TRUE(buy(0));
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
}

TEST_F(ShopManagerTest, TelevisionBonusDoublesRunningBoostOnlyAndBothFlagsAreKept) {
  build();
  GameWallet::totalDiamonds(10000);
  std::vector<int> bought;
  // Records completed purchases. The refused second television must not appear in the list
  // compared at the end.
  shop->OnItemBought.add([&](int i) { bought.push_back(i); });

  // No television running: no row changes until the next boost.
  ASSERT_TRUE(buy(ShopManager::kTvItem));
  EXPECT_TRUE(ShopManager::tvBonus());
  EXPECT_EQ(eng::Prefs::GetInt("bonus_tv_key"), 1);
  EXPECT_FLOAT_EQ(row(0, 0)->incomePerLevel.toFloat(), 666);
  EXPECT_FALSE(buy(ShopManager::kTvItem)) << "owned: not sold twice";

  eng::GameObject* bite = engine->createObject("bite");
  bite->setActive(false);
  auto* bird = engine->createObject("Birds")->addComponent<BirdControler>();
  bird->bite = bite;
  // The bird gets its first frame before the purchase, so the bonus has to reach a bird that is
  // already running.
  frames(1);
  EXPECT_FALSE(bird->isBiteBought());
  ASSERT_TRUE(buy(ShopManager::kBirdItem));
  EXPECT_TRUE(ShopManager::birdBite());
  EXPECT_TRUE(bird->isBiteBought()) << "the bird comes twice as often";
  EXPECT_TRUE(bite->activeSelf());
  EXPECT_EQ(eng::Prefs::GetInt("bird_bite_key"), 1);
  EXPECT_EQ(bought, (std::vector<int>{ShopManager::kTvItem, ShopManager::kBirdItem}));
  EXPECT_EQ(GameWallet::totalDiamonds(), 10000 - 1500 - 2000);
}

TEST_F(ShopManagerTest, TelevisionBonusBoughtDuringABoostDoublesEveryRowAtOnce) {
  // Stored before the television is created, so that it comes up with the boost already running
  // when the bonus is bought.
  eng::Prefs::SetFloat("timer_key", 600);  // the television's boost has 600 s left
  engine->createObject("DogTv")->addComponent<DogTvControler>();
  build();
  GameWallet::totalDiamonds(1500);
  ASSERT_TRUE(buy(ShopManager::kTvItem));
  // One doubling gives 1332. Counting the running boost again on top would give 2664.
  for (int t = 0; t < 2; ++t) EXPECT_FLOAT_EQ(row(t, 5)->incomePerLevel.toFloat(), 666.0f * 2) << t;
}

TEST_F(ShopManagerTest, TimeSkipPaysEveryManagedRowsHourOfGoldAndChangesNothingElse) {
  // Gives one row of each list a manager, stored before the rows are created. The other eighteen
  // rows must add nothing to the payout.
  eng::Prefs::SetInt("GOODmanagerKey0", 1);
  eng::Prefs::SetInt("BADmanagerKey3", 1);
  build();
  GameWallet::totalDiamonds(40);
  // Clears the gold after the first frame. No frame runs between here and the check, so the
  // balance is the skip's payout alone: 2 rows × 3600 cycles × 666 = 4795200.
  GameWallet::totalGold(IdleFloat(0.0f));
  ASSERT_TRUE(buy(6));
  EXPECT_FLOAT_EQ(GameWallet::totalGold().toFloat(), 2 * 3600.0f * 666) << "unmanaged rows wait for a tap";
  EXPECT_FLOAT_EQ(shop->totalIncome, 1);
  EXPECT_FLOAT_EQ(row(0, 0)->incomePerLevel.toFloat(), 666);
}

TEST_F(ShopManagerTest, BoughtTotalsAreAppliedAgainOnlyAfterAClaim) {
  eng::Prefs::SetFloat("shop_total_income", 21);
  eng::Prefs::SetFloat("shop_total_speed", 9);
  // With this flag the fresh rows are multiplied by the stored totals: 666 × 21 = 13986 a level,
  // and a cycle of 1/9 s.
  eng::Prefs::SetInt("after_claim", 1);
  build();
  EXPECT_FLOAT_EQ(row(0, 0)->incomePerLevel.toFloat(), 666.0f * 21);
  EXPECT_NEAR(row(1, 9)->speed, 1.0f / 9, 1e-6);
  EXPECT_FLOAT_EQ(shop->totalSpeed, 9);
}

TEST_F(ShopManagerTest, WithoutAClaimTheRowsAlreadyCarryTheTotalsAndACorruptTotalIsMended) {
  eng::Prefs::SetFloat("shop_total_income", 21);
  eng::Prefs::SetFloat("shop_total_speed", -4);
  // Opened before build(), because the bad total is reported while the shop loads.
  eng::LogCapture log;
  build();
  EXPECT_FLOAT_EQ(row(0, 0)->incomePerLevel.toFloat(), 666);
  EXPECT_FLOAT_EQ(shop->totalIncome, 21);
  EXPECT_FLOAT_EQ(shop->totalSpeed, 1);
  EXPECT_TRUE(log.contains("shop_total_speed"));
  GameWallet::totalDiamonds(550);
  ASSERT_TRUE(buy(2));
  // 1 + 2 = 3 shows that the purchase builds on the mended total. From the stored -4 it would have
  // reached -2.
  EXPECT_FLOAT_EQ(shop->totalSpeed, 3);
  EXPECT_NEAR(row(0, 0)->speed, 1.0f / 3, 1e-6);
}

TEST_F(ShopManagerTest, CountUpRunsInWholeStepsToThePercentOfTheNewTotal) {
  build();
  eng::GameObject* o = engine->createObject("Count");
  auto* count = o->addComponent<IncomeSpeedIncrease>();
  count->panel = engine->createObject("panel", o);
  count->button = engine->createObject("close", o);
  count->incText = engine->createObject("inc", o)->addComponent<eng::Text>();
  count->bonusText = engine->createObject("bonus", o)->addComponent<eng::Text>();
  frames(1);
  GameWallet::totalDiamonds(1800);
  ASSERT_TRUE(buy(1));
  EXPECT_TRUE(count->panel->activeSelf());
  EXPECT_FALSE(count->button->activeSelf());
  EXPECT_EQ(count->bonusText->text, "+ 0%");
  // 59 frames are about 0.98 s, just short of the first step. Three more make about 1.03 s and
  // pass it.
  frames(59, 1.0f / 60);
  EXPECT_EQ(count->incText->text, "1") << "the first step waits a second";
  frames(3, 1.0f / 60);
  EXPECT_EQ(count->incText->text, "2");
  // The percentage is the gain over the starting total: 2 from 1 is + 100%, and 21 from 1 is +
  // 2000%.
  EXPECT_EQ(count->bonusText->text, "+ 100%");
  frames(600, 1.0f / 60);
  EXPECT_EQ(count->incText->text, "21");
  EXPECT_EQ(count->bonusText->text, "+ 2000%");
  EXPECT_TRUE(count->button->activeSelf());
  count->closePanel();
  EXPECT_FALSE(count->panel->activeSelf());

  // Closed while counting: it finishes at once, and the next close hides it.
  count->openPanel(true, 1, 8, {});
  frames(70, 1.0f / 60);
  count->closePanel();
  EXPECT_FALSE(count->poping);
  // Closing early jumps to the final value, 1 + 8 = 9, instead of leaving the count where it
  // stood.
  EXPECT_FLOAT_EQ(count->c, 9);
  EXPECT_TRUE(count->panel->activeSelf());
  count->closePanel();
  EXPECT_FALSE(count->panel->activeSelf());
  // 1.025 over 1 is a gain of 2.5%, which rounds to 2 and not 3.
  EXPECT_EQ(IncomeSpeedIncrease::bonus(1.025f, 1), "+ 2%") << "halves to the even neighbour";
}

}  // namespace
