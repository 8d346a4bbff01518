#pragma once
// A UI picture shown through a uv rectangle (0..1, y up); uv beyond 0..1 repeats the picture,
// so moving uvRect.x scrolls it.
#include "engine/render/SpriteRef.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RawImage : public Graphic {
 public:
  SpriteRef texture;
  Rect uvRect{0, 0, 1, 1};

  void paint(UiPainter& painter, const Rect& rect) override;
};

}  // namespace eng
