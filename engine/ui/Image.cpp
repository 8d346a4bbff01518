/*
 * Draws a sprite or shape in pixel coordinates, whole or cut to fillAmount. paint() first settles
 * the colour, the fallback shape and the aspect-fitted rectangle, then draws the whole sprite, a
 * straight strip or the fan from paintRadial. Texture coordinates follow the cut, so a partial
 * fill crops the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace eng {

void Image::setNativeSize() {
  Vec2 native = Sprites::nativeSize(sprite);
  if (native.x <= 0 || native.y <= 0) return;
  RectTransform::setSize(gameObject(), native);
}

namespace {

// Fan of the rect's part swept from the start angle through `amount` of a turn.
void paintRadial(Renderer& r, const SpriteRef& sprite, const SDL_FRect& px, Color c, float amount, int origin,
                 bool clockwise) {
  SDL_Texture* tex = r.spriteTexture(sprite);
  if (!tex) {
    ShapeKind k = sprite.shape();
    tex = r.shapeTexture(k, static_cast<int>(std::lround(px.w)), static_cast<int>(std::lround(px.h)));
  }
  const float pi = std::numbers::pi_v<float>;
  // Screen y runs down: angles here are measured with y up and flipped when placing vertices.
  const float starts[4] = {-pi / 2, 0, pi / 2, pi};
  float start = starts[std::clamp(origin, 0, 3)];
  // With y up, clockwise angles decrease: a quarter fill from the top runs from pi/2 down to 0.
  // paint() returns early for an amount of 0, so the divisions by sweep below are defined.
  float sweep = amount * 2 * pi * (clockwise ? -1.0f : 1.0f);
  std::vector<float> angles;
  // A full turn gets 64 steps, a quarter 16, and a tiny fill at least 2.
  const int steps = std::max(2, static_cast<int>(std::ceil(amount * 64)));
  for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * i / steps);
  float cx = px.x + px.w / 2, cy = px.y + px.h / 2, hw = px.w / 2, hh = px.h / 2;
  // The corners inside the sweep, so the cut follows the rect's edges exactly.
  float cornerAngles[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)};
  for (float ca : cornerAngles) {
    // atan2 stays within half a turn of zero while the sweep can run further, so each corner is
    // also tried shifted by whole turns.
    for (int turn = -2; turn <= 2; ++turn) {
      float a = ca + turn * 2 * pi;
      float t = (a - start) / sweep;
      if (t > 0 && t < 1) angles.push_back(a);
    }
  }
  // Ordering by position along the sweep suits both directions, since a negative sweep reverses
  // the comparison.
  std::sort(angles.begin(), angles.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
  SDL_Color col = toSdl(c);
  std::vector<SDL_Vertex> v;
  v.push_back({{cx, cy}, col, {0.5f, 0.5f}});
  for (float a : angles) {
    float dx = std::cos(a), dy = std::sin(a);
    // Distance from the centre to the rect's edge along this angle, taking the nearer edge. The
    // 1e9 rules out edges that run parallel to the ray.
    float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
    float x = cx + dx * t, y = cy - dy * t;
    v.push_back({{x, y}, col, {px.w > 0 ? (x - px.x) / px.w : 0, px.h > 0 ? (y - px.y) / px.h : 0}});
  }
  std::vector<int> idx;
  for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  r.drawGeometry(tex, v, &idx);
}

}  // namespace

void Image::paint(UiPainter& painter, const Rect& rect) {
  const Color c = shownColor();
  if (c.a <= 0) return;
  Renderer& r = painter.renderer();
  SDL_FRect px = painter.toPixels(rect);
  SpriteRef shown = sprite.empty() ? SpriteRef("shape:box") : sprite;
  if (preserveAspect) {
    Vec2 n = Sprites::nativeSize(shown);
    if (n.x > 0 && n.y > 0 && px.w > 0 && px.h > 0) {
      // The smaller ratio fits both sides: a 100 by 50 picture in 200 by 200 pixels is drawn at
      // 200 by 100, centred.
      float s = std::min(px.w / n.x, px.h / n.y);
      float w = n.x * s, h = n.y * s;
      px = {px.x + (px.w - w) / 2, px.y + (px.h - h) / 2, w, h};
    }
  }
  if (type != Type::Filled || fillAmount >= 1) {
    r.drawSprite(shown, px, c);
    return;
  }
  float amount = clamp01(fillAmount);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Horizontal) {
    bool fromRight = fillOrigin == 1;
    // At 0.25 from the right, a 200 pixel wide rect draws its last 50 pixels, with the texture
    // starting at 0.75.
    SDL_FRect part{fromRight ? px.x + px.w * (1 - amount) : px.x, px.y, px.w * amount, px.h};
    SDL_FRect uv{fromRight ? 1 - amount : 0, 0, amount, 1};
    r.drawSprite(shown, part, c, 0, SDL_FLIP_NONE, &uv);
  } else if (fillMethod == FillMethod::Vertical) {
    bool fromTop = fillOrigin == 1;
    // Pixel y runs down, so a fill from the bottom skips the unfilled share first.
    SDL_FRect part{px.x, fromTop ? px.y : px.y + px.h * (1 - amount), px.w, px.h * amount};
    SDL_FRect uv{0, fromTop ? 0 : 1 - amount, 1, amount};
    r.drawSprite(shown, part, c, 0, SDL_FLIP_NONE, &uv);
  } else {
    paintRadial(r, shown, px, c, amount, fillOrigin, fillClockwise);
  }
}

}  // namespace eng
