#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <bit>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace {

// The kind column: a value reads back as the kind it was written with.
enum Kind : int { KindInt = 0, KindFloat = 1, KindString = 2 };

bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || rc == SQLITE_IOERR_SHORT_READ;
}

// The one table of a store, as this game creates it (SQLite keeps the text as written, without
// "IF NOT EXISTS"). A file whose schema reads otherwise is not ours.
constexpr const char* kTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

// Failures that say the folder or disk cannot take a write, as opposed to a busy or broken file.
bool cannotWrite(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_FULL || primary == SQLITE_IOERR ||
         primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// An SQLite URI naming `file`, with the characters a URI path cannot hold escaped.
std::string fileUri(const std::filesystem::path& file, const char* query) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out + "?" + query;
}

bool sameValue(const auto& a, const auto& b) {
  if (a.index() != b.index()) return false;
  // Floats compare by their bits: 0 and -0 differ, and NaN equals itself.
  if (const float* fa = std::get_if<float>(&a))
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

struct SettingsStore::Statements {
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* clear = nullptr;
  ~Statements() {
    for (sqlite3_stmt* s : {begin, commit, rollback, upsert, remove, clear}) sqlite3_finalize(s);
  }
};

SettingsStore::~SettingsStore() { close(); }

// --- values in memory ---------------------------------------------------------------------------

const SettingsStore::Value* SettingsStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool SettingsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

int SettingsStore::getInt(std::string_view key, int def) const {
  const Value* v = find(key);
  const std::int32_t* i = v ? std::get_if<std::int32_t>(v) : nullptr;
  return i ? *i : def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
  const Value* v = find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : def;
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
  const Value* v = find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(def);
}

void SettingsStore::put(std::string_view key, Value v) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (sameValue(it->second, v)) return;
    it->second = std::move(v);
  } else {
    values_.emplace(std::string(key), std::move(v));
  }
  if (!dirty_.contains(key)) dirty_.emplace(key);
}

void SettingsStore::setInt(std::string_view key, int v) { put(key, Value(std::int32_t{v})); }
void SettingsStore::setFloat(std::string_view key, float v) { put(key, Value(v)); }
void SettingsStore::setString(std::string_view key, std::string_view v) { put(key, Value(std::string(v))); }

void SettingsStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (!dirty_.contains(key)) dirty_.emplace(key);
}

void SettingsStore::deleteAll() {
  values_.clear();
  dirty_.clear();
  // Also clears rows that were skipped at load as unreadable.
  clearAll_ = true;
}

std::vector<std::string> SettingsStore::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [k, v] : values_) out.push_back(k);
  std::sort(out.begin(), out.end());
  return out;
}

// --- the file -----------------------------------------------------------------------------------

bool SettingsStore::prepareStatements() {
  st_ = new Statements();
  struct Item {
    sqlite3_stmt** stmt;
    const char* sql;
  } items[] = {
      {&st_->begin, "BEGIN IMMEDIATE"},
      {&st_->commit, "COMMIT"},
      {&st_->rollback, "ROLLBACK"},
      {&st_->upsert, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
      {&st_->remove, "DELETE FROM prefs WHERE key = ?1"},
      {&st_->clear, "DELETE FROM prefs"},
  };
  for (auto& item : items)
    if (sqlite3_prepare_v3(db_, item.sql, -1, SQLITE_PREPARE_PERSISTENT, item.stmt, nullptr) != SQLITE_OK)
      return false;
  return true;
}

void SettingsStore::closeDb() {
  delete st_;
  st_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

// Checks the one table and nothing else is there, exactly as we create it: a file with another
// schema (no primary key, a rowid table, extra tables or triggers) would keep its rows but
// change what our statements do. Empty: `fresh`.
int SettingsStore::checkSchema(sqlite3* db, bool& fresh, std::string& foreign) {
  fresh = false;
  sqlite3_stmt* q = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema", -1, &q, nullptr);
  if (rc != SQLITE_OK) return rc;
  int rows = 0;
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    ++rows;
    auto text = [&](int col) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(q, col));
      return std::string(t ? t : "");
    };
    if (text(1) != "prefs")
      foreign = "it holds more than the settings table (" + text(0) + " \"" + Log::excerpt(text(1), 60) + "\")";
    else if (text(0) != "table" || text(2) != kTableSql)
      foreign = "its settings table is not the one this game makes";
    if (!foreign.empty()) break;
  }
  sqlite3_finalize(q);
  if (!foreign.empty()) return SQLITE_OK;
  if (rc != SQLITE_DONE) return rc;
  fresh = rows == 0;
  return SQLITE_OK;
}

