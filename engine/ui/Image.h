#pragma once
// A UI picture: a sprite (or a drawn shape; no sprite draws a plain box) tinted by the colour.
// Filled images show only fillAmount of the picture, cut horizontally, vertically or radially.
#include "engine/render/SpriteRef.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  SpriteRef sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
  // 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // Sizes the rect to the picture's pixel size (no change for shapes or missing pictures).
  void setNativeSize();
  void paint(UiPainter& painter, const Rect& rect) override;
};

}  // namespace eng
