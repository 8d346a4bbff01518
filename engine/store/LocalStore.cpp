/*
 * Simulates a purchase service whose charges live in a SQLite journal. Initialize() makes the
 * configured products visible, InitiatePurchase() takes the next scripted outcome and journals a
 * charge, and deliver() offers it to the listener, whose answer may complete it. Answers to the
 * game are posted through later(), so they do not run inside the call that asked for them. A row
 * moves from "deferred" to "charged" to "complete", and rows still charged are offered again after
 * each successful set-up.
 */
#include "engine/store/LocalStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace eng {

namespace {
PlatformStore*& installed() {
  static PlatformStore* store = nullptr;
  return store;
}
std::unique_ptr<LocalStore>& own() {
  static std::unique_ptr<LocalStore> store;
  return store;
}
const bool kResetRegistered = (Engine::addResetHook(&LocalStore::reset), true);

// One prepared statement with bound texts; the values never become SQL text.
bool run(sqlite3* db, const char* sql, const std::vector<std::string>& args,
         std::vector<std::vector<std::string>>* rows = nullptr) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
    Log::error(std::string("LocalStore: the journal cannot run a statement: ") + sqlite3_errmsg(db));
    return false;
  }
  // SQLite numbers parameters from 1, hence i + 1. SQLITE_TRANSIENT makes it copy each text.
  for (std::size_t i = 0; i < args.size(); ++i)
    sqlite3_bind_text(st, static_cast<int>(i + 1), args[i].c_str(), static_cast<int>(args[i].size()), SQLITE_TRANSIENT);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (!rows) continue;
    std::vector<std::string> row;
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
      const auto* text = sqlite3_column_text(st, c);
      // A NULL column reads as an empty string.
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    rows->push_back(std::move(row));
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    Log::error(std::string("LocalStore: a journal statement failed: ") + sqlite3_errmsg(db));
    return false;
  }
  return true;
}
}  // namespace

// An enum value outside the listed cases falls out of the switch and reads "Unknown".
std::string_view name(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

std::string_view name(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

PlatformStore& PlatformStore::current() {
  if (installed()) return *installed();
  return LocalStore::standIn();
}

void PlatformStore::use(PlatformStore* store) { installed() = store; }

LocalStore& LocalStore::standIn() {
  if (!own()) own() = std::make_unique<LocalStore>();
  return *own();
}

void LocalStore::reset() {
  installed() = nullptr;
  own().reset();
}

LocalStore::LocalStore() = default;

// Queued steps hold only a weak pointer to alive_, so from here on they find it false or gone and
// leave the store alone.
LocalStore::~LocalStore() {
  *alive_ = false;
  if (db_) sqlite3_close(db_);
}

// Entries are added as they are read, so when a bad product returns false, the storefront and the
// products before it are already in place.
bool LocalStore::loadCatalogue(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot open " + file.string();
    return false;
  }
  // Exceptions are off and comments are allowed. Text that does not parse gives a discarded value,
  // which fails the is_object test below.
  const auto j = nlohmann::json::parse(in, nullptr, false, true);
  if (!j.is_object() || !j.contains("products") || !j["products"].is_array()) {
    error = file.string() + " is not a catalogue";
    return false;
  }
  if (j.contains("storefront") && j["storefront"].is_string()) storefront_ = j["storefront"].get<std::string>();
  for (const auto& p : j["products"]) {
    if (!p.is_object() || !p.contains("id") || !p["id"].is_string() || !p.contains("prices") || !p["prices"].is_object()) {
      error = file.string() + ": a product without an id or prices";
      return false;
    }
    std::map<std::string, double> prices;
    // A price that is not a number is skipped, which leaves the product unavailable in that
    // currency.
    for (const auto& [currency, amount] : p["prices"].items())
      if (amount.is_number()) prices[currency] = amount.get<double>();
    addProduct(p["id"].get<std::string>(), std::move(prices));
  }
  return true;
}

// Adding a known id replaces its whole price table; the two are not merged.
void LocalStore::addProduct(const std::string& id, std::map<std::string, double> prices) { catalogue_[id] = std::move(prices); }

// Closes the journal in use first, so rows held only in memory are lost when a file is opened. On
// failure a memory journal takes over and purchases still work, though the result is false.
bool LocalStore::openJournal(const std::filesystem::path& file) {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  if (sqlite3_open(file.string().c_str(), &db_) != SQLITE_OK) {
    Log::error("LocalStore: the purchase journal " + file.string() + " cannot be opened; it lives in memory this run");
    // SQLite usually hands back a handle even when opening fails, and it has to be closed.
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    ensureJournal();
    return false;
  }
  // Waits up to two seconds for another connection's lock instead of failing at once.
  sqlite3_busy_timeout(db_, 2000);
  run(db_, "PRAGMA journal_mode=WAL", {});
  return run(db_, "CREATE TABLE IF NOT EXISTS purchases(txn TEXT PRIMARY KEY, product TEXT NOT NULL, state TEXT NOT NULL)", {});
}

void LocalStore::ensureJournal() {
  if (db_) return;
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK) return;
  run(db_, "CREATE TABLE IF NOT EXISTS purchases(txn TEXT PRIMARY KEY, product TEXT NOT NULL, state TEXT NOT NULL)", {});
}

