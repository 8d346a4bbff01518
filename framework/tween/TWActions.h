#pragma once
// The animating actions: moves, axis moves, scales, rotations, fades, shakes, the two Bezier
// flights, paths and the three counters. Each yields its tween per target kind, or none where
// the kind has no form for it; the rigid-body form is a wait unless said otherwise.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/tween/tw.h"

class TWMoveTo : public tw::TWAction {
 public:
  eng::TweenPtr ApplyTween(tw::UIObject* target) override;
  eng::TweenPtr ApplyTween(eng::Rigidbody2D* target) override;
  eng::TweenPtr ApplyTween(eng::GameObject* target) override;
  eng::Vec3 _position{};
  bool _isMoveZ = false;
};

class TWMoveBy : public TWMoveTo {
 public:
  eng::TweenPtr ApplyTween(tw::UIObject* target) override { return relative(TWMoveTo::ApplyTween(target)); }
  eng::TweenPtr ApplyTween(eng::Rigidbody2D* target) override { return relative(TWMoveTo::ApplyTween(target)); }
  eng::TweenPtr ApplyTween(eng::GameObject* target) override { return relative(TWMoveTo::ApplyTween(target)); }

 private:
  static eng::TweenPtr relative(eng::TweenPtr t) {
    if (t) t->setRelative(true);
    return t;
  }
};

class TWMoveAxisTo : public tw::TWAction {
 public:
  eng::TweenPtr ApplyTween(tw::UIObject* target) override;
  eng::TweenPtr ApplyTween(eng::Rigidbody2D* target) override;
  eng::TweenPtr ApplyTween(eng::GameObject* target) override;
  float _value = 0;
  tw::Axis _axis = tw::Axis::X;

 protected:
  eng::Vec3 endVector() const;
  eng::AxisConstraint constraint() const;
};

class TWMoveAxisBy : public TWMoveAxisTo {
 public:
  eng::TweenPtr ApplyTween(tw::UIObject* target) override { return relative(TWMoveAxisTo::ApplyTween(target)); }
  eng::TweenPtr ApplyTween(eng::Rigidbody2D* target) override { return relative(TWMoveAxisTo::ApplyTween(target)); }
  eng::TweenPtr ApplyTween(eng::GameObject* target) override { return relative(TWMoveAxisTo::ApplyTween(target)); }

 private:
  static eng::TweenPtr relative(eng::TweenPtr t) {
    if (t) t->setRelative(true);
    return t;
  }
};

class TWScaleTo : public tw::TWAction {
 public:
  using tw::TWAction::ApplyTween;
  eng::TweenPtr ApplyTween(tw::UIObject* target) override;
  eng::TweenPtr ApplyTween(eng::GameObject* target) override;
  eng::Vec3 _scale{1, 1, 1};
  bool isScaleZ = false;
};

class TWScaleBy : public TWScaleTo {
 public:
  using tw::TWAction::ApplyTween;
  eng::TweenPtr ApplyTween(tw::UIObject* target) override;
  eng::TweenPtr ApplyTween(eng::GameObject* target) override;
};

class TWShake : public tw::TWAction {
 public:
  using tw::TWAction::ApplyTween;
  eng::TweenPtr ApplyTween(tw::UIObject* target) override;
  eng::TweenPtr ApplyTween(eng::GameObject* target) override;
  float _strength = 3;
  int _vibrato = 10;
  float _randomness = 90;
};

class TWAlphaTo : public tw::TWAction {
 public:
  using tw::TWAction::ApplyTween;
  eng::TweenPtr ApplyTween(tw::UIObject* target) override;
  // A float tween that animates nothing: a wait with ease, loops and delay.
  eng::TweenPtr ApplyTween(eng::GameObject* target) override;
  float _alpha = 1;
};

// UI objects turn their rotation angle; transforms have no form for the plain kinds, and turn one
// local Euler angle for the X, Y and Z kinds.
class TWRotateTo : public tw::TWAction {
 public:
  using tw::TWAction::ApplyTween;
  eng::TweenPtr ApplyTween(tw::UIObject* target) override;
  eng::TweenPtr ApplyTween(eng::GameObject* target) override;
  float _rotation = 0;

