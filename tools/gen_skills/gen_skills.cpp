// Draws the skill tree's pictures: the skill buttons lit and unlit, the cable segments full and
// empty, the two status marks and one white symbol per skill (the tree tints it).
// Build and run from the repository root (writes assets/ima/skills/*.png):
//   c++ -std=c++20 -O2 tools/gen_skills/gen_skills.cpp $(sdl2-config --cflags) -lSDL2 -lSDL2_ttf -lSDL2_image -o /tmp/gen_skills
//   /tmp/gen_skills assets/ima/skills
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Rgba {
  float r, g, b, a;
};

SDL_Surface* canvas(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
  return s;
}

// Source-over blend of one pixel with coverage `k` (0-1).
void blend(SDL_Surface* s, int x, int y, Rgba c, float k) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h || k <= 0) return;
  auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
  const float a = c.a * std::min(1.0f, k);
  const float da = p[3] / 255.0f;
  const float oa = a + da * (1 - a);
  if (oa <= 0) return;
  for (int i = 0; i < 3; ++i) {
    const float src = i == 0 ? c.r : i == 1 ? c.g : c.b;
    p[i] = static_cast<Uint8>(std::clamp((src * a + p[i] / 255.0f * da * (1 - a)) / oa, 0.0f, 1.0f) * 255 + 0.5f);
  }
  p[3] = static_cast<Uint8>(oa * 255 + 0.5f);
}

// A disc with a one-pixel soft edge; `shade` darkens it toward the bottom (0: flat).
void disc(SDL_Surface* s, float cx, float cy, float r, Rgba c, float shade = 0) {
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      const float k = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
      if (k <= 0) continue;
      const float t = std::clamp((y + 0.5f - (cy - r)) / (2 * r), 0.0f, 1.0f);
      const float f = 1 - shade * t;
      blend(s, x, y, {c.r * f, c.g * f, c.b * f, c.a}, k);
    }
}

// A horizontal bar with round ends and a lighter stripe along its top.
void bar(SDL_Surface* s, Rgba c, Rgba shine) {
  const float r = s->h / 2.0f;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const float px = std::clamp(x + 0.5f, r, s->w - r);
      const float d = std::hypot(x + 0.5f - px, y + 0.5f - r);
      const float k = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
      blend(s, x, y, c, k);
      if (y > s->h * 0.2f && y < s->h * 0.42f) blend(s, x, y, shine, k * 0.8f);
    }
}

// Every symbol must be in the font: a missing one would draw as an empty box.
bool provided(TTF_Font* font, const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    Uint32 cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int k = 1; k < n && i + k < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if (!TTF_GlyphIsProvided32(font, cp)) {
      std::fprintf(stderr, "the font has no glyph U+%04X\n", cp);
      return false;
    }
    i += static_cast<std::size_t>(n);
  }
  return true;
}

bool glyph(SDL_Surface* s, TTF_Font* font, const std::string& text, SDL_Color colour, int dy = 0) {
  if (!provided(font, text)) return false;
  SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
  if (!t) return false;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(t, SDL_PIXELFORMAT_RGBA32, 0);
  for (int y = 0; y < conv->h; ++y)
    for (int x = 0; x < conv->w; ++x) {
      const auto* p = static_cast<Uint8*>(conv->pixels) + y * conv->pitch + x * 4;
      blend(s, (s->w - conv->w) / 2 + x, (s->h - conv->h) / 2 + y + dy, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1}, p[3] / 255.0f);
    }
  SDL_FreeSurface(conv);
  SDL_FreeSurface(t);
  return true;
}

bool save(SDL_Surface* s, const std::string& dir, const std::string& name) {
  const std::string file = dir + "/" + name + ".png";
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "could not write %s\n", file.c_str());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : "assets/ima/skills";
  if (TTF_Init() != 0) return 1;
  TTF_Font* big = TTF_OpenFont(kFont, 44);
  TTF_Font* small = TTF_OpenFont(kFont, 20);
  if (!big || !small) {
    std::fprintf(stderr, "cannot open %s\n", kFont);
    return 1;
  }
  int failed = 0;
  // Buttons: a rim, a body lit from above, a soft highlight.
  {
    SDL_Surface* on = canvas(96, 96);
    disc(on, 48, 48, 46, {0.55f, 0.32f, 0.02f, 1});
    disc(on, 48, 48, 40, {1.0f, 0.78f, 0.2f, 1}, 0.3f);
    disc(on, 40, 34, 14, {1, 1, 1, 0.25f});
    failed += !save(on, dir, "button_on");
    SDL_Surface* off = canvas(96, 96);
    disc(off, 48, 48, 46, {0.16f, 0.12f, 0.26f, 1});
    disc(off, 48, 48, 40, {0.36f, 0.3f, 0.5f, 1}, 0.3f);
    disc(off, 40, 34, 14, {1, 1, 1, 0.12f});
    failed += !save(off, dir, "button_off");
  }
  // Cable segments: filled with the glowing fluid, or an empty pipe.
  {
    SDL_Surface* on = canvas(64, 20);
    bar(on, {0.3f, 0.85f, 0.45f, 1}, {0.8f, 1, 0.85f, 1});
    failed += !save(on, dir, "cable_on");
    SDL_Surface* off = canvas(64, 20);
    bar(off, {0.28f, 0.24f, 0.38f, 1}, {0.42f, 0.38f, 0.52f, 1});
    failed += !save(off, dir, "cable_off");
  }
  // Status marks: white discs (the tree tints them) with a dark symbol.
  {
    const SDL_Color ink{30, 24, 48, 255};
    SDL_Surface* active = canvas(32, 32);
    disc(active, 16, 16, 15, {1, 1, 1, 1});
    failed += !glyph(active, small, "\u2713", ink);
    failed += !save(active, dir, "mark_active");
    SDL_Surface* pending = canvas(32, 32);
    disc(pending, 16, 16, 15, {1, 1, 1, 1});
    failed += !glyph(pending, small, "\u25F7", ink);
    failed += !save(pending, dir, "mark_pending");
  }
  // One white symbol per skill, by branch.
  const std::vector<std::pair<std::string, std::string>> icons = {
      {"bird_sooner", "\u00BB"}, {"bird_gold", "$"},      {"bird_double", "\u00D72"},
      {"good", "\u2665"},        {"evil", "\u2620"},      {"prestige", "\u2605"},
      {"empire", "\u265B"},      {"boost", "\u26A1"},     {"share", "%"},
      {"night", "\u263E"},       {"tokens", "\u2726"},
  };
  for (const auto& [name, text] : icons) {
    SDL_Surface* s = canvas(64, 64);
    failed += !glyph(s, big, text, SDL_Color{255, 255, 255, 255});
    failed += !save(s, dir, "icon_" + name);
  }
  TTF_CloseFont(big);
  TTF_CloseFont(small);
  TTF_Quit();
  return failed == 0 ? 0 : 1;
}
