/*
 * Both characters run on one clock that starts with summon() and fires each animator trigger in
 * the frame that crosses its time.
 */
#include "world/TutorialCats.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

void WelcomeCat::update() {
  if (!isSummoned) return;
  const float dt = eng::Time::deltaTime();
  eng::Animator* a = anim.get();
  if (a && buf < showTime && showTime <= buf + dt) a->SetTrigger("summon");
  if (a && buf < buttonTime && buf + dt > buttonTime) a->SetTrigger("button");
  buf += dt;
}

void WelcomeCat::hide() {
  if (eng::Animator* a = anim.get()) a->SetTrigger("hide");
}

void WelcomeCat::endHide() {
  // Listeners are told first, while the character still exists; TutorialManager starts the first
  // mission from here.
  OnLeft();
  eng::Destroy(gameObject());
}

void GoodbayCat::endTutorial() { OnGoodbye(); }
