/*
 * Keeps versioned configuration values and purchase orders in SQLite, on one connection guarded by
 * a mutex. open must succeed first; it creates the tables, seeds the shop and guide rows and
 * brings an untouched older shop up to date. An order starts unpaid in createOrder, is turned by
 * markPaid, then shows in claimable until claim marks it, while history lists it from payment on.
 * The order queries share one column list and one row reader. goodsName looks up a product's title
 * in the stored shop rows.
 */
#include "tools/backend/PaymentStore.h"

#include <openssl/rand.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "tools/backend/SqlStatement.h"

namespace backend {

// Closing a null handle does nothing, so a store that was never opened is fine here.
PaymentStore::~PaymentStore() { sqlite3_close(db_); }

namespace {
// The version of the shop rows a fresh back-end seeds; 1 had no offers yet.
constexpr std::int64_t kShopVersion = 2;
// Declared ahead because DefaultShopRows calls it before its body; both unnamed namespace blocks
// are the same namespace.
std::string shopRows(bool withOffers);
}  // namespace

std::string PaymentStore::DefaultShopRows() { return shopRows(true); }

namespace {
// Builds the shop as JSON text: nine rows with the offers, or the seven of item types 1 and 2
// without them. The shorter text must stay exactly as it is, because open compares it with the
// stored value to recognise an old shop. A changed title, price or field in those seven rows would
// leave old shops without the upgrade.
std::string shopRows(bool withOffers) {
  struct R {
    int id;
    const char* title;
    const char* iap;
    double price;
    int count;
    const char* describe;
    const char* image;
    int type;
  };
  const R rows[] = {{0, "Gem Pack 1", "plum.gem1", 5, 3000, "Buy 3000 diamonds", "diamond", 1},
                    {1, "Gem Pack 2", "plum.gem2", 10, 6100, "Buy 6100 diamonds", "diamond", 1},
                    {2, "Gem Pack 3", "plum.gem3", 30, 18500, "Buy 18500 diamonds", "diamond", 1},
                    {3, "Gem Pack 4", "plum.gem4", 50, 31000, "Buy 31000 diamonds", "diamond", 1},
                    {4, "Gem Pack 5", "plum.med1", 5, 5, "Buy 5 MEDALS", "medal1", 2},
                    {5, "Gem Pack 6", "plum.med2", 15, 15, "Buy 15 MEDALS", "medal2", 2},
                    {6, "Gem Pack 7", "plum.med3", 50, 50, "Buy 50 MEDALS", "medal3", 2},
                    // The town's two offers, one of each (item types 3 and 4 of the game's offers).
                    {7, "The Old Man", "plum.oldman", 4.99, 1, "Hire the old man", "old_man", 3},
                    {8, "The Lucky Croissant", "plum.croissant", 19.99, 1, "The lucky croissant", "croissant", 4}};
  // ordered_json writes the fields in the order given below, where plain json would sort them by
  // name. The text comparison in open depends on that order.
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const R& r : rows)
    if (withOffers || r.type == 1 || r.type == 2) array.push_back({{"ProductId", r.id},          {"ProductTitle", r.title}, {"IapProductId", r.iap},
                     {"Price", r.price},           {"PriceType", "$"},        {"propCount", r.count},
                     {"ProductDescribe", r.describe}, {"FGuiItemUrl", ""},    {"ItemImageName", r.image},
                     {"itemType", r.type}});
  return array.dump();
}
}  // namespace

