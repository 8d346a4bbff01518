/*
 * Maps the name after the "shape:" prefix to its ShapeKind by exact, case-sensitive comparison.
 */
#include "engine/render/SpriteRef.h"

namespace eng {

ShapeKind SpriteRef::shape() const {
  if (!isShape()) return ShapeKind::None;
  // 6 is the length of "shape:", which isShape() has just confirmed.
  std::string_view name = std::string_view(path).substr(6);
  if (name == "box") return ShapeKind::Box;
  if (name == "roundbox") return ShapeKind::RoundBox;
  if (name == "circle") return ShapeKind::Circle;
  if (name == "label") return ShapeKind::Label;
  return ShapeKind::None;
}

}  // namespace eng
