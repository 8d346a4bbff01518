#include "tools/backend/PaymentStore.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>

namespace backend {

namespace {
class Stmt {
 public:
  Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
  ~Stmt() { sqlite3_finalize(s_); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  Stmt& bind(int i, const std::string& v) {
    sqlite3_bind_text(s_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Stmt& bind(int i, std::int64_t v) {
    sqlite3_bind_int64(s_, i, v);
    return *this;
  }
  bool row() { return s_ && sqlite3_step(s_) == SQLITE_ROW; }
  bool run() { return s_ && sqlite3_step(s_) == SQLITE_DONE; }
  std::int64_t integer(int col) { return sqlite3_column_int64(s_, col); }
  std::string text(int col) {
    const auto* t = sqlite3_column_text(s_, col);
    return t ? reinterpret_cast<const char*>(t) : "";
  }

 private:
  sqlite3_stmt* s_ = nullptr;
};
}  // namespace

PaymentStore::~PaymentStore() { sqlite3_close(db_); }

std::string PaymentStore::DefaultShopRows() {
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
  const R rows[] = {{0, "Gem Pack 1", "plum.gem1", 5, 3000, "Buy 3000 diamonds", "Gem1", 1},
                    {1, "Gem Pack 2", "plum.gem2", 10, 6100, "Buy 6100 diamonds", "Gem2", 1},
                    {2, "Gem Pack 3", "plum.gem3", 30, 18500, "Buy 18500 diamonds", "Gem3", 1},
                    {3, "Gem Pack 4", "plum.gem4", 50, 31000, "Buy 31000 diamonds", "Gem4", 1},
                    {4, "Gem Pack 5", "plum.med1", 5, 5, "Buy 5 MEDALS", "medal1", 2},
                    {5, "Gem Pack 6", "plum.med2", 15, 15, "Buy 15 MEDALS", "medal2", 2},
                    {6, "Gem Pack 7", "plum.med3", 50, 50, "Buy 50 MEDALS", "medal3", 2}};
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const R& r : rows)
    array.push_back({{"ProductId", r.id},          {"ProductTitle", r.title}, {"IapProductId", r.iap},
                     {"Price", r.price},           {"PriceType", "$"},        {"propCount", r.count},
                     {"ProductDescribe", r.describe}, {"FGuiItemUrl", ""},    {"ItemImageName", r.image},
                     {"itemType", r.type}});
  return array.dump();
}

bool PaymentStore::open(const std::filesystem::path& file, std::string& error) {
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
    error = "cannot open " + file.string();
    return false;
  }
  const char* schema =
      "PRAGMA journal_mode=WAL;"
      "CREATE TABLE IF NOT EXISTS app_config(key TEXT PRIMARY KEY, version INTEGER NOT NULL, value TEXT NOT NULL);";
  char* message = nullptr;
  if (sqlite3_exec(db_, schema, nullptr, nullptr, &message) != SQLITE_OK) {
    error = message ? message : "schema failed";
    sqlite3_free(message);
    return false;
  }
  // The configuration key of the shop is "Shop", the name the game asks for.
  Stmt seed(db_, "INSERT OR IGNORE INTO app_config(key, version, value) VALUES(?, ?, ?)");
  seed.bind(1, std::string("Shop")).bind(2, std::int64_t{1}).bind(3, DefaultShopRows()).run();
  for (const char* key : {"LevelGuideOpen", "GameDurationOpen"}) {
    Stmt guide(db_, "INSERT OR IGNORE INTO app_config(key, version, value) VALUES(?, 1, 'false')");
    guide.bind(1, std::string(key)).run();
  }
  return true;
}

std::optional<PaymentStore::Config> PaymentStore::config(const std::string& key) {
  std::lock_guard lock(mutex_);
  Stmt find(db_, "SELECT version, value FROM app_config WHERE key = ?");
  if (!find.bind(1, key).row()) return std::nullopt;
  return Config{static_cast<std::int32_t>(find.integer(0)), find.text(1)};
}

bool PaymentStore::setConfig(const std::string& key, std::int32_t version, const std::string& value) {
  std::lock_guard lock(mutex_);
  Stmt put(db_, "INSERT OR REPLACE INTO app_config(key, version, value) VALUES(?, ?, ?)");
  return put.bind(1, key).bind(2, std::int64_t{version}).bind(3, value).run();
}

}  // namespace backend
