/*
 * Switches between the hero's figures, at once or after a delay behind the curtain. changeAnim()
 * records the wanted job in toSet and either shows it, asks a running curtain to repeat, or starts
 * the curtain with a delayed switch that reads toSet when it fires.
 */
#include "economy/HeroAnimation.h"

#include <cmath>

#include "economy/Character.h"
#include "economy/CurtainManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&HeroAnimation::resetStatics), true);
}  // namespace

void HeroAnimation::awake() { Instance = this; }

void HeroAnimation::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void HeroAnimation::setAnim(int j) {
  // A j outside the list leaves every figure hidden.
  for (std::size_t i = 0; i < animObjects.size(); ++i)
    if (eng::GameObject* o = animObjects[i].get()) o->setActive(static_cast<int>(i) == j);
}

void HeroAnimation::changeAnim(int j) {
  // Stored before the early returns: a promotion to 2 and then 3 within the delay shows 3 when the
  // waiting switch ends.
  toSet = j;
  if (j == Character::MAX_LVL) {
    if (eng::GameObject* fog = evilFog.get()) fog->setActive(true);
    setAnim(j);
    return;
  }
  if (isWaiting) return;
  CurtainManager* c = curtain.get();
  if (c && c->isShow)
    c->repeat = true;
  else
    playCurtain();
}

void HeroAnimation::playCurtain() {
  if (CurtainManager* c = curtain.get()) c->play();
  isWaiting = true;
  startRoutine(switchLater());
}

eng::Routine HeroAnimation::switchLater() {
  co_await eng::seconds(switchDelay);
  setAnim(toSet);
  isWaiting = false;
}

void HeroAnimation::setSpeed(float speed, int job) {
  if (job < 0 || static_cast<std::size_t>(job) >= workAnim.size()) return;
  // A boost of 4 plays at speed 2.
  if (eng::Animator* a = workAnim[static_cast<std::size_t>(job)].get()) a->speed = std::sqrt(speed);
}
