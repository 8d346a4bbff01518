#pragma once
// Pictures loaded from PNG files under the assets folder (Resources::root()), kept for the process. A missing or
// unreadable file is logged once and then reads as absent (drawn as a plain box).
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/SpriteRef.h"

struct SDL_Surface;

namespace eng {

class Sprites {
 public:
  // The loaded picture (RGBA), or nullptr for shapes, empty references and missing files.
  static SDL_Surface* surface(const SpriteRef& ref);
  // The picture's size in pixels; {0, 0} for shapes and missing pictures.
  static Vec2 nativeSize(const SpriteRef& ref);
  // Decodes a picture held in memory (a PNG, JPEG ... downloaded) and keeps it under
  // "mem:" + `key`; a key already held keeps its first picture. None when the bytes do not decode.
  static std::optional<SpriteRef> fromMemory(const std::string& key, std::string_view bytes);
  // Forgets every loaded picture (tests that rewrite files or move the assets root).
  static void clear();
};

}  // namespace eng
