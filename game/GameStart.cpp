/*
 * Proves up front that both settings files can be loaded, and later adds a start-up object to a
 * running engine whose first scene came without one.
 */
#include "game/GameStart.h"

#include <exception>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/shell/GameConfig.h"
#include "framework/shell/UserLoginObj.h"
#include "sdk/bridge/SdkSettings.h"

bool GameStart::checkSettings(std::string& error) {
  GameConfig config;
  if (!GameConfig::TryLoad(kGameConfig, config, error)) return false;
  SdkSettings::SetFile(kSdkSettings);
  try {
    // A throw while the settings are fetched ends here as false, with its text in error.
    SdkSettings::Current();
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

void GameStart::ensureStarted(eng::Engine& engine) {
  if (UserLoginObj::instance()) return;
  auto root = std::make_unique<eng::GameObject>("UserLoginObj");
  UserLoginObj* startup = root->addComponent<UserLoginObj>();
  startup->setTypeName("UserLoginObj");
  // Read before it wakes, as the launcher scene's field is; checkSettings has vouched for the file.
  startup->gameConfig = GameConfig::Load(kGameConfig);
  // Ownership moves to the engine here; startup is only a borrowed pointer into root.
  engine.adopt(std::move(root), nullptr);
}
