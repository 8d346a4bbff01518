/*
 * Packs a colour into 32 bits, red highest: opaque red gives 0xFF0000FF.
 */
#include "engine/core/Math.h"

namespace eng {

std::uint32_t Color::toRGBA8() const {
  auto c = [](float v) { return static_cast<std::uint32_t>(std::lround(clamp01(v) * 255.0f)); };
  return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

}  // namespace eng
