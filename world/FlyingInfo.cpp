/*
 * Shows and hides one panel; without a panel both calls do nothing.
 */
#include "world/FlyingInfo.h"

#include "engine/core/GameObject.h"

void FlyingInfo::onOpen() {
  if (eng::GameObject* p = panel.get()) p->setActive(true);
}

void FlyingInfo::onExit() {
  if (eng::GameObject* p = panel.get()) p->setActive(false);
}
