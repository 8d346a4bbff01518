#pragma once
// The four material values of the renderer's vertical tint, copied between renderers as one
// block: the near and far colours and the world heights where each is reached.
#include "engine/core/Math.h"

namespace eng {
class SpriteRenderer;
}

struct TintBlock {
  eng::Color nearColor = eng::Color::white();
  eng::Color farColor = eng::Color::white();
  float nearY = 0;
  float farY = 0;

  // The values a renderer carries ("_NearColor", "_FarColor", "_Near", "_Far"); white and 0
  // where one was never set.
  static TintBlock read(const eng::SpriteRenderer& r);
  void applyTo(eng::SpriteRenderer& r) const;
};
