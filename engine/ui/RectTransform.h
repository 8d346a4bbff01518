#pragma once
// Rect layout of UI objects. The rect fields live in Transform::rect: a rect's corners sit at its
// anchors (fractions of the parent's rect) plus the offsets that the anchored position, size
// delta and pivot give; localPosition (x, y) moves it further and localScale scales it and its
// children around its pivot. A root canvas covers the screen in canvas units.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiFrame.h"

namespace eng {

class Canvas;

class RectTransform {
 public:
  // The child's frame inside its parent's frame (inline: the UI walk runs it for every object).
  static UiFrame childFrame(const UiFrame& parent, const Transform& child) {
    const Rect& pr = parent.local;
    const RectData& d = child.rect;
    Vec2 aMin{pr.x + pr.width * d.anchorMin.x, pr.y + pr.height * d.anchorMin.y};
    Vec2 aMax{pr.x + pr.width * d.anchorMax.x, pr.y + pr.height * d.anchorMax.y};
    Vec2 mn = aMin + d.offsetMin();
    Vec2 mx = aMax + d.offsetMax();
    Vec2 size = mx - mn;
    Vec2 pivot{mn.x + size.x * d.pivot.x + child.localPosition.x, mn.y + size.y * d.pivot.y + child.localPosition.y};
    UiFrame f;
    f.origin = {parent.origin.x + parent.scale.x * pivot.x, parent.origin.y + parent.scale.y * pivot.y};
    f.scale = {parent.scale.x * child.localScale.x, parent.scale.y * child.localScale.y};
    f.local = {-size.x * d.pivot.x, -size.y * d.pivot.y, size.x, size.y};
    return f;
  }
  // The frame of a root canvas covering `size` canvas units.
  static UiFrame canvasFrame(Vec2 size, Vec2 pivot);
  // The frame of any object: through its parents up to its root canvas (without a canvas, the
  // screen in pixels stands in for it).
  static UiFrame frame(const GameObject* g);

  // The rect in the object's own units, the pivot at (0, 0) (its width and height are its size).
  static Rect rect(const GameObject* g) { return frame(g).local; }
  static Vec2 size(const GameObject* g);
  // The rect in its canvas's units (lower-left origin, y up).
  static Rect worldRect(const GameObject* g) { return frame(g).world(); }
  // The rect on the screen, in pixels from the lower-left corner (as touches are given).
  static Rect screenRect(const GameObject* g);
  // The rect's centre on the screen; for a world object (no rect, no canvas) the point where the
  // main camera shows it. Scripts tap objects there.
  static Vec2 screenCenter(const GameObject* g);
  // Sets the size delta so the rect gets this size under its current anchors.
  static void setSize(GameObject* g, Vec2 size);
  // The outermost canvas above (or on) the object; nullptr outside any canvas.
  static Canvas* rootCanvas(const GameObject* g);
};

}  // namespace eng
