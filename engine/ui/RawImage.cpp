/*
 * Draws a texture through uvRect by splitting the uv range into pieces that each lie within one
 * copy of the picture. An empty texture or a shape is drawn whole, without uv.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"

namespace eng {

void RawImage::paint(UiPainter& painter, const Rect& rect) {
  const Color c = shownColor();
  if (c.a <= 0 || uvRect.width == 0 || uvRect.height == 0) return;
  SDL_FRect px = painter.toPixels(rect);
  SpriteRef shown = texture.empty() ? SpriteRef("shape:box") : texture;
  if (texture.empty() || shown.isShape()) {
    painter.renderer().drawSprite(shown, px, c);
    return;
  }
  // Cut the uv range at whole numbers and draw each piece from its place in the picture.
  float u0 = std::min(uvRect.x, uvRect.x + uvRect.width), u1 = std::max(uvRect.x, uvRect.x + uvRect.width);
  float v0 = std::min(uvRect.y, uvRect.y + uvRect.height), v1 = std::max(uvRect.y, uvRect.y + uvRect.height);
  const float uw = u1 - u0, vh = v1 - v0;
  // Both loops share this count: a piece costs one step and a finished column one more, so a huge
  // uvRect stops at 64 steps with the rest undrawn.
  int guard = 0;
  for (float ua = u0; ua < u1 && guard < 64; ++guard) {
    float ub = std::min(u1, std::floor(ua) + 1);
    for (float va = v0; va < v1 && guard < 64; ++guard) {
      float vb = std::min(v1, std::floor(va) + 1);
      float fu = ua - std::floor(ua), fv = va - std::floor(va);
      // For fv 0.25 and a piece 0.5 high, the top row is 1 - 0.75 = 0.25.
      SDL_FRect uv{fu, 1 - (fv + (vb - va)), ub - ua, vb - va};  // picture rows run down
      SDL_FRect dst{px.x + px.w * (ua - u0) / uw, px.y + px.h * (1 - (vb - v0) / vh), px.w * (ub - ua) / uw,
                    px.h * (vb - va) / vh};
      painter.renderer().drawSprite(shown, dst, c, 0, SDL_FLIP_NONE, &uv);
      va = vb;
    }
    ua = ub;
  }
}

}  // namespace eng
