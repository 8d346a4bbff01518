/*
 * Remembers the camera's field of view in awake, then scales it once in start from the screen's
 * height-to-width ratio. The factor is stored before listeners are told, because a listener may
 * read it back through the static instance. Listeners may register before or after start.
 */
#include "framework/ui/SCameraAdjust.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "framework/util/Util.h"

namespace {
[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { SCameraAdjust::Reset(); });
  return true;
}();
}  // namespace

void SCameraAdjust::Listener::OnFieldOfViewUpdate(const void* objKey, std::function<void()> callback) {
  if (callback && isFinishScale) callback();
  Add(objKey, 0, std::move(callback));
}

void SCameraAdjust::awake() {
  _sInstance = this;
  if (auto* camera = getComponent<eng::Camera>()) _rawFieldOfView = camera->fieldOfView;
}

void SCameraAdjust::start() {
  const double h = eng::Screen::height(), w = eng::Screen::width();
  double target = 1920;
  // A 1080x2400 screen gives target 2400 and factor 1.25; at 16:9 or wider, or with zero width,
  // the factor stays 1.
  if (w > 0 && h / w > 1920.0 / 1080.0) target = std::nearbyint(1080.0 / w * h);  // ties to even
  float scale = static_cast<float>(target / 1920.0);
  if (scale >= _maxScale) scale = _maxScale;
  if (Util::IsLog) eng::Log::info("CameraAdjust.fieldOfView:" + Util::ValueText(scale));
  _fixScale = scale;
  if (auto* camera = getComponent<eng::Camera>()) camera->fieldOfView = scale * _rawFieldOfView;
  listener.isFinishScale = true;
  listener.EmitEvent(0);
}

void SCameraAdjust::onDestroy() {
  if (_sInstance == this) _sInstance = nullptr;
}
