#pragma once
// Implemented by components that want to hear of contacts on their object: derive from it beside
// Component. Calls come after the physics step that found the contact, never inside it, so a
// handler may destroy objects or move bodies.
namespace eng {

class Collider2D;
struct Collision2D;

class ICollisionHandler2D {
 public:
  virtual ~ICollisionHandler2D() = default;
  // Two solid colliders started touching.
  virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}
  // A trigger and another collider started overlapping; `other` is the other object's collider.
  virtual void onTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void onTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace eng
