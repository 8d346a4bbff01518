#pragma once
// Where a text sits in its box (UI texts) or around its point (3D texts).
#include <array>
#include <string_view>

namespace eng {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

// The anchors' names as scene data writes them, in enum order.
inline constexpr std::array<std::string_view, 9> kTextAnchorNames = {
    "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// 0, 0.5 or 1 across (left to right) and down (top to bottom) for the anchor.
inline float anchorX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
inline float anchorY(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

}  // namespace eng
