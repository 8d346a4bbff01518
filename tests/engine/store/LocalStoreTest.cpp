// The platform store's local stand-in: prices in the storefront's currency, and a purchase the
// game has not called complete kept in the journal and delivered again after the next set-up.
#include "engine/store/LocalStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

// The rows cover symbol before or after the amount, comma or point, and currencies without
// decimals: 5.49 EUR gives "5,49 €", 800 JPY gives "¥800". CHF shows its code after the amount
// instead of a symbol.
TEST(LocalStorePrice, EachCurrencyWithItsOwnSymbolAndDigits) {
  struct Case {
    double amount;
    const char* currency;
    const char* text;
  } cases[] = {{4.99, "USD", "$4.99"}, {0, "USD", "$0.00"}, {5.49, "EUR", "5,49 €"}, {4.49, "GBP", "£4.49"},
               {800, "JPY", "¥800"},   {449, "RUB", "449 ₽"}, {3.5, "CHF", "3.50 CHF"}};
  for (const Case& c : cases) EXPECT_EQ(eng::LocalStore::formatPrice(c.amount, c.currency), c.text) << c.currency;
}

// Records each delivery and replies with whatever `answer` holds at that moment, so a test chooses
// between completing a purchase and leaving it pending.
class Listener : public eng::StoreListener {
 public:
  eng::PurchaseProcessingResult answer = eng::PurchaseProcessingResult::Complete;
  std::vector<std::string> delivered;
  int ready = 0;
  void OnInitializeFailed(eng::InitializationFailureReason) override {}
  eng::PurchaseProcessingResult ProcessPurchase(const eng::PurchaseEventArgs& args) override {
    delivered.push_back(args.transactionID);
    return answer;
  }
  void OnPurchaseFailed(const eng::StoreProduct&, eng::PurchaseFailureReason) override {}
  void OnInitialized() override { ++ready; }
  void OnInitializeFailed(eng::InitializationFailureReason, std::string_view) override {}
};

class LocalStoreTest : public pgtest::EngineTest {};

TEST_F(LocalStoreTest, APurchaseLeftPendingComesAgainUnderItsIdUntilConfirmed) {
  pgtest::TempDir dir;
  // Declared outside the store scopes because each store is handed its address and one listener
  // serves all three runs.
  Listener game;
  game.answer = eng::PurchaseProcessingResult::Pending;
  std::string txn;
  {
    // The scope ends this store's life with the purchase still pending, so only the journal file
    // carries it to the next store.
    eng::LocalStore store;
    store.addProduct("gem", {{"USD", 1.99}});
    ASSERT_TRUE(store.openJournal(dir.path() / "journal.db"));
    store.Initialize(&game, {"gem"});
    frames(1);
    ASSERT_EQ(game.ready, 1);
    store.InitiatePurchase("gem");
    frames(1);
    ASSERT_EQ(game.delivered.size(), 1u);
    txn = game.delivered[0];
  }
  // A later run: the same purchase again; confirmed, it never comes back.
  for (int run = 0; run < 2; ++run) {
    eng::LocalStore store;
    store.addProduct("gem", {{"USD", 1.99}});
    ASSERT_TRUE(store.openJournal(dir.path() / "journal.db"));
    // Cleared before Initialize so that the list holds only what this run delivers.
    game.delivered.clear();
    store.Initialize(&game, {"gem"});
    frames(1);
    if (run == 0) {
      EXPECT_EQ(game.delivered, std::vector<std::string>{txn});
      // The listener still answers Pending in this run, so it is this call, not the answer, that
      // stops a further delivery in run 1.
      store.ConfirmPendingPurchase(txn);
    } else {
      EXPECT_TRUE(game.delivered.empty());
    }
    // One entry in both runs: delivering again adds no second record, and confirming does not
    // remove the first.
    ASSERT_EQ(store.journal().size(), 1u);
  }
}

}  // namespace
