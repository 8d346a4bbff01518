#pragma once
// The device screen as the game reads it: size in pixels, safe area, sleep and frame-rate wishes.
// The renderer keeps the size current; tests may set any size and safe area.
#include "engine/core/Math.h"

namespace eng {

struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void setSize(int width, int height);
  // The area free of notches and system bars, in pixels from the lower-left corner. Follows the
  // screen size unless set explicitly.
  static Rect safeArea();
  static void setSafeArea(Rect area);
  static float dpi() { return dpi_; }
  static void setDpi(float dpi) { dpi_ = dpi > 0 ? dpi : 160; }

  static int sleepTimeout() { return sleepTimeout_; }
  // NeverSleep keeps the screen on (the desktop's screen saver is held off while it is set).
  static void setSleepTimeout(int value);
  // Frames per second the loop aims for; -1 runs as fast as the display allows.
  static int targetFrameRate() { return targetFrameRate_; }
  static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // The wished orientation. The desktop window keeps its shape; a port turns the display.
  static ScreenOrientation orientation() { return orientation_; }
  static void setOrientation(ScreenOrientation o) { orientation_ = o; }

  static void reset();

 private:
  static inline int width_ = 540;
  static inline int height_ = 960;
  static inline float dpi_ = 160;
  static inline bool safeAreaSet_ = false;
  static inline Rect safeArea_{};
  static inline int sleepTimeout_ = SleepTimeout::SystemSetting;
  static inline int targetFrameRate_ = -1;
  static inline ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

}  // namespace eng
