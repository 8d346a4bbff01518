/*
 * Passes settings calls to eng::Prefs and notes, in one map per type, the keys set through this
 * class. DeleteAccount builds the account's key names from those maps, then DeleteAll wipes the
 * store and asks the engine to quit, with further wipes armed for the end of the frame and for the
 * quit. Keys written straight to eng::Prefs are not noted. An engine reset clears the maps and
 * disarms the wipe.
 */
#include "framework/shell/PlayerPrefsMgr.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Prefs.h"

namespace {

constexpr const char* kLastPasswordCredential = "user_last_password";

// The engine on which a wipe is armed: its end-of-frame step and its quit wipe the store again.
eng::Engine* g_wipeEngine = nullptr;
// Separate from the pointer because the callbacks, once added, are not removed here; clearing this
// flag is what makes them do nothing.
bool g_wipeArmed = false;

// The initialiser runs for its side effect, registering Reset as an engine reset hook; the bool
// only gives it something to initialise.
[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { PlayerPrefsMgr::Reset(); });
  return true;
}();

}  // namespace

bool PlayerPrefsMgr::HasKey(std::string_view key) { return eng::Prefs::HasKey(key); }

int PlayerPrefsMgr::GetInt(std::string_view key, int defaultValue) {
  return eng::Prefs::GetInt(key, defaultValue);
}

float PlayerPrefsMgr::GetFloat(std::string_view key, float defaultValue) {
  return eng::Prefs::GetFloat(key, defaultValue);
}

std::string PlayerPrefsMgr::GetString(std::string_view key, std::string_view defaultValue) {
  return eng::Prefs::GetString(key, defaultValue);
}

void PlayerPrefsMgr::SetInt(std::string_view key, int value) {
  if (_intKey.find(key) == _intKey.end()) _intKey.emplace(std::string(key), value);
  eng::Prefs::SetInt(key, value);
}

void PlayerPrefsMgr::SetFloat(std::string_view key, float value) {
  if (_fltKey.find(key) == _fltKey.end()) _fltKey.emplace(std::string(key), value);
  eng::Prefs::SetFloat(key, value);
}

void PlayerPrefsMgr::SetString(std::string_view key, std::string_view value) {
  if (_strKey.find(key) == _strKey.end()) _strKey.emplace(std::string(key), std::string(value));
  eng::Prefs::SetString(key, value);
}

void PlayerPrefsMgr::DeleteKey(std::string_view key) {
  // A key set with different types sits in several maps, so all three are checked.
  if (auto it = _intKey.find(key); it != _intKey.end()) _intKey.erase(it);
  if (auto it = _fltKey.find(key); it != _fltKey.end()) _fltKey.erase(it);
  if (auto it = _strKey.find(key); it != _strKey.end()) _strKey.erase(it);
  eng::Prefs::DeleteKey(key);
  eng::Prefs::Save();
}

void PlayerPrefsMgr::Save() { eng::Prefs::Save(); }

void PlayerPrefsMgr::wipe() {
  eng::Prefs::DeleteAll();
  eng::CredentialStore::remove(kLastPasswordCredential);
  eng::Prefs::Save();
}

void PlayerPrefsMgr::DeleteAll() {
  eng::Log::info("PlayerPrefsMgr.DeleteAll: deleting every stored setting, then quitting");
  wipe();
  // Without an engine there is no frame or quit to guard, and the single wipe above is the whole
  // job.
  if (!eng::Engine::exists()) return;
  eng::Engine& engine = eng::Engine::current();
  g_wipeArmed = true;
  // The callbacks are added once per engine; a second DeleteAll on the same engine wipes at once
  // and reuses them.
  if (g_wipeEngine != &engine) {
    g_wipeEngine = &engine;
    // The rest of the frame (the clock's record, flagged flushes) and the quit itself (running
    // values saved on quit, the store's quit save) would write settings back after the wipe; these
    // run after them and wipe again, so nothing of the deleted data survives the exit.
    engine.addSystem(eng::FrameStage::Render, [] {
      if (g_wipeArmed) wipe();
    });
    engine.onQuit.add([] {
      if (g_wipeArmed) wipe();
    });
  }
  engine.requestQuit();
}

void PlayerPrefsMgr::DeleteAccount(std::string_view account) {
  eng::Log::info("PlayerPrefsMgr.DeleteAccount: deleting the account's stored keys");
  // Key "coins" with account "42" deletes "coins42". The call goes to eng::Prefs and not to this
  // class's DeleteKey, which could erase the map entry the loop stands on.
  for (const auto& [key, value] : _intKey) eng::Prefs::DeleteKey(key + std::string(account));
  for (const auto& [key, value] : _fltKey) eng::Prefs::DeleteKey(key + std::string(account));
  for (const auto& [key, value] : _strKey) eng::Prefs::DeleteKey(key + std::string(account));
  DeleteAll();
}

void PlayerPrefsMgr::SignInSuccessUpdateKey() {
  // SetInt finds the key already noted, so nothing is inserted into the map while it is being
  // walked.
  for (const auto& [key, value] : _intKey) SetInt(key, eng::Prefs::GetInt(key));
  for (const auto& [key, value] : _fltKey) SetFloat(key, eng::Prefs::GetFloat(key));
  for (const auto& [key, value] : _strKey) SetString(key, eng::Prefs::GetString(key));
}

void PlayerPrefsMgr::Reset() {
  _intKey.clear();
  _fltKey.clear();
  _strKey.clear();
  g_wipeArmed = false;
  // Makes the next DeleteAll add its callbacks again, even if a new engine happens to get the old
  // one's address.
  g_wipeEngine = nullptr;
}