// Rows are never deleted and updates keep their rowid, so this order is the order of purchase.
std::vector<LocalStore::JournalEntry> LocalStore::journal() const {
  std::vector<JournalEntry> out;
  if (!db_) return out;
  std::vector<std::vector<std::string>> rows;
  run(db_, "SELECT txn, product, state FROM purchases ORDER BY rowid", {}, &rows);
  for (auto& r : rows) out.push_back({r[0], r[1], r[2]});
  return out;
}

void LocalStore::failInitialization(int times, InitializationFailureReason reason, std::string message) {
  failSetups_ = times;
  failReason_ = reason;
  failMessage_ = std::move(message);
}

// 4.99 in EUR prints as "4.99", becomes "4,99" and gets its symbol after it. 799.6 in JPY has no
// decimals, so it rounds to "800" with the symbol in front. An unlisted currency takes two
// decimals and its code.
std::string LocalStore::formatPrice(double amount, const std::string& currency) {
  struct Style {
    const char* code;
    const char* symbol;
    bool before;
    int decimals;
    char point;
  };
  static const Style styles[] = {{"USD", "$", true, 2, '.'},   {"EUR", " €", false, 2, ','}, {"GBP", "£", true, 2, '.'},
                                 {"JPY", "¥", true, 0, '.'},   {"RUB", " ₽", false, 0, ','}};
  const Style* style = nullptr;
  for (const Style& s : styles)
    if (currency == s.code) style = &s;
  const int decimals = style ? style->decimals : 2;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, amount);
  std::string number = buf;
  if (style && style->point != '.') std::replace(number.begin(), number.end(), '.', style->point);
  if (!style) return number + " " + currency;
  return style->before ? style->symbol + number : number + style->symbol;
}

// The step captures a raw this, so the alive check has to come before any use of it.
void LocalStore::later(std::function<void(LocalStore&)> step) {
  std::weak_ptr<bool> alive = alive_;
  MainThreadQueue::post([this, alive, step = std::move(step)] {
    if (auto a = alive.lock(); a && *a) step(*this);
  });
}

void LocalStore::InitializeServices(std::function<void(std::optional<std::string>)> done) {
  // Copied now, so a later failServices() does not change a start already under way.
  const std::string error = servicesError_;
  later([done = std::move(done), error](LocalStore&) {
    if (done) done(error.empty() ? std::nullopt : std::optional<std::string>(error));
  });
}

// The listener is looked up again when the step runs, so one removed in between hears nothing. The
// journal is made sure of here because the step queries it.
void LocalStore::Initialize(StoreListener* listener, std::vector<std::string> consumableIds) {
  ++initializeCalls_;
  listener_ = listener;
  ensureJournal();
  later([ids = std::move(consumableIds)](LocalStore& self) {
    StoreListener* l = self.listener_;
    // With failInitialization(2, ...) the first two set-ups fail and the third succeeds. A failed
    // one leaves ready_ and configured_ as they were.
    if (self.failSetups_ > 0) {
      --self.failSetups_;
      if (l) l->OnInitializeFailed(self.failReason_, self.failMessage_);
      return;
    }
    self.configured_ = ids;
    // Set before OnInitialized so that the listener can already call WithID() from inside it.
    self.ready_ = true;
    if (l) l->OnInitialized();
    // What was charged but never called complete comes again.
    std::vector<std::vector<std::string>> rows;
    // The rows are collected and the statement finished before any delivery, since deliver() calls
    // the game and updates this same table.
    run(self.db_, "SELECT txn, product FROM purchases WHERE state = 'charged' ORDER BY rowid", {}, &rows);
    for (const auto& r : rows) self.deliver(r[0], r[1]);
  });
}

void LocalStore::RemoveListener(StoreListener* listener) {
  if (listener_ == listener) listener_ = nullptr;
}

