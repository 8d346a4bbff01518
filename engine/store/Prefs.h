#pragma once
// The game's settings store, as the game code reads it: one SettingsStore that every subsystem
// shares, behind static calls (a Service Locator). Without open() it is an in-memory store.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/store/SettingsStore.h"

namespace eng {

class Prefs {
 public:
  // Opens dataDir/settings.db as the shared store. Inside an engine the store is also saved when
  // the app pauses and when it quits. Keys set before open() are kept. Call it after the engine is
  // made: making an engine resets the store.
  static bool open(const std::filesystem::path& dataDir);
  // The installed store, else the opened one, else an in-memory one (tests).
  static SettingsStore& store();
  // Installs a store the caller owns (nullptr: back to the own one). It must outlive its use.
  static void use(SettingsStore* store);

  static bool HasKey(std::string_view k);
  static int GetInt(std::string_view k, int d = 0);
  static float GetFloat(std::string_view k, float d = 0);
  static std::string GetString(std::string_view k, std::string_view d = "");
  static void SetInt(std::string_view k, int v);
  static void SetFloat(std::string_view k, float v);
  static void SetString(std::string_view k, std::string_view v);
  static void DeleteKey(std::string_view k);
  static void DeleteAll();
  static void Save();

  // Engine reset between tests (runs on its own as an engine reset hook): an opened store is
  // saved and closed, an installed one dropped, and a fresh in-memory store takes their place.
  static void reset();
};

}  // namespace eng
