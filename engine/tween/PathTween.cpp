/*
 * Flattens the waypoints into a polyline with running lengths, then finds points on it by
 * distance, so equal steps of the fraction cover equal lengths. startup() runs once, after the
 * delay, and fills the samples, lengths and total that pointAt() and apply() read. Until then
 * there are no samples and pointAt() returns the zero start value.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

float distance(Vec3 a, Vec3 b) {
  const Vec3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Centripetal-free (uniform) Catmull-Rom between p1 and p2.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  // At t = 0 this reduces to b and at t = 1 to c, so neighbouring spans meet at the waypoint; a
  // and d just bend the curve between.
  auto axis = [&](float a, float b, float c, float d) {
    return 0.5f * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

PathTween::PathTween(Getter get, Setter set, std::vector<Vec3> waypoints, float duration, PathType type,
                     PathMode mode, int subdivisions)
    : Tween(duration),
      get_(std::move(get)),
      set_(std::move(set)),
      waypoints_(std::move(waypoints)),
      type_(type),
      mode_(mode),
      subdivisions_(subdivisions < 1 ? 1 : subdivisions) {}

void PathTween::startup() {
  start_ = get_ ? get_() : Vec3{};
  std::vector<Vec3> pts{start_};
  pts.insert(pts.end(), waypoints_.begin(), waypoints_.end());
  samples_.clear();
  // With a single waypoint the curve would be a straight line anyway, so the points serve as
  // samples directly.
  if (type_ == PathType::Linear || pts.size() < 3) {
    samples_ = pts;
  } else {
    samples_.push_back(pts.front());
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
      const Vec3 p0 = i == 0 ? pts[0] : pts[i - 1];
      // The ends have no outer neighbour, so the end point itself stands in for it.
      const Vec3 p3 = i + 2 < pts.size() ? pts[i + 2] : pts[i + 1];
      // Starts at 1 because the span's first point is already the last sample: 4 points with 10
      // subdivisions give 1 + 3 * 10 = 31 samples.
      for (int s = 1; s <= subdivisions_; ++s)
        samples_.push_back(catmullRom(p0, pts[i], pts[i + 1], p3, static_cast<float>(s) / subdivisions_));
    }
  }
  lengths_.assign(samples_.size(), 0);
  for (std::size_t i = 1; i < samples_.size(); ++i)
    lengths_[i] = lengths_[i - 1] + distance(samples_[i - 1], samples_[i]);
  total_ = lengths_.empty() ? 0 : lengths_.back();
}

Vec3 PathTween::pointAt(float fraction) const {
  if (samples_.empty()) return start_;
  if (samples_.size() == 1 || total_ <= 0) return samples_.back();
  const float d = std::clamp(fraction, 0.0f, 1.0f) * total_;
  // Finds the first sample strictly beyond d. lengths_[0] is 0 and d is not negative, so i is at
  // least 1 and i - 1 is valid. Lengths 0, 3, 7 at fraction 0.5 give d = 3.5, i = 2 and f = 0.125.
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
  if (it == lengths_.end()) return samples_.back();
  const std::size_t i = static_cast<std::size_t>(it - lengths_.begin());
  const float seg = lengths_[i] - lengths_[i - 1];
  const float f = seg > 0 ? (d - lengths_[i - 1]) / seg : 1.0f;
  return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
}

void PathTween::apply(float k) {
  if (!set_) return;
  // pointAt() clamps, so curves that overshoot rest at the path's ends instead of running past
  // them.
  Vec3 p = k >= 1 && !samples_.empty() ? samples_.back() : pointAt(k);
  // The axis is locked after the lookup, so distance is still measured in all three axes.
  if (mode_ == PathMode::TopDown2D) p.y = start_.y;
  if (mode_ == PathMode::Sidescroller2D) p.z = start_.z;
  set_(p);
}

}  // namespace eng
