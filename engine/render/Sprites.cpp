/*
 * Decodes pictures into RGBA32 surfaces and keeps them in one process-wide map, keyed by path,
 * that owns them. Files are loaded on first request, while pictures from memory enter the same map
 * under a "mem:" key, where surface() later finds them. Callers only borrow the surfaces: clear()
 * frees them, so no pointer may be kept across it.
 */
#include "engine/render/Sprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstdint>
#include <map>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace eng {

namespace {

struct SpriteStore {
  std::map<std::string, SDL_Surface*> loaded;  // nullptr: tried and missing
  ~SpriteStore() { clear(); }
  void clear() {
    for (auto& [path, s] : loaded)
      if (s) SDL_FreeSurface(s);
    loaded.clear();
  }
};

SpriteStore& store() {
  static SpriteStore s;
  return s;
}

}  // namespace

void Sprites::clear() { store().clear(); }

SDL_Surface* Sprites::surface(const SpriteRef& ref) {
  if (ref.empty() || ref.isShape()) return nullptr;
  SpriteStore& s = store();
  if (auto it = s.loaded.find(ref.path); it != s.loaded.end()) return it->second;
  SDL_Surface* result = nullptr;
  {
    std::string full = Resources::path(ref.path).string();
    if (SDL_Surface* raw = IMG_Load(full.c_str())) {
      result = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
    if (!result) Log::warning("Sprite not found: " + full + " (" + IMG_GetError() + "); drawn as a box");
  }
  // A null is stored as well, so a file that appears later stays unseen until clear().
  s.loaded[ref.path] = result;
  return result;
}

std::optional<SpriteRef> Sprites::fromMemory(const std::string& key, std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::nullopt;
  // The 1 makes SDL_image close rw, even when decoding fails, so no exit below has to.
  SDL_Surface* raw = IMG_Load_RW(rw, 1);
  if (!raw) return std::nullopt;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!converted) return std::nullopt;
  const std::string path = "mem:" + key;
  SpriteStore& s = store();
  // The renderer keeps a texture per path, so a key keeps its first picture.
  if (auto it = s.loaded.find(path); it != s.loaded.end() && it->second) {
    SDL_FreeSurface(converted);
    return SpriteRef(path);
  }
  // Also replaces a null entry, left when surface() was asked for this path before the picture
  // arrived.
  s.loaded[path] = converted;
  return SpriteRef(path);
}

Vec2 Sprites::nativeSize(const SpriteRef& ref) {
  SDL_Surface* s = surface(ref);
  if (!s) return {0, 0};
  return {static_cast<float>(s->w), static_cast<float>(s->h)};
}

}  // namespace eng
