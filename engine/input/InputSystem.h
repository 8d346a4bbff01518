#pragma once
// Plugs input into the frame: at the input stage, takes the window's events (when a window is
// open) and then this frame's touches and keys.
#include <functional>

union SDL_Event;

namespace eng {

class Engine;

class InputSystem {
 public:
  // Installing again on the same engine does nothing.
  static void install(Engine& engine);
  // Sees every window event first; returning true keeps it from the game (a tap on a debug
  // button). Cleared by the engine reset.
  static void setEventFilter(std::function<bool(const SDL_Event&)> filter);
};

}  // namespace eng
