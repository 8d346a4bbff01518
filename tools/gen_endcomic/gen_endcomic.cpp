// Draws the end comic's four panels: the armory towering over the night town at level 4500, the
// hero looking out over what his money built, the hero handing out the gift, and the sunrise of
// the end. Each panel carries its caption strip, so panel and caption fade together.
// Build and run from the repository root (writes assets/ima/endcomic/*.png):
//   c++ -std=c++20 -O2 tools/gen_endcomic/gen_endcomic.cpp $(sdl2-config --cflags) -lSDL2 -lSDL2_ttf -lSDL2_image -o /tmp/gen_endcomic
//   /tmp/gen_endcomic assets/ima/endcomic
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Every ground line in the panels is kArtH - 20 = 156, and the strip below the art is 224 - 176 =
// 48 pixels high.
constexpr int kW = 520, kH = 224, kArtH = 176;  // the caption strip is the rest
// An absolute path: where this font is not installed, main stops with status 1 before drawing any
// panel.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Channels run from 0 to 1, and colour is not premultiplied by alpha; blend relies on both.
struct Rgba {
  float r, g, b, a = 1;
};

// Takes 0xRRGGBB with the alpha apart and ignores higher bits, so 0xffd35a becomes r 1, g 211/255
// = 0.83, b 90/255 = 0.35.
Rgba hex(unsigned v, float a = 1) { return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, a}; }

Rgba mix(Rgba x, Rgba y, float t) { return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t}; }

// Owns a raw surface but has no destructor: save() releases it. Hand each Pic to save() exactly
// once, and don't copy one, as both copies would share the surface.
struct Pic {
  SDL_Surface* s;
  // RGBA32 names a byte order, not a word layout, so blend can address red, green, blue and alpha
  // as p[0] to p[3] on any machine.
  explicit Pic(int w, int h) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  }
  // Lays c over the pixel, with k as the share of the pixel covered. The other drawing methods all
  // end here, so its bounds test is what lets shapes run off the picture. White with alpha 0.8 and
  // k 0.5 on opaque black gives a = 0.4 and a stored grey of 102.
  void blend(int x, int y, Rgba c, float k = 1) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h || k <= 0) return;
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    const float a = c.a * std::min(1.0f, k), da = p[3] / 255.0f, oa = a + da * (1 - a);
    // Nothing is visible here, and the division by oa below would be by zero.
    if (oa <= 0) return;
    const float src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) p[i] = static_cast<Uint8>(std::clamp((src[i] * a + p[i] / 255.0f * da * (1 - a)) / oa, 0.0f, 1.0f) * 255 + 0.5f);
    p[3] = static_cast<Uint8>(oa * 255 + 0.5f);
  }
  // Both ends are cut to whole pixels and the far one is excluded, so edges are hard: x = 10.6, w
  // = 4.6 fills columns 10 to 14.
  void rect(float x, float y, float w, float h, Rgba c) {
    for (int j = static_cast<int>(y); j < static_cast<int>(y + h); ++j)
      for (int i = static_cast<int>(x); i < static_cast<int>(x + w); ++i) blend(i, j, c);
  }
  // Row y1 is excluded, so the last row stops just short of `bottom`: from 0 to 176, row 175 gets
  // t = 175/176.
  void vgrad(float y0, float y1, Rgba top, Rgba bottom) {
    for (int j = static_cast<int>(y0); j < static_cast<int>(y1); ++j)
      for (int i = 0; i < s->w; ++i) blend(i, j, mix(top, bottom, (j - y0) / std::max(1.0f, y1 - y0)));
  }
  // Smooths the rim with a ramp one pixel wide, measured from pixel centres. With r = 6, a centre
  // 5.5 away is fully covered, 6 away half and 6.5 away not at all; the loops reach one pixel
  // further to include that ramp.
  void disc(float cx, float cy, float r, Rgba c) {
    for (int j = static_cast<int>(cy - r - 1); j <= static_cast<int>(cy + r + 1); ++j)
      for (int i = static_cast<int>(cx - r - 1); i <= static_cast<int>(cx + r + 1); ++i)
        blend(i, j, c, std::clamp(r - std::hypot(i + 0.5f - cx, j + 0.5f - cy) + 0.5f, 0.0f, 1.0f));
  }
  // A filled triangle (roofs, hills, rays).
  void tri(float ax, float ay, float bx, float by, float cx, float cy, Rgba c) {
    const float minx = std::min({ax, bx, cx}), maxx = std::max({ax, bx, cx});
    const float miny = std::min({ay, by, cy}), maxy = std::max({ay, by, cy});
    auto edge = [](float x0, float y0, float x1, float y1, float x, float y) { return (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0); };
    // The sign tells the winding, so corners may come in either order. Three corners on one line
    // give 0, and nothing is drawn.
    const float area = edge(ax, ay, bx, by, cx, cy);
    for (int j = static_cast<int>(miny); j <= static_cast<int>(maxy); ++j)
      for (int i = static_cast<int>(minx); i <= static_cast<int>(maxx); ++i) {
        const float x = i + 0.5f, y = j + 0.5f;
        const float w0 = edge(bx, by, cx, cy, x, y), w1 = edge(cx, cy, ax, ay, x, y), w2 = edge(ax, ay, bx, by, x, y);
        // A centre exactly on an edge counts as inside, so translucent triangles sharing that edge
        // would both tint it.
        if ((area > 0 && w0 >= 0 && w1 >= 0 && w2 >= 0) || (area < 0 && w0 <= 0 && w1 <= 0 && w2 <= 0)) blend(i, j, c);
      }
  }
  // Centres the text on (cx, cy). Glyphs are rendered white and only their alpha is used, as
  // coverage for c. If rendering fails, the picture stays as it was.
  void text(TTF_Font* font, const std::string& t, float cx, float cy, Rgba c) {
    SDL_Surface* g = TTF_RenderUTF8_Blended(font, t.c_str(), SDL_Color{255, 255, 255, 255});
    if (!g) return;
    // The blended glyph surface has another channel order; after conversion its alpha is at p[3].
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_RGBA32, 0);
    for (int y = 0; y < conv->h; ++y)
      for (int x = 0; x < conv->w; ++x) {
        const auto* p = static_cast<Uint8*>(conv->pixels) + y * conv->pitch + x * 4;
        blend(static_cast<int>(cx) - conv->w / 2 + x, static_cast<int>(cy) - conv->h / 2 + y, c, p[3] / 255.0f);
      }
    SDL_FreeSurface(conv);
    SDL_FreeSurface(g);
  }
};

