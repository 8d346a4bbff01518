#pragma once
// Plugs input into the frame: at the input stage, takes the window's events (when a window is
// open) and then this frame's touches and keys.
namespace eng {

class Engine;

class InputSystem {
 public:
  // Installing again on the same engine does nothing.
  static void install(Engine& engine);
};

}  // namespace eng
