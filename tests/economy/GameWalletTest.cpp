/*
 * Checks the wallet's gold, prestige, diamonds and tokens: their start values, change events,
 * affordability, loading, saving and what a claim erases. The balances are reached through static
 * functions, each setter sharing its getter's name, while purchases and most events belong to the
 * component. Stored values are loaded when the component is added, so they must be in Prefs before
 * makeWallet. Only the save and claim test needs a GameManager and a frame, because those events
 * come from the manager.
 */
#include "economy/GameWallet.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/GameManager.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace {

class GameWalletTest : public pgtest::EngineTest {
 protected:
  void TearDown() override {
    pgtest::EngineTest::TearDown();
  }
  GameWallet* makeWallet() { return engine->createObject("Wallet")->addComponent<GameWallet>(); }
  GameManager* makeManager() { return engine->createObject("Manager")->addComponent<GameManager>(); }
};

// The starting gold of 1 is not counted as earned, so lifetime gold is still zero.
TEST_F(GameWalletTest, FirstStartHoldsOneGoldAndNothingElse) {
  GameWallet* w = makeWallet();
  EXPECT_EQ(GameWallet::Instance, w);
  EXPECT_EQ(GameWallet::totalGold().d, 1.0f);
  EXPECT_EQ(GameWallet::totalGold().m, 0);
  EXPECT_TRUE(GameWallet::lifetimeGold.isZero());
  EXPECT_TRUE(GameWallet::totalPrestige().isZero());
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
  EXPECT_EQ(GameWallet::totalTokens(), 0);
}

TEST_F(GameWalletTest, GoldRisesCountTowardLifetimeGoldAndFallsDoNot) {
  makeWallet();
  GameWallet::totalGold(IdleFloat(2.0f, 1));
  // Going from the starting 1 to 2K was itself a rise, so lifetime gold is cleared to begin the
  // count at zero.
  GameWallet::lifetimeGold = IdleFloat();
  GameWallet::totalGold(IdleFloat(1.0f, 1));  // a purchase
  EXPECT_TRUE(GameWallet::lifetimeGold.isZero());
  GameWallet::totalGold(IdleFloat(6.0f, 1));  // 5K earned
  // Only the difference is added: 6K minus the 1K on hand gives a mantissa of 5 at exponent 1.
  EXPECT_FLOAT_EQ(GameWallet::lifetimeGold.d, 5.0f);
  EXPECT_EQ(GameWallet::lifetimeGold.m, 1);
}

