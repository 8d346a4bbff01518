/*
 * Shows and hides one panel; with no panel set, both calls do nothing.
 */
#include "world/SpaceInfo.h"

#include "engine/core/GameObject.h"

void SpaceInfo::onOpen() {
  if (eng::GameObject* p = panel.get()) p->setActive(true);
}

void SpaceInfo::onExit() {
  if (eng::GameObject* p = panel.get()) p->setActive(false);
}