// Opens file_ and loads its rows. On failure `damaged` tells a file that cannot be a usable store
// (not a database, corrupt, or a foreign schema, with the reason in `why`) from a file that cannot
// be reached or written (the reason in `why`, not logged here).
bool SettingsStore::openFile(bool& damaged, std::string& why) {
  damaged = false;
  why.clear();
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code, const char* what) {
    damaged = damaged || isDamage(code);
    if (why.empty()) why = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    closeDb();
    return false;
  };
  if (rc != SQLITE_OK) return fail(rc, "cannot open");
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 1000);  // only a second instance of the game holds the lock
  // A write-protected file opens read-only without a word; saving into it would fail each time.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    why = "the file is read-only";
    return fail(SQLITE_READONLY, "");
  }

  // First, and only reading: a damaged file is moved aside as it was found. A damaged page may not
  // be met by the reads below; the check walks every page.
  if (rc = quickCheck(db_); rc != SQLITE_OK) return fail(rc, "check failed");
  bool fresh = false;
  std::string foreign;
  if (rc = checkSchema(db_, fresh, foreign); rc != SQLITE_OK) return fail(rc, "cannot read the schema");
  if (!foreign.empty()) {
    damaged = true;
    why = foreign;
    closeDb();
    return false;
  }

  // WAL: a commit is one append to the log, and a kill at any moment leaves either the old or the
  // new state. synchronous=NORMAL keeps every completed commit across a process crash or kill (the
  // log is in the OS cache once write() returns); only a power cut may drop the last commits, and
  // even then the file stays whole.
  sqlite3_stmt* mode = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(mode);
    if (rc == SQLITE_ROW) {
      const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(mode, 0));
      if (!m || std::string_view(m) != "wal")
        Log::warning("Settings store " + file_.string() + ": write-ahead log unavailable, using " +
                     (m ? m : "?") + " journal");
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(mode);
  if (rc != SQLITE_OK) return fail(rc, "cannot set the journal");

  rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK && fresh) rc = sqlite3_exec(db_, kTableSql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "cannot set up");

  rc = load(db_);
  if (rc != SQLITE_OK) return fail(rc, "cannot read");
  if (!prepareStatements()) return fail(sqlite3_errcode(db_), "cannot prepare");
  return true;
}

int SettingsStore::quickCheck(sqlite3* db) {
  sqlite3_stmt* check = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
      const auto* r = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      rc = (r && std::string_view(r) == "ok") ? SQLITE_OK : SQLITE_CORRUPT;
    }
  }
  sqlite3_finalize(check);
  return rc;
}

