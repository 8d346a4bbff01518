#pragma once
// A reference to a picture as scene data writes it: a PNG path under assets ("ima/coin.png") or a
// drawn shape ("shape:roundbox", "shape:circle", "shape:box", "shape:label"). Empty: no picture.
#include <string>
#include <string_view>

namespace eng {

enum class ShapeKind { None, Box, RoundBox, Circle, Label };

struct SpriteRef {
  std::string path;

  SpriteRef() = default;
  SpriteRef(std::string p) : path(std::move(p)) {}
  SpriteRef(const char* p) : path(p) {}

  bool empty() const { return path.empty(); }
  bool isShape() const { return path.starts_with("shape:"); }
  // The shape named by a "shape:" reference; None for pictures and unknown shape names.
  ShapeKind shape() const;
  bool operator==(const SpriteRef&) const = default;
};

}  // namespace eng
