#pragma once
// Rows of ARGB8888 pixels filled, blended and copied with exactly the arithmetic of SDL's software
// renderer, so the offscreen frame can be drawn straight into its surface and still give the
// pixels SDL would give. Several pixels at a time where the processor allows.
#include <cstdint>

namespace eng {

struct PixelRows {
  // Every pixel set to `argb`.
  static void fill(std::uint32_t* row, int n, std::uint32_t argb);
  // A translucent colour (alpha 1..254) blended over every pixel as SDL blends a fill:
  // d = d * (255 - a) / 255 + c * a / 255 for each colour channel, d = d * (255 - a) / 255 + a for alpha.
  static void blendFill(std::uint32_t* row, int n, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  // Straight-alpha source pixels blended over the row as SDL blits a blended ARGB surface: a
  // source pixel of alpha 0 leaves the pixel, of alpha 255 replaces it, others mix by
  // (s * a >> 8) + (d * (255 - a) >> 8) per channel (the alpha channel takes 255 for s * a).
  static void blendCopy(std::uint32_t* row, const std::uint32_t* src, int n);
};

}  // namespace eng
