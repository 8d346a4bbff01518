/*
 * Shows the curtain parts, hides them after showTime and then passes a pending repeat on to the
 * hero's animation.
 */
#include "economy/CurtainManager.h"

#include "economy/HeroAnimation.h"
#include "engine/core/GameObject.h"

void CurtainManager::play() {
  setParts(true);
  startRoutine(closeLater());
}

eng::Routine CurtainManager::closeLater() {
  co_await eng::seconds(showTime);
  setParts(false);
  if (repeat) {
    // Cleared first, so one request causes one further playCurtain call.
    repeat = false;
    if (HeroAnimation* h = HeroAnimation::Instance) h->playCurtain();
  }
}

void CurtainManager::setParts(bool shown) {
  for (auto& p : parts)
    if (eng::GameObject* o = p.get()) o->setActive(shown);
  isShow = shown;
}
