#pragma once
// Frame time as the game reads it. The engine sets these once a frame; game code only reads
// them (and may set the time scale).
#include <cstdint>

namespace eng {

class Time {
 public:
  static float deltaTime() { return delta_ * scale_; }
  static float unscaledDeltaTime() { return delta_; }
  static float timeScale() { return scale_; }
  static void setTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  static double time() { return time_; }                 // scaled seconds since start
  static double unscaledTime() { return unscaledTime_; }  // unscaled seconds since start
  static double realtimeSinceStartup() { return realtime_; }
  static std::int64_t frameCount() { return frames_; }
  static float fixedDeltaTime() { return 0.02f; }  // physics runs at 50 Hz

  // Longest frame the loop will report: a stalled or resumed app never jumps further.
  static constexpr float kMaxDelta = 0.33f;

  // Engine only: begin a frame of `unscaledDelta` seconds.
  static void beginFrame(float unscaledDelta, double realtime);
  static void reset();

 private:
  static inline float delta_ = 0;
  static inline float scale_ = 1;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double realtime_ = 0;
  static inline std::int64_t frames_ = 0;
};

// The device's wall clock (UTC and local), read through the engine so tests and scripts can move
// it. Real mode follows the system clock; virtual mode (headless runs, tests) advances only with
// the frames. Both add a settable offset.
struct LocalDateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const LocalDateTime&) const = default;
};

class DeviceClock {
 public:
  // The clock's range, 0001-01-01 to 9999-12-31 (UTC): moves past it stop at its ends, so every
  // time read from it converts to calendar dates and integers safely.
  static constexpr double kEarliestUtc = -62135596800.0;
  static constexpr double kLatestUtc = 253402300799.0;

  static double nowUtc();                 // Unix seconds, with fractions
  static std::int64_t nowUtcMillis();
  static LocalDateTime localNow();        // in the process's time zone (TZ)
  static LocalDateTime toLocal(std::int64_t unixSeconds);
  static LocalDateTime toUtc(std::int64_t unixSeconds);
  static std::int64_t fromLocal(const LocalDateTime& t);  // local wall time to Unix seconds
  static std::int64_t fromUtc(const LocalDateTime& t);

  static void useVirtual(double startUtc);  // freeze at startUtc; frames advance it
  static void useReal();
  static bool isVirtual();
  static void advance(double seconds);      // move the clock (both modes); not a number: no move
  static void set(double utc);              // move the clock so that now is utc

  static void reset();                      // real mode, no offset
  static void onFrame(float unscaledDelta); // engine only
};

}  // namespace eng
