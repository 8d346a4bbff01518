// Draws the tutorial's characters and its pointing hand: the orange cat that welcomes a new
// player (one paw raised in greeting), the same cat saying goodbye (eyes closed in a smile, a
// scarf, waving), and a white glove pointing up, down and left (the UI draws no rotation).
// Shapes are filled with 4 x 4 supersampling, as the hero's figures are.
// Build and run from the repository root (writes assets/ima/tutorial/*.png):
//   c++ -std=c++20 -O2 tools/gen_tutorial/gen_tutorial.cpp $(sdl2-config --cflags) -lSDL2 -lSDL2_image -o /tmp/gen_tutorial
//   /tmp/gen_tutorial assets/ima/tutorial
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

const Rgb kOutline{58, 34, 30}, kFur{243, 150, 62}, kStripe{205, 104, 36}, kCream{255, 234, 206}, kPink{240, 140, 150},
    kWhite{255, 255, 255}, kEye{40, 32, 44}, kScarf{200, 48, 70}, kGlove{252, 252, 250}, kGloveShade{214, 218, 230};

// An ellipse with a dark rim of `w` pixels.
void blob(Canvas& c, float cx, float cy, float rx, float ry, Rgb fill, float w = 5) {
  c.ellipse(cx, cy, rx + w, ry + w, kOutline);
  c.ellipse(cx, cy, rx, ry, fill);
}

// A thick line from (x0, y0) to (x1, y1) as a quadrilateral.
void stroke(Canvas& c, float x0, float y0, float x1, float y1, float w, Rgb col) {
  const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
  const float nx = -dy / len * w / 2, ny = dx / len * w / 2;
  c.polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, col);
}

// A smile or a closed eye: an arc of a ring from angle a0 to a1 (radians, 0 = right, y down).
void arc(Canvas& c, float cx, float cy, float r, float w, float a0, float a1, Rgb col) {
  c.fill([=](float x, float y) {
    const float dx = x - cx, dy = y - cy, d = std::sqrt(dx * dx + dy * dy);
    if (d < r - w / 2 || d > r + w / 2) return false;
    float a = std::atan2(dy, dx);
    if (a < 0) a += 6.2831853f;
    return a >= a0 && a <= a1;
  }, col);
}

