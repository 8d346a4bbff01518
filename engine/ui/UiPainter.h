#pragma once
// What a Graphic draws with: the renderer and the canvas's scale, turning canvas rects (lower-left
// origin, y up) into output pixels.
#include <SDL.h>

#include "engine/core/Math.h"

namespace eng {

class Renderer;

class UiPainter {
 public:
  UiPainter(Renderer& renderer, float scaleFactor, float screenHeight)
      : renderer_(&renderer), scale_(scaleFactor), screenHeight_(screenHeight) {}

  Renderer& renderer() const { return *renderer_; }
  // Screen pixels per canvas unit.
  float scale() const { return scale_; }
  SDL_FRect toPixels(const Rect& r) const {
    return {r.x * scale_, screenHeight_ - (r.y + r.height) * scale_, r.width * scale_, r.height * scale_};
  }
  // Extra scale of the element being drawn (its own and its parents' localScale), for text sizes.
  float elementScale = 1;

 private:
  Renderer* renderer_;
  float scale_;
  float screenHeight_;
};

}  // namespace eng
