/*
 * Mirrors a component's fields and its object's transform into a Box2D body and back. The last and
 * applied members remember what both sides agreed on, so a difference means game code changed
 * something and it gets pushed. After a step the results are pulled and remembered in the same
 * way, which stops them from being pushed again as changes. Attached colliders trigger a new mass
 * calculation. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
// Floor for a zero or negative mass, since Box2D would otherwise substitute 1 kg.
constexpr float kMinMass = 0.0001f;

b2BodyType toB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}
}  // namespace

// Adds the z angles up the parent chain, 30 on the parent and 15 on the child giving 45. The sum
// is the true angle only while all of them turn about z alone.
float worldRotationZ(const GameObject* obj) {
  float z = 0;
  for (const GameObject* g = obj; g; g = g->parent()) z += g->transform.localEulerAngles.z;
  return z;
}

// Inverse of worldRotationZ: 90 degrees under a parent at 30 stores 60.
void setWorldRotationZ(GameObject* obj, float degrees) {
  obj->transform.localEulerAngles.z = degrees - (obj->parent() ? worldRotationZ(obj->parent()) : 0.0f);
}

void Rigidbody2D::awake() {
  PhysicsWorld& pw = PhysicsWorld::instance();
  pw.addBody(this);
  b2BodyDef def;
  def.type = toB2(bodyType);
  lastPosition_ = gameObject()->position().xy();
  lastRotation_ = worldRotationZ(gameObject());
  def.position.Set(lastPosition_.x, lastPosition_.y);
  def.angle = lastRotation_ * kDegToRad;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = pw.world().CreateBody(&def);
  appliedType_ = bodyType;
  pushConfig();
  body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
  body_->SetAngularVelocity(angularVelocity * kDegToRad);
  // Remembered as already pushed, so the first step sends the velocity only if it changes again.
  lastVelocity_ = velocity;
  lastAngularVelocity_ = angularVelocity;
  // Colliders enabled before this body sat on static bodies of their own; they move over now.
  for (Collider2D* c : gameObject()->getComponentsInChildren<Collider2D>(true)) c->sync();
}

void Rigidbody2D::onEnable() {
  if (body_) body_->SetEnabled(simulated);
  appliedEnabled_ = simulated;
}

void Rigidbody2D::onDisable() {
  if (body_) body_->SetEnabled(false);
  appliedEnabled_ = false;
}

void Rigidbody2D::onDestroy() {
  if (!body_) return;
  // Colliders drop their fixture pointers before DestroyBody frees the fixtures. bodyGone does not
  // call detach, which would erase from the list being walked.
  for (Collider2D* c : attached_) c->bodyGone();
  attached_.clear();
  if (PhysicsWorld::exists()) {
    PhysicsWorld::instance().world().DestroyBody(body_);
    PhysicsWorld::instance().removeBody(this);
  }
  body_ = nullptr;
}

void Rigidbody2D::attach(Collider2D* c) {
  if (std::find(attached_.begin(), attached_.end(), c) == attached_.end()) attached_.push_back(c);
  // Runs even for a collider already listed, because its fixture may be new.
  refreshMass();
}

void Rigidbody2D::detach(Collider2D* c) {
  std::erase(attached_, c);
  refreshMass();
}

void Rigidbody2D::refreshMass() {
  if (!body_) return;
  body_->ResetMassData();  // from the fixtures at density 1 (zero for static and kinematic bodies)
  appliedMass_ = mass;
  if (bodyType != RigidbodyType2D::Dynamic) return;
  b2MassData shape;
  body_->GetMassData(&shape);
  const float m = std::max(mass, kMinMass);
  b2MassData md;
  md.mass = m;
  if (!attached_.empty() && shape.mass > 0) {
    // Keep the shapes' distribution of mass, scaled to the body's mass.
    const float c2 = b2Dot(shape.center, shape.center);
    // Box2D gives inertia about the body's origin. The parallel axis term is removed, the rest
    // scaled by mass, and the term added back for the new mass. A centred 1 by 1 box has mass 1
    // and inertia 1/6; at mass 2 it gets 1/3.
    const float centreInertia = shape.I - shape.mass * c2;
    md.center = shape.center;
    md.I = centreInertia * (m / shape.mass) + m * c2;
  } else {
    // No shape: spin like a disc of half a unit radius.
    md.center.SetZero();
    // Half of m times r squared, with r = 0.5, is 0.125 m.
    md.I = 0.125f * m;
  }
  body_->SetMassData(&md);
}

void Rigidbody2D::pushConfig() {
  if (appliedEnabled_ != simulated) {
    body_->SetEnabled(simulated);
    appliedEnabled_ = simulated;
  }
  if (appliedType_ != bodyType) {
    body_->SetType(toB2(bodyType));
    appliedType_ = bodyType;
    // Changing the type or fixed rotation makes Box2D reset the mass from the fixtures. The -1
    // makes the comparison below differ, so the configured mass is applied again.
    appliedMass_ = -1;
  }
  if (appliedFreeze_ != freezeRotation) {
    body_->SetFixedRotation(freezeRotation);
    appliedFreeze_ = freezeRotation;
    appliedMass_ = -1;
  }
  if (appliedMass_ != mass) refreshMass();
  if (body_->GetGravityScale() != gravityScale) body_->SetGravityScale(gravityScale);
  if (body_->GetLinearDamping() != drag) body_->SetLinearDamping(drag);
  if (body_->GetAngularDamping() != angularDrag) body_->SetAngularDamping(angularDrag);
}

void Rigidbody2D::pushToBody() {
  if (!body_) return;
  pushConfig();
  const Vec2 p = gameObject()->position().xy();
  const float rot = worldRotationZ(gameObject());
  // Exact comparison works because the remembered values were read back from this same transform.
  if (p != lastPosition_ || rot != lastRotation_) {
    // Game code moved the object: the body jumps there.
    body_->SetTransform(b2Vec2(p.x, p.y), rot * kDegToRad);
    // SetTransform does not wake a sleeping body, which would otherwise hang at its new place.
    body_->SetAwake(true);
    lastPosition_ = p;
    lastRotation_ = rot;
  }
  if (velocity != lastVelocity_) {
    body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
    lastVelocity_ = velocity;
  }
  if (angularVelocity != lastAngularVelocity_) {
    body_->SetAngularVelocity(angularVelocity * kDegToRad);
    lastAngularVelocity_ = angularVelocity;
  }
}

void Rigidbody2D::pullFromBody() {
  if (!body_ || !simulated) return;
  const b2Vec2 v = body_->GetLinearVelocity();
  // Setting both copies keeps the next push from mistaking the simulated velocity for an
  // assignment.
  velocity = lastVelocity_ = Vec2{v.x, v.y};
  angularVelocity = lastAngularVelocity_ = body_->GetAngularVelocity() * kRadToDeg;
  if (bodyType == RigidbodyType2D::Static) return;
  GameObject* obj = gameObject();
  const b2Vec2 p = body_->GetPosition();
  const Vec3 old = obj->position();
  // The simulation is flat, so the object's own z is kept.
  obj->setPosition(Vec3{p.x, p.y, old.z});
  setWorldRotationZ(obj, body_->GetAngle() * kRadToDeg);
  // Read back what the transform holds, so rounding through parents is not taken for a move.
  lastPosition_ = obj->position().xy();
  lastRotation_ = worldRotationZ(obj);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_) return;
  // Pending field changes go in first; otherwise a velocity just assigned would be overwritten by
  // the read back below. An impulse of (4, 0) on mass 2 adds (2, 0) to velocity at once.
  pushToBody();
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    const b2Vec2 v = body_->GetLinearVelocity();
    velocity = lastVelocity_ = Vec2{v.x, v.y};
  } else {
    // A force shows in velocity only after the next step: 4 on mass 2 for 0.02 seconds adds 0.04.
    body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  pushToBody();
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyAngularImpulse(torque, true);
    angularVelocity = lastAngularVelocity_ = body_->GetAngularVelocity() * kRadToDeg;
  } else {
    body_->ApplyTorque(torque, true);
  }
}

// Reads the body, so a transform changed by game code shows here only after the next push.
Vec2 Rigidbody2D::position() const {
  if (!body_) return gameObject()->position().xy();
  const b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : worldRotationZ(gameObject()); }

// Moves the transform and pushes at once, so the body jumps there without sweeping the path
// between.
void Rigidbody2D::MovePosition(Vec2 p) {
  GameObject* obj = gameObject();
  obj->setPosition(Vec3{p.x, p.y, obj->position().z});
  pushToBody();
}

void Rigidbody2D::MoveRotation(float degrees) {
  setWorldRotationZ(gameObject(), degrees);
  pushToBody();
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

}  // namespace eng
