/*
 * Publishes the component as the shared instance and reads the ad network identifier from a JSON
 * file, leaving it unchanged with a warning when that fails.
 */
#include "world/AddManager.h"

#include <fstream>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Resources.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&AddManager::resetStatics), true);
}  // namespace

void AddManager::awake() {
  // Set before the file is read, so the early returns below still leave the instance available.
  Instance = this;
  const auto path = eng::Resources::configPath(configFile);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    eng::Log::warning("AddManager: " + path.string() + " cannot be read; no ad network identifier");
    return;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  eng::LoadContext ctx(path.string());
  const auto j = eng::parseJsonText(text, ctx);
  // The order matters: the key may only be looked up once the value is known to be an object
  // containing it.
  if (!j || !j->is_object() || !j->contains("gameId") || !(*j)["gameId"].is_string()) {
    eng::Log::warning("AddManager: " + path.string() + " has no \"gameId\" text; no ad network identifier");
    return;
  }
  gameId = (*j)["gameId"].get<std::string>();
}

void AddManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}
