#pragma once
// Pictures loaded from PNG files under the assets folder (Resources::root()), kept for the process. A missing or
// unreadable file is logged once and then reads as absent (drawn as a plain box).
#include <string>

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
  // Forgets every loaded picture (tests that rewrite files or move the assets root).
  static void clear();
};

}  // namespace eng
