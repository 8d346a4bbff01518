#pragma once
// Text placed in the world (labels over scenery), drawn by the camera with the sprites.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/TextAnchor.h"

namespace eng {

class TextMesh : public Renderable {
 public:
  std::string text;
  int fontSize = 30;
  // World units per line: characterSize × fontSize / 10 (0.1 × 30 → 0.3 units).
  float characterSize = 0.1f;
  Color color = Color::white();
  TextAnchor anchor = TextAnchor::MiddleCenter;
  int sortingOrder = 0;

  float lineHeight() const { return characterSize * fontSize / 10; }
  int drawOrder() const override { return sortingOrder; }
  void draw(Renderer& renderer, const Camera& camera) override;
};

}  // namespace eng