// Reads the rows of a store that cannot be written, touching nothing of it. Without a log beside
// it the file opens as immutable; a log (commits not yet folded in) cannot be read without writing
// its index, so the file and its log are read from a private copy.
bool SettingsStore::loadReadOnly(std::string& why) {
  std::error_code ec;
  const std::filesystem::path wal = file_.string() + "-wal";
  const bool hasLog = std::filesystem::file_size(wal, ec) > 0 && !ec;
  std::filesystem::path copyDir;
  std::string target = fileUri(file_, "immutable=1");
  int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  if (hasLog) {
    std::string dir = (std::filesystem::temp_directory_path(ec) / "plume-gala-store-XXXXXX").string();
    if (ec || !mkdtemp(dir.data())) {
      why = "its write-ahead log cannot be read without a writable copy";
      return false;
    }
    copyDir = dir;
    std::filesystem::copy_file(file_, copyDir / "settings.db", ec);
    if (!ec) std::filesystem::copy_file(wal, copyDir / "settings.db-wal", ec);
    if (ec) {
      why = "its write-ahead log cannot be copied to read it: " + ec.message();
      std::filesystem::remove_all(copyDir, ec);
      return false;
    }
    target = (copyDir / "settings.db").string();
    flags = SQLITE_OPEN_READWRITE;
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
  bool fresh = false;
  std::string foreign;
  if (rc == SQLITE_OK) rc = quickCheck(db);
  if (rc == SQLITE_OK) rc = checkSchema(db, fresh, foreign);
  if (rc == SQLITE_OK && foreign.empty() && !fresh) rc = load(db);
  if (rc != SQLITE_OK) why = std::string("it cannot be read either: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  else if (!foreign.empty()) why = "it is not a store of this game and cannot be moved aside: " + foreign;
  sqlite3_close_v2(db);
  if (!copyDir.empty()) std::filesystem::remove_all(copyDir, ec);
  return rc == SQLITE_OK && foreign.empty();
}

int SettingsStore::load(sqlite3* db) {
  sqlite3_stmt* sel = nullptr;
  if (const int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &sel, nullptr);
      rc != SQLITE_OK)
    return rc;
  Map loaded;
  int rc;
  int skipped = 0;
  while ((rc = sqlite3_step(sel)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(sel, 0));
    std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(sel, 0)));
    const int kind = sqlite3_column_int(sel, 1);
    const int type = sqlite3_column_type(sel, 2);
    if (kind == KindInt && type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(sel, 2);
      if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
        loaded.emplace(std::move(key), Value(static_cast<std::int32_t>(v)));
        continue;
      }
    } else if (kind == KindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      // A double past the float range converts undefinedly; it reads as an infinity, which every
      // reader of a stored amount treats as damaged.
      const double d = sqlite3_column_double(sel, 2);
      const float f = std::fabs(d) <= std::numeric_limits<float>::max()
                          ? static_cast<float>(d)
                          : std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(d > 0 ? 1 : -1));
      loaded.emplace(std::move(key), Value(f));
      continue;
    } else if (kind == KindFloat && type == SQLITE_NULL) {
      // SQLite stores a NaN as NULL.
      loaded.emplace(std::move(key), Value(std::numeric_limits<float>::quiet_NaN()));
      continue;
    } else if (kind == KindString && type == SQLITE_TEXT) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(sel, 2));
      loaded.emplace(std::move(key),
                     Value(std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(sel, 2)))));
      continue;
    }
    ++skipped;
  }
  sqlite3_finalize(sel);
  if (rc != SQLITE_DONE) return rc == SQLITE_ERROR ? SQLITE_IOERR : rc;
  if (skipped > 0)
    Log::warning("Settings store " + file_.string() + ": skipped " + std::to_string(skipped) +
                 " unreadable value(s); they read as defaults");

  // Keys changed in memory before this open win over the file; a deleteAll() drops the file's keys.
  Map merged = clearAll_ ? Map{} : std::move(loaded);
  for (const auto& key : dirty_) {
    auto mine = values_.find(key);
    if (mine != values_.end())
      merged.insert_or_assign(key, mine->second);
    else
      merged.erase(key);
  }
  values_ = std::move(merged);
  return SQLITE_OK;
}