// The hero as the game draws him: dark hair, a blue suit and a white collar, `h` tall, feet at y.
void hero(Pic& p, float x, float feet, float h, bool armUp) {
  // All parts are measured in hundredths of h, upwards from the feet. The hair reaches 91 + 16 =
  // 107 units and a raised hand 112, so leave room above h.
  const float u = h / 100;
  const Rgba skin = hex(0xf2c9a0), suit = hex(0x4a78c2), shoes = hex(0x2a2030), hair = hex(0x5a3a22);
  p.rect(x - 14 * u, feet - 34 * u, 11 * u, 34 * u, shoes);
  p.rect(x + 3 * u, feet - 34 * u, 11 * u, 34 * u, shoes);
  // Painted after the legs, whose top 4 units it covers.
  p.rect(x - 20 * u, feet - 74 * u, 40 * u, 44 * u, suit);
  p.tri(x - 7 * u, feet - 74 * u, x + 7 * u, feet - 74 * u, x, feet - 58 * u, hex(0xffffff));
  p.rect(x - 28 * u, feet - 72 * u, 9 * u, 34 * u, suit);
  if (armUp) {
    p.rect(x + 19 * u, feet - 104 * u, 9 * u, 34 * u, suit);
    p.disc(x + 23.5f * u, feet - 106 * u, 6 * u, skin);
  } else {
    p.rect(x + 19 * u, feet - 72 * u, 9 * u, 34 * u, suit);
  }
  // The hair must come before the face: the smaller, lower face disc covers its middle and leaves
  // 8.5 units showing on top.
  p.disc(x, feet - 91 * u, 16 * u, hair);
  p.disc(x, feet - 85 * u, 13.5f * u, skin);
  p.disc(x - 5 * u, feet - 86 * u, 2 * u, hex(0x2a2030));
  p.disc(x + 5 * u, feet - 86 * u, 2 * u, hex(0x2a2030));
  p.rect(x - 5 * u, feet - 79 * u, 10 * u, 2 * u, hex(0xa0503c));
}

