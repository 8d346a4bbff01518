/*
 * Plays timed pages. Each ComicsScreen runs its own clock while isStart is set, activating panels
 * as their times pass, then asks ComicsManager to show the tap hint and stops. The manager's
 * onTap() looks at whether the hint is active to choose between skipping ahead on the current page
 * and moving to the next; after the last page it loads the game scene. ComicsFrame fires animator
 * triggers from a separate clock that starts with its first update.
 */
#include "world/Comics.h"

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&ComicsManager::resetStatics), true);
}  // namespace

void ComicsScreen::start() {
  if (timers.size() > frames.size())
    eng::Log::warning("ComicsScreen " + gameObject()->name + ": " + std::to_string(timers.size()) +
                      " timers for " + std::to_string(frames.size()) + " panels; the extra timers are ignored");
  // One flag per timer keeps a panel from being activated again on every later frame.
  activated.assign(timers.size(), false);
}

void ComicsScreen::update() {
  if (!isStart) return;
  time += eng::Time::deltaTime();
  for (std::size_t i = 0; i < timers.size() && i < frames.size(); ++i) {
    if (time > timers[i] && !activated[i]) {
      if (eng::GameObject* panel = frames[i].get()) panel->setActive(true);
      activated[i] = true;
    }
  }
  if (time > showTap) {
    if (ComicsManager::Instance) ComicsManager::Instance->showTap();
    // Stopping the clock makes the hint request happen once per page.
    isStart = false;
  }
}

void ComicsScreen::push() {
  // Covers a tap that comes before start() has sized the flags.
  if (activated.size() < timers.size()) activated.resize(timers.size(), false);
  for (std::size_t i = 0; i < timers.size(); ++i) {
    // The clock lands exactly on the timer, and update() tests for strictly greater, so the panel
    // appears on the next step. With timers 1, 3 and 5 and time at 1.5, a tap sets time to 3.
    if (time <= timers[i] && !activated[i]) {
      time = timers[i];
      return;
    }
  }
}

void ComicsScreen::setFrames(bool on) {
  const std::function<void(eng::GameObject&)> walk = [&](eng::GameObject& g) {
    // Only alpha changes, so each image keeps its own tint.
    if (auto* image = g.getComponent<eng::Image>()) image->color.a = on ? 1.0f : 0.0f;
    for (const auto& child : g.children()) walk(*child);
  };
  for (const auto& ref : frames) {
    eng::GameObject* panel = ref.get();
    if (!panel) continue;
    walk(*panel);
    panel->setActive(on);
  }
}

void ComicsFrame::start() { activated.assign(animations.size(), false); }

void ComicsFrame::update() {
  time += eng::Time::deltaTime();
  for (std::size_t i = 0; i < timers.size() && i < animations.size(); ++i) {
    if (timers[i] < time && !activated[i]) {
      if (eng::Animator* a = animations[i].get()) a->SetTrigger(hash);
      activated[i] = true;
    }
  }
}

void ComicsManager::awake() { Instance = this; }

void ComicsManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

// The hint object's active flag is the only record that the page has finished. Without a hint this
// stays false, and a tap can only skip ahead.
bool ComicsManager::tapShowing() const {
  eng::Animator* hint = tap.get();
  return hint && hint->gameObject()->activeSelf();
}

void ComicsManager::showTap() {
  eng::Animator* hint = tap.get();
  if (!hint) {
    eng::Log::warning("ComicsManager: no tap hint in the scene");
    return;
  }
  hint->gameObject()->setActive(true);
  hint->SetTrigger(hash);
}

void ComicsManager::onTap() {
  eng::Log::info("TAP");
  if (screens.empty()) {
    setScreen();
    return;
  }
  // After the last page curScreen equals the page count, so further taps stop here rather than
  // index past the end.
  if (curScreen < 0 || curScreen >= static_cast<int>(screens.size())) return;
  if (!tapShowing()) {
    if (ComicsScreen* screen = screens[curScreen].get()) screen->push();
    return;
  }
  tap->gameObject()->setActive(false);
  if (ComicsScreen* screen = screens[curScreen].get()) screen->setFrames(false);
  ++curScreen;
  if (curScreen >= static_cast<int>(screens.size())) {
    setScreen();
    return;
  }
  // The story goes on: the next page starts its own timetable.
  if (ComicsScreen* next = screens[curScreen].get()) next->isStart = true;
}

void ComicsManager::setScreen() { eng::Engine::current().loadScene("Usa"); }
