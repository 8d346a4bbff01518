#pragma once
// A 2D physics body on its object. The body follows the object's transform where game code moves
// it, and the transform follows the body after every physics step. Fields may be changed at any
// time; the body takes them over before the next step (or at once for the calls below).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class Collider2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
using ForceMode = ForceMode2D;

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1.0f;           // kilograms; the colliders give the shape of the inertia only
  float gravityScale = 1.0f;
  float drag = 0.0f;           // linear damping
  float angularDrag = 0.05f;   // angular damping
  bool freezeRotation = false;
  // Off: the body takes no part in the physics (no gravity, no contacts) and leaves the transform
  // to game code, until switched on again.
  bool simulated = true;
  Vec2 velocity{};             // units per second; read after a step, write to set it
  float angularVelocity = 0;   // degrees per second, counter-clockwise positive

  // Force: applied over the next step (newtons). Impulse: changes the velocity at once
  // (newton-seconds, Δv = impulse / mass). Only dynamic bodies respond.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  // Torque in newton-metres about the centre of mass; an impulse changes angularVelocity at once.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // World position and rotation (degrees) of the body.
  Vec2 position() const;
  float rotation() const;
  // Moves the body and its object at once (teleport; the velocity is kept).
  void MovePosition(Vec2 p);
  void MoveRotation(float degrees);
  bool IsSleeping() const;

  b2Body* body() const { return body_; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // PhysicsWorld only: before and after each step.
  void pushToBody();
  void pullFromBody();
  // Colliders only: the fixtures changed, so the mass data must be rebuilt.
  void attach(Collider2D* c);
  void detach(Collider2D* c);
  void refreshMass();

 private:
  void pushConfig();
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> attached_;
  // What the body last saw, to tell game changes from the body's own.
  Vec2 lastVelocity_{};
  float lastAngularVelocity_ = 0;
  Vec2 lastPosition_{};
  float lastRotation_ = 0;
  RigidbodyType2D appliedType_ = RigidbodyType2D::Dynamic;
  float appliedMass_ = -1;
  bool appliedFreeze_ = false;
  bool appliedEnabled_ = true;
};

// World rotation about z of an object (its own and its parents' local z angles) and its inverse.
float worldRotationZ(const GameObject* obj);
void setWorldRotationZ(GameObject* obj, float degrees);

}  // namespace eng
