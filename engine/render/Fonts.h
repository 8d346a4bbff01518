#pragma once
// The UI font (DejaVu Sans from the system's fonts) opened per pixel size, and text measuring.
// A missing font is logged once; text then measures and draws as nothing.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Fonts {
 public:
  // The font at this pixel size (clamped to 1..512), or nullptr when no font file is found.
  static TTF_Font* get(int pixelSize);
  // Width and height in pixels of the text at this size; lines split at '\n' (width of the
  // widest line, height of all lines).
  static Vec2 measure(std::string_view utf8, int pixelSize);
  // Where the font was found; empty when it was not.
  static const std::string& path();
  // Uses another font file (tests, packaging); closes the fonts opened so far.
  static void setPath(std::string path);
};

}  // namespace eng
