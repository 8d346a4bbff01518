#pragma once
// A clip: keyframed tracks on the animator's object and its children, and events at set times.
// Clips are data (assets/anim/*.json) and shared by every animator that plays them.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/data/LoadContext.h"
#include "engine/data/TypeInfo.h"

namespace eng {

// What a track writes on its target object.
enum class AnimProperty {
  Active,            // the object's active flag; steps, never blends
  Position,          // local position (x, y[, z])
  AnchoredPosition,  // rect anchored position (x, y)
  Scale,             // local scale (x, y[, z]); a single number sets x and y
  Rotation,          // local rotation about z, degrees
  Alpha,             // colour alpha of every Graphic and SpriteRenderer on the object
  Color,             // whole colour (r, g, b, a) of the same
};

struct Keyframe {
  float time = 0;
  Vec3 value{};  // scalars in x; colours use r, g, b in x, y, z and alpha in `w`
  float w = 0;
};

struct AnimationTrack {
  std::string path;  // child path from the animator's object; "" is the object itself
  AnimProperty property = AnimProperty::Position;
  int components = 3;  // how many of x, y, z the keys carry (the rest stay as they are)
  std::vector<Keyframe> keys;  // sorted by time
  // The value at time t: linear between keys (stepped for Active), held before the first key
  // and after the last.
  Keyframe sample(float t) const;
};

// Calls the method `function` by name on the animator's object's components.
struct AnimationEvent {
  float time = 0;
  std::string function;
  MethodArg arg;  // none, or one int, float, bool or text
};

class AnimationClip {
 public:
  std::string name;
  float length = 0;  // seconds; at least the last key or event
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // sorted by time

  // Reads a clip object; on a bad value (or any error of the JSON library) returns nullopt after
  // ctx.fail at the JSON path below ctx's position.
  static std::optional<AnimationClip> parse(const nlohmann::json& j, LoadContext& ctx);

 private:
  static bool read(AnimationClip& clip, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace eng