// Empty before set-up, and for ids not configured or not in the catalogue. A listed product
// without a price in the storefront is still returned, but unavailable and with no price text: one
// priced only in USD under an EUR storefront, for example.
std::optional<StoreProduct> LocalStore::WithID(std::string_view id) const {
  if (!ready_ || std::find(configured_.begin(), configured_.end(), id) == configured_.end()) return std::nullopt;
  StoreProduct p;
  p.definitionId = p.storeSpecificId = std::string(id);
  const auto item = catalogue_.find(p.definitionId);
  if (item == catalogue_.end()) return std::nullopt;  // the store does not list it
  const auto price = item->second.find(storefront_);
  p.availableToPurchase = price != item->second.end();
  if (p.availableToPurchase) p.localizedPriceString = formatPrice(price->second, storefront_);
  return p;
}

// Writes the journal row before returning the id. The id is "LS-" and 16 hex digits, 19
// characters, which fits the buffer.
std::string LocalStore::newTransaction(const std::string& productId, const std::string& state) {
  static std::mt19937_64 rng{std::random_device{}()};
  char buf[32];
  std::snprintf(buf, sizeof buf, "LS-%016llx", static_cast<unsigned long long>(rng()));
  run(db_, "INSERT INTO purchases(txn, product, state) VALUES(?, ?, ?)", {buf, productId, state});
  return buf;
}

void LocalStore::setState(const std::string& transactionId, const std::string& state) {
  run(db_, "UPDATE purchases SET state = ? WHERE txn = ?", {state, transactionId});
}

void LocalStore::deliver(const std::string& transactionId, const std::string& productId) {
  StoreListener* l = listener_;
  if (!l) return;  // stays charged: delivered again after the next set-up
  PurchaseEventArgs args;
  // A product that can no longer be looked up is still delivered, with only its ids filled in,
  // because it has been charged.
  if (auto p = WithID(productId)) args.purchasedProduct = *p;
  else args.purchasedProduct.definitionId = args.purchasedProduct.storeSpecificId = productId;
  args.transactionID = transactionId;
  // Any other answer leaves the row charged, until ConfirmPendingPurchase() completes it or the
  // next set-up offers it again.
  if (l->ProcessPurchase(args) == PurchaseProcessingResult::Complete) setState(transactionId, "complete");
}

void LocalStore::InitiatePurchase(std::string_view productId) {
  const auto product = WithID(productId);
  const std::string id(productId);
  // The outcome is taken from the script before the product is checked, so a purchase of an
  // unavailable product uses one up too.
  const Outcome outcome = script_.empty() ? Outcome::Success : script_.front();
  if (!script_.empty()) script_.pop_front();
  if (!product || !product->availableToPurchase) {
    later([id](LocalStore& self) {
      StoreProduct p;
      p.definitionId = p.storeSpecificId = id;
      if (self.listener_) self.listener_->OnPurchaseFailed(p, PurchaseFailureReason::ProductUnavailable);
    });
    return;
  }
  switch (outcome) {
    case Outcome::Success: {
      // The charge is journalled at once and only the delivery waits. If the listener is gone by
      // then, the row stays charged for the next set-up.
      const std::string txn = newTransaction(id, "charged");
      later([txn, id](LocalStore& self) { self.deliver(txn, id); });
      break;
    }
    // The listener is told nothing; the row waits for approveDeferred().
    case Outcome::Pending: newTransaction(id, "deferred"); break;
    case Outcome::Cancel:
    case Outcome::Failure: {
      const auto reason = outcome == Outcome::Cancel ? PurchaseFailureReason::UserCancelled : PurchaseFailureReason::PaymentDeclined;
      // The product is copied because the local one is gone when the step runs.
      later([p = *product, reason](LocalStore& self) {
        if (self.listener_) self.listener_->OnPurchaseFailed(p, reason);
      });
      break;
    }
  }
}

void LocalStore::approveDeferred() {
  std::vector<std::vector<std::string>> rows;
  run(db_, "SELECT txn, product FROM purchases WHERE state = 'deferred' ORDER BY rowid", {}, &rows);
  for (const auto& r : rows) {
    // Marked charged before the delivery is queued, so a delivery that never runs is picked up by
    // a later set-up.
    setState(r[0], "charged");
    later([txn = r[0], id = r[1]](LocalStore& self) { self.deliver(txn, id); });
  }
}

void LocalStore::ConfirmPendingPurchase(std::string_view transactionId) {
  // An id that is not in the journal matches no row and changes nothing.
  if (db_) setState(std::string(transactionId), "complete");
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
  // Consumables are never restored; what is still charged comes with the next set-up.
  later([done = std::move(done)](LocalStore&) {
    if (done) done(true);
  });
}

}  // namespace eng