bool PaymentStore::open(const std::filesystem::path& file, std::string& error) {
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
    error = "cannot open " + file.string();
    return false;
  }
  const char* schema =
      "PRAGMA journal_mode=WAL;"
      "CREATE TABLE IF NOT EXISTS app_config(key TEXT PRIMARY KEY, version INTEGER NOT NULL, value TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS orders(order_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL, product_id INTEGER NOT NULL,"
      " item_type INTEGER NOT NULL, item_count INTEGER NOT NULL, amount REAL NOT NULL, currency TEXT NOT NULL,"
      " create_time INTEGER NOT NULL, paid INTEGER NOT NULL DEFAULT 0, claimed INTEGER NOT NULL DEFAULT 0);";
  char* message = nullptr;
  if (sqlite3_exec(db_, schema, nullptr, nullptr, &message) != SQLITE_OK) {
    error = message ? message : "schema failed";
    sqlite3_free(message);
    return false;
  }
  // The configuration key of the shop is "Shop", the name the game asks for.
  SqlStatement seed(db_, "INSERT OR IGNORE INTO app_config(key, version, value) VALUES(?, ?, ?)");
  // IGNORE leaves an existing Shop row alone, so values set through setConfig survive a restart.
  seed.bind(1, std::string("Shop")).bind(2, kShopVersion).bind(3, DefaultShopRows()).run();
  // A back-end made before the offers were sold still holds the first rows it seeded: it sells
  // the offers too, under a new version so that games which cached the old rows fetch these.
  SqlStatement upgrade(db_, "UPDATE app_config SET version = ?, value = ? WHERE key = 'Shop' AND version = 1 AND value = ?");
  // Matches only version 1 with exactly the old seven rows, so a shop whose rows were edited keeps
  // them. On a fresh store the row was just seeded with version 2 and nothing matches.
  upgrade.bind(1, kShopVersion).bind(2, DefaultShopRows()).bind(3, shopRows(false)).run();
  // Both switches start as the text false under version 1, and a value already stored is kept.
  for (const char* key : {"LevelGuideOpen", "GameDurationOpen"}) {
    SqlStatement guide(db_, "INSERT OR IGNORE INTO app_config(key, version, value) VALUES(?, 1, 'false')");
    guide.bind(1, std::string(key)).run();
  }
  return true;
}

std::string PaymentStore::goodsName(std::int32_t productId) {
  // config takes the mutex itself, so this method must not hold it when calling.
  const auto shop = config("Shop");
  // With exceptions turned off, bad JSON gives a discarded value. That is not an array, so it ends
  // at "items", just as a missing Shop row does. With the seeded rows, product 7 gives "The Old
  // Man".
  const auto rows = shop ? nlohmann::json::parse(shop->value, nullptr, false) : nlohmann::json();
  if (rows.is_array())
    for (const auto& row : rows)
      if (row.is_object() && row.value("ProductId", -1) == productId && row.value("ProductTitle", std::string()) != "")
        return row.value("ProductTitle", std::string());
  return "items";
}

std::optional<PaymentStore::Config> PaymentStore::config(const std::string& key) {
  std::lock_guard lock(mutex_);
  SqlStatement find(db_, "SELECT version, value FROM app_config WHERE key = ?");
  if (!find.bind(1, key).row()) return std::nullopt;
  return Config{static_cast<std::int32_t>(find.integer(0)), find.text(1)};
}

// Replaces the whole row, and the version is stored as given. A caller who changes the value
// should pass a new version, or games that cached the old one have no sign of the change.
bool PaymentStore::setConfig(const std::string& key, std::int32_t version, const std::string& value) {
  std::lock_guard lock(mutex_);
  SqlStatement put(db_, "INSERT OR REPLACE INTO app_config(key, version, value) VALUES(?, ?, ?)");
  return put.bind(1, key).bind(2, std::int64_t{version}).bind(3, value).run();
}

namespace {
// The order of these columns is the index order readOrder uses, so the two must change together.
// The space at the end separates the WHERE that callers append.
constexpr const char* kOrderColumns =
    "SELECT order_id, user_id, product_id, item_type, item_count, amount, currency, create_time, paid, claimed FROM orders ";
// The statement must already stand on a row, that is, row() has just returned true.
PaymentStore::Order readOrder(SqlStatement& q) {
  PaymentStore::Order o;
  o.orderId = q.text(0);
  o.userId = q.integer(1);
  o.productId = static_cast<std::int32_t>(q.integer(2));
  o.itemType = static_cast<std::int32_t>(q.integer(3));
  o.itemCount = static_cast<std::int32_t>(q.integer(4));
  // std::stod throws on empty text, so an empty amount is read as 0.
  o.amount = std::stod(q.text(5).empty() ? "0" : q.text(5));
  o.currency = q.text(6);
  o.createTime = q.integer(7);
  o.paid = q.integer(8) != 0;
  o.claimed = q.integer(9) != 0;
  return o;
}
// Twelve random bytes become 24 hex digits after "PG", 26 characters in all. Each byte gives its
// high half first: 0xAF adds "a", then "f".
std::string randomOrderId() {
  unsigned char bytes[12];
  RAND_bytes(bytes, sizeof bytes);
  static const char* hex = "0123456789abcdef";
  std::string id = "PG";
  for (unsigned char b : bytes) {
    id += hex[b >> 4];
    id += hex[b & 15];
  }
  return id;
}
}  // namespace

