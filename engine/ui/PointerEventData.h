#pragma once
// What a pointer handler is told: where the touch is and began (screen pixels from the lower-left
// corner) and which objects it pressed and is over.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position{};
  Vec2 pressPosition{};
  Vec2 delta{};
  Ref<GameObject> pointerPress;  // the object that took the press
  Ref<GameObject> hovered;       // the topmost raycast target under the pointer
  bool dragging = false;
  int clickCount = 1;
};

}  // namespace eng
