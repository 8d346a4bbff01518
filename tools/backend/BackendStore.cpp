/*
 * Keeps accounts, reset codes, balances and grant keys in one SQLite database behind a single
 * connection. open has to succeed before any other call, since the queries use the handle it sets.
 * After that each query runs under one mutex, which also keeps sqlite3_changes and
 * sqlite3_last_insert_rowid tied to the statement just run. Passwords pass through hash with a
 * salt made for each account, and login repeats the same computation to compare. Balances and
 * grants hang on the account id, so the calls that write them first ask exists.
 */
#include "tools/backend/BackendStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <ctime>

#include "account/CipherBase64.h"
#include "tools/backend/SqlStatement.h"

namespace backend {
namespace {

std::string randomBytes(std::size_t n) {
  std::string out(n, '\0');
  RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(n));
  return out;
}

}  // namespace

// sqlite3_close accepts null, so a store that was never opened can be destroyed too. After a
// failed open it releases the handle SQLite may still have handed out.
BackendStore::~BackendStore() { sqlite3_close(db_); }

bool BackendStore::open(const std::filesystem::path& file, std::string& error) {
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
    error = "cannot open " + file.string();
    return false;
  }
  // Every statement can run again on an existing file. The sqlite_sequence row is added only while
  // none exists for accounts, so a restart does not reset the counter; the first account gets
  // 1000001, and AUTOINCREMENT does not hand out a deleted account's id again.
  const char* schema =
      "PRAGMA journal_mode=WAL;"
      "CREATE TABLE IF NOT EXISTS accounts(id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT UNIQUE NOT NULL,"
      " phone TEXT NOT NULL DEFAULT '', salt TEXT NOT NULL, hash TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS codes(email TEXT PRIMARY KEY, code TEXT NOT NULL, expires INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS balances(id INTEGER PRIMARY KEY, gem INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS grants(id INTEGER NOT NULL, grant_key TEXT NOT NULL, PRIMARY KEY(id, grant_key));"
      // Account ids start at seven digits, as the real service's do.
      "INSERT INTO sqlite_sequence(name, seq) SELECT 'accounts', 1000000"
      " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts');";
  char* message = nullptr;
  if (sqlite3_exec(db_, schema, nullptr, nullptr, &message) != SQLITE_OK) {
    error = message ? message : "schema failed";
    sqlite3_free(message);
    return false;
  }
  return true;
}

// PBKDF2 with HMAC-SHA256, 10000 rounds and 32 bytes of output, encoded as text for the column.
// The salt goes in as its stored, encoded text, not as the raw bytes. Changing the rounds, the
// digest or the encoding makes every stored hash stop matching.
std::string BackendStore::hash(const std::string& password, const std::string& salt) const {
  unsigned char out[32];
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                    static_cast<int>(salt.size()), 10000, EVP_sha256(), sizeof out, out);
  return CipherBase64::Encode(std::string_view(reinterpret_cast<const char*>(out), sizeof out));
}

std::optional<std::int64_t> BackendStore::createAccount(const std::string& email, const std::string& phone,
                                                        const std::string& password) {
  std::lock_guard lock(mutex_);
  // The phone column has no UNIQUE constraint because accounts without a phone all share the empty
  // string, so a given phone is looked up here. A taken e-mail shows up as a failed insert
  // instead.
  if (!phone.empty()) {
    SqlStatement taken(db_, "SELECT 1 FROM accounts WHERE phone = ?");
    if (taken.bind(1, phone).row()) return std::nullopt;
  }
  const std::string salt = CipherBase64::Encode(randomBytes(16));
  SqlStatement insert(db_, "INSERT INTO accounts(email, phone, salt, hash) VALUES(?, ?, ?, ?)");
  if (!insert.bind(1, email).bind(2, phone).bind(3, salt).bind(4, hash(password, salt)).run()) return std::nullopt;
  return sqlite3_last_insert_rowid(db_);
}

std::optional<std::int64_t> BackendStore::login(const std::string& email, const std::string& phone,
                                                const std::string& password) {
  std::lock_guard lock(mutex_);
  // The e-mail wins when both are given. The test phone <> '' keeps a login with neither from
  // matching an account that has no phone.
  SqlStatement find(db_, email.empty() ? "SELECT id, salt, hash FROM accounts WHERE phone = ? AND phone <> ''"
                               : "SELECT id, salt, hash FROM accounts WHERE email = ?");
  if (!find.bind(1, email.empty() ? phone : email).row()) return std::nullopt;
  if (hash(password, find.text(1)) != find.text(2)) return std::nullopt;
  return find.integer(0);
}

bool BackendStore::hasEmail(const std::string& email) {
  std::lock_guard lock(mutex_);
  SqlStatement find(db_, "SELECT 1 FROM accounts WHERE email = ?");
  return find.bind(1, email).row();
}

