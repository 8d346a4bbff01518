/*
 * Keeps the vibration switch in step with its stored setting and counts requests per key. Limited
 * requests go through the instance that awoke last; while the switch is on, each one raises its
 * key's count up to the limit, and update lowers the count again as time passes.
 */
#include "framework/shell/SVibrationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/shell/PlayerPrefsMgr.h"

namespace {
[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { SVibrationManager::Reset(); });
  return true;
}();
}  // namespace

void SVibrationManager::awake() {
  s_instance = this;
  // The current value is the default, so an absent key changes nothing; a stored number other than
  // 1 reads as off.
  _isVibrationOpen = PlayerPrefsMgr::GetInt(S_PREF_VIBRATION_OPEN, _isVibrationOpen ? 1 : 0) == 1;
}

void SVibrationManager::onDestroy() {
  // A newer instance may have taken the slot, and it must stay reachable when this one goes.
  if (s_instance == this) s_instance = nullptr;
}

void SVibrationManager::setVibrationOpen(bool on) {
  if (on == _isVibrationOpen) return;
  _isVibrationOpen = on;
  PlayerPrefsMgr::SetInt(S_PREF_VIBRATION_OPEN, on ? 1 : 0);
  PlayerPrefsMgr::Save();
}

void SVibrationManager::ShortVibrate() {
  // The device vibration is not produced in this build; the call only needs the component.
  if (!s_instance) eng::Log::warning("SVibrationManager.ShortVibrate: no vibration manager in the scene");
}

void SVibrationManager::LongVibrate() {
  if (!s_instance) eng::Log::warning("SVibrationManager.LongVibrate: no vibration manager in the scene");
}

void SVibrationManager::ShortVibrateLimit(std::string_view key, float duration, int limit) {
  if (!s_instance) {
    eng::Log::warning("SVibrationManager.ShortVibrateLimit: no vibration manager in the scene");
    return;
  }
  s_instance->DoShortVibrateLimit(key, duration, limit);
}

void SVibrationManager::DoShortVibrateLimit(std::string_view key, float duration, int limit) {
  if (!_isVibrationOpen) return;
  if (auto it = _limits.find(key); it != _limits.end()) {
    it->second.duration = duration;
    it->second.limit = limit;
    // A lowered limit does not cut the count at once: a count of 5 with a new limit of 3 stays 5
    // until update brings it down.
    if (it->second.count < limit) ++it->second.count;
    return;
  }
  _limits[std::string(key)] = LimitVibrateItem{0, 1, duration, limit};
}

void SVibrationManager::update() {
  const float dt = eng::Time::deltaTime();
  for (auto& [key, item] : _limits) {
    item.passTime += dt;
    if (item.duration <= item.passTime) {
      // Time beyond the duration is dropped, with one step per frame at most: a duration of 0.5
      // and a frame of 1.2 seconds lower the count by 1, not 2.
      item.passTime = 0;
      item.count = item.count > 0 ? item.count - 1 : 0;
    }
  }
}