TEST_F(GameWalletTest, SettersAndPurchasesFireTheirEvents) {
  GameWallet* w = makeWallet();
  std::vector<std::string> seen;
  w->OnBuy.add([&] { seen.push_back("buy"); });
  w->OnPrestigeChange.add([&] { seen.push_back("prestige"); });
  w->OnDiamondChange.add([&] { seen.push_back("diamond"); });
  w->OnTokensChange.add([&] { seen.push_back("tokens"); });
  GameWallet::totalDiamonds(40);
  // Five billion does not fit in 32 bits, so the token balance has to stay 64-bit all the way.
  GameWallet::totalTokens(std::int64_t{5'000'000'000});
  GameWallet::totalGold(IdleFloat(100.0f));
  GameWallet::totalPrestige(IdleFloat(10.0f));
  w->buy(IdleFloat(30.0f));
  w->buy(IdleFloat(20.0f), IdleFloat(4.0f));
  // Setting gold adds no entry. The first purchase costs gold only and gives just "buy"; the
  // second also lowers prestige, whose event comes before "buy". Gold ends at 100 - 30 - 20 = 50
  // and prestige at 10 - 4 = 6.
  EXPECT_EQ(seen, (std::vector<std::string>{"diamond", "tokens", "prestige", "buy", "prestige", "buy"}));
  EXPECT_FLOAT_EQ(GameWallet::totalGold().d, 50.0f);
  EXPECT_FLOAT_EQ(GameWallet::totalPrestige().d, 6.0f);
}

TEST_F(GameWalletTest, CanBuyComparesGoldThenPrestige) {
  makeWallet();
  GameWallet::totalGold(IdleFloat(500.0f, 2));
  GameWallet::totalPrestige(IdleFloat(3.0f));
  struct Case { IdleFloat gold, prestige; bool want; const char* what; };
  // Row two asks for 1 at exponent 3, more than 500 at exponent 2, so comparing mantissas alone
  // would wrongly allow it. In the last two rows gold is ample and prestige decides.
  const Case cases[] = {
      {IdleFloat(500.0f, 2), IdleFloat(), true, "exactly the gold on hand"},
      {IdleFloat(1.0f, 3), IdleFloat(), false, "a higher exponent with a smaller mantissa"},
      {IdleFloat(1.0f, 2), IdleFloat(3.0f), true, "exactly the prestige on hand"},
      {IdleFloat(1.0f, 2), IdleFloat(3.5f), false, "prestige short"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameWallet::canBuy(c.gold, c.prestige), c.want) << c.what;
  // A wallet spent down to nothing cannot afford a real price, whatever exponent it came from.
  GameWallet::totalGold(IdleFloat(5.0f, 3) - IdleFloat(5.0f, 3));
  // The difference is zero but was computed at exponent 3; ranked by exponent first, it would seem
  // to exceed a price of 4 at exponent 0.
  EXPECT_FALSE(GameWallet::canBuy(IdleFloat(4.0f), IdleFloat()));
}

TEST_F(GameWalletTest, LoadsStoredBalancesWithTheDiamondsOfItsSlot) {
  IdleFloat::save(IdleFloat(7.0f, 4), "walletcash");
  IdleFloat::save(IdleFloat(9.0f, 4), "walletcashGold");
  IdleFloat::save(IdleFloat(12.0f, 1), "walletprestige");
  eng::Prefs::SetInt("walletdiamond", 77);
  eng::Prefs::SetInt("account_slot", 500);
  // Tokens are stored as text, which holds counts beyond the 32-bit range.
  eng::Prefs::SetString("wallettokens", "9000000000");
  makeWallet();
  EXPECT_EQ(GameWallet::totalGold().m, 4);
  EXPECT_FLOAT_EQ(GameWallet::lifetimeGold.d, 9.0f) << "the stored lifetime gold wins over the setter's rise";
  EXPECT_EQ(GameWallet::totalPrestige().m, 1);
  EXPECT_EQ(GameWallet::totalDiamonds(), 77) << "a restart keeps the diamonds";
  EXPECT_EQ(GameWallet::totalTokens(), std::int64_t{9'000'000'000});

  // Another slot: its count comes in, later changes go there and the first slot keeps its own.
  std::vector<std::int32_t> seen;
  const int id = GameWallet::diamondsChanged().add([&](std::int32_t v) { seen.push_back(v); });
  // Switching slots announces the new slot's count, which is the 500 that comes first in the list
  // below.
  GameWallet::useDiamondSlot("account_slot");
  // 500 - 200 = 300 goes to the store at once, with no save cycle in between.
  GameWallet::totalDiamonds(GameWallet::totalDiamonds() - 200);
  // The event is static and the listener refers to a local vector, so it has to be removed before
  // the test returns.
  GameWallet::diamondsChanged().remove(id);
  EXPECT_EQ(eng::Prefs::GetInt("account_slot"), 300);
  EXPECT_EQ(eng::Prefs::GetInt("walletdiamond"), 77);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{500, 300}));
}

TEST_F(GameWalletTest, DamagedTokensReadAsZeroWithALogLine) {
  // Capturing starts before the wallet is created, since the bad value is read and logged during
  // loading.
  eng::LogCapture log;
  eng::Prefs::SetString("wallettokens", "12abc");
  makeWallet();
  // The text is rejected as a whole; its leading 12 is not taken as a balance.
  EXPECT_EQ(GameWallet::totalTokens(), 0);
  EXPECT_TRUE(log.contains("12abc"));
}

TEST_F(GameWalletTest, SavesOnTheSaveCycleAndClaimKeepsDiamondsAndTokens) {
  makeManager();
  makeWallet();
  frames(1);  // both start: the wallet subscribes to the manager's events
  GameWallet::totalGold(IdleFloat(3.0f, 2));
  GameWallet::totalPrestige(IdleFloat(8.0f));
  GameWallet::totalDiamonds(12);
  // 2 to the power of 40 is 1099511627776, the text expected in the store below.
  GameWallet::totalTokens(std::int64_t{1} << 40);
  GameManager::Instance->triggerOnSave();
  EXPECT_EQ(eng::Prefs::GetInt("walletcashm"), 2);
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("walletprestiged"), 8.0f);
  EXPECT_EQ(eng::Prefs::GetInt("walletdiamond"), 12);
  EXPECT_EQ(eng::Prefs::GetString("wallettokens"), "1099511627776");
  GameManager::Instance->triggerOnClaim();
  // Each of these balances is stored as two keys, ending in d for the mantissa and m for the
  // exponent, and a claim has to remove both halves.
  for (const char* gone : {"walletcashd", "walletcashm", "walletcashGoldd", "walletcashGoldm", "walletprestiged",
                           "walletprestigem"})
    EXPECT_FALSE(eng::Prefs::HasKey(gone)) << gone;
  EXPECT_TRUE(eng::Prefs::HasKey("walletdiamond"));
  EXPECT_TRUE(eng::Prefs::HasKey("wallettokens"));
}

}  // namespace
