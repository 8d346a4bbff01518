// Draws the pictures of the bird event and the old man: three birds (a pigeon, a swift and a
// golden bird), the wing they flap, the parcel and its lid, the old man in his armchair (with and
// without the croissant on its arm) and the croissant of the offer. Flat shapes with a dark
// outline, like the town's other drawn pieces. Birds face left: the scene mirrors them.
// Build and run from the repository root (writes assets/ima/*.png):
//   c++ -std=c++20 -O2 tools/gen_birds/gen_birds.cpp $(sdl2-config --cflags) -lSDL2 -lSDL2_image -o /tmp/gen_birds
//   /tmp/gen_birds assets/ima
#include <SDL.h>
#include <SDL_image.h>

#include "../common/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using toolgfx::Paint;

// Signed distances (negative inside).
float ellipse(float u, float v, float cx, float cy, float rx, float ry) {
  const float x = (u - cx) / rx, y = (v - cy) / ry;
  return (std::sqrt(x * x + y * y) - 1) * std::min(rx, ry);
}
float circle(float u, float v, float cx, float cy, float r) { return std::hypot(u - cx, v - cy) - r; }
float segment(float u, float v, float ax, float ay, float bx, float by, float r) {
  const float px = u - ax, py = v - ay, dx = bx - ax, dy = by - ay;
  const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * t, py - dy * t) - r;
}
float box(float u, float v, float cx, float cy, float hx, float hy, float round = 0) {
  const float qx = std::fabs(u - cx) - hx + round, qy = std::fabs(v - cy) - hy + round;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - round;
}
float triangle(float u, float v, float ax, float ay, float bx, float by, float cx, float cy) {
  auto side = [&](float x0, float y0, float x1, float y1) {
    const float ex = x1 - x0, ey = y1 - y0, l = std::hypot(ex, ey);
    return ((u - x0) * ey - (v - y0) * ex) / l;
  };
  float d = std::max({side(ax, ay, bx, by), side(bx, by, cx, cy), side(cx, cy, ax, ay)});
  const float orient = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  if (orient < 0) d = std::max({-side(ax, ay, bx, by), -side(bx, by, cx, cy), -side(cx, cy, ax, ay)});
  return d;
}

constexpr Uint32 kInk = 0xff2a2238;  // the outline
constexpr float kLine = 0.045f;

// Layers painted in order; each shape gets the dark outline around it.
struct Layer {
  std::function<float(float, float)> shape;
  Uint32 fill;
  bool outline = true;
};
Paint layers(std::vector<Layer> ls) {
  return [ls = std::move(ls)](float u, float v) {
    Uint32 c = 0;
    for (const Layer& l : ls) {
      const float d = l.shape(u, v);
      if (d < 0) c = l.fill;
      else if (l.outline && d < kLine) c = kInk;
    }
    return c;
  };
}

// A round bird facing left: body, belly, head, beak, eye, tail. `crest` adds a golden crown.
Paint bird(Uint32 body, Uint32 belly, Uint32 beak, bool swift, bool crest) {
  std::vector<Layer> ls;
  if (swift) {
    ls.push_back({[](float u, float v) { return triangle(u, v, 0.35f, 0.0f, 0.95f, 0.3f, 0.95f, -0.3f); }, body});
  } else {
    ls.push_back({[](float u, float v) { return triangle(u, v, 0.4f, 0.05f, 0.92f, 0.32f, 0.92f, -0.16f); }, body});
  }
  ls.push_back({[swift](float u, float v) { return ellipse(u, v, 0.05f, -0.05f, swift ? 0.55f : 0.5f, swift ? 0.3f : 0.38f); }, body});
  ls.push_back({[swift](float u, float v) { return ellipse(u, v, -0.08f, -0.17f, 0.34f, swift ? 0.14f : 0.2f); }, belly, false});
  ls.push_back({[](float u, float v) { return circle(u, v, -0.45f, 0.2f, 0.27f); }, body});
  if (crest) {
    ls.push_back({[](float u, float v) { return triangle(u, v, -0.62f, 0.38f, -0.5f, 0.7f, -0.42f, 0.42f); }, 0xffffd23f});
    ls.push_back({[](float u, float v) { return triangle(u, v, -0.44f, 0.44f, -0.3f, 0.72f, -0.26f, 0.4f); }, 0xffffd23f});
  }
  ls.push_back({[](float u, float v) { return triangle(u, v, -0.68f, 0.27f, -0.95f, 0.15f, -0.68f, 0.06f); }, beak});
  ls.push_back({[](float u, float v) { return circle(u, v, -0.5f, 0.26f, 0.075f); }, 0xffffffff, false});
  ls.push_back({[](float u, float v) { return circle(u, v, -0.52f, 0.26f, 0.045f); }, kInk, false});
  return layers(std::move(ls));
}

