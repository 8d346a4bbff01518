#pragma once
// What the app loop needs from the window, input and rendering modules, wired by game/main.cpp.
// A hook left empty logs one warning the first time it is needed and does nothing.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Engine;

struct AppHooks {
  // Before anything starts: reads what the run cannot go without (build settings); false with
  // `error` naming the file and what is wrong, and the run ends with a failure.
  std::function<bool(std::string& error)> checkSettings;
  // After the engine is made, before the first scene: install systems, register types.
  std::function<void(Engine&)> setup;
  // After the first scene is built, before its first frame: whatever every way into the game
  // must start whichever scene comes first.
  std::function<void(Engine&)> started;
  // Opens the window (or the offscreen surface when headless); false: the run cannot go on.
  std::function<bool(int width, int height, bool headless)> openWindow;
  // Handles window events once a frame; false when the window was closed.
  std::function<bool()> pumpEvents;
  // Delivers a tap on the object at this scene path / at a screen point (engine/input).
  std::function<void(std::string_view path)> tap;
  std::function<void(float x, float y)> tapPoint;
  // Presses at (x1, y1), moves to (x2, y2) over `frames` frames and lifts (engine/input).
  std::function<void(float x1, float y1, float x2, float y2, int frames)> drag;
  // Types text into the focused input field; false when no input field has the focus.
  std::function<bool(std::string_view text)> type;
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
