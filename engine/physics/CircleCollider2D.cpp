/*
 * Builds the circle shape in body coordinates; the angle is ignored because turning changes
 * nothing.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng {

std::unique_ptr<b2Shape> CircleCollider2D::makeShape(Vec2 scale, Vec2 center, float /*angle*/) const {
  // Radius 0.5 at scale (2, -3) gives 1.5.
  const float r = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  if (r < b2_linearSlop) return nullptr;
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_radius = r;
  circle->m_p.Set(center.x, center.y);
  return circle;
}

}  // namespace eng
