/*
 * Polls the accelerometer for a steady direction and turns the cameras to match. The two
 * components share only the static curOrientation: PhoneOrientation writes it, as do the debug
 * buttons, and OrientationManager compares it with its own copy each frame, raising the event on a
 * difference. A forced direction lasts on a desktop, while on a phone a different reading that
 * holds long enough replaces it.
 */
#include "world/Orientation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DebugGui.h"
#include "world/SmoothDamp.h"

namespace {
const bool kResetPhone = (eng::Engine::addResetHook(&PhoneOrientation::resetStatics), true);
const bool kResetManager = (eng::Engine::addResetHook(&OrientationManager::resetStatics), true);

float length(eng::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The signed shortest turn from `from` to `to`, in degrees within [-180, 180).
float deltaAngle(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d < -180) d += 360;
  if (d >= 180) d -= 360;
  return d;
}
}  // namespace

int PhoneOrientation::curDir() const {
  const eng::Vec3 a = eng::Input::acceleration();
  for (int i = 0; i < 4; ++i) {
    const eng::Vec3 d = orient[static_cast<std::size_t>(i)];
    const float lengths = length(d) * length(a);
    // A zero reading has no angle to measure and ends the search at the first index, 0.
    if (lengths < 1e-15f) return i;
    const float cosine = std::clamp((d.x * a.x + d.y * a.y + d.z * a.z) / lengths, -1.0f, 1.0f);
    if (std::acos(cosine) * 180.0f / 3.14159265f < 45) return i;
  }
  return 4;
}

void PhoneOrientation::awake() { curOrientation = curDir(); }

void PhoneOrientation::update() {
  if (eng::Platform::current() == eng::Platform::Desktop) return;
  const int r = curDir();
  // Lying flat (4) restarts the count each frame, so the last direction normally stays; a switch
  // to another direction also starts from zero.
  if (r == 4 || r != chergingOrient) buf = 0;
  chergingOrient = r;
  buf += eng::Time::deltaTime();
  if (buf > time) {
    buf = 0;
    curOrientation = r;
  }
}

void OrientationManager::awake() { Instance = this; }

void OrientationManager::start() {
  ownHandler_ = OnOrientationChenge.add([this](int o, bool portrait) { onOrientationChange(o, portrait); });
  window_ = eng::DebugGui::addWindow(
      "Orientation",
      [] {
        for (int i = 0; i < 4; ++i) {
          if (i > 0) eng::DebugGui::sameLine(50.0f * static_cast<float>(i));
          if (eng::DebugGui::button(std::to_string(i), {40, 40})) PhoneOrientation::curOrientation = i;
        }
      },
      eng::Vec2{0, 0});
}

void OrientationManager::onDestroy() {
  if (window_ >= 0) eng::DebugGui::removeWindow(window_);
  window_ = -1;
  if (ownHandler_) OnOrientationChenge.remove(ownHandler_);
  if (Instance == this) Instance = nullptr;
}

bool OrientationManager::checkOrientation() {
  if (PhoneOrientation::curOrientation == so) return false;
  // Stored before the event is raised, so its arguments carry the new values, for example 3 with
  // isPortrait false.
  so = PhoneOrientation::curOrientation;
  isPortrait = so % 2 == 0;
  TriggerOnOrientationChange();
  return true;
}

void OrientationManager::update() {
  checkOrientation();
  if (cameras.empty() || !cameras[0]) return;
  const eng::Vec3 first = cameras[0]->transform.localEulerAngles;
  // From 350 degrees with so at 0 the target is 360, not 0, so the roll covers 10 degrees. The
  // other cameras copy the first one's angles.
  const float target = first.z + deltaAngle(first.z, static_cast<float>(so) * 90.0f);
  const float z = SmoothDamp::toward(first.z, target, vc, 0.2f, SmoothDamp::kNoSpeedLimit, eng::Time::deltaTime());
  for (const auto& cam : cameras)
    if (cam) cam->transform.localEulerAngles = {first.x, first.y, z};
}
