#pragma once
// Plugs the physics world into the engine's fixed steps (50 Hz, run by the frame loop).
namespace eng {

class Engine;

class PhysicsSystem {
 public:
  static void install(Engine& engine);
};

}  // namespace eng
