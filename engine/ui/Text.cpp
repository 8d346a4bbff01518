/*
 * Measures a UI text and paints it as an image the renderer supplies. The preferred sizes stay in
 * canvas units, while paint works in output pixels, so canvas and element scale enter only there.
 * Paint anchors the image in the rect and draws any shadow first, so that the text covers it.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiPainter.h"

namespace eng {

float Text::preferredWidth() const { return Fonts::measure(text, fontSize).x; }

float Text::preferredHeight() const { return Fonts::measure(text, fontSize).y; }

void Text::paint(UiPainter& painter, const Rect& rect) {
  const Color c = shownColor();
  if (text.empty() || c.a <= 0) return;
  int px = static_cast<int>(std::lround(fontSize * painter.scale() * painter.elementScale));
  if (px < 1) return;
  SDL_FRect box = painter.toPixels(rect);
  int wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? static_cast<int>(std::floor(box.w)) : 0;
  if (wrap < 0) wrap = 0;
  // An anchor fraction of 0, 0.5 or 1 becomes 0, 1 or 2.
  int lineAlign = static_cast<int>(anchorX(alignment) * 2);
  Renderer::TextImage img = painter.renderer().text(text, px, c, wrap, lineAlign, this);
  if (!img.texture) return;
  float x = box.x + (box.w - img.w) * anchorX(alignment);
  float y = box.y + (box.h - img.h) * anchorY(alignment);
  if (const Shadow* sh = getComponent<Shadow>(); sh && sh->isActiveAndEnabled() && sh->effectColor.a > 0) {
    Color sc = sh->effectColor;
    // Fading the text fades its shadow too: the default 0.5 under a half-transparent text gives
    // 0.25.
    sc.a *= c.a;
    Renderer::TextImage shade = painter.renderer().text(text, px, sc, wrap, lineAlign, &sh->effectColor);
    float s = painter.scale() * painter.elementScale;
    // Pixel y runs downward, hence the minus: the default (1, -1) at scale 2 lands two pixels
    // right and two down.
    if (shade.texture)
      painter.renderer().drawTexture(shade.texture, nullptr,
                                     {x + sh->effectDistance.x * s, y - sh->effectDistance.y * s, float(shade.w),
                                      float(shade.h)},
                                     Color::white());
  }
  painter.renderer().drawTexture(img.texture, nullptr, {x, y, float(img.w), float(img.h)}, Color::white());
}

}  // namespace eng
