/*
 * Opens and closes the offer's panel and scene together, and alternates two animator triggers on a
 * timer while that scene is active. The flag show remembers which trigger fired last, and buf
 * holds the seconds until the next.
 */
#include "world/LuckyOffer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&LuckyOffer::resetStatics), true);
}

void LuckyOffer::awake() { Instance = this; }

void LuckyOffer::onDestroy() {
  // Another LuckyOffer may have taken Instance since, and it must not be cleared by this one.
  if (Instance == this) Instance = nullptr;
}

void LuckyOffer::onDuty() {
  if (eng::GameObject* o = offerText.get()) o->setActive(false);
  if (eng::GameObject* d = dutyText.get()) d->setActive(true);
  if (eng::Button* b = button.get()) b->interactable = false;
}

void LuckyOffer::openLuckyPanel() {
  if (eng::GameObject* p = luckyPanel.get()) p->setActive(true);
  if (eng::GameObject* s = luckyScene.get()) s->setActive(true);
}

void LuckyOffer::closeLuckyPanel() {
  if (eng::GameObject* p = luckyPanel.get()) p->setActive(false);
  if (eng::GameObject* s = luckyScene.get()) s->setActive(false);
}

void LuckyOffer::delayClosePanel() { startRoutine(closeLater()); }

eng::Routine LuckyOffer::closeLater() {
  co_await eng::seconds(0.15);
  closeLuckyPanel();
}

void LuckyOffer::update() {
  const eng::GameObject* s = luckyScene.get();
  // The countdown pauses while the scene is hidden and resumes where it stopped.
  if (!s || !s->activeInHierarchy()) return;
  buf -= eng::Time::deltaTime();
  if (buf >= 0) return;
  eng::Animator* a = anim.get();
  if (show) {
    if (a) a->SetTrigger("hide");
    buf = eng::Random::Range(8.0f, 12.0f);
  } else {
    if (a) a->SetTrigger("shoot");
    // From the initial values, "shoot" fires after 3 seconds in view, "hide" about 1.2 seconds
    // later, and the next "shoot" after a random 8 to 12 seconds.
    buf = 1.2f;
  }
  show = !show;
}
