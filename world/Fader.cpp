/*
 * Drives the alpha of one image from a single number, buf. The fade methods set its start and
 * direction, update moves it each frame, and setColor writes it to the image.
 */
#include "world/Fader.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&Fader::resetStatics), true);
}

void Fader::awake() {
  Instance = this;
  if (!plane) eng::Log::warning("Fader on \"" + gameObject()->path() + "\" has no plane to fade");
  fadeOut();
}

void Fader::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Fader::showPlane(bool on) {
  if (eng::Image* p = plane.get()) p->gameObject()->setActive(on);
}

void Fader::fadeOut() {
  fading = true;
  dir = -1;
  buf = 1;
  // A plane hidden by an earlier fade must be back for this one to show.
  showPlane(true);
  setColor();
}

void Fader::fadeIn() {
  fading = true;
  dir = 1;
  buf = 0;
  showPlane(true);
  setColor();
}

void Fader::block() {
  // With fading off, update neither moves buf nor hides the plane, which has to stay active to
  // catch touches.
  fading = false;
  buf = 0;
  showPlane(true);
  setColor();
}

void Fader::setColor() {
  if (eng::Image* p = plane.get()) p->color.a = std::clamp(buf, 0.0f, 1.0f);
}

void Fader::update() {
  if (!fading) return;
  buf += dir * eng::Time::deltaTime();
  setColor();
  // A fade out ends here once it crosses 0; a fade in starts at 0 and rises, so it does not.
  if (buf < 0) {
    fading = false;
    showPlane(false);
  }
}
