/*
 * Pushes the work cycle's state into the bar's widgets and keeps no progress of its own beside
 * them. resetBar empties the bar and writes salary and token count, setBar moves the fill, and
 * animate plays the earning; animate reads the token text that resetBar wrote, so that text
 * doubles as the flag for the token animation.
 */
#include "economy/JobBar.h"

#include <cstdio>

#include "economy/Character.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void JobBar::setBar(float f) {
  if (eng::Image* i = fill.get()) i->fillAmount = f;
  if (eng::Image* i = background.get()) i->fillAmount = 1 - f;
}

void JobBar::resetBar(IdleFloat income, int tokens) {
  setBar(0);
  if (eng::Text* t = incomeText.get()) t->text = income.ToString("F0");
  if (eng::Text* t = tokenText.get()) t->text = std::to_string(tokens);
}

void JobBar::animate() {
  if (eng::Text* t = incomeText.get())
    if (Character* hero = Character::Instance) t->text = hero->getIncomeText();
  if (eng::Animator* a = anim.get()) a->SetTrigger(jobHash);
  eng::Text* tokens = tokenText.get();
  // A token text of exactly "0" suppresses the animation; a missing text does not.
  if (eng::Animator* a = tokenAnim.get(); a && !(tokens && tokens->text == "0")) a->SetTrigger(jobHash);
}

void JobBar::setBoost(float, float m) {
  if (eng::GameObject* b = bonus.get()) {
    const bool shown = m > 1;
    if (b->activeSelf() != shown) b->setActive(shown);
    if (shown)
      if (eng::Text* t = multi.get()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "x%.2f", static_cast<double>(m));
        t->text = buf;
      }
  }
  // Set outright, not multiplied onto the old scale, so m = 1 brings the bar back to scale 1.
  eng::Vec3& s = transform().localScale;
  s.x = m;
  s.y = m;
}

void JobBar::setBuffor(float f) {
  eng::GameObject* o = bufforObject.get();
  if (f > 0) {
    if (o && !o->activeSelf()) o->setActive(true);
    if (eng::GameObject* b = buffor.get()) b->transform.localScale.x = f;
  } else if (o && o->activeSelf()) {
    o->setActive(false);
  }
}
