#pragma once
// The tween library's front: creates tweens, owns the running ones and steps them once a frame
// with the scaled frame time (installed as an animation-stage system). Tweens switched to manual
// updating stay owned here but move only through Tween::gotoPosition.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/ValueTween.h"

namespace eng {

class Engine;

class Tweens {
 public:
  // Steps every playing tween once a frame; call once per engine.
  static void install(Engine& engine);

  static std::shared_ptr<FloatTween> To(FloatTween::Getter get, FloatTween::Setter set, float end, float duration);
  static std::shared_ptr<Int64Tween> To(Int64Tween::Getter get, Int64Tween::Setter set, std::int64_t end,
                                        float duration);
  static std::shared_ptr<Vec2Tween> To(Vec2Tween::Getter get, Vec2Tween::Setter set, Vec2 end, float duration);
  static std::shared_ptr<Vec3Tween> To(Vec3Tween::Getter get, Vec3Tween::Setter set, Vec3 end, float duration);
  static std::shared_ptr<ShakeTween> Shake(ShakeTween::Getter get, ShakeTween::Setter set, float duration,
                                           Vec3 strength, int vibrato = 10, float randomness = 90,
                                           bool fadeOut = true, bool planeOnly = false);
  static std::shared_ptr<PathTween> Path(PathTween::Getter get, PathTween::Setter set, std::vector<Vec3> waypoints,
                                         float duration, PathType type = PathType::Linear,
                                         PathMode mode = PathMode::Full3D, int subdivisions = 10);
  static std::shared_ptr<Sequence> NewSequence();

  // Steps every playing tween that is not manually updated by `dt` seconds, then lets go of the
  // dead ones. Tweens started meanwhile first move on the next step.
  static void update(float dt);
  // Kills every tween tagged with `target`; returns how many.
  static int killByTarget(const void* target, bool complete = false);
  static int countByTarget(const void* target);
  static void killAll(bool complete = false);
  // Tweens the library holds (playing, paused or manual), dead ones not counted.
  static std::size_t activeCount();

  // The random source of shakes; tests seed it for repeatable runs.
  static std::mt19937& random();
  static void setSeed(std::uint32_t seed);
  static void reset();

 private:
  friend class Sequence;
  static void add(const TweenPtr& tween);
  // A tween placed into a sequence leaves the library's own list.
  static void adopt(Tween& tween);
};

}  // namespace eng