// White so that each bird tints it; the root of the wing is at the picture's centre-bottom.
Paint wing() {
  return layers({
      {[](float u, float v) { return ellipse(u, v, 0.1f, 0.2f, 0.55f, 0.5f) + 0 * v; }, 0xfff4f4f4},
      {[](float u, float v) { return segment(u, v, -0.2f, 0.2f, 0.45f, 0.45f, 0.015f); }, 0xffbdbdc8, false},
      {[](float u, float v) { return segment(u, v, -0.15f, 0.05f, 0.5f, 0.2f, 0.015f); }, 0xffbdbdc8, false},
  });
}

// A gift box: body and ribbon; the lid is its own picture.
Paint parcel() {
  return layers({
      {[](float u, float v) { return box(u, v, 0, -0.1f, 0.8f, 0.72f, 0.06f); }, 0xffc8743c},
      {[](float u, float v) { return box(u, v, 0, -0.1f, 0.13f, 0.72f); }, 0xffe84d6a, false},
  });
}
Paint lid() {
  return layers({
      {[](float u, float v) { return ellipse(u, v, -0.2f, 0.25f, 0.22f, 0.17f); }, 0xffe84d6a},
      {[](float u, float v) { return ellipse(u, v, 0.2f, 0.25f, 0.22f, 0.17f); }, 0xffe84d6a},
      {[](float u, float v) { return box(u, v, 0, -0.22f, 0.92f, 0.2f, 0.04f); }, 0xffd98548},
      {[](float u, float v) { return box(u, v, 0, -0.22f, 0.14f, 0.2f); }, 0xffe84d6a, false},
  });
}

// The old man in his armchair, facing right; his pistol arm is a separate piece of the scene.
Paint oldMan(bool croissant) {
  std::vector<Layer> ls = {
      // armchair
      {[](float u, float v) { return box(u, v, -0.05f, -0.25f, 0.62f, 0.58f, 0.12f); }, 0xff7a3e8e},
      {[](float u, float v) { return box(u, v, -0.05f, -0.72f, 0.7f, 0.18f, 0.08f); }, 0xff5e2c70},
      {[](float u, float v) { return box(u, v, -0.6f, -0.42f, 0.14f, 0.3f, 0.08f); }, 0xff93509f},
      {[](float u, float v) { return box(u, v, 0.5f, -0.42f, 0.14f, 0.3f, 0.08f); }, 0xff93509f},
      // body: cardigan, legs
      {[](float u, float v) { return ellipse(u, v, -0.05f, -0.2f, 0.36f, 0.42f); }, 0xff3f7f6b},
      {[](float u, float v) { return box(u, v, 0.2f, -0.52f, 0.32f, 0.1f, 0.06f); }, 0xff4a4a5a},
      {[](float u, float v) { return box(u, v, 0.5f, -0.74f, 0.08f, 0.2f, 0.04f); }, 0xff4a4a5a},
      {[](float u, float v) { return ellipse(u, v, 0.6f, -0.92f, 0.15f, 0.07f); }, 0xff3a2a20},
      // head, beard, nose, hat
      {[](float u, float v) { return circle(u, v, 0.0f, 0.42f, 0.26f); }, 0xfff2c9a0},
      {[](float u, float v) { return ellipse(u, v, 0.05f, 0.24f, 0.24f, 0.2f); }, 0xfff4f4f4},
      {[](float u, float v) { return circle(u, v, 0.24f, 0.42f, 0.07f); }, 0xffe6a57e},
      {[](float u, float v) { return circle(u, v, 0.1f, 0.5f, 0.035f); }, kInk, false},
      {[](float u, float v) { return box(u, v, 0.0f, 0.66f, 0.3f, 0.05f, 0.02f); }, 0xff5a4632},
      {[](float u, float v) { return box(u, v, -0.02f, 0.76f, 0.2f, 0.1f, 0.04f); }, 0xff5a4632},
  };
  if (croissant) {
    ls.push_back({[](float u, float v) { return ellipse(u, v, -0.6f, -0.06f, 0.24f, 0.12f); }, 0xffe3a046});
    ls.push_back({[](float u, float v) { return segment(u, v, -0.66f, 0.02f, -0.68f, -0.14f, 0.012f); }, 0xffa8642a, false});
    ls.push_back({[](float u, float v) { return segment(u, v, -0.54f, 0.02f, -0.52f, -0.14f, 0.012f); }, 0xffa8642a, false});
  }
  return layers(std::move(ls));
}

