#pragma once
// One touch of the current frame. Positions are screen pixels from the lower-left corner.
#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{};
  Vec2 deltaPosition{};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

}  // namespace eng
