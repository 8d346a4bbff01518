/*
 * Plays a count from a start value up to start plus addition and drives the panel's texts and pop
 * animations with it. openPanel stores the run in s, d and c and raises poping; while that flag is
 * up, update lets route drain buf by the frame time, and when buf falls below zero step raises c
 * by one and picks the next wait. closePanel finishes a running count through the same step and
 * hides the panel only once poping is down.
 */
#include "economy/IncomeSpeedIncrease.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&IncomeSpeedIncrease::resetStatics), true);

void show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (eng::GameObject* g = o.get()) g->setActive(on);
}
void write(const eng::Ref<eng::Text>& t, float v) {
  if (eng::Text* text = t.get()) text->text = Util::ValueText(v);
}
void pop(const eng::Ref<eng::Animator>& a, int trigger, float speed) {
  if (eng::Animator* anim = a.get()) {
    anim->speed = speed;
    anim->SetTrigger(trigger);
  }
}
}  // namespace

IncomeSpeedIncrease::IncomeSpeedIncrease() : pHash(eng::Animator::StringToHash("pop")) {}

void IncomeSpeedIncrease::awake() { Instance = this; }

void IncomeSpeedIncrease::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::string IncomeSpeedIncrease::bonus(float current, float start) {
  const float p = start > 0 ? std::nearbyint((current / start - 1) * 100) : 0;  // nearbyint: halves to even
  return "+ " + Util::ValueText(p) + "%";
}

void IncomeSpeedIncrease::openPanel(bool isSpeed, float start, float delta, const eng::SpriteRef& sprite) {
  isSpd = isSpeed;
  show(panel, true);
  show(incomePart, !isSpeed);
  show(speedPart, isSpeed);
  show(button, false);
  s = c = start;
  d = delta;
  buf = 1;
  poping = true;
  if (eng::Text* t = bonusText.get()) t->text = "+ 0%";
  write(sIncText, s);
  write(sSpdText, s);
  write(incText, c);
  write(spdText, c);
  if (eng::Image* i = icon.get()) i->sprite = sprite;
}

void IncomeSpeedIncrease::update() {
  if (poping) route();
}

void IncomeSpeedIncrease::route() {
  buf -= eng::Time::deltaTime();
  if (buf < 0) step();
}

void IncomeSpeedIncrease::step() {
  c += 1;
  if (c < s + d) {
    // The wait grows as the end nears: with maxD 0.55, 13 or more steps left give the 0.15 floor,
    // and the last one waits 0.55 × 0.9 = 0.495 s.
    buf = std::clamp(maxD * std::pow(0.9f, s + d - c), minD, maxD);
  } else {
    poping = false;
    show(button, true);
  }
  if (eng::Text* t = bonusText.get()) t->text = bonus(c, s);
  const float g = poping ? std::max(1.0f, std::min(maxD / buf, 3.0f)) : 1.0f;
  pop(bAnim, pHash, g);
  write(isSpd ? spdText : incText, c);
  pop(isSpd ? sAnim : iAnim, pHash, g);
}

void IncomeSpeedIncrease::closePanel() {
  if (poping) {
    show(button, true);
    buf = -1;
    // One short of the end, because step adds 1 before it compares and so lands on s + d and
    // stops.
    c = s + d - 1;
    step();
    return;
  }
  show(panel, false);
  show(button, false);
}
