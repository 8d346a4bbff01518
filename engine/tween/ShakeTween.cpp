/*
 * Draws a list of random offsets once, then plays it back by blending between neighbours around
 * the start value. Since startup() makes all the draws, apply() gives the same value for the same
 * fraction, and a sequence that replays the tween repeats the same shake.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/tween/Tweens.h"

namespace eng {

ShakeTween::ShakeTween(Getter get, Setter set, float duration, Vec3 strength, int vibrato, float randomness,
                       bool fadeOut, bool planeOnly)
    : Tween(duration),
      get_(std::move(get)),
      set_(std::move(set)),
      strength_(strength),
      vibrato_(vibrato < 1 ? 1 : vibrato),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      planeOnly_(planeOnly) {}

void ShakeTween::startup() {
  origin_ = get_ ? get_() : Vec3{};
  // At least two, so one real offset precedes the closing zero and the fade's divisor, jolts - 1,
  // is never 0. Vibrato 10 over 0.5 s gives 5 jolts, fading 1, 0.75, 0.5, 0.25, then zero.
  const int jolts = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato_) * duration_)));
  std::mt19937& rng = Tweens::random();
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
  offsets_.clear();
  float heading = unit(rng) * 360.0f;
  for (int i = 0; i < jolts - 1; ++i) {
    // The heading may grow past 360, which sine and cosine don't mind.
    if (i > 0) heading += 180.0f + (unit(rng) * 2 - 1) * randomness_;
    // A plane-only shake skips this draw, so the same seed gives it different headings than a 3D
    // one.
    const float lift = planeOnly_ ? 0.0f : (unit(rng) * 2 - 1) * std::min(randomness_, 90.0f);
    const float fade = fadeOut_ ? static_cast<float>(jolts - 1 - i) / static_cast<float>(jolts - 1) : 1.0f;
    // Tilting out of the plane shortens the x-y part, keeping the direction at unit length before
    // strength scales each axis.
    const float c = std::cos(lift * kDeg);
    offsets_.push_back({std::cos(heading * kDeg) * c * strength_.x * fade,
                        std::sin(heading * kDeg) * c * strength_.y * fade,
                        planeOnly_ ? 0.0f : std::sin(lift * kDeg) * strength_.z * fade});
  }
  offsets_.push_back({});
}

void ShakeTween::apply(float k) {
  if (!set_) return;
  // Point 0 is the start (offset zero), then one point per jolt.
  const float at = std::clamp(k, 0.0f, 1.0f) * static_cast<float>(offsets_.size());
  // At k = 1 the position equals the list size, hence the cap. With 5 offsets, k = 0.5 gives 2.5:
  // segment 2, halfway from offsets_[1] to offsets_[2].
  const std::size_t seg = std::min(offsets_.size() - 1, static_cast<std::size_t>(at));
  const Vec3 a = seg == 0 ? Vec3{} : offsets_[seg - 1];
  const Vec3 b = offsets_[seg];
  const float f = std::clamp(at - static_cast<float>(seg), 0.0f, 1.0f);
  Vec3 v = origin_ + a + (b - a) * f;
  if (planeOnly_) v.z = origin_.z;
  if (snapping_) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
  set_(v);
}

}  // namespace eng
