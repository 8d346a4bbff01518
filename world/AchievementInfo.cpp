/*
 * Shows and hides one panel object, doing nothing while the panel reference is empty.
 */
#include "world/AchievementInfo.h"

#include "engine/core/GameObject.h"

void AchievementInfo::onOpen() {
  if (eng::GameObject* p = panel.get()) p->setActive(true);
}

void AchievementInfo::onExit() {
  if (eng::GameObject* p = panel.get()) p->setActive(false);
}
