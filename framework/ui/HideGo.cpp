/*
 * Switches a listed group of scene objects off or on together, skipping references that read null,
 * and drops the shared instance on engine reset.
 */
#include "framework/ui/HideGo.h"

#include "engine/core/Engine.h"

namespace {
const bool g_resetHook = [] {
  eng::Engine::addResetHook([] { HideGo::Instance.reset(); });
  return true;
}();
}  // namespace

void HideGo::awake() { Instance = this; }

void HideGo::Hide() {
  for (auto& obj : list)
    if (eng::GameObject* g = obj.get()) g->setActive(false);
}

void HideGo::Show() {
  for (auto& obj : list)
    if (eng::GameObject* g = obj.get()) g->setActive(true);
}