void drawCat(Canvas& c, bool goodbye) {
  // Tail, curling up behind the body on the right.
  for (int i = 0; i <= 14; ++i) {
    const float t = i / 14.0f, a = -0.4f + t * 2.2f;
    blob(c, 250 + 40 * std::cos(a), 300 - 70 * t - 20 * std::sin(a), 17, 17, kFur, 4);
  }
  for (int i = 0; i <= 14; ++i) {
    const float t = i / 14.0f, a = -0.4f + t * 2.2f;
    c.ellipse(250 + 40 * std::cos(a), 300 - 70 * t - 20 * std::sin(a), 17, 17, (i % 5 == 2) ? kStripe : kFur);
  }
  // Body, belly and feet.
  blob(c, 160, 280, 96, 84, kFur);
  c.ellipse(160, 296, 56, 62, kCream);
  blob(c, 122, 350, 30, 18, kCream, 4);
  blob(c, 198, 350, 30, 18, kCream, 4);
  // The raised paw (left of the picture): an arm up and open pad.
  stroke(c, 92, 250, 52, 170, 40, kOutline);
  stroke(c, 92, 250, 52, 170, 31, kFur);
  blob(c, 50, 160, 26, 26, kCream, 4);
  c.ellipse(50, 166, 11, 9, kPink);
  for (int k = -1; k <= 1; ++k) c.ellipse(50 + 12 * k, 146 + (k == 0 ? -4 : 0), 5, 5, kPink);
  // Ears.
  c.polygon({{68, 110}, {84, 10}, {146, 70}}, kOutline);
  c.polygon({{252, 110}, {236, 10}, {174, 70}}, kOutline);
  c.polygon({{78, 100}, {88, 26}, {136, 72}}, kFur);
  c.polygon({{242, 100}, {232, 26}, {184, 72}}, kFur);
  c.polygon({{90, 90}, {94, 44}, {124, 74}}, kPink);
  c.polygon({{230, 90}, {226, 44}, {196, 74}}, kPink);
  // Head with forehead stripes and cheeks.
  blob(c, 160, 140, 100, 80, kFur);
  c.polygon({{150, 62}, {170, 62}, {164, 96}, {156, 96}}, kStripe);
  c.polygon({{122, 68}, {136, 64}, {138, 92}, {130, 92}}, kStripe);
  c.polygon({{198, 68}, {184, 64}, {182, 92}, {190, 92}}, kStripe);
  c.ellipse(160, 178, 48, 30, kCream);
  if (goodbye) {
    // Eyes closed in a smile.
    arc(c, 122, 140, 17, 7, 3.3f, 6.1f, kEye);
    arc(c, 198, 140, 17, 7, 3.3f, 6.1f, kEye);
  } else {
    c.ellipse(122, 136, 19, 23, kEye);
    c.ellipse(198, 136, 19, 23, kEye);
    c.ellipse(122, 136, 15, 19, Rgb{70, 160, 90});
    c.ellipse(198, 136, 15, 19, Rgb{70, 160, 90});
    c.ellipse(122, 138, 7, 14, kEye);
    c.ellipse(198, 138, 7, 14, kEye);
    c.ellipse(128, 128, 5, 5, kWhite);
    c.ellipse(204, 128, 5, 5, kWhite);
  }
  // Blush, nose, mouth and whiskers.
  c.ellipse(96, 172, 14, 8, kPink, 0.6f);
  c.ellipse(224, 172, 14, 8, kPink, 0.6f);
  c.polygon({{150, 160}, {170, 160}, {160, 172}}, kPink);
  arc(c, 150, 176, 10, 4, 0.2f, 2.9f, kOutline);
  arc(c, 170, 176, 10, 4, 0.2f, 2.9f, kOutline);
  if (!goodbye) c.ellipse(160, 194, 10, 8, Rgb{200, 70, 80});
  stroke(c, 110, 176, 46, 166, 3, kOutline);
  stroke(c, 110, 184, 48, 190, 3, kOutline);
  stroke(c, 210, 176, 274, 166, 3, kOutline);
  stroke(c, 210, 184, 272, 190, 3, kOutline);
  if (goodbye) {
    // A scarf for the road, its end hanging down the chest.
    c.rect(84, 206, 236, 232, 12, kOutline);
    c.rect(88, 209, 232, 229, 10, kScarf);
    c.polygon({{176, 222}, {210, 222}, {216, 286}, {184, 290}}, kOutline);
    c.polygon({{181, 226}, {205, 226}, {210, 282}, {188, 285}}, kScarf);
    for (float x : {190.0f, 198.0f, 206.0f}) stroke(c, x, 282, x + 1, 292, 3, kScarf);
  }
}

void drawHand(Canvas& c) {
  // A white glove pointing straight up, seen from the back: the index finger raised, the thumb
  // out to the left, the other fingers curled over the palm, a cuff at the wrist. The finger's
  // tip is the picture's top middle.
  c.rect(38, 2, 64, 72, 13, kOutline);
  c.polygon({{2, 64}, {16, 52}, {40, 84}, {28, 96}}, kOutline);
  c.rect(16, 50, 90, 112, 20, kOutline);
  c.polygon({{7, 64}, {16, 57}, {38, 86}, {29, 92}}, kGlove);
  c.rect(20, 54, 86, 108, 17, kGlove);
  c.rect(42, 6, 60, 72, 9, kGlove);
  for (int k = 0; k < 3; ++k) {
    const float y = 62 + 14 * k;
    c.rect(58, y, 92, y + 16, 8, kOutline);
    c.rect(61, y + 3, 89, y + 13, 5, kGlove);
  }
  c.rect(26, 104, 84, 122, 6, kOutline);
  c.rect(30, 107, 80, 119, 4, kGloveShade);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = true;
  Canvas welcome(320, 380), goodbye(320, 380), hand(100, 124);
  drawCat(welcome, false);
  drawCat(goodbye, true);
  drawHand(hand);
  ok = welcome.save(dir + "/cat_welcome.png") && ok;
  ok = goodbye.save(dir + "/cat_goodbye.png") && ok;
  ok = hand.save(dir + "/hand_up.png") && ok;
  ok = hand.flipped().save(dir + "/hand_down.png") && ok;
  ok = hand.turnedLeft().save(dir + "/hand_left.png") && ok;
  if (!ok) std::fprintf(stderr, "could not write the pictures to %s\n", dir.c_str());
  return ok ? 0 : 1;
}
