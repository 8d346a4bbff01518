#pragma once
// A move along waypoints from wherever the value is at the start, at constant speed along the
// path. Linear paths are straight segments; Catmull-Rom paths are curves through the waypoints,
// sampled with `subdivisions` points per segment. The mode picks which axes the path writes:
// Full3D (and Ignore) all three, TopDown2D x and z, Sidescroller2D x and y; the others keep the
// start's values.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

enum class PathType { Linear, CatmullRom };
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

class PathTween : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(Vec3)>;

  // Subdivisions below 1 count as 1.
  PathTween(Getter get, Setter set, std::vector<Vec3> waypoints, float duration, PathType type, PathMode mode,
            int subdivisions);

  int subdivisions() const { return subdivisions_; }
  PathType pathType() const { return type_; }
  PathMode pathMode() const { return mode_; }
  // The sampled polyline (after startup), start point first.
  const std::vector<Vec3>& samples() const { return samples_; }
  float length() const { return total_; }
  // The point at a fraction 0..1 of the path's length.
  Vec3 pointAt(float fraction) const;

 protected:
  void startup() override;
  void apply(float k) override;

 private:
  Getter get_;
  Setter set_;
  std::vector<Vec3> waypoints_;
  PathType type_;
  PathMode mode_;
  int subdivisions_;
  Vec3 start_{};
  std::vector<Vec3> samples_;
  std::vector<float> lengths_;  // running length at each sample
  float total_ = 0;
};

}  // namespace eng