 protected:
  int axis_ = -1;  // 0, 1, 2 for the X, Y and Z kinds
  bool relative_ = false;
};
class TWRotateBy : public TWRotateTo {
 public:
  TWRotateBy() { relative_ = true; }
};
class TWRotateXTo : public TWRotateTo {
 public:
  TWRotateXTo() { axis_ = 0; }
};
class TWRotateYTo : public TWRotateTo {
 public:
  TWRotateYTo() { axis_ = 1; }
};
class TWRotateZTo : public TWRotateTo {
 public:
  TWRotateZTo() { axis_ = 2; }
};
class TWRotateXBy : public TWRotateXTo {
 public:
  TWRotateXBy() { relative_ = true; }
};
class TWRotateYBy : public TWRotateYTo {
 public:
  TWRotateYBy() { relative_ = true; }
};
class TWRotateZBy : public TWRotateZTo {
 public:
  TWRotateZBy() { relative_ = true; }
};

// Counts from _fromV to _toV and writes the value as a text in the number mode, with the prefix
// and suffix around a non-empty text.
class TWTextIntFromTo : public tw::TWAction {
 public:
  using tw::TWAction::ApplyTween;
  eng::TweenPtr ApplyTween(tw::UIObject* target) override;
  eng::TweenPtr ApplyTween(eng::GameObject*) override { return nullptr; }
  std::int64_t _fromV = 0, _toV = 0;
  std::string _prefix, _suffix;
  tw::NumberMode _numberMode = tw::NumberMode::Normal;
  // The text shown for `value` (empty for an unknown mode).
  static std::string Format(std::int64_t value, tw::NumberMode mode, bool currencyTrim);
  // The counter's text: the formatted value, with prefix and suffix only around a non-empty text.
  static std::string Compose(std::int64_t value, tw::NumberMode mode, const std::string& prefix,
                             const std::string& suffix);
};

class TWNumberFromTo : public tw::TWAction {
 public:
  using tw::TWAction::ApplyTween;
  eng::TweenPtr ApplyTween(tw::UIObject* target) override { return counter(target); }
  eng::TweenPtr ApplyTween(eng::GameObject* target) override { return counter(target); }
  float _fromV = 0, _toV = 0;
  std::function<void(float)> _stepCallback;

 private:
  eng::TweenPtr counter(const void* tag);
};

// Counts a template variable of a text field; another kind of UI object is written nothing.
class TWTextTemplateValueFromTo : public tw::TWAction {
 public:
  using tw::TWAction::ApplyTween;
  eng::TweenPtr ApplyTween(tw::UIObject* target) override;
  eng::TweenPtr ApplyTween(eng::GameObject*) override { return nullptr; }
  std::int64_t _fromV = 0, _toV = 0;
  std::string _key;
};

// A flight of x and y along a cubic Bezier curve, on UI objects.
class TWBezierFromTo : public tw::TWAction {
 public:
  using tw::TWAction::ApplyTween;
  eng::TweenPtr ApplyTween(tw::UIObject* target) override;
  eng::TweenPtr ApplyTween(eng::GameObject*) override { return nullptr; }
  double _endY = 0, _endX = 0, _startY = 0, _startX = 0, _control1X = 0, _control1Y = 0, _control2X = 0,
         _control2Y = 0;
};

// A flight of a transform's local position along a 3D cubic Bezier curve.
class TWBezierFromToXZY : public tw::TWAction {
 public:
  using tw::TWAction::ApplyTween;
  eng::TweenPtr ApplyTween(tw::UIObject*) override { return nullptr; }
  eng::TweenPtr ApplyTween(eng::GameObject* target) override;
  double _endY = 0, _endX = 0, _endZ = 0, _startY = 0, _startX = 0, _startZ = 0, _control1X = 0, _control1Y = 0,
         _control1Z = 0, _control2X = 0, _control2Y = 0, _control2Z = 0;
};

class TWPath : public tw::TWAction {
 public:
  using tw::TWAction::ApplyTween;
  eng::TweenPtr ApplyTween(tw::UIObject* target) override;
  eng::TweenPtr ApplyTween(eng::GameObject* target) override;
  std::vector<eng::Vec3> _path;
  eng::PathType _pathType = eng::PathType::Linear;
  eng::PathMode _pathMode = eng::PathMode::Full3D;
  int _resolution = 10;
  std::optional<eng::Color> _gizmoColor;
};

// B(t) = (1-t)^3 P0 + 3t(1-t)^2 P1 + 3t^2(1-t) P2 + t^3 P3.
inline double cubicBezier(double t, double p0, double p1, double p2, double p3) {
  const double u = 1 - t;
  return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}
