#pragma once
// The local back-end's payment side in SQLite: the key-value app configuration (the shop rows and
// the rating-guide switches). Every value goes in as a bound parameter.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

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

  struct Order {
    std::string orderId;
    std::int64_t userId = 0;
    std::int32_t productId = 0, itemType = 0, itemCount = 0;
    double amount = 0;
    std::string currency = "USD";
    std::int64_t createTime = 0;  // milliseconds since 1970-01-01 UTC
    bool paid = false, claimed = false;
  };
  // A new unpaid order for the account; its id is random and unguessable.
  Order createOrder(std::int64_t userId, std::int32_t productId, std::int32_t itemType, std::int32_t itemCount,
                    double amount, const std::string& currency);
  std::optional<Order> order(const std::string& orderId);
  // Marks an unpaid order paid; false for an unknown or already paid order.
  bool markPaid(const std::string& orderId);
  // Paid orders of the account not yet claimed, oldest first.
  std::vector<Order> claimable(std::int64_t userId);
  // Claims the account's paid orders among `ids`: each unclaimed one is marked claimed; one the
  // same account claimed before is answered again (so a lost reply is not a lost order). Orders
  // of other accounts, unpaid or unknown ids give nothing.
  std::vector<Order> claim(std::int64_t userId, const std::vector<std::string>& ids);
  // Every paid order of the account, newest first.
  std::vector<Order> history(std::int64_t userId);

  // What an order of goods other than diamonds bought, as its shop row names it ("items" when
  // the row is gone).
  std::string goodsName(std::int32_t productId);

  // The shop rows a fresh back-end sells: four diamond packs, three medal packs, the old man's
  // hire and the croissant.
  static std::string DefaultShopRows();

 private:
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
};

}  // namespace backend
