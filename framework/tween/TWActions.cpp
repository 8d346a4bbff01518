/*
 * Builds the engine tweens behind the animating actions, with one overload for each target kind an
 * action supports. ApplyTween puts the raw target in a Ref, gives the tween library a getter and a
 * setter that hold this Ref, and in nearly all actions passes the tween through options() with a
 * tag for the target. The setters that write to a target test it again on each write, so a tween
 * may outlast the object it moves. The closures copy the fields they need and do not capture the
 * action itself, so they do not depend on it staying alive.
 */
#include "framework/tween/TWActions.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pkgui/UITextField.h"
#include "framework/util/Util.h"

using eng::GameObject;
using eng::Ref;
using eng::Rigidbody2D;
using eng::Vec2;
using eng::Vec3;
using eng::pkgui::UIObject;

namespace {

// Getters read zero once the target is gone; setters write only to a live target.
UIObject* live(const Ref<UIObject>& r) {
  // A Ref can still yield an object that is already disposed, so null alone is not enough to rule
  // out a write.
  UIObject* o = r.get();
  return o && !o->isDisposed() ? o : nullptr;
}
GameObject* live(const Ref<GameObject>& r) {
  // The same test for scene objects, where a requested destruction already counts as gone.
  GameObject* o = r.get();
  return o && !o->destroyRequested() ? o : nullptr;
}
Rigidbody2D* live(const Ref<Rigidbody2D>& r) {
  Rigidbody2D* b = r.get();
  return b && !b->destroyRequested() ? b : nullptr;
}

// Unlike the setter, this getter tests only for null, so a disposed object that the Ref still
// yields keeps reporting its last position.
std::function<Vec3()> uiPosition(Ref<UIObject> r) {
  return [r] { UIObject* o = r.get(); return o ? o->position() : Vec3{}; };
}
std::function<void(Vec3)> uiSetPosition(Ref<UIObject> r) {
  return [r](Vec3 v) { if (UIObject* o = live(r)) o->SetPosition(v.x, v.y, v.z); };
}
std::function<Vec3()> localPosition(Ref<GameObject> r) {
  return [r] { GameObject* o = live(r); return o ? o->transform.localPosition : Vec3{}; };
}
// The z it reports is a constant 0, which makes the body's position fit the Vec3 tweens shared
// with the other target kinds.
std::function<Vec3()> bodyPosition(Ref<Rigidbody2D> r) {
  return [r] {
    Rigidbody2D* b = live(r);
    if (!b) return Vec3{};
    const Vec2 p = b->position();
    return Vec3{p.x, p.y, 0};
  };
}
std::function<void(Vec3)> bodyMovePosition(Ref<Rigidbody2D> r) {
  // A 2D body has no z: only x and y reach it.
  return [r](Vec3 v) { if (Rigidbody2D* b = live(r)) b->MovePosition({v.x, v.y}); };
}

// std::fmod keeps the sign of its input, so a negative remainder needs one more turn: -90 stays
// -90 and becomes 270, while 450 becomes 90.
float positiveAngle(float a) {
  float r = std::fmod(a, 360.0f);
  if (r < 0) r += 360.0f;
  return r;
}
// Returns a reference, so callers can assign through it. An axis other than 0 or 1 selects z, so a
// "no axis" value such as -1 must be filtered out before the call.
float& component(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

// --- moves -------------------------------------------------------------------------------------

eng::TweenPtr TWMoveTo::ApplyTween(UIObject* target) {
  // _isMoveZ is not consulted for UI objects: z is tweened to _position.z together with x and y.
  Ref<UIObject> r(target);
  return options(eng::Tweens::To(uiPosition(r), uiSetPosition(r), _position, _duration), target);
}

eng::TweenPtr TWMoveTo::ApplyTween(GameObject* target) {
  Ref<GameObject> r(target);
  const bool moveZ = _isMoveZ;
  auto set = [r, moveZ](Vec3 v) {
    // Without _isMoveZ the current z is read back at every write, so z changes made elsewhere
    // during the move survive and the z in _position has no effect.
    if (GameObject* o = live(r)) o->transform.localPosition = {v.x, v.y, moveZ ? v.z : o->transform.localPosition.z};
  };
  return options(eng::Tweens::To(localPosition(r), set, _position, _duration), target);
}

eng::TweenPtr TWMoveTo::ApplyTween(Rigidbody2D* target) {
  Ref<Rigidbody2D> r(target);
  return options(eng::Tweens::To(bodyPosition(r), bodyMovePosition(r), _position, _duration), target);
}

// Only the chosen axis gets the value: _axis Y with _value 5 gives {0, 5, 0}. The zeros are not
// goals, which is why the callers must also set the axis constraint. The cast needs the
// enumerators X, Y and Z to be 0, 1 and 2, as component() expects.
Vec3 TWMoveAxisTo::endVector() const {
  Vec3 v{};
  component(v, static_cast<int>(_axis)) = _value;
  return v;
}

eng::AxisConstraint TWMoveAxisTo::constraint() const {
  switch (_axis) {
    case tw::Axis::X: return eng::AxisConstraint::X;
    case tw::Axis::Y: return eng::AxisConstraint::Y;
    case tw::Axis::Z: return eng::AxisConstraint::Z;
  }
  // Reached only when _axis holds a value outside the three enumerators; it then counts as X.
  return eng::AxisConstraint::X;
}

eng::TweenPtr TWMoveAxisTo::ApplyTween(UIObject* target) {
  Ref<UIObject> r(target);
  auto t = eng::Tweens::To(uiPosition(r), uiSetPosition(r), endVector(), _duration);
  t->setAxisConstraint(constraint());
  return options(t, target);
}

eng::TweenPtr TWMoveAxisTo::ApplyTween(GameObject* target) {
  Ref<GameObject> r(target);
  // The whole vector is written, so the other two coordinates rely on the constraint to keep their
  // values.
  auto set = [r](Vec3 v) { if (GameObject* o = live(r)) o->transform.localPosition = v; };
  auto t = eng::Tweens::To(localPosition(r), set, endVector(), _duration);
  t->setAxisConstraint(constraint());
  return options(t, target);
}

// With _axis Z the body does not travel, because the setter passes on only x and y.
eng::TweenPtr TWMoveAxisTo::ApplyTween(Rigidbody2D* target) {
  Ref<Rigidbody2D> r(target);
  auto t = eng::Tweens::To(bodyPosition(r), bodyMovePosition(r), endVector(), _duration);
  t->setAxisConstraint(constraint());
  return options(t, target);
}

// --- scales ------------------------------------------------------------------------------------

namespace {
// Returns the bare tween; the callers add the options and, for the relative kind, the relative
// flag.
eng::TweenPtr uiScale(UIObject* target, Vec2 end, float duration) {
  Ref<UIObject> r(target);
  return eng::Tweens::To([r] { UIObject* o = r.get(); return o ? Vec2{o->scaleX(), o->scaleY()} : Vec2{}; },
                         [r](Vec2 v) { if (UIObject* o = live(r)) o->SetScale(v.x, v.y); }, end, duration);
}
// As with the moves, scaleZ false writes the object's current z scale back, so the z of `end` is
// ignored.
eng::TweenPtr localScale(GameObject* target, Vec3 end, bool scaleZ, float duration) {
  Ref<GameObject> r(target);
  return eng::Tweens::To([r] { GameObject* o = live(r); return o ? o->transform.localScale : Vec3{}; },
                         [r, scaleZ](Vec3 v) {
                           if (GameObject* o = live(r))
                             o->transform.localScale = {v.x, v.y, scaleZ ? v.z : o->transform.localScale.z};
                         },
                         end, duration);
}
}  // namespace

eng::TweenPtr TWScaleTo::ApplyTween(UIObject* target) {
  // UI objects scale in two dimensions, so the z of _scale and isScaleZ play no part here.
  return options(uiScale(target, _scale.xy(), _duration), target);
}
eng::TweenPtr TWScaleTo::ApplyTween(GameObject* target) {
  return options(localScale(target, _scale, isScaleZ, _duration), target);
}
eng::TweenPtr TWScaleBy::ApplyTween(UIObject* target) {
  auto t = options(uiScale(target, _scale.xy(), _duration), target);
  // Relative makes _scale an amount added to the starting scale, not a factor: from 1, a _scale of
  // 0.5 ends at 1.5.
  t->setRelative(true);
  return t;
}
eng::TweenPtr TWScaleBy::ApplyTween(GameObject* target) {
  auto t = options(localScale(target, _scale, isScaleZ, _duration), target);
  t->setRelative(true);
  return t;
}

// --- shakes and fades --------------------------------------------------------------------------

eng::TweenPtr TWShake::ApplyTween(UIObject* target) {
  Ref<UIObject> r(target);
  // One strength serves all three axes. The last argument differs from the transform form below,
  // so the two calls are not interchangeable.
  auto t = eng::Tweens::Shake(uiPosition(r), uiSetPosition(r), _duration, {_strength, _strength, _strength}, _vibrato,
                              _randomness, true, true);
  t->setSnapping(false);
  return options(t, target);
}

eng::TweenPtr TWShake::ApplyTween(GameObject* target) {
  Ref<GameObject> r(target);
  auto set = [r](Vec3 v) { if (GameObject* o = live(r)) o->transform.localPosition = v; };
  auto t = eng::Tweens::Shake(localPosition(r), set, _duration, {_strength, _strength, _strength}, _vibrato,
                              _randomness, true, false);
  t->setSnapping(false);
  return options(t, target);
}

eng::TweenPtr TWAlphaTo::ApplyTween(UIObject* target) {
  Ref<UIObject> r(target);
  return options(eng::Tweens::To([r] { UIObject* o = r.get(); return o ? o->alpha() : 0.0f; },
                                 [r](float a) { if (UIObject* o = live(r)) o->setAlpha(a); }, _alpha, _duration),
                 target);
}

// Nothing fades on a scene object, but the result is still a tween of the same duration and not
// nullptr.
eng::TweenPtr TWAlphaTo::ApplyTween(GameObject* target) { return options(tw::Wait(_duration), target); }

// --- rotations ---------------------------------------------------------------------------------

eng::TweenPtr TWRotateTo::ApplyTween(UIObject* target) {
  // axis_ is not read for UI objects, so the X, Y and Z kinds turn the same single angle as the
  // plain kinds.
  Ref<UIObject> r(target);
  auto t = eng::Tweens::To([r] { UIObject* o = r.get(); return o ? o->rotation() : 0.0f; },
                           [r](float a) { if (UIObject* o = live(r)) o->setRotation(a); }, _rotation, _duration);
  t->setRelative(relative_);
  return options(t, target);
}

eng::TweenPtr TWRotateTo::ApplyTween(GameObject* target) {
  // The plain kinds keep axis_ at -1 and yield no tween for a transform. The test must come first,
  // since component() would take -1 for z.
  if (axis_ < 0) return nullptr;
  Ref<GameObject> r(target);
  const int axis = axis_;
  auto get = [r, axis] {
    GameObject* o = live(r);
    if (!o) return 0.0f;
    Vec3 e = o->transform.localEulerAngles;
    // The start angle is brought to the positive range: an angle stored as -90 starts at 270, so a
    // turn to 0 runs down from 270.
    return positiveAngle(component(e, axis));
  };
  auto set = [r, axis](float a) {
    GameObject* o = live(r);
    if (!o) return;
    Vec3 e = o->transform.localEulerAngles;
    // The two other angles are normalised at each step, but the turning one is written as it
    // comes. A relative turn of 90 from 300 therefore ends at 390 without a jump at 360.
    e = {positiveAngle(e.x), positiveAngle(e.y), positiveAngle(e.z)};
    component(e, axis) = a;
    o->transform.localEulerAngles = e;
  };
  auto t = eng::Tweens::To(get, set, _rotation, _duration);
  t->setRelative(relative_);
  return options(t, target);
}

// --- counters ----------------------------------------------------------------------------------

std::string TWTextIntFromTo::Format(std::int64_t value, tw::NumberMode mode, bool currencyTrim) {
  switch (mode) {
    case tw::NumberMode::Normal: return std::to_string(value);
    case tw::NumberMode::KMBT: return Util::ToKMBTUnitString(value);
    case tw::NumberMode::Currency:
      // The integer counts ten-thousandths of the rate's unit: 12345 is passed on as 1.2345.
      return Util::CurrencyToRateMoneyString(static_cast<double>(value) * 0.0001, 2, currencyTrim);
    case tw::NumberMode::Thousand: return Util::ToThousandsString(value);
    case tw::NumberMode::ThousandAtom: return Util::ToThousandAtomString(value, 3);
  }
  // Reached by a mode that none of the cases names; the empty text also makes Compose drop the
  // prefix and suffix.
  return {};
}

std::string TWTextIntFromTo::Compose(std::int64_t value, tw::NumberMode mode, const std::string& prefix,
                                     const std::string& suffix) {
  // For example, 5 in Normal mode with prefix "+" and suffix " pts" gives "+5 pts".
  std::string text = Format(value, mode, false);
  if (!text.empty()) text = prefix + text;
  if (!text.empty()) text += suffix;
  return text;
}

eng::TweenPtr TWTextIntFromTo::ApplyTween(UIObject* target) {
  Ref<UIObject> r(target);
  const std::int64_t from = _fromV;
  const tw::NumberMode mode = _numberMode;
  // The getter returns the fixed start value, so the count begins at _fromV whatever the label
  // shows at that moment.
  auto t = eng::Tweens::To([from] { return from; },
                           [r, mode, prefix = _prefix, suffix = _suffix](std::int64_t v) {
                             if (UIObject* o = live(r)) o->setText(Compose(v, mode, prefix, suffix));
                           },
                           _toV, _duration);
  return options(t, target);
}

// The target serves only as the tag and is neither held nor tested, so the callback receives
// values for as long as the tween runs. An empty callback is skipped.
eng::TweenPtr TWNumberFromTo::counter(const void* tag) {
  const float from = _fromV;
  auto step = _stepCallback;
  auto t = eng::Tweens::To([from] { return from; }, [step](float v) { if (step) step(v); }, _toV, _duration);
  return options(t, tag);
}

eng::TweenPtr TWTextTemplateValueFromTo::ApplyTween(UIObject* target) {
  Ref<UIObject> r(target);
  const std::int64_t from = _fromV;
  const std::string key = _key;
  auto t = eng::Tweens::To([from] { return from; },
                           [r, key](std::int64_t v) {
                             // The cast of a null pointer is null too, so the one test below
                             // covers both a target that is gone and one that is not a text field.
                             auto* field = dynamic_cast<eng::pkgui::UITextField*>(live(r));
                             if (!field) return;
                             field->SetVar(key, std::to_string(v));
                             field->FlushVars();
                           },
                           _toV, _duration);
  return options(t, target);
}

// --- curves and paths --------------------------------------------------------------------------

eng::TweenPtr TWBezierFromTo::ApplyTween(UIObject* target) {
  Ref<UIObject> r(target);
  const double sx = _startX, sy = _startY, c1x = _control1X, c1y = _control1Y, c2x = _control2X, c2y = _control2Y,
               ex = _endX, ey = _endY;
  // The tween drives the curve parameter from 0 to 1, so the ease shapes progress along the curve.
  // At k = 0.5 the points weigh 1/8, 3/8, 3/8 and 1/8: x values 0, 0, 100, 100 give 50.
  auto t = eng::Tweens::To([] { return 0.0f; },
                           [=](float k) {
                             UIObject* o = live(r);
                             if (!o) return;
                             o->setX(static_cast<float>(cubicBezier(k, sx, c1x, c2x, ex)));
                             o->setY(static_cast<float>(cubicBezier(k, sy, c1y, c2y, ey)));
                           },
                           1.0f, _duration);
  // Target, delay and ease are set directly here, so a setting added to options() does not reach
  // this tween.
  t->setTarget(target).setDelay(_delay).setEase(_ease);
  return t;
}

eng::TweenPtr TWBezierFromToXZY::ApplyTween(GameObject* target) {
  Ref<GameObject> r(target);
  // Rows follow the argument order of cubicBezier (start, two controls, end) and columns are x, y,
  // z, which lets the setter loop over the axes.
  const double p[4][3] = {{_startX, _startY, _startZ},
                          {_control1X, _control1Y, _control1Z},
                          {_control2X, _control2Y, _control2Z},
                          {_endX, _endY, _endZ}};
  std::array<std::array<double, 3>, 4> pts{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) pts[i][j] = p[i][j];
  auto t = eng::Tweens::To([] { return 0.0f; },
                           [r, pts](float k) {
                             GameObject* o = live(r);
                             if (!o) return;
                             Vec3 v;
                             for (int j = 0; j < 3; ++j)
                               component(v, j) = static_cast<float>(cubicBezier(k, pts[0][j], pts[1][j], pts[2][j], pts[3][j]));
                             o->transform.localPosition = v;
                           },
                           1.0f, _duration);
  t->setTarget(target).setDelay(_delay).setEase(_ease);
  return t;
}

eng::TweenPtr TWPath::ApplyTween(UIObject* target) {
  Ref<UIObject> r(target);
  auto t = eng::Tweens::Path(uiPosition(r), uiSetPosition(r), _path, _duration, _pathType, _pathMode, _resolution);
  // Tagged with the object's display node, as the library tags paths.
  return options(t, target->displayNode());
}

eng::TweenPtr TWPath::ApplyTween(GameObject* target) {
  Ref<GameObject> r(target);
  // Paths read and write position(), whereas the moves use transform.localPosition, so waypoints
  // and move goals are not interchangeable for a parented object.
  auto t = eng::Tweens::Path([r] { GameObject* o = live(r); return o ? o->position() : Vec3{}; },
                             [r](Vec3 v) { if (GameObject* o = live(r)) o->setPosition(v); }, _path, _duration,
                             _pathType, _pathMode, _resolution);
  return options(t, target);
}
