#pragma once
// Key-value settings (32-bit int, float, text) held in memory. save() writes only the keys changed
// since the last save to SQLite in one transaction (WAL journal), so a crash never tears the file
// and never loses what a completed save wrote. Main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

struct sqlite3;

namespace eng {

class SettingsStore {
 public:
  SettingsStore() = default;  // in memory until open() names a file
  ~SettingsStore();            // closes (and so saves)
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Opens (creating folders and the file) and loads every key. A file that is not a database, is
  // damaged, or has another schema than the one we create is moved aside to
  // `file + ".corrupt-<unix time>"` with a logged warning, and a fresh store is used. A valid file
  // that cannot be written (read-only folder, full disk) is loaded read-only, untouched, and saving
  // is blocked (see canSave). Keys set before open() are kept and stay dirty. False when no file
  // could be used at all; the store then keeps working in memory.
  bool open(const std::filesystem::path& file);
  // Saves, then lets go of the file; the values stay readable in memory.
  void close();
  bool isOpen() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

  bool hasKey(std::string_view key) const;
  // A missing key, or a key holding another kind, reads as the default.
  int getInt(std::string_view key, int def = 0) const;
  float getFloat(std::string_view key, float def = 0) const;
  std::string getString(std::string_view key, std::string_view def = "") const;

  // Setting the same value of the same kind changes nothing and marks nothing dirty.
  void setInt(std::string_view key, int v);
  void setFloat(std::string_view key, float v);
  void setString(std::string_view key, std::string_view v);
  void deleteKey(std::string_view key);
  void deleteAll();

  // Writes the dirty keys in one transaction. No dirty keys: costs nothing and touches no file.
  // On an I/O error returns false (and logs), keeping the keys dirty for the next try. A store
  // that was never opened has nowhere to write: true, and the keys stay dirty.
  bool save();
  bool dirty() const { return clearAll_ || !dirty_.empty(); }
  // False while the file cannot be written: opened read-only, or the last save met a full or
  // read-only disk. Each save tries again; the first that works makes it true (logged).
  bool canSave() const { return canSave_; }
  // Raised when saving becomes impossible (after the one warning line), so the game can tell the
  // player. Not raised again until a save has worked.
  Event<> onCannotSave;

  std::size_t size() const { return values_.size(); }
  std::vector<std::string> keys() const;  // sorted

 private:
  using Value = std::variant<std::int32_t, float, std::string>;
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

  void put(std::string_view key, Value v);
  const Value* find(std::string_view key) const;
  bool openFile(bool& damaged, std::string& why);
  bool loadReadOnly(std::string& why);
  static int quickCheck(sqlite3* db);
  static int checkSchema(sqlite3* db, bool& fresh, std::string& foreign);
  int load(sqlite3* db);  // an SQLite result code
  void blockSaving(const std::string& why);
  void closeDb();
  bool prepareStatements();

  Map values_;
  std::unordered_set<std::string, Hash, std::equal_to<>> dirty_;  // set or deleted since the last save
  bool clearAll_ = false;                                         // deleteAll() since the last save
  std::filesystem::path file_;
  bool readOnly_ = false;  // loaded from a file that could not be opened for writing
  bool canSave_ = true;
  sqlite3* db_ = nullptr;
  struct Statements;
  Statements* st_ = nullptr;
};

}  // namespace eng
