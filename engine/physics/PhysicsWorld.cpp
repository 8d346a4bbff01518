/*
 * Owns the Box2D world and drives the exchange between it and the components. A step pushes
 * bodies, syncs colliders, simulates, pulls results back and only then hands out contacts. The
 * listener merely queues events holding references, because a callback may destroy the objects
 * that later events name. Each event is told to both sides, and on each side to the collider's
 * object and, if different, its body's object.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {
std::unique_ptr<PhysicsWorld>& current() {
  static std::unique_ptr<PhysicsWorld> world;
  return world;
}

// Registers the hook during static initialization; the bool exists only to run the lambda.
const bool g_resetHook = [] {
  Engine::addResetHook([] { PhysicsWorld::reset(); });
  return true;
}();

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
}  // namespace

// Box2D reports contacts in the middle of a step; they are queued and told after it.
class PhysicsWorld::ContactListener : public b2ContactListener {
 public:
  explicit ContactListener(std::vector<ContactEvent>& out) : out_(out) {}
  void BeginContact(b2Contact* c) override { record(c, true); }
  void EndContact(b2Contact* c) override { record(c, false); }

 private:
  // Box2D also reports ends when a touching fixture is destroyed, outside its own step. Those
  // events wait here until the next dispatch.
  void record(b2Contact* c, bool begin) {
    Collider2D* a = colliderOf(c->GetFixtureA());
    Collider2D* b = colliderOf(c->GetFixtureB());
    if (a && b) out_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), begin});
  }
  std::vector<ContactEvent>& out_;
};

// Creates a world whenever none exists, so cleanup code asks exists() first to avoid reviving one
// after a reset.
PhysicsWorld& PhysicsWorld::instance() {
  auto& w = current();
  if (!w) w = std::make_unique<PhysicsWorld>();
  return *w;
}

bool PhysicsWorld::exists() { return current() != nullptr; }
void PhysicsWorld::reset() { current().reset(); }

// events_ is declared after listener_ and is not constructed yet; the listener may only bind the
// reference here.
PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), listener_(std::make_unique<ContactListener>(events_)) {
  world_->SetContactListener(listener_.get());
}

// Members die in reverse order, the listener before the world, so the world must let go of it
// first.
PhysicsWorld::~PhysicsWorld() { world_->SetContactListener(nullptr); }

Vec2 PhysicsWorld::gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 g) { world_->SetGravity(b2Vec2(g.x, g.y)); }

void PhysicsWorld::addBody(Rigidbody2D* rb) {
  if (std::find(bodies_.begin(), bodies_.end(), rb) == bodies_.end()) bodies_.push_back(rb);
}
void PhysicsWorld::removeBody(Rigidbody2D* rb) { std::erase(bodies_, rb); }
void PhysicsWorld::addCollider(Collider2D* c) {
  if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}
void PhysicsWorld::removeCollider(Collider2D* c) { std::erase(colliders_, c); }

void PhysicsWorld::step(float dt) {
  // No game code runs until the contacts are told, so the lists cannot change before then.
  for (Rigidbody2D* rb : bodies_)
    if (rb->isActiveAndEnabled()) rb->pushToBody();
  // Colliders follow the bodies, so fixtures are placed against transforms and settings already
  // pushed.
  for (Collider2D* c : colliders_) c->sync();
  world_->Step(dt, 8, 3);
  for (Rigidbody2D* rb : bodies_)
    if (rb->isActiveAndEnabled()) rb->pullFromBody();
  // Handlers can cause new events, for example by destroying a touching collider. Taking the queue
  // out keeps this loop's vector unchanged and leaves those events for the next step.
  std::vector<ContactEvent> events = std::move(events_);
  events_.clear();
  for (const ContactEvent& e : events) dispatch(e);
}

namespace {
// Tells the handlers on one object; `self` is the collider of that object's side of the contact.
void tellObject(GameObject* obj, const Ref<Collider2D>& selfRef, const Ref<Collider2D>& otherRef, bool trigger,
                bool begin) {
  if (!obj || !obj->activeInHierarchy()) return;
  // Collected first, since a callback may change the object's component list.
  std::vector<Ref<Component>> handlers;
  for (auto& c : obj->components())
    if (dynamic_cast<ICollisionHandler2D*>(c.get())) handlers.emplace_back(c.get());
  for (auto& ref : handlers) {
    Component* c = ref.get();
    Collider2D* self = selfRef.get();
    Collider2D* o = otherRef.get();
    // Checked again for each handler, as the previous one may have destroyed or disabled
    // something.
    if (!c || !o || !self || !c->isActiveAndEnabled()) continue;
    auto* h = dynamic_cast<ICollisionHandler2D*>(c);
    if (trigger) {
      begin ? h->onTriggerEnter2D(o) : h->onTriggerExit2D(o);
      continue;
    }
    Collision2D col;
    col.collider = o;
    col.otherCollider = self;
    col.rigidbody = o->attachedRigidbody();
    col.gameObject = o->gameObject();
    const Rigidbody2D* mine = self->attachedRigidbody();
    const Vec2 ov = col.rigidbody ? col.rigidbody->velocity : Vec2{};
    const Vec2 sv = mine ? mine->velocity : Vec2{};
    // These are the velocities after the step: other (3, 0) and own (1, 0) give (2, 0). A bare
    // collider counts as still.
    col.relativeVelocity = ov - sv;
    begin ? h->onCollisionEnter2D(col) : h->onCollisionExit2D(col);
  }
}

// The collider's own object hears of the contact, and so does its body's object when the collider
// sits on a child of it.
void tell(const Ref<Collider2D>& selfRef, const Ref<Collider2D>& otherRef, bool trigger, bool begin) {
  Collider2D* self = selfRef.get();
  if (!self) return;
  GameObject* own = self->gameObject();
  Rigidbody2D* rb = self->attachedRigidbody();
  GameObject* bodyObj = rb ? rb->gameObject() : nullptr;
  // Held as a reference because the first round of handlers may destroy the body's object.
  const Ref<GameObject> bodyRef(bodyObj);
  tellObject(own, selfRef, otherRef, trigger, begin);
  if (bodyObj && bodyObj != own && bodyRef) tellObject(bodyRef.get(), selfRef, otherRef, trigger, begin);
}
}  // namespace

void PhysicsWorld::dispatch(const ContactEvent& e) {
  if (!e.a || !e.b) return;
  // One trigger is enough to make the contact a trigger contact. It is read before telling anyone,
  // while both colliders are known to exist.
  const bool trigger = e.a->isTrigger || e.b->isTrigger;
  tell(e.a, e.b, trigger, e.begin);
  tell(e.b, e.a, trigger, e.begin);
}

}  // namespace eng
