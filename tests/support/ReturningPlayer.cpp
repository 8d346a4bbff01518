/*
 * Marks the tutorial finished by storing its full mission count in settings.db; returns false when
 * opening or saving the store fails.
 */
#include "tests/support/ReturningPlayer.h"

#include "engine/store/SettingsStore.h"

namespace pgtest {

bool seedTutorialOver(const std::filesystem::path& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  eng::SettingsStore store;
  if (!store.open(dataDir / "settings.db")) return false;
  store.setInt("tutorial_mission", kTutorialMissions);
  return store.save();
}

}  // namespace pgtest
