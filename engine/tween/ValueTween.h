#pragma once
// A tween of one value read through a getter and written through a setter: float, 64-bit
// integer, 2D or 3D vector. Vector tweens may be held to one axis and snapped to whole numbers.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

enum class AxisConstraint { None, X, Y, Z };

template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(Getter get, Setter set, T end, float duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

  // Only the given component moves; the others keep the values they had at the start.
  ValueTween& setAxisConstraint(AxisConstraint axis) { axis_ = axis; return *this; }
  // Written values are rounded to whole numbers.
  ValueTween& setSnapping(bool on = true) { snapping_ = on; return *this; }
  AxisConstraint axisConstraint() const { return axis_; }
  T startValue() const { return from_; }
  T endValue() const { return to_; }

 protected:
  void startup() override {
    from_ = get_ ? get_() : T{};
    to_ = relative() ? add(from_, end_) : end_;
    to_ = constrain(from_, to_);
  }
  void apply(float k) override {
    if (set_) set_(snap(mix(from_, to_, k)));
  }

 private:
  static T add(T a, T b) { return a + b; }
  static T mix(T a, T b, float k) {
    if constexpr (std::is_same_v<T, std::int64_t>) {
      if (k >= 1) return b;
      return a + static_cast<std::int64_t>(std::llround(static_cast<double>(b - a) * k));
    } else if constexpr (std::is_same_v<T, float>) {
      return k >= 1 ? b : a + (b - a) * k;
    } else {
      return k >= 1 ? b : a + (b - a) * k;
    }
  }
  T constrain(T from, T to) const {
    if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
      if (axis_ == AxisConstraint::None) return to;
      T r = from;
      if (axis_ == AxisConstraint::X) r.x = to.x;
      if (axis_ == AxisConstraint::Y) r.y = to.y;
      if constexpr (std::is_same_v<T, Vec3>)
        if (axis_ == AxisConstraint::Z) r.z = to.z;
      return r;
    } else {
      return to;
    }
  }
  T snap(T v) const {
    if (!snapping_) return v;
    if constexpr (std::is_same_v<T, float>) {
      return std::round(v);
    } else if constexpr (std::is_same_v<T, Vec2>) {
      return {std::round(v.x), std::round(v.y)};
    } else if constexpr (std::is_same_v<T, Vec3>) {
      return {std::round(v.x), std::round(v.y), std::round(v.z)};
    } else {
      return v;
    }
  }

  Getter get_;
  Setter set_;
  T end_;
  T from_{};
  T to_{};
  AxisConstraint axis_ = AxisConstraint::None;
  bool snapping_ = false;
};

using FloatTween = ValueTween<float>;
using Int64Tween = ValueTween<std::int64_t>;
using Vec2Tween = ValueTween<Vec2>;
using Vec3Tween = ValueTween<Vec3>;

}  // namespace eng
