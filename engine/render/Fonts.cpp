/*
 * Finds one font file, opens it lazily at each requested pixel size and measures text with it. All
 * calls share a single state: the path, the open fonts by size, and flags that limit searching and
 * logging to once. get() does the searching, library start-up and opening, and measure() builds on
 * it. The cache owns the fonts, so callers must not close them or keep them across setPath().
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {

struct FontState {
  bool searched = false;
  bool warned = false;
  std::string path;
  std::map<int, TTF_Font*> bySize;

  ~FontState() { closeAll(); }
  void closeAll() {
    // TTF_CloseFont needs a running library; at program exit SDL_ttf may already have been shut
    // down before this static is destroyed.
    if (!TTF_WasInit()) return;
    for (auto& [size, font] : bySize) TTF_CloseFont(font);
    bySize.clear();
  }
};

FontState& state() {
  static FontState s;
  return s;
}

void search(FontState& s) {
  if (s.searched) return;
  // Set before looking, so a search that finds nothing isn't repeated on each call.
  s.searched = true;
  std::vector<std::string> candidates;
  // The environment variable comes first and therefore wins over the system paths, provided it
  // names a regular file.
  if (const char* env = std::getenv("PG_FONT")) candidates.emplace_back(env);
  candidates.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  candidates.emplace_back("/usr/share/fonts/TTF/DejaVuSans.ttf");
  candidates.emplace_back("/usr/share/fonts/dejavu/DejaVuSans.ttf");
  for (const auto& c : candidates) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(c, ec)) {
      s.path = c;
      return;
    }
  }
}

}  // namespace

const std::string& Fonts::path() {
  search(state());
  return state().path;
}

void Fonts::setPath(std::string path) {
  FontState& s = state();
  s.closeAll();
  s.path = std::move(path);
  // Keeps search() from replacing the given path, even when that path is empty.
  s.searched = true;
  s.warned = false;
}

TTF_Font* Fonts::get(int pixelSize) {
  FontState& s = state();
  search(s);
  // Clamped before the cache lookup, so requests for 600 and 512 share one font.
  pixelSize = std::clamp(pixelSize, 1, 512);
  if (auto it = s.bySize.find(pixelSize); it != s.bySize.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (!s.warned) Log::error(std::string("Cannot start the font library: ") + TTF_GetError());
    s.warned = true;
    return nullptr;
  }
  if (s.path.empty()) {
    if (!s.warned)
      Log::error("UI font not found (install fonts-dejavu-core: DejaVuSans.ttf); texts are not drawn");
    s.warned = true;
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(s.path.c_str(), pixelSize);
  if (!font) {
    if (!s.warned) Log::error("Cannot open the UI font " + s.path + ": " + TTF_GetError());
    // The failure isn't cached: later calls try to open again but log nothing until setPath()
    // clears the flag.
    s.warned = true;
    return nullptr;
  }
  s.bySize[pixelSize] = font;
  return font;
}

Vec2 Fonts::measure(std::string_view utf8, int pixelSize) {
  TTF_Font* font = get(pixelSize);
  if (!font) return {0, 0};
  float widest = 0;
  int lines = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = utf8.find('\n', start);
    std::string line(utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, float(w));
    // Lines are counted even when empty, so "a\n" is two lines high and an empty text is one.
    ++lines;
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return {widest, static_cast<float>(lines * TTF_FontLineSkip(font))};
}

}  // namespace eng
