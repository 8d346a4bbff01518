#pragma once
// The asset generators' canvas: straight RGBA floats, shapes filled by coverage with 4 x 4
// supersampling, laid over each other, flipped or turned, and saved as PNG (SDL2_image); and
// pictures painted by a colour function of the place, sampled 4 x 4 a pixel (paintPng).
// Header-only: each generator is built by itself from the command line its file gives.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace toolgfx {

struct Rgb {
  std::uint8_t r, g, b;
};

// A canvas of straight (not premultiplied) RGBA floats; shapes are coverage functions drawn over it.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h) * 4, 0.0f) {}

  // Fills every pixel inside `inside(x, y)` (x, y in canvas units) with colour c at opacity a.
  void fill(const std::function<bool(float, float)>& inside, Rgb c, float a = 1) {
    constexpr int S = 4;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        int hits = 0;
        for (int sy = 0; sy < S; ++sy)
          for (int sx = 0; sx < S; ++sx) hits += inside(x + (sx + 0.5f) / S, y + (sy + 0.5f) / S);
        if (!hits) continue;
        const float cov = a * hits / float(S * S);
        float* p = &px_[static_cast<std::size_t>(y * w_ + x) * 4];
        const float outA = cov + p[3] * (1 - cov);
        const float src[3] = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
        for (int k = 0; k < 3; ++k) p[k] = outA > 0 ? (src[k] * cov + p[k] * p[3] * (1 - cov)) / outA : 0;
        p[3] = outA;
      }
  }
  void ellipse(float cx, float cy, float rx, float ry, Rgb c, float a = 1) {
    fill([=](float x, float y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1; }, c, a);
  }
  void rect(float x0, float y0, float x1, float y1, float r, Rgb c, float a = 1) {
    fill([=](float x, float y) {
      const float dx = std::max({x0 + r - x, 0.0f, x - (x1 - r)}), dy = std::max({y0 + r - y, 0.0f, y - (y1 - r)});
      return x >= x0 && x <= x1 && y >= y0 && y <= y1 && dx * dx + dy * dy <= r * r;
    }, c, a);
  }
  void polygon(std::vector<std::pair<float, float>> pts, Rgb c, float a = 1) {
    fill([pts](float x, float y) {
      bool in = false;
      for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const auto [xi, yi] = pts[i];
        const auto [xj, yj] = pts[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
      }
      return in;
    }, c, a);
  }
  // Lays `src` over this canvas, src's pixel (ox, oy) at this canvas's (0, 0).
  void over(const Canvas& src, int ox, int oy) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const int sx = x + ox, sy = y + oy;
        if (sx < 0 || sy < 0 || sx >= src.w_ || sy >= src.h_) continue;
        const float* q = &src.px_[static_cast<std::size_t>(sy * src.w_ + sx) * 4];
        float* p = &px_[static_cast<std::size_t>(y * w_ + x) * 4];
        const float outA = q[3] + p[3] * (1 - q[3]);
        for (int k = 0; k < 3; ++k) p[k] = outA > 0 ? (q[k] * q[3] + p[k] * p[3] * (1 - q[3])) / outA : 0;
        p[3] = outA;
      }
  }
  // The picture turned upside down (flip) or a quarter turn so that its top faces left.
  Canvas flipped() const {
    Canvas out(w_, h_);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x)
        for (int k = 0; k < 4; ++k) out.px_[static_cast<std::size_t>(y * w_ + x) * 4 + k] = px_[static_cast<std::size_t>((h_ - 1 - y) * w_ + x) * 4 + k];
    return out;
  }
  Canvas turnedLeft() const {
    Canvas out(h_, w_);
    for (int y = 0; y < w_; ++y)
      for (int x = 0; x < h_; ++x)
        for (int k = 0; k < 4; ++k) out.px_[static_cast<std::size_t>(y * h_ + x) * 4 + k] = px_[static_cast<std::size_t>(x * w_ + (w_ - 1 - y)) * 4 + k];
    return out;
  }
  bool save(const std::string& file) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    auto* out = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x)
        for (int k = 0; k < 4; ++k)
          out[y * s->pitch + x * 4 + k] =
              static_cast<std::uint8_t>(std::lround(std::clamp(px_[static_cast<std::size_t>(y * w_ + x) * 4 + k], 0.0f, 1.0f) * 255));
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
  }

 private:
  int w_, h_;
  std::vector<float> px_;
};

// A colour of a place of the picture: ARGB, alpha 0 for transparent.
using Paint = std::function<Uint32(float, float)>;

// How a picture's pixels map to paint places (u across, v upward, the same scale both ways so
// circles stay round): the longer side spans [-1, 1], or the width does.
enum class Span { Longer, Width };

// Paints a w x h PNG at `path`, each pixel the alpha-weighted mean of 4 x 4 samples of colour(u, v).
inline bool paintPng(const std::string& path, int w, int h, const Paint& colour, Span span = Span::Longer) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  auto* px = static_cast<Uint32*>(s->pixels);
  const float wide = static_cast<float>(w) / static_cast<float>(h), tall = static_cast<float>(h) / static_cast<float>(w);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float a = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          float u = ((x + (sx + 0.5f) / 4) / w) * 2 - 1, v = 1 - ((y + (sy + 0.5f) / 4) / h) * 2;
          if (span == Span::Width) v *= tall;
          else if (wide > 1) v /= wide;
          else u *= wide;
          const Uint32 c = colour(u, v);
          const float ca = ((c >> 24) & 255) / 255.0f;
          a += ca;
          r += ca * ((c >> 16) & 255);
          g += ca * ((c >> 8) & 255);
          b += ca * (c & 255);
        }
      const Uint32 A = static_cast<Uint32>(a / 16 * 255 + 0.5f);
      const auto ch = [&](float t) { return a > 0 ? static_cast<Uint32>(t / a + 0.5f) : 0u; };
      px[y * (s->pitch / 4) + x] = (A << 24) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
    }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace toolgfx
