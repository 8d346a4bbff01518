#pragma once
// A developer switch: on a desktop build the key U hides or shows the canvas (for clean
// screenshots). On phones it does nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Canvas;
}

class CanvasHider : public eng::Component {
 public:
  eng::Ref<eng::Canvas> canvas;

  void update() override;
};
