#pragma once
// What the app loop needs from the window, input and rendering modules, wired by game/main.cpp.
// A hook left empty logs one warning the first time it is needed and does nothing.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Engine;

struct AppHooks {
  // After the engine is made, before the first scene: install systems, register types.
  std::function<void(Engine&)> setup;
  // Opens the window (or the offscreen surface when headless); false: the run cannot go on.
  std::function<bool(int width, int height, bool headless)> openWindow;
  // Handles window events once a frame; false when the window was closed.
  std::function<bool()> pumpEvents;
  // Delivers a tap on the object at this scene path / at a screen point (engine/input).
  std::function<void(std::string_view path)> tap;
  std::function<void(float x, float y)> tapPoint;
  // Presses a key by name ("escape" is the back key).
  std::function<void(std::string_view key)> key;
  // Writes a PNG of the last drawn frame; false on failure.
  std::function<bool(const std::string& file)> screenshot;
  // Shows the drawn frame (windowed runs), after the engine's render stage.
  std::function<void()> present;
  // Before the engine goes away: close the window and devices.
  std::function<void()> shutdown;
};

}  // namespace eng
