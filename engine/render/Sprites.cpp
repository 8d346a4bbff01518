#include "engine/render/Sprites.h"

#include <SDL.h>
#include <SDL_image.h>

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
  s.loaded[ref.path] = result;
  return result;
}

Vec2 Sprites::nativeSize(const SpriteRef& ref) {
  SDL_Surface* s = surface(ref);
  if (!s) return {0, 0};
  return {static_cast<float>(s->w), static_cast<float>(s->h)};
}

}  // namespace eng
