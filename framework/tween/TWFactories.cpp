// The factories of the animating actions.
#include <cmath>

#include "framework/tween/TWActions.h"

using eng::Ease;
using eng::Vec2;
using eng::Vec3;

namespace {

// Returns the concrete type, so that a factory can fill in the fields of its kind before the
// result becomes a tw::Action. Each call makes a new action, with the duration and ease already
// set.
template <class T> std::shared_ptr<T> make(float duration, Ease ease) {
  auto a = std::make_shared<T>();
  a->_duration = duration;
  a->_ease = ease;
  return a;
}

// T is TWMoveTo or TWMoveBy. Both keep the goal in the same fields, and only their ApplyTween
// decides whether it is a position or an offset.
template <class T> tw::Action move(float duration, Vec3 pos, bool moveZ, Ease ease) {
  auto a = make<T>(duration, ease);
  a->_position = pos;
  a->_isMoveZ = moveZ;
  return a;
}

// The value is a coordinate for TWMoveAxisTo and a distance for TWMoveAxisBy.
template <class T> tw::Action axisMove(float duration, float value, tw::Axis axis, Ease ease) {
  auto a = make<T>(duration, ease);
  a->_value = value;
  a->_axis = axis;
  return a;
}

template <class T> tw::Action scale(float duration, Vec3 s, bool scaleZ, Ease ease) {
  auto a = make<T>(duration, ease);
  a->_scale = s;
  a->isScaleZ = scaleZ;
  return a;
}

// The constructor of T has already fixed the axis and whether the turn is relative, so only the
// angle is left to set.
template <class T> tw::Action rotate(float duration, float rotation, Ease ease) {
  auto a = make<T>(duration, ease);
  a->_rotation = rotation;
  return a;
}

}  // namespace

// The two-coordinate forms pass moveZ false, so a transform keeps its z and the 0 is just a filler
// for it.
tw::Action tw::MoveTo(float d, Vec2 pos, Ease e) { return move<TWMoveTo>(d, {pos.x, pos.y, 0}, false, e); }
tw::Action tw::MoveTo(float d, float x, float y, Ease e) { return move<TWMoveTo>(d, {x, y, 0}, false, e); }
// Giving z explicitly turns moveZ on, so a z of 0 is a real goal here.
tw::Action tw::MoveTo(float d, float x, float y, float z, Ease e) { return move<TWMoveTo>(d, {x, y, z}, true, e); }
tw::Action tw::MoveBy(float d, Vec2 pos, Ease e) { return move<TWMoveBy>(d, {pos.x, pos.y, 0}, false, e); }
tw::Action tw::MoveBy(float d, float x, float y, Ease e) { return move<TWMoveBy>(d, {x, y, 0}, false, e); }
tw::Action tw::MoveBy(float d, float x, float y, float z, Ease e) { return move<TWMoveBy>(d, {x, y, z}, true, e); }
tw::Action tw::MoveToX(float d, float v, Ease e) { return axisMove<TWMoveAxisTo>(d, v, Axis::X, e); }
tw::Action tw::MoveToY(float d, float v, Ease e) { return axisMove<TWMoveAxisTo>(d, v, Axis::Y, e); }
tw::Action tw::MoveToZ(float d, float v, Ease e) { return axisMove<TWMoveAxisTo>(d, v, Axis::Z, e); }
tw::Action tw::MoveByX(float d, float v, Ease e) { return axisMove<TWMoveAxisBy>(d, v, Axis::X, e); }
tw::Action tw::MoveByY(float d, float v, Ease e) { return axisMove<TWMoveAxisBy>(d, v, Axis::Y, e); }
tw::Action tw::MoveByZ(float d, float v, Ease e) { return axisMove<TWMoveAxisBy>(d, v, Axis::Z, e); }

