/*
 * Runs the physics through whole engine frames and checks what colliders build in Box2D and which
 * contacts game objects hear about. Colliders and bodies are components whose fields are set
 * first; a following frame turns them into fixtures, so the tests step the engine before they look
 * at one. ContactLog sits on an object and turns its callbacks into strings that the tests
 * compare. The last test skips the simulation and fills components from JSON values through the
 * type registry.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace {

// Records what the physics tells its object.
class ContactLog : public eng::Component, public eng::ICollisionHandler2D {
 public:
  // Entries are the kind of event and the other object's name, such as "enter ground", in the
  // order of arrival.
  std::vector<std::string> seen;
  void onCollisionEnter2D(const eng::Collision2D& c) override {
    seen.push_back("enter " + c.gameObject->name);
  }
  void onCollisionExit2D(const eng::Collision2D& c) override { seen.push_back("exit " + c.gameObject->name); }
  void onTriggerEnter2D(eng::Collider2D* other) override { seen.push_back("trigger " + other->gameObject()->name); }
};

class Collider2DTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    // The base fixture has to run first, as the physics is installed into its engine.
    EngineTest::SetUp();
    eng::PhysicsSystem::install(*engine);
  }
  // A collider without a Rigidbody2D, so it stays in place while things fall on it. It spans x
  // from -5 to 5 and y from -2 to 0.
  eng::GameObject* ground(bool trigger) {
    eng::GameObject* g = engine->createObject("ground");
    g->transform.localPosition = {0, -1, 0};
    auto* box = g->addComponent<eng::BoxCollider2D>();
    box->size = {10, 2};  // top edge at y = 0
    box->isTrigger = trigger;
    return g;
  }
  // The crate's centre starts at y = 2 and its lower edge at 1.5. It falls 1.5 units to the
  // ground's top and rests with its centre at 0.5.
  eng::Rigidbody2D* fallingBox() {
    eng::GameObject* obj = engine->createObject("crate");
    obj->transform.localPosition = {0, 2, 0};
    auto* rb = obj->addComponent<eng::Rigidbody2D>();
    obj->addComponent<eng::BoxCollider2D>()->size = {1, 1};
    return rb;
  }
};

// Needs a frame to have run since the collider was added, since the fixture is dereferenced
// unchecked. Box2D widens a polygon's bounds by its small skin radius, which the callers'
// tolerance of 0.02 leaves room for.
b2AABB boundsOf(const eng::Collider2D* c) {
  b2AABB box = c->fixture()->GetAABB(0);
  return box;
}

TEST_F(Collider2DTest, ShapesFollowSizeOffsetAndObjectScale) {
  eng::GameObject* obj = engine->createObject("thing");
  obj->transform.localPosition = {1, 2, 0};
  obj->transform.localScale = {2, 3, 1};
  auto* box = obj->addComponent<eng::BoxCollider2D>();
  box->size = {2, 1};
  box->offset = {0.5f, 0};
  frames(1, 0.02f);
  b2AABB a = boundsOf(box);
  // Width 2·2 = 4 and height 1·3 = 3 around (1 + 0.5·2, 2).
  EXPECT_NEAR(a.lowerBound.x, 0.0f, 0.02f);
  EXPECT_NEAR(a.upperBound.x, 4.0f, 0.02f);
  EXPECT_NEAR(a.lowerBound.y, 0.5f, 0.02f);
  EXPECT_NEAR(a.upperBound.y, 3.5f, 0.02f);

  // The scale is uneven, 3 by 1, yet the shape stays a circle: its radius follows the 3, giving
  // 0.5·3 = 1.5.
  auto* circle = engine->createObject("ball")->addComponent<eng::CircleCollider2D>();
  circle->gameObject()->transform.localScale = {3, 1, 1};
  circle->radius = 0.5f;
  frames(1, 0.02f);
  EXPECT_NEAR(circle->fixture()->GetShape()->m_radius, 1.5f, 1e-5);

  // A later change of a field rebuilds the shape.
  circle->radius = 1;
  frames(1, 0.02f);
  EXPECT_NEAR(circle->fixture()->GetShape()->m_radius, 3.0f, 1e-5);
}

TEST_F(Collider2DTest, FallingBodyRestsOnABareColliderAndIsToldOnce) {
  ground(false);
  auto* rb = fallingBox();
  auto* log = rb->gameObject()->addComponent<ContactLog>();
  // 150 frames of 0.02 s are 3 seconds. The 1.5 unit fall takes about 0.55 s, which leaves the
  // crate time to settle.
  frames(150, 0.02f);
  EXPECT_NEAR(rb->gameObject()->transform.localPosition.y, 0.5f, 0.03f);
  EXPECT_NEAR(rb->velocity.y, 0.0f, 1e-2);
  ASSERT_FALSE(log->seen.empty());
  EXPECT_EQ(log->seen.front(), "enter ground");
  // The contact lasts for the rest of the run, so a second entry would mean it was reported again
  // while the crate lay still.
  EXPECT_EQ(std::count(log->seen.begin(), log->seen.end(), "enter ground"), 1);
}

TEST_F(Collider2DTest, TriggerReportsTheOverlapAndLetsTheBodyThrough) {
  auto* groundLog = ground(true)->addComponent<ContactLog>();
  auto* rb = fallingBox();
  // In 2 seconds of free fall the crate drops nearly 20 units, far past the trigger's lower edge
  // at y = -2. Had the ground held it, it would have stopped at 0.5.
  frames(100, 0.02f);
  EXPECT_LT(rb->gameObject()->transform.localPosition.y, -3.0f);
  // The whole list is compared, so a collision entry beside the trigger entry would fail too.
  // Leaving the trigger adds nothing, as ContactLog does not override a callback for it.
  EXPECT_EQ(groundLog->seen, std::vector<std::string>({"trigger crate"}));
}

TEST_F(Collider2DTest, ChildCollidersJoinTheirParentsBodyAtTheirPlace) {
  eng::GameObject* parent = engine->createObject("cart");
  parent->transform.localEulerAngles.z = 90;
  auto* rb = parent->addComponent<eng::Rigidbody2D>();
  // Without gravity the cart stays at the origin during the frame, so the bounds below can be
  // exact places.
  rb->gravityScale = 0;
  eng::GameObject* child = engine->createObject("wheel", parent);
  child->transform.localPosition = {1, 0, 0};
  auto* box = child->addComponent<eng::BoxCollider2D>();
  box->size = {2, 1};
  frames(1, 0.02f);
  ASSERT_NE(box->fixture(), nullptr);
  // The collider sits on the child and the body on the parent; both the component link and the
  // Box2D fixture must lead to the parent's body.
  EXPECT_EQ(box->attachedRigidbody(), rb);
  EXPECT_EQ(box->fixture()->GetBody(), rb->body());
  // Turned with the parent: one wide and two high, around the child's world place (0, 1).
  b2AABB a = boundsOf(box);
  EXPECT_NEAR(a.lowerBound.x, -0.5f, 0.02f);
  EXPECT_NEAR(a.upperBound.x, 0.5f, 0.02f);
  EXPECT_NEAR(a.lowerBound.y, 0.0f, 0.02f);
  EXPECT_NEAR(a.upperBound.y, 2.0f, 0.02f);
}

TEST_F(Collider2DTest, TheBodysObjectHearsOfContactsOfItsChildColliders) {
  ground(false);
  eng::GameObject* crate = engine->createObject("crate");
  crate->transform.localPosition = {0, 2, 0};
  // The foot hangs below the body's centre, so rotation is frozen to keep the crate from tipping.
  crate->addComponent<eng::Rigidbody2D>()->freezeRotation = true;
  auto* log = crate->addComponent<ContactLog>();
  eng::GameObject* foot = engine->createObject("foot", crate);
  // The foot's lower edge is 0.5 + 0.5 = 1 below the crate's centre, which is why the crate comes
  // to rest at y = 1.
  foot->transform.localPosition = {0, -0.5f, 0};
  foot->addComponent<eng::BoxCollider2D>()->size = {1, 1};
  frames(150, 0.02f);
  EXPECT_NEAR(crate->transform.localPosition.y, 1.0f, 0.03f);  // the foot stands on the ground
  ASSERT_FALSE(log->seen.empty());
  EXPECT_EQ(log->seen.front(), "enter ground");
}

TEST_F(Collider2DTest, ColliderOutlivesItsDestroyedBody) {
  ground(false);
  auto* rb = fallingBox();
  auto* box = rb->getComponent<eng::BoxCollider2D>();
  // After 0.2 s the crate is still in the air, so its body is moving when it is destroyed.
  frames(10, 0.02f);
  EXPECT_EQ(box->attachedRigidbody(), rb);
  // This destroys the component, not the object, so the box stays on the crate. The frames that
  // follow give it a fixture on a static body, like any collider without a Rigidbody2D.
  eng::Destroy(rb);
  frames(10, 0.02f);
  ASSERT_NE(box->fixture(), nullptr);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_EQ(box->fixture()->GetBody()->GetType(), b2_staticBody);
}

TEST_F(Collider2DTest, ComponentsReadTheirFieldsFromSceneData) {
  // The types must be registered before find can return them.
  eng::registerPhysicsComponents();
  const eng::TypeInfo* rbInfo = eng::Registry::instance().find("Rigidbody2D");
  const eng::TypeInfo* boxInfo = eng::Registry::instance().find("BoxCollider2D");
  const eng::TypeInfo* circleInfo = eng::Registry::instance().find("CircleCollider2D");
  ASSERT_TRUE(rbInfo && boxInfo && circleInfo);

  auto rb = rbInfo->create();
  auto box = boxInfo->create();
  auto circle = circleInfo->create();
  eng::LoadContext ctx("test.json");
  // Gives false both when the type has no such field and when the field's reader turns the value
  // down, so a misspelt field name fails the test instead of crashing it.
  auto set = [&](const eng::TypeInfo* info, eng::Component& c, const char* field, nlohmann::json v) {
    const eng::FieldInfo* f = info->field(field);
    return f && f->read(c, v, ctx);
  };
  EXPECT_TRUE(set(rbInfo, *rb, "bodyType", "Kinematic"));
  EXPECT_TRUE(set(rbInfo, *rb, "gravityScale", 0.5));
  EXPECT_TRUE(set(boxInfo, *box, "size", {2, 3}));
  EXPECT_TRUE(set(boxInfo, *box, "isTrigger", true));
  EXPECT_TRUE(set(circleInfo, *circle, "radius", 0.25));
  EXPECT_TRUE(set(circleInfo, *circle, "offset", {1, -1}));
  // The casts are unchecked and rely on each create having built the type it was looked up by.
  auto& r = static_cast<eng::Rigidbody2D&>(*rb);
  auto& b = static_cast<eng::BoxCollider2D&>(*box);
  auto& c = static_cast<eng::CircleCollider2D&>(*circle);
  EXPECT_EQ(r.bodyType, eng::RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(r.gravityScale, 0.5f);
  EXPECT_EQ(b.size, eng::Vec2(2, 3));
  EXPECT_TRUE(b.isTrigger);
  EXPECT_FLOAT_EQ(c.radius, 0.25f);
  EXPECT_EQ(c.offset, eng::Vec2(1, -1));
  // Checked before the bad value below, because the context is shared by all the reads and keeps
  // the error.
  EXPECT_FALSE(ctx.failed());

  EXPECT_FALSE(set(rbInfo, *rb, "bodyType", "Floating"));
  EXPECT_NE(ctx.error().find("Floating"), std::string::npos);
}

}  // namespace
