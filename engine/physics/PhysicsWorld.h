#pragma once
// The Box2D world behind every Rigidbody2D and collider, in engine units (1 unit = 1 metre,
// angles in degrees at the component surface). One per engine, created on first use and dropped
// between tests. PhysicsSystem steps it at the fixed rate.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class b2World;
class b2Body;

namespace eng {

class Rigidbody2D;
class Collider2D;

class PhysicsWorld {
 public:
  static PhysicsWorld& instance();
  static bool exists();
  static void reset();  // drops the world (the engine's reset hook)

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // (0, -9.81) by default.
  Vec2 gravity() const;
  void setGravity(Vec2 g);

  // One step of `dt` seconds: pushes component and transform changes into the bodies, steps,
  // writes the bodies back to the transforms, then tells objects of new and ended contacts.
  void step(float dt);

  b2World& world() { return *world_; }

  // Bookkeeping of the components (their lifecycle calls these).
  void addBody(Rigidbody2D* rb);
  void removeBody(Rigidbody2D* rb);
  void addCollider(Collider2D* c);
  void removeCollider(Collider2D* c);

 private:
  class ContactListener;
  struct ContactEvent {
    Ref<Collider2D> a, b;
    bool begin;
  };
  void dispatch(const ContactEvent& e);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactListener> listener_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<ContactEvent> events_;
};

}  // namespace eng
