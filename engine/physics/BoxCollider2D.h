#pragma once
// A rectangle collider, `size` wide and high around `offset`, scaled with the object.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

 protected:
  std::unique_ptr<b2Shape> makeShape(Vec2 scale, Vec2 center, float angle) const override;
  Vec2 shapeParams() const override { return size; }
};

}  // namespace eng