void stars(Pic& p, unsigned seed, float maxY) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> x(0, kW), y(0, maxY), r(0.6f, 1.6f);
  for (int i = 0; i < 60; ++i) p.disc(x(rng), y(rng), r(rng), hex(0xffffff, 0.8f));
}

// Places buildings side by side until the width is used up; the last may run past the right edge,
// where blend clips it. Each is 3 pixels narrower than its step, which leaves the gaps.
void skyline(Pic& p, Rgba c, unsigned seed, bool lit) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> hgt(30, 80), wid(26, 50);
  for (float x = 0; x < kW;) {
    const float w = wid(rng), h = hgt(rng);
    p.rect(x, kArtH - 20 - h, w - 3, h, c);
    // Position alone decides which windows are lit, without drawing from rng. At wx + wy = 150,
    // 150 / 7 = 21 divides by 3 and the window is dark; at 160 the result is 22 and it is lit.
    if (lit)
      for (float wy = kArtH - 14 - h; wy < kArtH - 28; wy += 12)
        for (float wx = x + 5; wx < x + w - 10; wx += 10)
          if ((static_cast<int>(wx + wy) / 7) % 3 != 0) p.rect(wx, wy, 4, 5, hex(0xffd35a, 0.9f));
    x += w;
  }
}

// Call this last on a panel: the opaque strip and border cover art that spills over, such as the
// rays of panel 3 and the sun of panel 4.
void frame(Pic& p, TTF_Font* font, const std::string& caption) {
  // The caption strip and an ink border, as the intro comic's panels have.
  p.rect(0, kArtH, kW, kH - kArtH, hex(0x2b1640));
  p.text(font, caption, kW / 2.0f, kArtH + (kH - kArtH) / 2.0f, hex(0xffffff));
  const Rgba ink = hex(0x2b1640);
  p.rect(0, 0, kW, 6, ink);
  p.rect(0, 0, 6, kH, ink);
  p.rect(kW - 6, 0, 6, kH, ink);
  p.rect(0, kH - 6, kW, 6, ink);
}

