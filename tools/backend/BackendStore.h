#pragma once
// The local back-end's accounts, secure codes, diamond balances and one-time grants in SQLite. Passwords are kept
// as salted PBKDF2 hashes; every value goes in as a bound parameter.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace backend {

class BackendStore {
 public:
  BackendStore() = default;
  ~BackendStore();
  BackendStore(const BackendStore&) = delete;
  BackendStore& operator=(const BackendStore&) = delete;

  bool open(const std::filesystem::path& file, std::string& error);

  // The new account's id; null when the e-mail is taken (or the phone, when one is given).
  std::optional<std::int64_t> createAccount(const std::string& email, const std::string& phone, const std::string& password);
  // The id of the account whose e-mail (or, without one, phone) and password match.
  std::optional<std::int64_t> login(const std::string& email, const std::string& phone, const std::string& password);
  bool hasEmail(const std::string& email);
  // Stores a fresh six-digit code for the e-mail (valid 15 minutes) and returns it.
  std::string newSecureCode(const std::string& email);
  // Sets the password when the code is the e-mail's current one; the code is used up.
  bool resetPassword(const std::string& email, const std::string& code, const std::string& newPassword);
  bool deleteAccount(std::int64_t id);
  bool exists(std::int64_t id);
  std::optional<std::int32_t> gems(std::int64_t id);  // 0 for an account without a balance yet
  bool setGems(std::int64_t id, std::int32_t gems);
  // The keys of the account's one-time grants, sorted.
  std::vector<std::string> grants(std::int64_t id);
  // Sets the balance and adds `grants` to the account's keys in one transaction; a key once
  // recorded stays, whatever later uploads carry.
  bool saveWallet(std::int64_t id, std::int32_t gems, const std::vector<std::string>& grants);

 private:
  std::string hash(const std::string& password, const std::string& salt) const;
  sqlite3* db_ = nullptr;
  std::mutex mutex_;  // the server answers on several threads
};

}  // namespace backend