tw::Action tw::ScaleTo(float d, float s, Ease e) { return scale<TWScaleTo>(d, {s, s, s}, true, e); }
// An absolute scale given by x and y also drives z to 1: a transform with a z scale of 2 ends at
// 1.
tw::Action tw::ScaleTo(float d, float sx, float sy, Ease e) { return scale<TWScaleTo>(d, {sx, sy, 1}, true, e); }
tw::Action tw::ScaleTo(float d, Vec2 s, Ease e) { return scale<TWScaleTo>(d, {s.x, s.y, 1}, true, e); }
tw::Action tw::ScaleTo(float d, float sx, float sy, float sz, Ease e) {
  return scale<TWScaleTo>(d, {sx, sy, sz}, true, e);
}
tw::Action tw::ScaleBy(float d, float s, Ease e) { return scale<TWScaleBy>(d, {s, s, s}, true, e); }
// The relative forms with x and y leave the z scale alone, unlike their absolute counterparts.
tw::Action tw::ScaleBy(float d, float sx, float sy, Ease e) { return scale<TWScaleBy>(d, {sx, sy, 0}, false, e); }
tw::Action tw::ScaleBy(float d, Vec2 s, Ease e) { return scale<TWScaleBy>(d, {s.x, s.y, 0}, false, e); }
tw::Action tw::ScaleBy(float d, float sx, float sy, float sz, Ease e) {
  return scale<TWScaleBy>(d, {sx, sy, sz}, true, e);
}

tw::Action tw::RotateTo(float d, float r, Ease e) { return rotate<TWRotateTo>(d, r, e); }
tw::Action tw::RotateBy(float d, float r, Ease e) { return rotate<TWRotateBy>(d, r, e); }
tw::Action tw::RotateXTo(float d, float r, Ease e) { return rotate<TWRotateXTo>(d, r, e); }
tw::Action tw::RotateXBy(float d, float r, Ease e) { return rotate<TWRotateXBy>(d, r, e); }
tw::Action tw::RotateYTo(float d, float r, Ease e) { return rotate<TWRotateYTo>(d, r, e); }
tw::Action tw::RotateYBy(float d, float r, Ease e) { return rotate<TWRotateYBy>(d, r, e); }
tw::Action tw::RotateZTo(float d, float r, Ease e) { return rotate<TWRotateZTo>(d, r, e); }
tw::Action tw::RotateZBy(float d, float r, Ease e) { return rotate<TWRotateZBy>(d, r, e); }

// Only the strength can be chosen; vibrato and randomness keep the defaults of TWShake, 10 and 90.
tw::Action tw::Shake(float d, float strength, Ease e) {
  auto a = make<TWShake>(d, e);
  a->_strength = strength;
  return a;
}

tw::Action tw::AlphaTo(float d, float alpha, Ease e) {
  auto a = make<TWAlphaTo>(d, e);
  a->_alpha = alpha;
  return a;
}

// Lengths and heights are fractions of the chord, measured along it and across it. From (0, 0) to
// (100, 0) with length1 0.25, height1 0.5 and dir 1, the first control point is (25, 50); a
// negative dir mirrors it to (25, -50).
tw::Action tw::BezierFromTo(float d, double fromX, double fromY, double tox, double toy, float length1, float height1,
                            float length2, float height2, int dir) {
  auto a = make<TWBezierFromTo>(d, Ease::Linear);
  const double dx = tox - fromX, dy = toy - fromY;
  // The turned vector is as long as the chord, so the heights scale with the distance without any
  // normalising.
  const double nx = -dy, ny = dx;  // the chord turned by a quarter turn
  const double s = dir >= 0 ? 1 : -1;
  a->_startX = fromX;
  a->_startY = fromY;
  a->_endX = tox;
  a->_endY = toy;
  a->_control1X = fromX + length1 * dx + s * height1 * nx;
  a->_control1Y = fromY + length1 * dy + s * height1 * ny;
  a->_control2X = fromX + length2 * dx + s * height2 * nx;
  a->_control2Y = fromY + length2 * dy + s * height2 * ny;
  return a;
}

