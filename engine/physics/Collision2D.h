#pragma once
// What a contact callback receives: the two colliders and bodies involved, seen from the side of
// the object being told.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct Collision2D {
  Ref<Collider2D> collider;        // the other object's collider
  Ref<Collider2D> otherCollider;   // this object's own collider
  Ref<Rigidbody2D> rigidbody;      // the other object's body, null for a bare collider
  Ref<GameObject> gameObject;      // the other object
  Vec2 relativeVelocity{};         // the other body's velocity minus this one's, units per second
};

}  // namespace eng