std::string BackendStore::newSecureCode(const std::string& email) {
  std::lock_guard lock(mutex_);
  const std::string bytes = randomBytes(4);
  std::uint32_t n = 0;
  for (unsigned char c : bytes) n = n * 256 + c;
  // The remainder lies in 0 to 899999, so the code always has six digits and no leading zero.
  // Bytes 00 0F 42 40 make 1000000, the remainder is 100000 and the code 200000.
  std::string code = std::to_string(100000 + n % 900000);
  // The e-mail is the primary key, so a new code replaces the earlier one and only the latest
  // works.
  SqlStatement put(db_, "INSERT OR REPLACE INTO codes(email, code, expires) VALUES(?, ?, ?)");
  put.bind(1, email).bind(2, code).bind(3, static_cast<std::int64_t>(std::time(nullptr)) + 15 * 60).run();
  return code;
}

bool BackendStore::resetPassword(const std::string& email, const std::string& code, const std::string& newPassword) {
  std::lock_guard lock(mutex_);
  SqlStatement find(db_, "SELECT code, expires FROM codes WHERE email = ?");
  if (!find.bind(1, email).row()) return false;
  // The code still counts in the very second stored in expires, and fails from the next one on.
  if (find.text(0) != code || find.integer(1) < static_cast<std::int64_t>(std::time(nullptr))) return false;
  SqlStatement used(db_, "DELETE FROM codes WHERE email = ?");
  used.bind(1, email).run();
  const std::string salt = CipherBase64::Encode(randomBytes(16));
  SqlStatement update(db_, "UPDATE accounts SET salt = ?, hash = ? WHERE email = ?");
  // An UPDATE that matches no row also succeeds in SQLite, so the change count tells whether an
  // account had this e-mail.
  return update.bind(1, salt).bind(2, hash(newPassword, salt)).bind(3, email).run() && sqlite3_changes(db_) == 1;
}

bool BackendStore::deleteAccount(std::int64_t id) {
  std::lock_guard lock(mutex_);
  SqlStatement del(db_, "DELETE FROM accounts WHERE id = ?");
  if (!del.bind(1, id).run() || sqlite3_changes(db_) != 1) return false;
  // No foreign key ties balances and grants to accounts, so their rows are removed by hand.
  SqlStatement bal(db_, "DELETE FROM balances WHERE id = ?");
  bal.bind(1, id).run();
  SqlStatement granted(db_, "DELETE FROM grants WHERE id = ?");
  granted.bind(1, id).run();
  return true;
}

bool BackendStore::exists(std::int64_t id) {
  std::lock_guard lock(mutex_);
  SqlStatement find(db_, "SELECT 1 FROM accounts WHERE id = ?");
  return find.bind(1, id).row();
}

std::optional<std::int32_t> BackendStore::gems(std::int64_t id) {
  // exists locks the mutex itself, and std::mutex is not recursive, so this call must come before
  // the lock below; the other way round the thread would block on itself. Null means no such
  // account, 0 an account without a balance row.
  if (!exists(id)) return std::nullopt;
  std::lock_guard lock(mutex_);
  SqlStatement find(db_, "SELECT gem FROM balances WHERE id = ?");
  return find.bind(1, id).row() ? static_cast<std::int32_t>(find.integer(0)) : 0;
}

bool BackendStore::setGems(std::int64_t id, std::int32_t gems) {
  if (!exists(id)) return false;
  std::lock_guard lock(mutex_);
  SqlStatement put(db_, "INSERT OR REPLACE INTO balances(id, gem) VALUES(?, ?)");
  return put.bind(1, id).bind(2, static_cast<std::int64_t>(gems)).run();
}

std::vector<std::string> BackendStore::grants(std::int64_t id) {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  SqlStatement find(db_, "SELECT grant_key FROM grants WHERE id = ? ORDER BY grant_key");
  find.bind(1, id);
  while (find.row()) out.push_back(find.text(0));
  return out;
}

bool BackendStore::saveWallet(std::int64_t id, std::int32_t gems, const std::vector<std::string>& grants) {
  if (!exists(id)) return false;
  std::lock_guard lock(mutex_);
  // IMMEDIATE takes the write lock at the start, so a busy database is reported here, before
  // anything has changed.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  // After the first failure the ok && in the loop skips the remaining keys, and the ROLLBACK
  // undoes the balance as well. A key already recorded, or named twice in the list, is ignored by
  // the primary key and does not count as a failure.
  bool ok = SqlStatement(db_, "INSERT OR REPLACE INTO balances(id, gem) VALUES(?, ?)").bind(1, id).bind(2, static_cast<std::int64_t>(gems)).run();
  for (const std::string& key : grants)
    ok = ok && SqlStatement(db_, "INSERT OR IGNORE INTO grants(id, grant_key) VALUES(?, ?)").bind(1, id).bind(2, key).run();
  sqlite3_exec(db_, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

}  // namespace backend