bool SettingsStore::open(const std::filesystem::path& file) {
  if (db_) close();
  file_ = file;
  readOnly_ = false;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    Log::error("Settings store: cannot create folder " + file.parent_path().string() + ": " + ec.message());
    return false;
  }

  bool damaged = false;
  std::string why;
  if (openFile(damaged, why)) return true;
  if (!damaged) {
    // A store that cannot be written (a read-only folder, a full disk) still holds the player's
    // game: it is read as it is, and every save tries the file again.
    std::string readWhy;
    if (std::filesystem::is_regular_file(file, ec) && loadReadOnly(readWhy)) {
      readOnly_ = true;
      blockSaving(why);
      return true;
    }
    Log::error("Settings store " + file_.string() + ": " + why + (readWhy.empty() ? "" : "; " + readWhy));
    return false;
  }

  // Move the damaged file (and its log, which belongs to it) aside and start afresh.
  const std::string stamp = file.string() + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string aside = stamp;
  for (int n = 1; std::filesystem::exists(aside, ec); ++n) aside = stamp + "-" + std::to_string(n);
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    Log::error("Settings store " + file.string() + " is damaged and cannot be moved aside: " + ec.message());
    return false;
  }
  std::filesystem::rename(file.string() + "-wal", aside + "-wal", ec);
  std::filesystem::remove(file.string() + "-shm", ec);
  Log::warning("Settings store " + file.string() + " was damaged (" + why + "); moved aside to " + aside +
               " and started a fresh store");
  // Nothing of the damaged file was loaded; keys changed in memory are kept and stay dirty.
  if (openFile(damaged, why)) return true;
  Log::error("Settings store " + file_.string() + ": " + why);
  return false;
}

void SettingsStore::blockSaving(const std::string& why) {
  if (!canSave_) return;
  canSave_ = false;
  Log::warning("Settings store " + file_.string() + " cannot be written (" + why +
               "); progress cannot be saved until it can, and each save tries again");
  onCannotSave.raise();
}

void SettingsStore::close() {
  if (!db_) return;
  save();
  closeDb();
}

bool SettingsStore::save() {
  if (!dirty()) return true;
  if (readOnly_) {
    // Read-only since open: try the file again; it stays untouched while it cannot be written.
    bool damaged = false;
    std::string why;
    if (!openFile(damaged, why)) return false;
    readOnly_ = false;
  }
  if (!db_) return true;  // nowhere to write yet; the keys stay dirty for open()

  auto run = [](sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
  };
  int rc = run(st_->begin);
  if (rc == SQLITE_OK && clearAll_) rc = run(st_->clear);
  for (auto it = dirty_.begin(); rc == SQLITE_OK && it != dirty_.end(); ++it) {
    const std::string& key = *it;
    auto v = values_.find(key);
    sqlite3_stmt* s = v == values_.end() ? st_->remove : st_->upsert;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (v != values_.end()) {
      const Value& val = v->second;
      if (const auto* i = std::get_if<std::int32_t>(&val)) {
        sqlite3_bind_int(s, 2, KindInt);
        sqlite3_bind_int(s, 3, *i);
      } else if (const auto* f = std::get_if<float>(&val)) {
        sqlite3_bind_int(s, 2, KindFloat);
        sqlite3_bind_double(s, 3, *f);
      } else {
        const auto& t = std::get<std::string>(val);
        sqlite3_bind_int(s, 2, KindString);
        sqlite3_bind_text(s, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
      }
    }
    rc = run(s);
    sqlite3_clear_bindings(s);
  }
  if (rc == SQLITE_OK) rc = run(st_->commit);
  if (rc != SQLITE_OK) {
    const std::string why = std::string("save failed: ") + sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) run(st_->rollback);
    // A full or read-only disk is said once; other failures (a busy file) each time.
    if (cannotWrite(rc)) blockSaving(why);
    else Log::error("Settings store " + file_.string() + ": " + why);
    return false;
  }
  dirty_.clear();
  clearAll_ = false;
  if (!canSave_) {
    canSave_ = true;
    Log::info("Settings store " + file_.string() + ": saving works again");
  }
  return true;
}

}  // namespace eng
