#pragma once
// A shake of a 3D value around where it was at the start: `vibrato` jolts a second, each about
// opposite the last one (deviating by up to `randomness` degrees), of up to `strength` per axis,
// fading to nothing with fade-out on; it always ends where it began. Draws come from
// Tweens::random(), so a seeded run shakes the same way again.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class ShakeTween : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(Vec3)>;

  // `planeOnly` keeps z as it was (a shake in the x-y plane).
  ShakeTween(Getter get, Setter set, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
             bool planeOnly);

  ShakeTween& setSnapping(bool on = true) { snapping_ = on; return *this; }
  // The offsets from the start value, one per jolt, the last one zero (after startup).
  const std::vector<Vec3>& offsets() const { return offsets_; }

 protected:
  void startup() override;
  void apply(float k) override;

 private:
  Getter get_;
  Setter set_;
  Vec3 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  bool planeOnly_;
  bool snapping_ = false;
  Vec3 origin_{};
  std::vector<Vec3> offsets_;
};

}  // namespace eng
