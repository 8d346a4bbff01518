/*
 * Runs a loop between clicks and animation events: a click hides the shoe and its button and sets
 * the same trigger on both animators, and the event brings the two objects back. While the button
 * is hidden, no second throw can be tapped.
 */
#include "economy/PresidentShoe.h"

#include <cmath>

#include "economy/Character.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void PresidentShoe::start() {
  if (eng::GameObject* b = shoeButton.get()) b->setActive(true);
}

void PresidentShoe::onShoeClick() {
  if (eng::GameObject* s = shoe.get()) s->setActive(false);
  if (eng::GameObject* b = shoeButton.get()) b->setActive(false);
  if (eng::Animator* a = shoeAnim.get()) a->SetTrigger(hashshoe);
  if (eng::Animator* a = presidentAnim.get()) a->SetTrigger(hashshoe);
}

void PresidentShoe::onAnimationEvent(AnimationEventBroker&) {
  // This class sets the speed nowhere else, so the first flight keeps the animator's own speed; a
  // jobBoost of 9 makes the following ones play at 3.
  if (eng::Animator* a = shoeAnim.get())
    if (Character* hero = Character::Instance) a->speed = std::sqrt(hero->jobBoost);
  if (eng::GameObject* s = shoe.get()) s->setActive(true);
  if (eng::GameObject* b = shoeButton.get()) b->setActive(true);
}

void PresidentShoe::onDisable() {
  if (eng::GameObject* b = shoeButton.get()) b->setActive(false);
  eng::Log::info("President disabled");
}
