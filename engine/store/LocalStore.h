#pragma once
// The local stand-in of the platform's purchase service: a catalogue of products with their
// prices per storefront currency, purchases that end as scripted (success by default), and a
// journal in SQLite of every purchase the store has charged. A charged purchase is delivered
// until the game calls it complete; one that was not (the game stopped before it said so) is
// delivered again after the next set-up, under the same transaction id.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/PlatformStore.h"

struct sqlite3;

namespace eng {

class LocalStore : public PlatformStore {
 public:
  // How the next purchase ends: charged and delivered; cancelled by the player; declined by the
  // payment; or deferred (charged later, when approveDeferred is called).
  enum class Outcome { Success, Cancel, Failure, Pending };
  struct JournalEntry {
    std::string transactionId, productId, state;  // state: "deferred", "charged" or "complete"
  };

  LocalStore();
  ~LocalStore() override;
  LocalStore(const LocalStore&) = delete;
  LocalStore& operator=(const LocalStore&) = delete;

  // The process's own stand-in (reset with the engine).
  static LocalStore& standIn();

  // {"storefront": "USD", "products": [{"id": ..., "prices": {"USD": 4.99, ...}}]}; adds to the
  // catalogue. False with `error` when the file does not read.
  bool loadCatalogue(const std::filesystem::path& file, std::string& error);
  void addProduct(const std::string& id, std::map<std::string, double> prices);
  // The currency the prices are shown in; a product without a price in it is not available.
  void setStorefront(std::string currency) { storefront_ = std::move(currency); }
  // The journal file (made when missing). Without it the journal lives in memory for the process.
  bool openJournal(const std::filesystem::path& file);

  // Outcomes of the next purchases, in order; when none is left a purchase succeeds.
  void script(Outcome outcome) { script_.push_back(outcome); }
  // The next `times` set-ups fail with this reason and message; the services' start fails with
  // `servicesError` when it is not empty.
  void failInitialization(int times, InitializationFailureReason reason, std::string message);
  void failServices(std::string error) { servicesError_ = std::move(error); }
  // Charges the deferred purchases and delivers them.
  void approveDeferred();
  std::vector<JournalEntry> journal() const;
  int initializeCalls() const { return initializeCalls_; }

  // "$4.99", "4,99 €", "£4.99", "¥800", "449 ₽"; other currencies as "4.99 XYZ".
  static std::string formatPrice(double amount, const std::string& currency);

  void InitializeServices(std::function<void(std::optional<std::string>)> done) override;
  void Initialize(StoreListener* listener, std::vector<std::string> consumableIds) override;
  void RemoveListener(StoreListener* listener) override;
  std::optional<StoreProduct> WithID(std::string_view id) const override;
  void InitiatePurchase(std::string_view productId) override;
  void ConfirmPendingPurchase(std::string_view transactionId) override;
  void RestoreTransactions(std::function<void(bool)> done) override;

  static void reset();  // engine reset: the stand-in starts empty again

 private:
  void ensureJournal();
  void setState(const std::string& transactionId, const std::string& state);
  std::string newTransaction(const std::string& productId, const std::string& state);
  void deliver(const std::string& transactionId, const std::string& productId);
  // Runs `step` on a later frame unless this store is gone by then.
  void later(std::function<void(LocalStore&)> step);

  std::map<std::string, std::map<std::string, double>> catalogue_;
  std::string storefront_ = "USD";
  std::vector<std::string> configured_;  // ids of the last successful set-up
  bool ready_ = false;
  StoreListener* listener_ = nullptr;
  std::deque<Outcome> script_;
  int failSetups_ = 0;
  InitializationFailureReason failReason_ = InitializationFailureReason::PurchasingUnavailable;
  std::string failMessage_;
  std::string servicesError_;
  int initializeCalls_ = 0;
  sqlite3* db_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
