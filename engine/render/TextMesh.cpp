/*
 * Draws a world label by rendering its text at the pixel height the camera gives it, then placing
 * the image by its anchor.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

void TextMesh::draw(Renderer& renderer, const Camera& camera) {
  if (text.empty() || color.a <= 0) return;
  Vec3 scale = gameObject()->lossyScale();
  // A 0.3 unit line at scale 1 and 100 pixels per unit gives 30; fabs keeps mirrored objects
  // positive.
  int px = static_cast<int>(std::lround(lineHeight() * std::fabs(scale.y) * camera.pixelsPerUnit()));
  if (px < 1) return;
  Renderer::TextImage img = renderer.text(text, px, color, 0, 0, this);
  if (!img.texture) return;
  Vec3 at = camera.worldToScreenPoint(gameObject()->position());
  float x = at.x - img.w * anchorX(anchor);
  // Flips y, since drawing counts down from the top.
  float y = (Screen::height() - at.y) - img.h * anchorY(anchor);
  renderer.drawTexture(img.texture, nullptr, {x, y, float(img.w), float(img.h)}, Color::white());
}

}  // namespace eng
