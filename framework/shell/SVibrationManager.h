#pragma once
// The player's vibration switch (stored as "S_PREF_VIBRATION_OPEN", 1 on, 0 off, absent on) and
// rate-limited vibration requests counted per key. The vibrations themselves do nothing here.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class SVibrationManager : public eng::Component {
 public:
  static constexpr const char* S_PREF_VIBRATION_OPEN = "S_PREF_VIBRATION_OPEN";

  struct LimitVibrateItem {
    float passTime = 0;
    int count = 0;       // requests still counted
    float duration = 0;  // seconds per decay step
    int limit = 0;       // most requests counted
  };

  static SVibrationManager* instance() { return s_instance; }
  bool isVibrationOpen() const { return _isVibrationOpen; }
  // A different value is stored (1 or 0) and the store flushed at once.
  void setVibrationOpen(bool on);

  static void ShortVibrate();
  static void LongVibrate();
  static void ShortVibrateLimit(std::string_view key, float duration, int limit);
  void DoShortVibrateLimit(std::string_view key, float duration, int limit);
  void DoUpdateVibration() {}
  const std::map<std::string, LimitVibrateItem, std::less<>>& limits() const { return _limits; }

  void awake() override;
  void update() override;
  void onDestroy() override;
  static void Reset() { s_instance = nullptr; }

 private:
  static inline SVibrationManager* s_instance = nullptr;
  bool _isVibrationOpen = true;
  std::map<std::string, LimitVibrateItem, std::less<>> _limits;
};