PaymentStore::Order PaymentStore::createOrder(std::int64_t userId, std::int32_t productId, std::int32_t itemType,
                                              std::int32_t itemCount, double amount, const std::string& currency) {
  std::lock_guard lock(mutex_);
  Order o;
  o.orderId = randomOrderId();
  o.userId = userId;
  o.productId = productId;
  o.itemType = itemType;
  o.itemCount = itemCount;
  o.amount = amount;
  o.currency = currency;
  o.createTime = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // paid and claimed are left to their column defaults of 0, which agree with the false values in
  // the returned Order.
  SqlStatement put(db_, "INSERT INTO orders(order_id, user_id, product_id, item_type, item_count, amount, currency, create_time)"
                " VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
  // The amount is bound as the text of a JSON number, and the REAL column turns it back into a
  // number: 4.99 goes in as "4.99" and is stored as 4.99.
  put.bind(1, o.orderId).bind(2, userId).bind(3, std::int64_t{productId}).bind(4, std::int64_t{itemType})
      .bind(5, std::int64_t{itemCount}).bind(6, nlohmann::json(amount).dump()).bind(7, currency).bind(8, o.createTime).run();
  return o;
}

std::optional<PaymentStore::Order> PaymentStore::order(const std::string& orderId) {
  std::lock_guard lock(mutex_);
  SqlStatement q(db_, (std::string(kOrderColumns) + "WHERE order_id = ?").c_str());
  if (!q.bind(1, orderId).row()) return std::nullopt;
  return readOrder(q);
}

bool PaymentStore::markPaid(const std::string& orderId) {
  std::lock_guard lock(mutex_);
  // The condition paid = 0 lets an order turn paid only once. A second call for the same id
  // changes no row, so the count is 0 and the answer false.
  SqlStatement q(db_, "UPDATE orders SET paid = 1 WHERE order_id = ? AND paid = 0");
  return q.bind(1, orderId).run() && sqlite3_changes(db_) == 1;
}

std::vector<PaymentStore::Order> PaymentStore::claimable(std::int64_t userId) {
  std::lock_guard lock(mutex_);
  std::vector<Order> out;
  // Orders created in the same millisecond are told apart by rowid, which follows the order of
  // insertion.
  SqlStatement q(db_, (std::string(kOrderColumns) + "WHERE user_id = ? AND paid = 1 AND claimed = 0 ORDER BY create_time, rowid").c_str());
  q.bind(1, userId);
  while (q.row()) out.push_back(readOrder(q));
  return out;
}

std::vector<PaymentStore::Order> PaymentStore::claim(std::int64_t userId, const std::vector<std::string>& ids) {
  std::lock_guard lock(mutex_);
  std::vector<Order> out;
  // One transaction covers the whole list, so the marks become visible to other connections
  // together.
  sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (const std::string& id : ids) {
    SqlStatement q(db_, (std::string(kOrderColumns) + "WHERE order_id = ? AND user_id = ? AND paid = 1").c_str());
    // The user id is part of the search, so another account's order is skipped just like an
    // unknown or unpaid one, and the rest of the list goes on.
    if (!q.bind(1, id).bind(2, userId).row()) continue;
    Order o = readOrder(q);
    // An id given twice is answered once: for A, A the second A is already in out.
    if (std::any_of(out.begin(), out.end(), [&](const Order& x) { return x.orderId == o.orderId; })) continue;
    // An order claimed earlier needs no update but still goes into the reply, so a repeated
    // request gets the same orders again.
    if (!o.claimed) {
      SqlStatement mark(db_, "UPDATE orders SET claimed = 1 WHERE order_id = ?");
      mark.bind(1, id).run();
      // The copy was read before the update, so its flag is set by hand to match the row.
      o.claimed = true;
    }
    out.push_back(o);
  }
  // Runs even when no id matched, because a transaction left open would make the next BEGIN on
  // this connection fail.
  sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  return out;
}

std::vector<PaymentStore::Order> PaymentStore::history(std::int64_t userId) {
  std::lock_guard lock(mutex_);
  std::vector<Order> out;
  // The claimed flag is not tested, so orders still waiting to be claimed are listed too. Both
  // sort keys run downwards, the reverse of claimable.
  SqlStatement q(db_, (std::string(kOrderColumns) + "WHERE user_id = ? AND paid = 1 ORDER BY create_time DESC, rowid DESC").c_str());
  q.bind(1, userId);
  while (q.row()) out.push_back(readOrder(q));
  return out;
}

}  // namespace backend
