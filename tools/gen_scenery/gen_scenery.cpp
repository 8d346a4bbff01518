// Draws the town's scenery pictures that shapes cannot give (they turn): the windmill's sails
// and the shining cube. Plain pixel geometry on transparent PNGs, white-based so the scene tints.
// Build and run from the repository root (writes assets/ima/*.png):
//   c++ -std=c++20 -O2 tools/gen_scenery/gen_scenery.cpp $(sdl2-config --cflags) -lSDL2 -lSDL2_image -o /tmp/gen_scenery
//   /tmp/gen_scenery assets/ima
#include <SDL.h>
#include <SDL_image.h>

#include "../common/Canvas.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Four arms with a slatted sail on one side of each, turned a quarter for every arm.
Uint32 sails(float u, float v) {
  for (int arm = 0; arm < 4; ++arm) {
    const float a = arm * 3.14159265f / 2;
    const float x = u * std::cos(a) + v * std::sin(a), y = -u * std::sin(a) + v * std::cos(a);
    if (y > -0.05f && y < 0.96f && std::fabs(x) < 0.035f) return 0xff6b4a2b;  // the arm
    if (y > 0.2f && y < 0.94f && x > 0.04f && x < 0.3f) {
      const bool slat = std::fmod(y * 20, 1.0f) < 0.25f || x > 0.27f;
      return slat ? 0xff8a6a48 : 0xfff4efe4;
    }
  }
  if (u * u + v * v < 0.012f) return 0xff4a3422;  // the hub
  return 0;
}

// An upright cube seen from a corner: a light top face and two darker sides, with white edges.
Uint32 cube(float u, float v) {
  const float k = 0.5773503f, w = 0.866f, e = 0.05f;  // tan 30°, half width, edge width
  const float au = std::fabs(u), low = au * k;
  if (au > w || v > 1 - low || v < -1 + low) return 0;
  const bool edge = au > w - e || v > 1 - low - e || v < -1 + low + e || std::fabs(v - low) < e * 0.6f ||
                    (au < e * 0.6f && v < low);
  if (edge) return 0xffffffff;
  if (v > low) return 0xffe6fbff;  // top
  return u < 0 ? 0xffa9e6fb : 0xff6cc3e8;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : "assets/ima";
  // 88 pixels: the size the sails are drawn at on a 1024-pixel-high screen, so they copy unscaled.
  bool ok = toolgfx::paintPng(dir + "/windmill_sails.png", 88, 88, sails);
  ok = toolgfx::paintPng(dir + "/cube.png", 96, 96, cube) && ok;
  std::printf(ok ? "written\n" : "failed\n");
  return ok ? 0 : 1;
}
