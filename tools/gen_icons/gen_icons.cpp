// Draws the business and bonus icons: one white symbol of the DejaVu Sans font, centred on a
// transparent square PNG. The rows tint a coloured disc behind it, so one picture serves any colour.
// Build and run from the repository root (writes assets/ima/*.png):
//   c++ -std=c++20 -O2 tools/gen_icons/gen_icons.cpp $(sdl2-config --cflags) -lSDL2 -lSDL2_ttf -lSDL2_image -o /tmp/gen_icons
//   /tmp/gen_icons assets/ima
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kSize = 96;
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// File name and the symbol it shows (UTF-8).
const std::vector<std::pair<std::string, std::string>> kIcons = {
    // good investments
    {"good0_tea", "\u2615"}, {"good1_flowers", "\u273F"}, {"good2_post", "\u2709"}, {"good3_recycling", "\u267B"},
    {"good4_clinic", "\u2695"}, {"good5_solar", "\u2600"}, {"good6_power", "\u26A1"}, {"good7_legal", "\u2696"},
    {"good8_airline", "\u2708"}, {"good9_charity", "\u2665"},
    // evil investments
    {"bad0_cards", "\u2660"}, {"bad1_smugglers", "\u2693"}, {"bad2_poison", "\u2623"}, {"bad3_casino", "\u2666"},
    {"bad4_nuclear", "\u2622"}, {"bad5_syndicate", "\u2620"}, {"bad6_sweatshop", "\u2699"}, {"bad7_mercenaries", "\u2694"},
    {"bad8_weapons", "\u2692"}, {"bad9_armory", "\u265C"},
    // prestige
    {"pres0_star", "\u2605"}, {"pres1_mansion", "\u2302"}, {"pres2_racehorse", "\u265E"}, {"pres3_golf", "\u2618"},
    {"pres4_spa", "\u2668"}, {"pres5_yacht", "\u2646"}, {"pres6_records", "\u266B"}, {"pres7_chalet", "\u2744"},
    {"pres8_title", "\u2654"}, {"pres9_jewels", "\u265B"},
    // list types, bonuses, counters
    {"type_good", "\u2665"}, {"type_bad", "\u2620"}, {"type_prestige", "\u2605"},
    {"bonus_revenue", "$"}, {"bonus_speed", "\u26A1"}, {"bonus_manager", "\u263A"},
    {"coin", "$"}, {"diamond", "\u2666"}, {"prestige", "\u2605"},
    // the diamond shop's television, bird and time-skip items
    {"shop_tv", "\u25A3"}, {"shop_bird", "\u2727"}, {"shop_time", "\u25F7"},
    // the sound switch (its off picture gets a stroke across, below)
    {"sound_on", "\u266B"}, {"sound_off", "\u266B"},
    // the medal packs
    {"medal1", "\u2776"}, {"medal2", "\u2777"}, {"medal3", "\u2778"},
};

// A thick white stroke from the top left to the bottom right, with a clear edge either side so it
// reads against the glyph under it.
void strikeThrough(SDL_Surface* out) {
  const int w = out->w;
  for (int pass = 0; pass < 2; ++pass) {
    const int half = pass == 0 ? 6 : 3;
    const Uint32 colour = pass == 0 ? SDL_MapRGBA(out->format, 255, 255, 255, 0) : SDL_MapRGBA(out->format, 255, 255, 255, 255);
    for (int i = 12; i < w - 12; ++i) {
      SDL_Rect dot{i - half, i - half, 2 * half, 2 * half};
      SDL_FillRect(out, &dot, colour);
    }
  }
}

bool draw(TTF_Font* font, const std::string& dir, const std::string& name, const std::string& glyph, int w = kSize,
          int h = kSize) {
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, glyph.c_str(), SDL_Color{255, 255, 255, 255});
  if (!text) return false;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_NONE);
  // Glyph boxes carry the font's ascent and descent; centre the box.
  SDL_Rect at{(w - text->w) / 2, (h - text->h) / 2, text->w, text->h};
  SDL_BlitSurface(text, nullptr, out, &at);
  if (name.ends_with("_off")) strikeThrough(out);
  const std::string file = dir + "/" + name + ".png";
  const bool ok = IMG_SavePNG(out, file.c_str()) == 0;
  SDL_FreeSurface(text);
  SDL_FreeSurface(out);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : "assets/ima";
  if (TTF_Init() != 0) return 1;
  TTF_Font* font = TTF_OpenFont(kFont, 64);
  if (!font) {
    std::fprintf(stderr, "cannot open %s\n", kFont);
    return 1;
  }
  int failed = 0;
  for (const auto& [name, glyph] : kIcons)
    if (!draw(font, dir, name, glyph)) {
      std::fprintf(stderr, "could not write %s\n", name.c_str());
      ++failed;
    }
  // One tile of a continuous row's moving arrows (the row repeats it along its bar).
  if (TTF_Font* small = TTF_OpenFont(kFont, 30)) {
    if (!draw(small, dir, "arrows", "\u00BB", 40, 32)) ++failed;
    TTF_CloseFont(small);
  }
  // The payment channels of the local back-end: a symbol and the channel's name on one wide tile,
  // as the channel button shows it in place of its text.
  if (TTF_Font* label = TTF_OpenFont(kFont, 48)) {
    if (!draw(label, dir, "pay_card", "\u25A4 Card", 320, 80)) ++failed;
    if (!draw(label, dir, "pay_wallet", "\u00A4 Wallet", 320, 80)) ++failed;
    TTF_CloseFont(label);
  }
  TTF_CloseFont(font);
  TTF_Quit();
  return failed == 0 ? 0 : 1;
}
