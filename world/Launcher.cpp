/*
 * Chooses the first scene to load from two stored flags, and checks the build index before it asks
 * the engine for a scene.
 */
#include "world/Launcher.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

void Launcher::awake() {
  // Both flags are needed: a player who has the comic flag but not the privacy one takes the
  // Comics path again.
  if (eng::Prefs::GetInt(key) != 0 && eng::Prefs::GetInt(pKey) != 0) {
    loadIfShipped("Usa");
    return;
  }
  eng::Prefs::SetInt(key, 1);
  // Until the comic scene ships, the story starts in the game itself.
  if (!loadIfShipped("Comics")) loadIfShipped("Usa");
}

bool Launcher::loadIfShipped(const std::string& scene) {
  const auto& index = eng::Engine::current().buildIndex();
  if (std::find(index.begin(), index.end(), scene) == index.end()) {
    eng::Log::warning("Launcher: scene \"" + scene + "\" is not in this build");
    return false;
  }
  eng::Engine::current().loadScene(scene);
  return true;
}
