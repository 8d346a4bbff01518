#pragma once
// Holds the sky gradient's sun and its renderer's material; it paints nothing by itself.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

class GradientPainter : public eng::Component {
 public:
  eng::Ref<eng::GameObject> sun;
  eng::Ref<eng::SpriteRenderer> mat;  // the renderer whose own properties stand for its material

  void start() override;
};
