/*
 * Builds the box as a polygon in body coordinates from the absolute scaled size.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {

std::unique_ptr<b2Shape> BoxCollider2D::makeShape(Vec2 scale, Vec2 center, float angle) const {
  // SetAsBox takes half extents: size 2 at scale -3 gives 3.
  const float hx = std::fabs(size.x * scale.x) * 0.5f;
  const float hy = std::fabs(size.y * scale.y) * 0.5f;
  if (hx < b2_linearSlop || hy < b2_linearSlop) return nullptr;
  auto box = std::make_unique<b2PolygonShape>();
  box->SetAsBox(hx, hy, b2Vec2(center.x, center.y), angle);
  return box;
}

}  // namespace eng
