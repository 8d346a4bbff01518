#pragma once
// Advances every enabled Animator once a frame, in the engine's animation stage (after update and
// routines, before physics and lateUpdate).
namespace eng {

class Engine;

class AnimationSystem {
 public:
  static void install(Engine& engine);
  // One step of every enabled animator: `scaledDelta` for most, `unscaledDelta` for those set to
  // unscaled time. An animator enabled during the step waits for the next one.
  static void step(float scaledDelta, float unscaledDelta);
};

}  // namespace eng
