#pragma once
// A circle collider of `radius` around `offset`, scaled by the larger of the object's x and y scale.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  std::unique_ptr<b2Shape> makeShape(Vec2 scale, Vec2 center, float angle) const override;
  Vec2 shapeParams() const override { return {radius, 0}; }
};

}  // namespace eng
