/*
 * Moves the content object by changing its anchoredPosition, driven by drags, the wheel and the
 * per-frame step in lateUpdate. These paths work out a delta in canvas units, correct it with
 * offsetFor according to movementType, and hand it to moveBy, which applies it and raises
 * onValueChanged. While a drag lasts, lateUpdate just measures velocity; once onEndDrag clears
 * dragging_, it springs back or coasts on that velocity.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Stretch shown for pulling `over` units past an end of a view `size` units long.
float rubber(float over, float size) {
  // The result keeps the sign of `over` and nears `size` without reaching it: 100 past the end of
  // a 200 view gives (1 - 1 / 1.275) * 200, about 43.
  if (size <= 0) return 0;
  return (1 - 1 / (std::fabs(over) * 0.55f / size + 1)) * size * (over < 0 ? -1.0f : 1.0f);
}

// Offset to bring [lo, hi] within [vlo, vhi]; content shorter than the view aligns to `alignHigh`.
float axisOffset(float lo, float hi, float vlo, float vhi, bool alignHigh) {
  // Must come first: short content would otherwise be pushed to whichever edge it had crossed.
  // Lists pass alignHigh for the vertical axis, so a short one sits at the top.
  if (hi - lo < vhi - vlo) return alignHigh ? vhi - hi : vlo - lo;
  if (lo > vlo) return vlo - lo;
  if (hi < vhi) return vhi - hi;
  return 0;
}

Vec2 contentPosition(const GameObject* g) {
  UiFrame f = RectTransform::frame(g);
  return f.origin;
}

}  // namespace

GameObject* ScrollRect::viewObject() const {
  GameObject* v = viewport.get();
  return v ? v : gameObject();
}

float ScrollRect::canvasScale() const {
  Canvas* c = RectTransform::rootCanvas(gameObject());
  return c ? c->scaleFactor() : 1;
}

Vec2 ScrollRect::offsetFor(Vec2 delta) const {
  GameObject* c = content.get();
  if (!c) return {};
  Rect ct = RectTransform::worldRect(c), vp = RectTransform::worldRect(viewObject());
  Vec2 off{};
  if (horizontal) off.x = axisOffset(ct.x + delta.x, ct.x + ct.width + delta.x, vp.x, vp.x + vp.width, false);
  if (vertical) off.y = axisOffset(ct.y + delta.y, ct.y + ct.height + delta.y, vp.y, vp.y + vp.height, true);
  return off;
}

void ScrollRect::moveBy(Vec2 delta) {
  GameObject* c = content.get();
  if (!c || (delta.x == 0 && delta.y == 0)) return;
  // Canvas units to the content's own anchored units (its parents may be scaled).
  Vec2 scale = c->parent() ? RectTransform::frame(c->parent()).scale : Vec2{1, 1};
  RectData& r = c->transform.rect;
  // A parent scaled to zero on an axis is skipped to avoid dividing by zero. With a parent scale
  // of 2, a delta of 10 canvas units becomes 5 anchored units.
  if (scale.x != 0) r.anchoredPosition.x += delta.x / scale.x;
  if (scale.y != 0) r.anchoredPosition.y += delta.y / scale.y;
  onValueChanged.raise(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
  GameObject* c = content.get();
  if (!c) return {0, 1};
  Rect ct = RectTransform::worldRect(c), vp = RectTransform::worldRect(viewObject());
  Vec2 n{0, 1};
  // With content 500 wide in a 200 view, a left edge 150 units before the view's gives 150 / 300 =
  // 0.5. Content that fits keeps the default and avoids a zero divisor.
  if (ct.width > vp.width) n.x = clamp01((vp.x - ct.x) / (ct.width - vp.width));
  if (ct.height > vp.height) n.y = clamp01((vp.y - ct.y) / (ct.height - vp.height));
  return n;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
  GameObject* c = content.get();
  if (!c) return;
  Rect ct = RectTransform::worldRect(c), vp = RectTransform::worldRect(viewObject());
  Vec2 delta{};
  if (ct.width > vp.width) delta.x = (vp.x - clamp01(p.x) * (ct.width - vp.width)) - ct.x;
  if (ct.height > vp.height) delta.y = (vp.y - clamp01(p.y) * (ct.height - vp.height)) - ct.y;
  velocity = {};
  moveBy(delta);
}

void ScrollRect::setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::onBeginDrag(PointerEventData& e) {
  if (!content || !isActiveAndEnabled()) return;
  dragging_ = true;
  velocity = {};
  pointerStart_ = e.pressPosition;  // the content follows the finger from where it touched
  contentStart_ = contentPosition(content.get());
  hasLast_ = false;
}

void ScrollRect::onDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  float s = canvasScale();
  Vec2 wanted{horizontal ? (e.position.x - pointerStart_.x) / s : 0, vertical ? (e.position.y - pointerStart_.y) / s : 0};
  // Measured from the start of the drag rather than from the last event, so content held at an end
  // follows again only when the finger comes back to where it would fit.
  Vec2 now = contentPosition(content.get()) - contentStart_;
  Vec2 delta = wanted - now;
  // Where the content would be, then how far past an end that is.
  Vec2 off = offsetFor(delta);
  if (movementType == MovementType::Clamped) {
    delta = delta + off;
  } else if (movementType == MovementType::Elastic) {
    Rect vp = RectTransform::worldRect(viewObject());
    // Adding off.x cancels the overshoot and subtracting rubber puts back a smaller one: off.x =
    // -100 in a 200 view adds about -57, leaving 43 of the 100 showing.
    if (off.x != 0) delta.x += off.x - rubber(off.x, vp.width);
    if (off.y != 0) delta.y += off.y - rubber(off.y, vp.height);
  }
  moveBy(delta);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::onScroll(PointerEventData& e) {
  if (!content || !isActiveAndEnabled()) return;
  Vec2 d{e.delta.x, -e.delta.y};  // the wheel away from you shows what is above
  if (vertical && !horizontal) d = {0, d.y};
  // A list that only scrolls sideways takes the ordinary vertical wheel: e.delta.y = 1 moves the
  // content 40 units right at the default sensitivity.
  if (horizontal && !vertical) d = {d.y != 0 ? -d.y : d.x, 0};
  Vec2 delta = d * scrollSensitivity;
  if (movementType != MovementType::Unrestricted) delta = delta + offsetFor(delta);
  velocity = {};
  moveBy(delta);
}

void ScrollRect::onDisable() {
  dragging_ = false;
  velocity = {};
  hasLast_ = false;
}

void ScrollRect::lateUpdate() {
  GameObject* c = content.get();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  Vec2 pos = contentPosition(c);
  if (dragging_) {
    // Needs a position from an earlier frame of this drag, so the first frame only records one.
    if (hasLast_ && dt > 0 && inertia) {
      Vec2 v = (pos - lastPosition_) * (1 / dt);
      // Blends towards the newest speed to smooth jitter: a 0.02 s frame takes a fifth of it, and
      // 0.1 s or longer takes it whole.
      float t = std::min(1.0f, dt * 10);
      velocity = {lerp(velocity.x, v.x, t), lerp(velocity.y, v.y, t)};
    }
    lastPosition_ = pos;
    hasLast_ = true;
    return;
  }
  hasLast_ = false;
  if (dt <= 0) return;
  Vec2 off = offsetFor({0, 0});
  Vec2 delta{};
  if (movementType == MovementType::Elastic && (off.x != 0 || off.y != 0)) {
    // Spring back over about `elasticity` seconds.
    float t = elasticity > 0 ? std::min(1.0f, dt / elasticity) : 1;
    delta = off * t;
    // The step shrinks with the remaining distance, so the last half unit is closed at once to let
    // the spring finish.
    if (std::fabs(off.x - delta.x) < 0.5f) delta.x = off.x;
    if (std::fabs(off.y - delta.y) < 0.5f) delta.y = off.y;
    velocity = {};
  } else if (inertia && (velocity.x != 0 || velocity.y != 0)) {
    // Raising to dt makes the decay independent of frame rate: at 0.135, a speed of 1000 is 135
    // after one second.
    velocity = velocity * std::pow(decelerationRate, dt);
    if (std::hypot(velocity.x, velocity.y) < 1) velocity = {};
    delta = velocity * dt;
    if (movementType == MovementType::Clamped) {
      Vec2 o = offsetFor(delta);
      if (o.x != 0) velocity.x = 0;
      if (o.y != 0) velocity.y = 0;
      delta = delta + o;
    }
  } else if (movementType == MovementType::Clamped) {
    delta = off;
  }
  // At rest delta is zero and moveBy returns without raising the event.
  moveBy(delta);
}

}  // namespace eng
