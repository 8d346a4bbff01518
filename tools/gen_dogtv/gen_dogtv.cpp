// Draws the dog and its television for the town: a side view of a tan dog facing left (it pushes
// the set from the right) and a wooden television set with antennas. Plain pixel geometry on
// transparent PNGs, outlined dark so they read against the grass and the road.
// Build and run from the repository root (writes assets/ima/dog.png and assets/ima/tv.png):
//   c++ -std=c++20 -O2 tools/gen_dogtv/gen_dogtv.cpp $(sdl2-config --cflags) -lSDL2 -lSDL2_image -o /tmp/gen_dogtv
//   /tmp/gen_dogtv assets/ima
#include <SDL.h>
#include <SDL_image.h>

#include "../common/Canvas.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

float sq(float x) { return x * x; }
// Signed distances: below 0 inside.
float ellipse(float u, float v, float cx, float cy, float rx, float ry) {
  return std::sqrt(sq((u - cx) / rx) + sq((v - cy) / ry)) - 1;
}
float roundBox(float u, float v, float x0, float y0, float x1, float y1, float r) {
  const float qx = std::fabs(u - (x0 + x1) / 2) - ((x1 - x0) / 2 - r);
  const float qy = std::fabs(v - (y0 + y1) / 2) - ((y1 - y0) / 2 - r);
  return std::hypot(std::fmax(qx, 0.0f), std::fmax(qy, 0.0f)) + std::fmin(std::fmax(qx, qy), 0.0f) - r;
}
float segment(float u, float v, float x0, float y0, float x1, float y1) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float t = std::fmax(0.0f, std::fmin(1.0f, ((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy)));
  return std::hypot(u - (x0 + t * dx), v - (y0 + t * dy));
}

constexpr Uint32 kOutline = 0xff3a2a1e;

// The dog, facing left: body, four legs, tail, head with ear, snout, nose, eye and a red collar.
Uint32 dog(float u, float v) {
  const float body = ellipse(u, v, 0.18f, -0.02f, 0.56f, 0.27f);
  const float head = ellipse(u, v, -0.5f, 0.3f, 0.27f, 0.26f);
  const float snout = ellipse(u, v, -0.78f, 0.2f, 0.19f, 0.12f);
  const float neck = roundBox(u, v, -0.46f, -0.02f, -0.2f, 0.3f, 0.08f);
  float legs = 1e9f;
  for (float lx : {-0.24f, -0.06f, 0.42f, 0.6f}) legs = std::fmin(legs, roundBox(u, v, lx - 0.06f, -0.66f, lx + 0.06f, -0.1f, 0.05f));
  const float tail = segment(u, v, 0.7f, 0.1f, 0.9f, 0.42f) - 0.05f;
  const float ear = ellipse(u, v, -0.36f, 0.3f, 0.1f, 0.21f);
  const float shape = std::fmin(std::fmin(std::fmin(body, head), std::fmin(snout, neck)), std::fmin(std::fmin(legs, tail), ear));
  // Colours, front to back.
  if (ellipse(u, v, -0.96f, 0.24f, 0.055f, 0.05f) < 0) return 0xff1e1a18;  // nose
  if (ellipse(u, v, -0.58f, 0.37f, 0.042f, 0.042f) < 0) {
    if (ellipse(u, v, -0.59f, 0.385f, 0.014f, 0.014f) < 0) return 0xffffffff;
    return 0xff1e1a18;  // eye
  }
  if (ear < 0) return ear > -0.18f ? kOutline : 0xff7a4a26;
  if (roundBox(u, v, -0.44f, 0.02f, -0.22f, 0.1f, 0.03f) < 0 && neck < 0) return 0xffd8393b;  // collar
  if (shape > 0.0f) return 0;
  // A dark rim on the outside of the silhouette.
  const float rim = body < 0 && body > -0.06f && legs > 0 && neck > 0 ? 1 : 0;
  if (rim || (head < 0 && head > -0.07f && snout > 0 && neck > 0) || (snout < 0 && snout > -0.12f && head > 0) ||
      (legs < 0 && legs > -0.025f && body > 0) || (tail < 0 && tail > -0.02f && body > 0))
    return kOutline;
  if (snout < 0 || ellipse(u, v, 0.1f, -0.16f, 0.36f, 0.1f) < 0) return 0xfff3e6d0;  // snout and belly
  if (ellipse(u, v, 0.3f, 0.08f, 0.16f, 0.12f) < 0) return 0xffa96c38;                // a patch on the back
  return 0xffc98a4b;
}

// The television: a wooden cabinet on two legs, a dark screen with a glare, two knobs and a
// speaker grille, and a pair of antennas.
Uint32 tv(float u, float v) {
  for (float ex : {-0.5f, 0.5f}) {
    if (ellipse(u, v, ex, 0.93f, 0.05f, 0.05f) < 0) return 0xffd8393b;  // antenna tips
    if (segment(u, v, 0, 0.55f, ex, 0.93f) < 0.022f) return 0xff4a4a52;
  }
  if (ellipse(u, v, 0, 0.56f, 0.14f, 0.08f) < 0) return 0xff4a4a52;  // antenna base
  for (float lx : {-0.62f, 0.62f})
    if (roundBox(u, v, lx - 0.07f, -0.92f, lx + 0.07f, -0.55f, 0.03f) < 0) return 0xff5a341c;  // legs
  const float cab = roundBox(u, v, -0.9f, -0.62f, 0.9f, 0.55f, 0.12f);
  if (cab > 0) return 0;
  if (cab > -0.045f) return kOutline;
  const float screen = roundBox(u, v, -0.76f, -0.48f, 0.36f, 0.42f, 0.14f);
  if (screen < 0) {
    if (screen > -0.04f) return 0xff1b1f26;
    // A curved glare in the upper left corner.
    if (ellipse(u, v, -0.35f, 0.15f, 0.32f, 0.2f) < 0 && ellipse(u, v, -0.28f, 0.08f, 0.32f, 0.2f) > 0) return 0xff6a7a8e;
    return 0xff34404e;
  }
  if (std::fabs(screen) < 0.06f) return 0xff6e4326;  // the screen's frame
  for (float ky : {0.24f, 0.0f}) {
    const float k = ellipse(u, v, 0.62f, ky, 0.1f, 0.1f);
    if (k < 0) return k > -0.25f ? 0xff5a4632 : 0xffe6d2a8;
  }
  if (u > 0.48f && u < 0.78f && v < -0.14f && v > -0.46f && std::fmod(v + 2, 0.08f) < 0.035f) return 0xff5a341c;
  // Wood grain: slightly darker wavy bands.
  const float grain = std::sin((v + 0.05f * std::sin(u * 9)) * 38);
  return grain > 0.8f ? 0xff8d5530 : 0xff9d6238;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const bool ok = toolgfx::paintPng(dir + "/dog.png", 88, 66, dog, toolgfx::Span::Width) &&
                  toolgfx::paintPng(dir + "/tv.png", 92, 92, tv, toolgfx::Span::Width);
  if (!ok) std::fprintf(stderr, "gen_dogtv: %s\n", SDL_GetError());
  return ok ? 0 : 1;
}
