/*
 * Gives windows random countdowns, and update() toggles each window when its countdown runs out.
 * onStart() and onEnd() deal the countdowns, while settle() forces whatever is still pending and
 * stops the counting. The three vectors share one index and are sized together in start().
 */
#include "world/WindowsLighter.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void WindowsLighter::start() {
  windows.clear();
  if (eng::GameObject* c = container.get())
    for (const auto& w : c->children()) windows.emplace_back(w.get());
  isWaiting.assign(windows.size(), false);
  buf.assign(windows.size(), 0);
}

float WindowsLighter::longestWait() const {
  float speed = 1;
  if (const eng::Animator* a = anim.get()) {
    speed = a->speed;
    if (const eng::AnimatorController* ctrl = a->runtimeController()) {
      const int s = ctrl->findState(a->currentState());
      if (s >= 0) speed *= ctrl->states[static_cast<std::size_t>(s)].speed;
    }
  }
  // Dividing keeps the waits in step with the animation: a delay of 0.16 at combined speed 2 gives
  // 0.08. A zero or negative speed falls back to the plain delay.
  return speed > 0 ? delay / speed : delay;
}

void WindowsLighter::onStart() {
  check = true;
  const float longest = longestWait();
  for (std::size_t i = 0; i < windows.size(); ++i) {
    isWaiting[i] = eng::Random::value() > 0.15f;
    buf[i] = eng::Random::Range(0.0f, longest);
  }
}

void WindowsLighter::onEnd() {
  check = true;
  const float longest = longestWait();
  for (std::size_t i = 0; i < windows.size(); ++i) {
    eng::GameObject* w = windows[i].get();
    // Toggling a dark window would light it, so only lit ones are queued here.
    if (!w || !w->activeSelf()) continue;
    isWaiting[i] = true;
    buf[i] = eng::Random::Range(0.0f, longest);
  }
}

void WindowsLighter::settle(bool shown) {
  check = false;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (!isWaiting[i]) continue;
    isWaiting[i] = false;
    if (eng::GameObject* w = windows[i].get()) w->setActive(shown);
  }
}

void WindowsLighter::onStartEnd() { settle(true); }
void WindowsLighter::onEndEnd() { settle(false); }

void WindowsLighter::update() {
  if (!check) return;
  const float dt = eng::Time::deltaTime();
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (!isWaiting[i]) continue;
    buf[i] -= dt;
    if (buf[i] >= 0) continue;
    // Cleared so the window flips once per countdown and settle() then passes over it.
    isWaiting[i] = false;
    if (eng::GameObject* w = windows[i].get()) w->setActive(!w->activeSelf());
  }
}
