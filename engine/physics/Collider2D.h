#pragma once
// Base of the 2D colliders: a shape on the nearest Rigidbody2D of the object or its parents, or,
// without one, on a static body of its own that follows the object's transform. The shape is
// rebuilt whenever its fields, the object's scale or its place under the body change.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace eng {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  Vec2 offset{};            // centre of the shape in the object's local units
  bool isTrigger = false;   // overlaps are reported, nothing collides
  float friction = 0.4f;
  float bounciness = 0.0f;

  // The body the shape sits on; null for a bare collider.
  Rigidbody2D* attachedRigidbody() const;
  b2Fixture* fixture() const { return fixture_; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // PhysicsWorld: brings the fixture up to date with the fields, the scale and the body.
  void sync();
  // Rigidbody2D: its body is going away, together with this fixture.
  void bodyGone();

 protected:
  // The shape in body coordinates, `center` its middle and `angle` (radians) its turn, the
  // object's scale applied; null for a degenerate shape (zero size), which then has no fixture.
  virtual std::unique_ptr<b2Shape> makeShape(Vec2 scale, Vec2 center, float angle) const = 0;
  // The subclass's own fields (box: size; circle: radius, 0), compared to know when to rebuild.
  virtual Vec2 shapeParams() const = 0;

 private:
  void destroyFixture();
  void syncOwnBody();
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // static body of a collider without Rigidbody2D
  Rigidbody2D* onBody_ = nullptr;
  // Fields the fixture was built from.
  Vec2 builtCenter_{}, builtScale_{}, builtParams_{};
  float builtAngle_ = 0;
  float builtFriction_ = 0, builtBounciness_ = 0;
  bool builtTrigger_ = false;
  bool built_ = false;
  bool registered_ = false;  // enabled and known to the world
  Vec2 ownPosition_{};
  float ownRotation_ = 0;
};

}  // namespace eng