// The lengths and heights are again fractions of the chord, but the side is chosen in 3D. From the
// origin to (10, 0, 0) with length1 0.25, height1 0.5 and dir 0, the first control point is (2.5,
// 5, 0).
tw::Action tw::BezierFromTo(float d, Vec3 from, Vec3 to, float length1, float height1, float length2, float height2,
                            int dir) {
  auto a = make<TWBezierFromToXZY>(d, Ease::Linear);
  const Vec3 D = to - from;
  const float L = std::sqrt(D.x * D.x + D.y * D.y + D.z * D.z);
  Vec3 u{}, v{};
  // When both ends coincide, u and v stay zero and all four points fall on `from`, which avoids
  // dividing by zero.
  if (L > 0) {
    u = D * (1 / L);
    // The unit vector across the chord: the world axis least along the chord, made perpendicular.
    const float ax = std::fabs(u.x), ay = std::fabs(u.y), az = std::fabs(u.z);
    // The smallest component of a unit vector is at most about 0.58, so the chosen axis cannot be
    // parallel to the chord and vl below cannot be zero. A chord along x picks y; one along y or z
    // picks x.
    const Vec3 axis = (ax <= ay && ax <= az) ? Vec3{1, 0, 0} : (ay <= az ? Vec3{0, 1, 0} : Vec3{0, 0, 1});
    const float along = axis.x * u.x + axis.y * u.y + axis.z * u.z;
    v = axis - u * along;
    const float vl = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    v = v * (1 / vl);
  }
  // The sign runs opposite to the 2D overload: here dir 0 and below give +1, and a positive dir
  // gives -1.
  const float s = dir <= 0 ? 1.0f : -1.0f;
  const Vec3 c1 = from + u * (L * length1) + v * (s * L * height1);
  const Vec3 c2 = from + u * (L * length2) + v * (s * L * height2);
  a->_startX = from.x;
  a->_startY = from.y;
  a->_startZ = from.z;
  a->_endX = to.x;
  a->_endY = to.y;
  a->_endZ = to.z;
  a->_control1X = c1.x;
  a->_control1Y = c1.y;
  a->_control1Z = c1.z;
  a->_control2X = c2.x;
  a->_control2Y = c2.y;
  a->_control2Z = c2.z;
  return a;
}

// Both end values stay 64-bit integers, so large amounts are not rounded on their way into the
// action.
tw::Action tw::TextIntFromTo(float d, std::int64_t fromValue, std::int64_t toValue, NumberMode numberMode,
                             std::string prefix, std::string suffix, Ease e) {
  auto a = make<TWTextIntFromTo>(d, e);
  a->_fromV = fromValue;
  a->_toV = toValue;
  a->_numberMode = numberMode;
  a->_prefix = std::move(prefix);
  a->_suffix = std::move(suffix);
  return a;
}

tw::Action tw::TextTemplateValueFromTo(float d, std::int64_t fromValue, std::int64_t toValue, std::string key,
                                       Ease e) {
  auto a = make<TWTextTemplateValueFromTo>(d, e);
  a->_fromV = fromValue;
  a->_toV = toValue;
  a->_key = std::move(key);
  return a;
}

// The callback may be empty; the count then runs without reporting its values.
tw::Action tw::NumberFromTo(float d, float fromValue, float toValue, std::function<void(float)> stepCallback, Ease e) {
  auto a = make<TWNumberFromTo>(d, e);
  a->_fromV = fromValue;
  a->_toV = toValue;
  a->_stepCallback = std::move(stepCallback);
  return a;
}

tw::Action tw::Path(float d, std::vector<Vec3> path, Ease e, eng::PathType pathType, eng::PathMode pathMode,
                    int resolution, std::optional<eng::Color> gizmoColor) {
  auto a = make<TWPath>(d, e);
  a->_path = std::move(path);
  a->_pathType = pathType;
  a->_pathMode = pathMode;
  // The resolution is kept at 1 or more: 1, 0 and negative values all give 1, while 2 and above
  // pass unchanged.
  a->_resolution = resolution < 2 ? 1 : resolution;
  a->_gizmoColor = gizmoColor;
  return a;
}
