// Draws the hero of the career: one standing figure per job (suit, tie and headwear of the job),
// a head-and-shoulders portrait of each, and the president's loose shoe. Shapes are filled with
// 4 × 4 supersampling, so edges are smooth at any scale the screen shows them.
// Build and run from the repository root (writes assets/ima/hero/*.png):
//   c++ -std=c++20 -O2 tools/gen_hero/gen_hero.cpp $(sdl2-config --cflags) -lSDL2 -lSDL2_image -o /tmp/gen_hero
//   /tmp/gen_hero assets/ima/hero
#include <SDL.h>
#include <SDL_image.h>

#include "../common/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using toolgfx::Canvas;
using toolgfx::Rgb;

enum class Hat { None, Cap, Visor, Glasses, TopHat, Sash };

struct Job {
  const char* file;
  Rgb suit, shirt, tie;
  Hat hat;
  Rgb hair;
};

const Rgb kSkin{247, 200, 160}, kOutline{40, 28, 36}, kShoe{52, 34, 26}, kGold{245, 197, 66}, kWhite{250, 250, 250};

// The fifteen jobs, from intern to president.
const std::vector<Job> kJobs = {
    {"job00", {120, 170, 220}, {250, 250, 250}, {120, 170, 220}, Hat::None, {110, 70, 40}},
    {"job01", {70, 110, 190}, {235, 235, 235}, {200, 60, 60}, Hat::Cap, {110, 70, 40}},
    {"job02", {150, 150, 160}, {250, 250, 250}, {60, 130, 200}, Hat::None, {110, 70, 40}},
    {"job03", {180, 120, 60}, {250, 245, 220}, {230, 170, 40}, Hat::Visor, {110, 70, 40}},
    {"job04", {60, 140, 110}, {250, 250, 250}, {240, 220, 80}, Hat::None, {90, 55, 30}},
    {"job05", {70, 80, 100}, {250, 250, 250}, {190, 40, 60}, Hat::Glasses, {90, 55, 30}},
    {"job06", {50, 70, 130}, {250, 250, 250}, {240, 150, 40}, Hat::Glasses, {90, 55, 30}},
    {"job07", {40, 40, 50}, {250, 250, 250}, {200, 30, 50}, Hat::None, {60, 40, 25}},
    {"job08", {90, 40, 110}, {250, 250, 250}, {245, 197, 66}, Hat::Glasses, {60, 40, 25}},
    {"job09", {25, 25, 35}, {250, 250, 250}, {245, 197, 66}, Hat::None, {150, 150, 150}},
    {"job10", {20, 20, 25}, {250, 250, 250}, {200, 30, 50}, Hat::TopHat, {150, 150, 150}},
    {"job11", {40, 60, 120}, {250, 250, 250}, {230, 60, 60}, Hat::Sash, {150, 150, 150}},
    {"job12", {30, 90, 70}, {250, 250, 250}, {245, 197, 66}, Hat::Sash, {190, 190, 190}},
    {"job13", {60, 20, 40}, {250, 250, 250}, {240, 240, 240}, Hat::Sash, {200, 200, 200}},
    {"job14", {20, 28, 60}, {250, 250, 250}, {210, 30, 45}, Hat::Sash, {225, 225, 225}},
};

// The figure on a 160 × 240 canvas, feet on the bottom edge.
void drawFigure(Canvas& c, const Job& j, bool withRightShoe) {
  // legs and shoes
  c.rect(58, 160, 77, 226, 6, kOutline);
  c.rect(83, 160, 102, 226, 6, kOutline);
  c.ellipse(64, 229, 16, 9, kShoe);
  if (withRightShoe) c.ellipse(96, 229, 16, 9, kShoe);
  // arms behind the body
  c.rect(32, 98, 50, 170, 9, j.suit);
  c.rect(110, 98, 128, 170, 9, j.suit);
  c.ellipse(41, 172, 9, 9, kSkin);
  c.ellipse(119, 172, 9, 9, kSkin);
  // body, shirt, tie
  c.rect(44, 90, 116, 172, 16, j.suit);
  c.polygon({{66, 90}, {94, 90}, {80, 124}}, j.shirt);
  c.polygon({{76, 96}, {84, 96}, {87, 140}, {80, 148}, {73, 140}}, j.tie);
  c.rect(78, 150, 82, 168, 1, kOutline, 0.25f);  // the jacket's seam
  if (j.hat == Hat::Sash) {
    c.polygon({{46, 100}, {58, 92}, {114, 160}, {104, 170}}, kGold, 0.95f);
    c.ellipse(98, 112, 6, 6, kGold);
  }
  // head
  c.rect(72, 76, 88, 92, 4, kSkin);
  c.ellipse(80, 56, 27, 29, kSkin);
  c.ellipse(80, 36, 28, 16, j.hair);
  c.ellipse(55, 58, 5, 8, kSkin);
  c.ellipse(105, 58, 5, 8, kSkin);
  c.ellipse(70, 58, 3.5f, 4.5f, kOutline);
  c.ellipse(90, 58, 3.5f, 4.5f, kOutline);
  c.fill([](float x, float y) {
    const float d = std::hypot(x - 80, y - 62);
    return y > 66 && d > 11 && d < 14;
  }, kOutline);
  c.ellipse(66, 68, 4, 2.5f, {240, 140, 140}, 0.6f);
  c.ellipse(94, 68, 4, 2.5f, {240, 140, 140}, 0.6f);
  switch (j.hat) {
    case Hat::Cap:
      c.ellipse(80, 32, 28, 12, j.tie);
      c.rect(78, 32, 112, 38, 3, j.tie);
      break;
    case Hat::Visor:
      c.rect(52, 36, 108, 42, 3, {60, 170, 90});
      c.rect(84, 38, 114, 44, 3, {60, 170, 90});
      break;
    case Hat::Glasses:
      for (float x : {70.0f, 90.0f}) {
        c.fill([x](float px, float py) { const float d = std::hypot(px - x, py - 58); return d > 6 && d < 8.5f; }, kOutline);
      }
      c.rect(77, 57, 83, 59, 1, kOutline);
      break;
    case Hat::TopHat:
      c.rect(50, 26, 110, 32, 3, kOutline);
      c.rect(60, -2, 100, 28, 3, kOutline);
      c.rect(60, 18, 100, 24, 0, j.tie);
      break;
    case Hat::Sash:
    case Hat::None: break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : "assets/ima/hero";
  for (std::size_t i = 0; i < kJobs.size(); ++i) {
    const Job& j = kJobs[i];
    Canvas figure(160, 240);
    // The president's right shoe is a picture of its own: he can throw it.
    drawFigure(figure, j, i + 1 != kJobs.size());
    if (!figure.save(dir + "/" + j.file + ".png")) return 1;
    // The portrait: the head and shoulders of the same drawing on a light disc.
    Canvas portrait(120, 120);
    portrait.ellipse(60, 60, 59, 59, {255, 236, 200});
    portrait.over(figure, 20, 0);
    if (!portrait.save(dir + "/portrait_" + std::string(j.file + 3) + ".png")) return 1;
  }
  // The president's loose shoe, flying on its own.
  Canvas shoe(48, 32);
  shoe.ellipse(24, 18, 21, 11, kShoe);
  shoe.rect(4, 18, 44, 28, 4, kShoe);
  shoe.rect(4, 25, 44, 29, 2, {25, 16, 12});
  if (!shoe.save(dir + "/shoe.png")) return 1;
  std::printf("hero pictures written to %s\n", dir.c_str());
  return 0;
}
