/*
 * Turns a sprite's world position, size and mirroring into a pixel rectangle and hands it to the
 * renderer. An effect other than "tint" takes the plain path through drawSprite. A tint computes
 * colours at a few world heights, then draws them as a baked gradient or, when the sprite has a
 * texture, as a textured strip of quads.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"

namespace eng {

Color SpriteRenderer::getColor(std::string_view name, Color fallback) const {
  auto it = colors_.find(std::string(name));
  return it == colors_.end() ? fallback : it->second;
}

float SpriteRenderer::getFloat(std::string_view name, float fallback) const {
  auto it = floats_.find(std::string(name));
  return it == floats_.end() ? fallback : it->second;
}

namespace {

float worldAngle(const GameObject* g) {
  float a = 0;
  for (; g; g = g->parent()) a += g->transform.localEulerAngles.z;
  return a;
}

Color mix(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

Vec2 SpriteRenderer::worldSize() const {
  Vec2 s = size;
  // One non-positive component discards both: {3, 0} falls back to the native size. A 200 x 100
  // picture is then 2 x 1 units, and an object scale of (2, -1) makes it 4 x 1.
  if (s.x <= 0 || s.y <= 0) {
    Vec2 native = Sprites::nativeSize(sprite);
    s = native.x > 0 ? native * 0.01f : Vec2{1, 1};
  }
  Vec3 scale = gameObject()->lossyScale();
  return {s.x * std::fabs(scale.x), s.y * std::fabs(scale.y)};
}

void SpriteRenderer::draw(Renderer& renderer, const Camera& camera) {
  if (sprite.empty() || color.a <= 0) return;
  Vec3 pos = gameObject()->position();
  Vec2 ws = worldSize();
  float ppu = camera.pixelsPerUnit();
  Vec3 centre = camera.worldToScreenPoint(pos);
  const float h = static_cast<float>(Screen::height());
  // The camera's y runs up and SDL's runs down, hence h - centre.y. With h 720, centre (400, 300),
  // 2 x 1 units and 100 pixels per unit, dst is {300, 370, 200, 100}.
  SDL_FRect dst{centre.x - ws.x * ppu * 0.5f, h - centre.y - ws.y * ppu * 0.5f, ws.x * ppu, ws.y * ppu};
  Vec3 scale = gameObject()->lossyScale();
  int flip = SDL_FLIP_NONE;
  // worldSize() drops the sign of the scale, so mirroring is restored here; a flip on an already
  // mirrored object cancels out.
  if (flipX != (scale.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
  if (flipY != (scale.y < 0)) flip |= SDL_FLIP_VERTICAL;
  float angle = worldAngle(gameObject()) - camera.roll();

  if (effect != "tint") {
    // SDL turns clockwise for positive angles, so the sign is reversed.
    renderer.drawSprite(sprite, dst, color, -angle, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // Vertical two-colour tint: the colour goes from "_NearColor" at world y = "_Near" to
  // "_FarColor" at world y = "_Far"; the quad is cut at those heights so the band is exact.
  Color nearC = getColor("_NearColor"), farC = getColor("_FarColor");
  float nearY = getFloat("_Near"), farY = getFloat("_Far");
  auto colourAt = [&](float worldY) {
    // Equal heights would divide by zero, so they give a hard step instead.
    float t = farY == nearY ? (worldY >= farY ? 1.0f : 0.0f) : clamp01((worldY - nearY) / (farY - nearY));
    return times(mix(nearC, farC, t), color);
  };
  float bottom = pos.y - ws.y * 0.5f, top = pos.y + ws.y * 0.5f;
  // Heights ascend, and band edges on or outside the sprite's edges add no cut. A sprite from 0 to
  // 4 with a band from 1 to 3 gives 0, 1, 3, 4.
  std::vector<float> cuts{bottom};
  for (float c : {std::min(nearY, farY), std::max(nearY, farY)})
    if (c > bottom && c < top) cuts.push_back(c);
  cuts.push_back(top);
  SDL_Texture* tex = renderer.spriteTexture(sprite);
  if (!tex) {
    // A plain box: each row is one colour, baked once rather than shaded triangle by triangle.
    std::vector<Renderer::GradientStop> stops;
    for (float wy : cuts) stops.push_back({dst.y + dst.h * (1 - (wy - bottom) / (top - bottom)), toSdl(colourAt(wy))});
    renderer.fillGradient(dst, stops);
    return;
  }
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  for (float wy : cuts) {
    float frac = (wy - bottom) / (top - bottom);  // 0 at the bottom
    float sy = dst.y + dst.h * (1 - frac);
    float texV = (flip & SDL_FLIP_VERTICAL) ? frac : 1 - frac;
    SDL_Color c = toSdl(colourAt(wy));
    float u0 = (flip & SDL_FLIP_HORIZONTAL) ? 1.0f : 0.0f;
    v.push_back({{dst.x, sy}, c, {u0, texV}});
    v.push_back({{dst.x + dst.w, sy}, c, {1 - u0, texV}});
  }
  // Each cut added a left and a right vertex, so i steps by one row and joins it to the next with
  // two triangles. Four cuts make 8 vertices, 3 quads and 18 indices.
  for (int i = 0; i + 3 < static_cast<int>(v.size()); i += 2) {
    idx.insert(idx.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
  }
  renderer.drawGeometry(tex, v, &idx);
}

}  // namespace eng
