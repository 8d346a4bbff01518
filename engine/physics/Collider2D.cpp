/*
 * Keeps one Box2D fixture in step with a collider's fields and transform. Enabling registers the
 * collider and runs sync, which the world repeats before each step. sync picks the carrying body,
 * works out the shape's place in that body's frame, and rebuilds the fixture only when something
 * differs from the remembered built values. A bare collider gets a static body, which is moved
 * without a rebuild.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

// Null without a fixture, even when a degenerate shape has remembered its body.
Rigidbody2D* Collider2D::attachedRigidbody() const { return fixture_ ? onBody_ : nullptr; }

void Collider2D::onEnable() {
  PhysicsWorld::instance().addCollider(this);
  // Must be set before sync, which returns at once for an unregistered collider.
  registered_ = true;
  sync();
}

void Collider2D::onDisable() {
  // The fixture goes first, since destroying its body would free it and leave fixture_ dangling.
  destroyFixture();
  if (ownBody_ && PhysicsWorld::exists()) PhysicsWorld::instance().world().DestroyBody(ownBody_);
  ownBody_ = nullptr;
  if (registered_ && PhysicsWorld::exists()) PhysicsWorld::instance().removeCollider(this);
  registered_ = false;
}

void Collider2D::onDestroy() { onDisable(); }

void Collider2D::bodyGone() {
  fixture_ = nullptr;
  onBody_ = nullptr;
  built_ = false;
}

void Collider2D::destroyFixture() {
  if (fixture_) {
    fixture_->GetBody()->DestroyFixture(fixture_);
    fixture_ = nullptr;
    // Detached after the fixture is destroyed, so the body's mass is recomputed from the remaining
    // shapes.
    if (onBody_) onBody_->detach(this);
  }
  onBody_ = nullptr;
  built_ = false;
}

void Collider2D::syncOwnBody() {
  const Vec2 p = gameObject()->position().xy();
  const float rot = worldRotationZ(gameObject());
  if (p == ownPosition_ && rot == ownRotation_) return;
  ownBody_->SetTransform(b2Vec2(p.x, p.y), rot * kDegToRad);
  ownPosition_ = p;
  ownRotation_ = rot;
}

void Collider2D::sync() {
  if (!registered_ || !PhysicsWorld::exists()) return;
  Rigidbody2D* rb = gameObject()->getComponentInParent<Rigidbody2D>();
  // A body not yet created, or a disabled one, counts as none.
  if (rb && (!rb->body() || !rb->isActiveAndEnabled())) rb = nullptr;
  const Vec3 s3 = gameObject()->lossyScale();
  const Vec2 scale{s3.x, s3.y};
  // Where the shape sits in its body's frame: at the offset on the body's own object, or, on a
  // child, at the child's place relative to the body's object.
  Vec2 center{offset.x * scale.x, offset.y * scale.y};
  float angle = 0;
  if (rb && rb->gameObject() != gameObject()) {
    const float bodyRot = worldRotationZ(rb->gameObject()) * kDegToRad;
    angle = worldRotationZ(gameObject()) * kDegToRad - bodyRot;
    const Vec2 d = gameObject()->position().xy() - rb->gameObject()->position().xy();
    // With the body at the origin turned 90 degrees and the child at (0, 2), c is 0 and s is -1,
    // so the child lands at (2, 0) in the body's frame.
    const float c = std::cos(-bodyRot), s = std::sin(-bodyRot);
    const float ca = std::cos(angle), sa = std::sin(angle);
    center = Vec2{d.x * c - d.y * s, d.x * s + d.y * c} +
             Vec2{center.x * ca - center.y * sa, center.x * sa + center.y * ca};
  }
  // built_ is also set for a degenerate shape, so it is not retried until a value changes.
  const bool same = built_ && onBody_ == rb && (rb || ownBody_) && builtCenter_ == center && builtAngle_ == angle &&
                    builtScale_ == scale && builtParams_ == shapeParams() && builtTrigger_ == isTrigger &&
                    builtFriction_ == friction && builtBounciness_ == bounciness;
  if (same) {
    if (!rb) syncOwnBody();
    return;
  }
  destroyFixture();
  b2World& world = PhysicsWorld::instance().world();
  b2Body* body = nullptr;
  if (rb) {
    if (ownBody_) world.DestroyBody(ownBody_);
    ownBody_ = nullptr;
    body = rb->body();
  } else {
    if (!ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      ownPosition_ = gameObject()->position().xy();
      ownRotation_ = worldRotationZ(gameObject());
      def.position.Set(ownPosition_.x, ownPosition_.y);
      def.angle = ownRotation_ * kDegToRad;
      ownBody_ = world.CreateBody(&def);
    }
    syncOwnBody();
    body = ownBody_;
  }
  built_ = true;
  builtCenter_ = center;
  builtAngle_ = angle;
  builtScale_ = scale;
  builtParams_ = shapeParams();
  builtTrigger_ = isTrigger;
  builtFriction_ = friction;
  builtBounciness_ = bounciness;
  onBody_ = rb;
  std::unique_ptr<b2Shape> shape = makeShape(scale, center, angle);
  if (!shape) return;  // zero size: nothing to touch
  b2FixtureDef def;
  def.shape = shape.get();
  def.density = 1.0f;  // the body's mass is set from Rigidbody2D::mass; density only shapes inertia
  def.friction = friction;
  def.restitution = bounciness;
  def.isSensor = isTrigger;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  // Box2D clones the shape, so the local one may die on return. Attaching comes afterwards because
  // it recomputes mass from the fixtures.
  fixture_ = body->CreateFixture(&def);
  if (rb) rb->attach(this);
}

}  // namespace eng