// The croissant of the offer: a crescent of five rolls.
Paint croissant() {
  std::vector<Layer> ls;
  for (int i = 0; i < 5; ++i) {
    const float t = (i - 2) * 0.5f;
    const float cx = std::sin(t) * 0.62f, cy = std::cos(t) * 0.5f - 0.3f;
    const float r = i == 2 ? 0.36f : (i == 1 || i == 3 ? 0.3f : 0.22f);
    ls.push_back({[cx, cy, r](float u, float v) { return circle(u, v, cx, cy, r); }, i == 2 ? 0xfff0b458 : 0xffe3a046});
  }
  return layers(std::move(ls));
}

// The pick axe that breaks the croissant heap, its head at the lower left (where it strikes).
Paint pickAxe() {
  return layers({
      {[](float u, float v) { return segment(u, v, -0.42f, -0.42f, 0.78f, 0.78f, 0.07f); }, 0xff9a6a3a},
      // The head: a short arc of a wide circle, across the handle's lower end.
      {[](float u, float v) {
         return std::max(std::fabs(circle(u, v, 0.45f, 0.45f, 1.2f)) - 0.08f, circle(u, v, -0.4f, -0.4f, 0.62f));
       }, 0xffb8c0cc},
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : "assets/ima";
  bool ok = toolgfx::paintPng(dir + "/bird_normal.png", 96, 96, bird(0xff9aa7c2, 0xffd9dfec, 0xfff2a33a, false, false));
  ok = toolgfx::paintPng(dir + "/bird_fast.png", 96, 96, bird(0xff3d6fd1, 0xffb8d3ff, 0xfff2a33a, true, false)) && ok;
  ok = toolgfx::paintPng(dir + "/bird_ad.png", 96, 96, bird(0xfff2b21b, 0xfffff0b0, 0xffe0583a, false, true)) && ok;
  ok = toolgfx::paintPng(dir + "/bird_wing.png", 64, 64, wing()) && ok;
  ok = toolgfx::paintPng(dir + "/parcel.png", 64, 64, parcel()) && ok;
  ok = toolgfx::paintPng(dir + "/parcel_lid.png", 64, 32, lid()) && ok;
  ok = toolgfx::paintPng(dir + "/old_man.png", 192, 192, oldMan(false)) && ok;
  ok = toolgfx::paintPng(dir + "/old_man_croissant.png", 192, 192, oldMan(true)) && ok;
  ok = toolgfx::paintPng(dir + "/croissant.png", 128, 128, croissant()) && ok;
  ok = toolgfx::paintPng(dir + "/pick_axe.png", 96, 96, pickAxe()) && ok;
  std::printf(ok ? "written\n" : "failed\n");
  return ok ? 0 : 1;
}
