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

struct sqlite3;

namespace eng {

class SettingsStore {
 public:
  SettingsStore() = default;  // in memory until open() names a file
  ~SettingsStore();            // closes (and so saves)
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Opens (creating folders and the file) and loads every key. A file that is not a database or
  // is damaged is moved aside to `file + ".corrupt-<unix time>"` with a logged warning, and a fresh
  // store is used. Keys set before open() are kept and stay dirty. False when no file could be used
  // at all; the store then keeps working in memory.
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
  bool openFile(bool& damaged);
  int load();  // an SQLite result code
  void closeDb();
  bool prepareStatements();

  Map values_;
  std::unordered_set<std::string, Hash, std::equal_to<>> dirty_;  // set or deleted since the last save
  bool clearAll_ = false;                                         // deleteAll() since the last save
  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  struct Statements;
  Statements* st_ = nullptr;
};

}  // namespace eng
