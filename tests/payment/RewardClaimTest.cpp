/*
 * Drives the claiming of orders paid on the web, from the fixture's back-end through WebPayManager
 * to the wallet, the reward page and the lists of credited and pending orders. A test creates an
 * order on the server and marks it paid, then lets the manager poll or calls its request methods
 * directly; two tests skip the network and hand ApplyClaim a reply built by hand. The login and a
 * loaded diamond balance have to come first, because without them no cycle starts. The manager,
 * the dialogs and the saved settings are shared state, so a test sets the wallet to a known amount
 * before it counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "account/DiamondBalance.h"
#include "account/LoginNetManager.h"
#include "economy/GameWallet.h"
#include "economy/PurchaseBroker.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "game/GameComponents.h"
#include "engine/store/Prefs.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/SDialogManager.h"
#include "framework/util/Util.h"
#include "payment/OfferSales.h"
#include "payment/RewardView.h"
#include "payment/WebPayManager.h"
#include "tests/backend/BackendFixture.h"

namespace {

class RewardClaimTest : public backendtest::BackendTest {
 protected:
  // The shop rows and the UI root are in place before the test body runs: offers are looked up by
  // item type, and the reward page opens under the root's dialog layer.
  void SetUp() override {
    BackendTest::SetUp();
    registerGameComponents();
    eng::UiSystem::install(*engine);
    SPlayer::instance()->CheckInit();
    Util::CacheShopConfig(1, backend::PaymentStore::DefaultShopRows());
    Util::ShopItemInit();
    user = logIn("payer@example.org");
    ASSERT_NE(eng::Instantiate("Prefab/UIRoot"), nullptr);
    frames(1);
  }
  // An account of the back-end, logged in here with its balance loaded.
  std::int64_t logIn(const std::string& email) {
    const auto id = server.store().createAccount(email, "", "secret-pass");
    EXPECT_TRUE(id);
    LoginNetManager::instance()->loginId = std::to_string(*id);
    // Forget comes before the load, so the wait below cannot be satisfied by a balance that was
    // loaded for an earlier login.
    DiamondBalance::Forget();
    DiamondBalance::GetGemNum(nullptr);
    EXPECT_TRUE(pumpUntil([] { return DiamondBalance::loaded(); }, 10));
    return *id;
  }
  // Leaves the order paid but unclaimed, the state in which polling should find it. The item type
  // is 1, diamonds, and `count` is what the claim should add to the wallet.
  std::string paidOrder(std::int64_t account, int count = 3000) {
    auto order = server.payments().createOrder(account, 0, 1, count, 5, "USD");
    EXPECT_TRUE(server.payments().markPaid(order.orderId));
    return order.orderId;
  }
  WebPayManager& manager() { return *WebPayManager::instance(); }
  // Runs poll cycles (5 s of frames each) until `done` or the time is up.
  bool cycles(const std::function<bool()>& done, double seconds = 20) {
    // Each pass advances the game by a quarter of a second, so twenty passes make up one 5 s poll
    // period while the pump lets the replies arrive.
    return pumpUntil([&] {
      frames(1, 0.25f);
      return done();
    }, seconds);
  }
  int claimLines() {
    // The back-end's log is read under the fixture's lock. A line adds 0 or 1, so the result is
    // the number of lines that mention a claimed order.
    std::lock_guard lock(mutex);
    int n = 0;
    for (const auto& line : serverLog) n += line.find("claimed order") != std::string::npos;
    return n;
  }
  std::int64_t user = 0;
};

TEST_F(RewardClaimTest, PaidOrderIsCreditedOnceAndShown) {
  // A balance other than zero shows that the reward is added and does not replace it: 120 + 3000 =
  // 3120.
  GameWallet::totalDiamonds(120);
  const std::string order = paidOrder(user);
  manager().StartCheckWebRecharge(true);
  ASSERT_TRUE(cycles([] { return GameWallet::totalDiamonds() == 3120; }));
  auto view = SDialogManager::instance().GetDialog<RewardView>();
  ASSERT_TRUE(view && view->isOpen());
  EXPECT_EQ(view->numText, "3000");
  EXPECT_EQ(view->iconText, "ima/diamond");
  frames(1);
  ASSERT_NE(engine->find("UIRoot/DialogLayer/RewardPage"), nullptr);
  EXPECT_EQ(WebPayManager::CreditedOrders(), std::vector<std::string>{order});
  EXPECT_TRUE(WebPayManager::PendingClaims(static_cast<std::int32_t>(user)).empty());
  // Further cycles find nothing more.
  frames(60, 0.25f);
  // The sixty frames above are 15 s of game time, three poll periods in which a second credit
  // would show.
  EXPECT_EQ(GameWallet::totalDiamonds(), 3120);
  EXPECT_EQ(claimLines(), 1);
}

// Runs one order of 100 diamonds through each fault. The total has to grow by exactly 100 per
// case, whether the fault repeats the order or loses the reply to its claim.
TEST_F(RewardClaimTest, MisbehavingBackEndNeverGrantsTwiceNorLosesAnOrder) {
  struct Case {
    const char* name;
    std::function<void(backend::BackendServer&, bool)> fault;
    bool afterClaim;  // the fault hits every reply, so the claim is sent by hand
  };
  const Case cases[] = {
      {"repeated in the list", [](backend::BackendServer& s, bool on) { s.paymentSwitches.repeatListed = on; }, false},
      {"claim answered twice", [](backend::BackendServer& s, bool on) { s.paymentSwitches.claimTwice = on; }, false},
      {"connection dropped", [](backend::BackendServer& s, bool on) { s.switches.drop = on; }, true},
      {"HTTP 500", [](backend::BackendServer& s, bool on) { s.switches.http500 = on; }, true},
  };
  // The running total over the cases: 100 after the first, 400 after the fourth.
  int expected = 0;
  for (const Case& c : cases) {
    GameWallet::totalDiamonds(expected);
    const std::string order = paidOrder(user, 100);
    c.fault(server, true);
    // With every reply failing, the list with the order's id would not arrive, so the id is
    // supplied here. This goes before the polling starts, because a request is refused while
    // another cycle runs.
    if (c.afterClaim) manager().RequestClaim({order});
    manager().StartCheckWebRecharge(true);
    // With the fault on, the claim is recorded at the back-end (or granted once).
    ASSERT_TRUE(cycles([&] { return server.payments().order(order)->claimed; })) << c.name;
    frames(40, 0.25f);
    // The cycle in progress ends before the fault is lifted, so its reply still meets the fault.
    pumpUntil([&] { return !manager().cycleRunning(); }, 20);
    c.fault(server, false);
    expected += 100;
    // A claim whose reply was lost is credited at the latest on the next cycle.
    ASSERT_TRUE(cycles([&] { return GameWallet::totalDiamonds() == expected; })) << c.name;
    // Another 15 s of polls with a working back-end: an order credited a second time would push
    // the total past `expected`.
    frames(60, 0.25f);
    pumpUntil([&] { return !manager().cycleRunning(); }, 20);
    EXPECT_EQ(GameWallet::totalDiamonds(), expected) << c.name;
    EXPECT_TRUE(WebPayManager::PendingClaims(static_cast<std::int32_t>(user)).empty()) << c.name;
    // The page opened for this order is closed, so the next case starts without it.
    SDialogManager::instance().CloseDialog<RewardView>();
  }
}

// The server records the claim, but its answer takes 16 s and the client gives up at 15 s. The
// order is then claimed on one side and uncredited on the other, and the saved pending claim is
// what brings the 250 diamonds in.
TEST_F(RewardClaimTest, ReplySlowerThanTheTimeOutIsCreditedOnTheNextCycle) {
  GameWallet::totalDiamonds(0);
  const std::string order = paidOrder(user, 250);
  manager().RequestClaim({order});
  server.switches.delaySeconds = 16;
  ASSERT_TRUE(pumpUntil([&] { return !manager().cycleRunning(); }, 30));  // timed out at 15 s
  server.switches.delaySeconds = 0;
  EXPECT_TRUE(server.payments().order(order)->claimed);
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
  EXPECT_EQ(WebPayManager::PendingClaims(static_cast<std::int32_t>(user)), std::vector<std::string>{order});
  manager().RequestRewardList();  // the list no longer shows it; the pending claim goes again
  ASSERT_TRUE(pumpUntil([] { return GameWallet::totalDiamonds() == 250; }, 10));
}

TEST_F(RewardClaimTest, OneCycleAtATimeAndOnlyForTheAccountThatPaid) {
  const std::int64_t other = server.store().createAccount("other@example.org", "", "secret-pass").value();
  const std::string theirs = paidOrder(other, 999);
  GameWallet::totalDiamonds(0);
  manager().RequestRewardList();
  EXPECT_TRUE(manager().cycleRunning());
  eng::LogCapture log;
  manager().RequestRewardList();  // refused while the first runs
  manager().RequestClaim({theirs});
  // Both refusals are silent: neither call writes a line of the manager's own to the log.
  EXPECT_EQ(log.countContaining("WebPayManager:"), 0);
  // Without this wait the next claim would be refused as overlapping, and the check on the foreign
  // order would prove nothing.
  ASSERT_TRUE(pumpUntil([&] { return !manager().cycleRunning(); }, 10));
  // Someone else's order id claims nothing for this account.
  manager().RequestClaim({theirs});
  ASSERT_TRUE(pumpUntil([&] { return !manager().cycleRunning(); }, 10));
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
  EXPECT_FALSE(server.payments().order(theirs)->claimed);
}

TEST_F(RewardClaimTest, PollingNeedsADecimalLoginAndStopsAtLogout) {
  struct Case {
    std::optional<std::string> id;
    bool polls;
  };
  // "12x" has a valid number at its start, so the whole id has to be decimal for polling to begin;
  // reading just the leading digits would accept it as 12.
  for (const Case& c : {Case{std::nullopt, false}, Case{"", false}, Case{"abc", false}, Case{"12x", false},
                        Case{std::to_string(user), true}}) {
    LoginNetManager::instance()->loginId = c.id;
    manager().StartCheckWebRecharge(true);
    EXPECT_EQ(SPlayer::timer().HasTimer(WebPayManager::kRechargeTimer), c.polls) << c.id.value_or("null");
    // No frame has run since the start call, so the first cycle has to begin inside that call and
    // not at the timer's first tick.
    EXPECT_EQ(manager().cycleRunning(), c.polls);
    manager().StopCheckWebRecharge();
    EXPECT_FALSE(SPlayer::timer().HasTimer(WebPayManager::kRechargeTimer));
  }
  // Without a loaded balance no cycle runs, so a late balance load cannot overwrite a claim.
  DiamondBalance::Forget();
  manager().RequestRewardList();
  // No frames have passed since the last start either, so the cycle begun for the valid id has to
  // be over by now as well.
  EXPECT_FALSE(manager().cycleRunning());
}

TEST_F(RewardClaimTest, ClaimReplyGrantsDiamondRewardsOnlyAndTheFirstIsShown) {
  GameWallet::totalDiamonds(0);
  PayNetGetClaim claim;
  // A and B are diamonds (type 1) and give 3000 + 6100 = 9100. C has type 2 and adds no diamonds,
  // yet its id is still marked as credited. The second A is skipped as a repeat within the same
  // reply.
  claim.claim_rewards = {{5, 1, 3000, "A"}, {10, 1, 6100, "B"}, {5, 2, 5, "C"}, {5, 1, 3000, "A"}};
  EXPECT_EQ(manager().ApplyClaim(claim), 9100);
  EXPECT_EQ(GameWallet::totalDiamonds(), 9100);
  EXPECT_EQ(SDialogManager::instance().GetDialog<RewardView>()->numText, "3000");
  EXPECT_EQ(manager().ApplyClaim(claim), 0);  // every id was credited before
  EXPECT_EQ(GameWallet::totalDiamonds(), 9100);
  EXPECT_EQ(WebPayManager::CreditedOrders(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(RewardClaimTest, APaidOfferIsGrantedAsTheOfferOnceAndNotAsDiamonds) {
  std::vector<int> completed;
  auto* broker = engine->createObject("PurchaseBroker")->addComponent<PurchaseBroker>();
  broker->onPurchaseComplete.add([&](int product) { completed.push_back(product); });
  GameWallet::totalDiamonds(50);
  // The count of 1 would add a single diamond if the order were treated as a diamond pack; the
  // hire has to give 300 instead.
  auto order = server.payments().createOrder(user, 7, OfferSales::kOldManItemType, 1, 4.99, "USD");
  ASSERT_TRUE(server.payments().markPaid(order.orderId));
  manager().StartCheckWebRecharge(true);
  ASSERT_TRUE(cycles([&] { return !completed.empty(); }));
  EXPECT_EQ(completed, std::vector<int>{4});
  EXPECT_EQ(GameWallet::totalDiamonds(), 50 + 300) << "the first hire's diamonds, not the order's count";
  EXPECT_EQ(WebPayManager::CreditedOrders(), std::vector<std::string>{order.orderId});
  EXPECT_TRUE(OfferSales::owed().empty());
  EXPECT_FALSE(SDialogManager::instance().GetDialog<RewardView>()) << "the offer shows itself";
  frames(60, 0.25f);
  EXPECT_EQ(completed, std::vector<int>{4});
  EXPECT_EQ(claimLines(), 1);

  // Claimed with no game scene up: owed with the credited mark, granted when the grants start.
  engine->destroy(broker->gameObject());
  // The broker has to be gone before the next order is claimed, or it would grant the offer at
  // once and nothing would be owed.
  frames(1);
  // Polling from the first half of the test is still running, so this order is picked up without
  // another start.
  auto croissant = server.payments().createOrder(user, 8, OfferSales::kCroissantItemType, 1, 19.99, "USD");
  ASSERT_TRUE(server.payments().markPaid(croissant.orderId));
  ASSERT_TRUE(cycles([&] { return !OfferSales::owed().empty(); }));
  EXPECT_EQ(OfferSales::owed(), std::vector<int>{5});
  EXPECT_EQ(WebPayManager::CreditedOrders().size(), 2u);
  // The new broker has no listener from this test, so its grant is checked by the emptied owed
  // list and the wallet.
  engine->createObject("PurchaseBroker")->addComponent<PurchaseBroker>();
  frames(3);
  EXPECT_TRUE(OfferSales::owed().empty());
  EXPECT_EQ(GameWallet::totalDiamonds(), 50 + 300 + 8000);
}

TEST_F(RewardClaimTest, CreditedIdsSurviveAWipeADamagedListAndTheTrim) {
  // Every reward is 10 diamonds, so the value ApplyClaim returns tells how many ids were new.
  auto claimOf = [](std::vector<std::string> ids) {
    PayNetGetClaim claim;
    for (auto& id : ids) claim.claim_rewards.push_back({5, 1, 10, id});
    return claim;
  };
  // Parsing is told not to throw, so a damaged value fails a comparison and does not end the test
  // with an exception.
  auto storedList = [] { return nlohmann::json::parse(eng::Prefs::GetString("pay_credited_orders", ""), nullptr, false); };
  GameWallet::totalDiamonds(0);
  EXPECT_EQ(manager().ApplyClaim(claimOf({"A", "B"})), 20);
  EXPECT_EQ(manager().ApplyClaim(claimOf({"B", "C"})), 10);
  EXPECT_EQ(storedList(), nlohmann::json({"A", "B", "C"}));
  // Another writer (a wipe, a damaged value) is seen at the next claim.
  eng::Prefs::DeleteKey("pay_credited_orders");
  // The stored list now holds D alone, which shows that the list is read from the settings at each
  // claim and not kept from the earlier ones.
  EXPECT_EQ(manager().ApplyClaim(claimOf({"D"})), 10);
  EXPECT_EQ(storedList(), nlohmann::json({"D"}));
  eng::Prefs::SetString("pay_credited_orders", "[\"D\", oops]");
  EXPECT_EQ(manager().ApplyClaim(claimOf({"E"})), 10);
  // Text that does not parse counts as an empty list, so the new list starts with E.
  EXPECT_EQ(storedList(), nlohmann::json({"E"}));
  // Past the newest thousand (and some slack) the oldest go.
  std::vector<std::string> many;
  for (int i = 0; i < 1100; ++i) many.push_back("old" + std::to_string(i));
  eng::Prefs::SetString("pay_credited_orders", nlohmann::json(many).dump());
  // An id near the old end of an overlong list is still recognised and gives nothing.
  EXPECT_EQ(manager().ApplyClaim(claimOf({"old5"})), 0);
  EXPECT_EQ(manager().ApplyClaim(claimOf({"new"})), 10);
  const auto kept = WebPayManager::CreditedOrders();
  ASSERT_EQ(kept.size(), 1000u);
  EXPECT_EQ(kept.back(), "new");
  // The 1100 stored ids and "new" make 1101. Keeping the newest 1000 drops 101 of them, old0 to
  // old100, so old101 comes first.
  EXPECT_EQ(kept.front(), "old101");
  EXPECT_EQ(storedList().size(), 1000u);
  // Six new ids were credited in all, A, B, C, D, E and "new", at 10 diamonds apiece.
  EXPECT_EQ(GameWallet::totalDiamonds(), 60);
}

}  // namespace
