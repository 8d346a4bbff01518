/*
 * Keeps the screen values in static fields and passes the sleep wish on to SDL when its video part
 * is running.
 */
#include "engine/input/Screen.h"

#include <SDL.h>

namespace eng {

void Screen::setSize(int width, int height) {
  // A size of zero or less becomes 1, so a division by width or height stays defined.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

Rect Screen::safeArea() {
  if (safeAreaSet_) return safeArea_;
  return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void Screen::setSafeArea(Rect area) {
  safeArea_ = area;
  safeAreaSet_ = true;
}

void Screen::setSleepTimeout(int value) {
  sleepTimeout_ = value;
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (value == SleepTimeout::NeverSleep)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
}

void Screen::reset() {
  width_ = 540;
  height_ = 960;
  dpi_ = 160;
  safeAreaSet_ = false;
  safeArea_ = {};
  sleepTimeout_ = SleepTimeout::SystemSetting;
  targetFrameRate_ = -1;
  orientation_ = ScreenOrientation::Portrait;
}

}  // namespace eng
