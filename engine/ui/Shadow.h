#pragma once
// A drop shadow under the Text on the same object, drawn while this component is enabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Shadow : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};  // canvas units
};

}  // namespace eng