// Frees the surface even when writing fails, so p can't be drawn on afterwards. The directory must
// already exist, as nothing here creates it.
bool save(Pic& p, const std::string& dir, const std::string& name) {
  const std::string file = dir + "/" + name + ".png";
  const bool ok = IMG_SavePNG(p.s, file.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "could not write %s\n", file.c_str());
  SDL_FreeSurface(p.s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : "assets/ima/endcomic";
  if (TTF_Init() != 0) return 1;
  TTF_Font* caption = TTF_OpenFont(kFont, 19);
  TTF_Font* sign = TTF_OpenFont(kFont, 22);
  TTF_Font* big = TTF_OpenFont(kFont, 40);
  if (!caption || !sign || !big) {
    std::fprintf(stderr, "cannot open %s\n", kFont);
    return 1;
  }
  // A failed panel doesn't stop the later ones; it only makes the exit status 1.
  int failed = 0;
  {  // 1: the armory over the night town
    Pic p(kW, kH);
    p.vgrad(0, kArtH, hex(0x140a2a), hex(0x3b1f5c));
    stars(p, 1, 100);
    skyline(p, hex(0x24163d), 2, true);
    const float tx = 330;
    p.rect(tx - 40, 30, 80, kArtH - 50, hex(0x3a2b3f));
    // Four battlements, 24 apart and 16 wide, span tx - 44 to tx + 44: 4 pixels beyond the tower
    // on each side, and 2 rows into its top.
    for (int k = 0; k < 4; ++k) p.rect(tx - 44 + k * 24, 18, 16, 14, hex(0x3a2b3f));
    p.rect(tx - 14, kArtH - 56, 28, 36, hex(0x1a1020));
    p.rect(tx - 56, 58, 112, 30, hex(0xd7263d));
    p.text(sign, "LV 4500", tx, 73, hex(0xffffff));
    p.rect(0, kArtH - 20, kW, 20, hex(0x2f6b3a));
    hero(p, 150, kArtH - 14, 70, false);
    frame(p, caption, "Level 4500: the armory towers over the town.");
    failed += !save(p, dir, "panel1");
  }
  {  // 2: the hero on a rooftop, looking out over the lit town
    Pic p(kW, kH);
    p.vgrad(0, kArtH, hex(0x1d1440), hex(0xc0588a));
    stars(p, 3, 70);
    p.disc(420, 48, 22, hex(0xfff2c0));
    skyline(p, hex(0x3a2660), 4, true);
    // The roof's top, kArtH - 60, is also the hero's foot line below; move both together.
    p.rect(40, kArtH - 60, 200, 60, hex(0x2a1c44));
    hero(p, 140, kArtH - 60, 90, false);
    frame(p, caption, "From the top he sees what his money built.");
    failed += !save(p, dir, "panel2");
  }
  {  // 3: the gift: the hero holds a diamond high
    Pic p(kW, kH);
    p.vgrad(0, kArtH, hex(0x2d1b4e), hex(0x5b2a86));
    // Twelve rays, 30 degrees apart, run 300 pixels out from (260, 70). Their far corners lie 18
    // to each side of the axis: for k = 0, at (560, 88) and (560, 52).
    for (int k = 0; k < 12; ++k) {
      const float a = k * 3.14159f / 6;
      p.tri(260, 70, 260 + std::cos(a) * 300 - std::sin(a) * 18, 70 + std::sin(a) * 300 + std::cos(a) * 18,
            260 + std::cos(a) * 300 + std::sin(a) * 18, 70 + std::sin(a) * 300 - std::cos(a) * 18, hex(0xffd35a, 0.18f));
    }
    p.rect(0, kArtH - 20, kW, 20, hex(0x3a2660));
    hero(p, 240, kArtH - 14, 100, true);
    // Fitted to the hero above: at h = 100 his raised hand is centred at (263.5, 56), and the
    // diamond's lower tip is at (264, 26 + 30 = 56). Change one and the other must follow.
    const float dx = 264, dy = 26;
    p.tri(dx - 22, dy, dx + 22, dy, dx, dy + 30, hex(0x5fd3f3));
    p.tri(dx - 22, dy, dx + 22, dy, dx, dy - 14, hex(0xa8ecff));
    p.text(big, "+1500", 400, 76, hex(0xffd35a));
    frame(p, caption, "Time to give something back.");
    failed += !save(p, dir, "panel3");
  }
  {  // 4: sunrise over the town, the hero waving
    Pic p(kW, kH);
    p.vgrad(0, kArtH, hex(0xffb06a), hex(0xffe6a8));
    // The hills and ground painted next hide the lower part of the disc, which makes it a rising
    // sun.
    p.disc(kW / 2.0f, kArtH - 30, 60, hex(0xfff6d0));
    p.tri(-40, kArtH - 10, 150, kArtH - 80, 340, kArtH - 10, hex(0x5cae5a));
    p.tri(200, kArtH - 10, 420, kArtH - 70, 600, kArtH - 10, hex(0x4c9a4c));
    // Starts 10 pixels above the hills' base line, so their flat bottoms don't show.
    p.rect(0, kArtH - 20, kW, 20, hex(0x3f8a44));
    hero(p, 110, kArtH - 14, 80, true);
    p.text(big, "THE END", 350, 70, hex(0x5b2a86));
    frame(p, caption, "Or is it? A new run is always one claim away.");
    failed += !save(p, dir, "panel4");
  }
  // Fonts must be closed before TTF_Quit shuts the library down.
  TTF_CloseFont(caption);
  TTF_CloseFont(sign);
  TTF_CloseFont(big);
  TTF_Quit();
  return failed == 0 ? 0 : 1;
}
