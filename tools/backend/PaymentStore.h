#pragma once
// The local back-end's payment side in SQLite: the key-value app configuration (the shop rows and
// the rating-guide switches). Every value goes in as a bound parameter.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace backend {

class PaymentStore {
 public:
  struct Config {
    std::int32_t version = -1;
    std::string value;
  };

  PaymentStore() = default;
  ~PaymentStore();
  PaymentStore(const PaymentStore&) = delete;
  PaymentStore& operator=(const PaymentStore&) = delete;

  // Opens (creating) the file; a fresh store gets the shipped shop and guide configuration.
  bool open(const std::filesystem::path& file, std::string& error);

  std::optional<Config> config(const std::string& key);
  bool setConfig(const std::string& key, std::int32_t version, const std::string& value);

  // The shop rows a fresh back-end sells: four diamond packs and three medal packs.
  static std::string DefaultShopRows();

 private:
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
};

}  // namespace backend
