/*
 * Sends each static settings call to one shared store, looked up anew every time, and has the
 * current engine's pause and quit events save it.
 */
#include "engine/store/Prefs.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

struct PrefsState {
  std::unique_ptr<SettingsStore> own = std::make_unique<SettingsStore>();
  // Not owned; null means `own` serves the calls.
  SettingsStore* installed = nullptr;
  Engine* hookedEngine = nullptr;  // the engine whose pause and quit save the store
};

PrefsState& state() {
  static PrefsState s;
  return s;
}

// Registered before main, so no engine reset can run without it.
[[maybe_unused]] const bool g_resetRegistered = [] {
  Engine::addResetHook([] { Prefs::reset(); });
  return true;
}();

}  // namespace

bool Prefs::open(const std::filesystem::path& dataDir) {
  PrefsState& s = state();
  const bool ok = s.own->open(dataDir / "settings.db");
  // Opening again under the same engine must not add the handlers twice. With no engine, values
  // reach the file only through Save() or when the store closes.
  if (Engine::exists() && s.hookedEngine != &Engine::current()) {
    Engine& engine = Engine::current();
    // Phones may kill a paused app without warning, so going to the background saves.
    engine.onPause.add([](bool paused) {
      // Save() looks the store up when the event fires, so one installed after open() is saved in
      // place of `own`.
      if (paused) Prefs::Save();
    });
    engine.onQuit.add([] { Prefs::Save(); });
    s.hookedEngine = &engine;
  }
  return ok;
}

SettingsStore& Prefs::store() {
  PrefsState& s = state();
  return s.installed ? *s.installed : *s.own;
}

void Prefs::use(SettingsStore* store) { state().installed = store; }

bool Prefs::HasKey(std::string_view k) { return store().hasKey(k); }
int Prefs::GetInt(std::string_view k, int d) { return store().getInt(k, d); }
float Prefs::GetFloat(std::string_view k, float d) { return store().getFloat(k, d); }
std::string Prefs::GetString(std::string_view k, std::string_view d) { return store().getString(k, d); }
void Prefs::SetInt(std::string_view k, int v) { store().setInt(k, v); }
void Prefs::SetFloat(std::string_view k, float v) { store().setFloat(k, v); }
void Prefs::SetString(std::string_view k, std::string_view v) { store().setString(k, v); }
void Prefs::DeleteKey(std::string_view k) { store().deleteKey(k); }
void Prefs::DeleteAll() { store().deleteAll(); }
void Prefs::Save() { store().save(); }

void Prefs::reset() {
  PrefsState& s = state();
  s.installed = nullptr;
  // Forgotten so that the next open() hooks its engine, even one made at the same address.
  s.hookedEngine = nullptr;
  // Writes changed keys if a file is open; keys held only in memory go with the old object, as
  // does any reference store() gave to it.
  s.own->close();
  s.own = std::make_unique<SettingsStore>();
}

}  // namespace eng
