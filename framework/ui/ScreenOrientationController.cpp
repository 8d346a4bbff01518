/*
 * Turns the screen and reports when the turn has taken effect. SwitchOrientation stores the
 * callback and the current width, then requests the orientation; update compares widths each frame
 * while waiting and fires the callback once. The component registers itself in awake and clears
 * the pointer in onDestroy.
 */
#include "framework/ui/ScreenOrientationController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/pkgui/UIContentScaler.h"

namespace {
[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { ScreenOrientationController::Reset(); });
  return true;
}();
}  // namespace

ScreenOrientationController* ScreenOrientationController::Instance() {
  if (_instance) return _instance;
  eng::GameObject* obj = eng::CreateObject("ScreenOrientationController");
  eng::DontDestroyOnLoad(obj);
  return obj->addComponent<ScreenOrientationController>();
}

void ScreenOrientationController::awake() { _instance = this; }

void ScreenOrientationController::onDestroy() {
  if (_instance == this) _instance = nullptr;
}

void ScreenOrientationController::SwitchOrientation(int orientation, std::function<void()> complete) {
  auto* scaler = eng::FindObjectOfType<eng::pkgui::UIContentScaler>();
  if (!scaler) {
    if (complete) complete();
    eng::Log::error("uiContentScaler == null");
    return;
  }
  _complete = std::move(complete);
  _frame = 0;
  _waitComplete = true;
  _width = eng::Screen::width();
  eng::Screen::setOrientation(static_cast<eng::ScreenOrientation>(orientation));
  // Sorting the two sides first keeps a repeated call from swapping them back: 750 by 1334 becomes
  // 1334 by 750 for orientation 3 and stays so if asked again.
  const int lo = std::min(scaler->designResolutionX, scaler->designResolutionY);
  const int hi = std::max(scaler->designResolutionX, scaler->designResolutionY);
  const bool landscape = orientation == 3;
  scaler->designResolutionX = landscape ? hi : lo;
  scaler->designResolutionY = landscape ? lo : hi;
}

void ScreenOrientationController::update() {
  if (!_waitComplete) return;
  ++_frame;
  if (eng::Screen::width() != _width || _frame > 30) {
    _waitComplete = false;
    // The callback is moved out and the flag cleared before the call, so it may start another
    // switch itself.
    auto done = std::move(_complete);
    _complete = nullptr;
    if (done) done();
  }
}
