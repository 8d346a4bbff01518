#pragma once
// Where a UI object sits in its canvas: its pivot's place, its accumulated scale and its rect
// around the pivot in its own units. Computed top-down from the root canvas.
#include <utility>

#include "engine/core/Math.h"

namespace eng {

struct UiFrame {
  Vec2 origin{};        // the pivot, in canvas units (lower-left origin, y up)
  Vec2 scale{1, 1};     // own units to canvas units
  Rect local{};         // the rect in own units, the pivot at (0, 0)

  // The rect in canvas units.
  Rect world() const {
    float x0 = origin.x + scale.x * local.x, x1 = origin.x + scale.x * (local.x + local.width);
    float y0 = origin.y + scale.y * local.y, y1 = origin.y + scale.y * (local.y + local.height);
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace eng
