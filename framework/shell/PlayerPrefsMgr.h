#pragma once
// The framework's static wrapper over the shared settings store. It remembers, for the life of the
// process, every key written through it, so that deleting an account can delete that account's
// copies of those keys before the whole store is wiped.
#include <map>
#include <string>
#include <string_view>

class PlayerPrefsMgr {
 public:
  static bool HasKey(std::string_view key);
  // Absent keys read as the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  // Remember the key (with the first value written under it) and write; nothing is flushed.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // Forgets the key in all three maps, deletes it and flushes the store.
  static void DeleteKey(std::string_view key);
  // Flushes the store to disk.
  static void Save();

  // Deletes every stored setting and the last-password credential, flushes, and quits the
  // application at the end of the frame. Until the process ends the store stays empty on disk:
  // what is written later in that frame or by the quit itself is wiped again before exit.
  static void DeleteAll();
  // Deletes remembered key + account (no separator) for every remembered key, then DeleteAll().
  static void DeleteAccount(std::string_view account);
  // Writes every remembered key again with its current value (after a registration); no flush.
  static void SignInSuccessUpdateKey();
  static std::string KeyHandle(std::string_view key) { return std::string(key); }
  // Hooks of the account reset; they do nothing.
  static void LoginQuit() {}
  static void LoginQuitAfter() {}

  // Remembered keys with the first value written under each in this process (read-only to
  // callers; the values are never used).
  static const std::map<std::string, int, std::less<>>& intKey() { return _intKey; }
  static const std::map<std::string, float, std::less<>>& fltKey() { return _fltKey; }
  static const std::map<std::string, std::string, std::less<>>& strKey() { return _strKey; }

  // Engine reset between tests: forgets the remembered keys and the pending wipe.
  static void Reset();

 private:
  static void wipe();

  static inline std::map<std::string, int, std::less<>> _intKey;
  static inline std::map<std::string, float, std::less<>> _fltKey;
  static inline std::map<std::string, std::string, std::less<>> _strKey;
};
