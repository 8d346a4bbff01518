/*
 * Checks how a Rigidbody2D moves its object: impulses, forces, gravity, spin, teleports, parents
 * and switched-off bodies. Tests set fields on the component, let the engine run 50 steps of 0.02
 * s, and compare the transform or velocity with a value worked out by hand. The transform is
 * shared by both sides, as physics writes the result of a step there and game code may overwrite
 * it between frames. Most bodies have no collider, so nothing can touch them.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace {

class Rigidbody2DTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::PhysicsSystem::install(*engine);
  }
  // One second of play at 50 frames per second: exactly 50 fixed steps.
  void second() { frames(50, 0.02f); }
  // The position is set before the component is added, so the body starts at that place.
  eng::Rigidbody2D* body(const char* name, eng::Vec3 at = {}) {
    eng::GameObject* obj = engine->createObject(name);
    obj->transform.localPosition = at;
    return obj->addComponent<eng::Rigidbody2D>();
  }
};

TEST_F(Rigidbody2DTest, ImpulseChangesVelocityAtOnceAndMovesTheBody) {
  auto* rb = body("box");
  // With gravity off, the velocity of (2, -1) stays constant and one second moves the body by
  // exactly that much.
  rb->gravityScale = 0;
  rb->mass = 2;
  rb->AddForce({4, -2}, eng::ForceMode2D::Impulse);
  EXPECT_FLOAT_EQ(rb->velocity.x, 2);  // Δv = impulse / mass, before any step
  EXPECT_FLOAT_EQ(rb->velocity.y, -1);
  second();
  EXPECT_NEAR(rb->gameObject()->transform.localPosition.x, 2.0f, 1e-3);
  EXPECT_NEAR(rb->gameObject()->transform.localPosition.y, -1.0f, 1e-3);
}

TEST_F(Rigidbody2DTest, ForceActsOverTheNextStepOnly) {
  auto* rb = body("box");
  rb->gravityScale = 0;
  rb->AddForce({50, 0});  // 50 N on 1 kg for one 0.02 s step: 1 unit/s
  second();
  // A force that stayed on for all 50 steps would give 50 instead of 1.
  EXPECT_NEAR(rb->velocity.x, 1.0f, 1e-4);
}

TEST_F(Rigidbody2DTest, GravityPullsDownScaledByGravityScale) {
  struct Case {
    float scale;
    eng::RigidbodyType2D type;
    float expectedVy;
  };
  const Case cases[] = {
      {1, eng::RigidbodyType2D::Dynamic, -9.81f},
      {2, eng::RigidbodyType2D::Dynamic, -19.62f},
      {0, eng::RigidbodyType2D::Dynamic, 0},
      {1, eng::RigidbodyType2D::Kinematic, 0},
      {1, eng::RigidbodyType2D::Static, 0},
  };
  std::vector<eng::Rigidbody2D*> bodies;
  for (const Case& c : cases) {
    // All five bodies start at the same place; without colliders they do not push each other.
    auto* rb = body("b");
    rb->gravityScale = c.scale;
    rb->bodyType = c.type;
    bodies.push_back(rb);
  }
  second();
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(i);
    // After one second the speed equals the acceleration, so expectedVy serves as g in the formula
    // below. For scale 1 the fall is 9.81·0.0004·1275 = 5.003 units, a little more than the 4.905
    // of the exact parabola.
    EXPECT_NEAR(bodies[i]->velocity.y, cases[i].expectedVy, 1e-3);
    // Semi-implicit Euler over 50 steps: y = g·dt²·(1 + 2 + ... + 50).
    EXPECT_NEAR(bodies[i]->gameObject()->transform.localPosition.y, cases[i].expectedVy * 0.02f * 0.02f * 1275 / 1, 1e-3);
  }
}

TEST_F(Rigidbody2DTest, AngularVelocityIsInDegreesPerSecond) {
  auto* rb = body("wheel");
  rb->gravityScale = 0;
  // Drag would slow the wheel during the second, and it would end short of 90 degrees.
  rb->angularDrag = 0;
  rb->angularVelocity = 90;
  second();
  EXPECT_NEAR(rb->gameObject()->transform.localEulerAngles.z, 90.0f, 1e-2);
  EXPECT_NEAR(rb->angularVelocity, 90.0f, 1e-3);
}

TEST_F(Rigidbody2DTest, TorqueImpulseUsesTheMassSpreadOverTheColliders) {
  // A disc of mass 2 and radius 0.5 has inertia m·r²/2 = 0.25; an angular impulse of
  // 0.25·π/2 spins it at π/2 rad/s, which reads as 90 degrees per second.
  auto* rb = body("disc");
  rb->mass = 2;
  rb->gravityScale = 0;
  rb->gameObject()->addComponent<eng::CircleCollider2D>()->radius = 0.5f;
  second();  // the collider joins the body before the first step
  rb->AddTorque(0.25f * 3.14159265f / 2, eng::ForceMode2D::Impulse);
  // Read with no step in between: the impulse acts on the spin at once.
  EXPECT_NEAR(rb->angularVelocity, 90.0f, 1e-2);
  // The mass field decides the weight, whatever the disc's area of about 0.785 would suggest.
  EXPECT_NEAR(rb->body()->GetMass(), 2.0f, 1e-5);
}

TEST_F(Rigidbody2DTest, GameCodeMovingTheTransformTeleportsTheBody) {
  auto* rb = body("box", {1, 1, 5});
  // A kinematic body ignores gravity but follows its velocity, so x goes from 1 to 2 while y
  // stays.
  rb->bodyType = eng::RigidbodyType2D::Kinematic;
  rb->velocity = {1, 0};
  second();
  EXPECT_NEAR(rb->position().x, 2.0f, 1e-3);
  rb->gameObject()->transform.localPosition = {-3, 4, 5};
  frames(1, 0.02f);
  // The step starts from the new place: -3 + 1·0.02 = -2.98. Had the move been ignored, x would be
  // 2.02.
  EXPECT_NEAR(rb->position().x, -2.98f, 1e-3);
  EXPECT_NEAR(rb->position().y, 4.0f, 1e-3);
  EXPECT_FLOAT_EQ(rb->gameObject()->transform.localPosition.z, 5);  // depth is the game's
}

TEST_F(Rigidbody2DTest, BodyUnderARotatedParentKeepsWorldRotation) {
  eng::GameObject* parent = engine->createObject("parent");
  parent->transform.localEulerAngles.z = 30;
  eng::GameObject* child = engine->createObject("child", parent);
  auto* rb = child->addComponent<eng::Rigidbody2D>();
  rb->gravityScale = 0;
  rb->angularDrag = 0;
  // The child's own angle is 0, so the 30 comes from the parent, and it can be read before any
  // step.
  EXPECT_NEAR(rb->rotation(), 30.0f, 1e-4);
  rb->angularVelocity = 45;
  second();
  EXPECT_NEAR(rb->rotation(), 75.0f, 1e-2);
  // The body turned by 45 to a world angle of 75; the transform holds the angle relative to the
  // parent, 75 - 30 = 45.
  EXPECT_NEAR(child->transform.localEulerAngles.z, 45.0f, 1e-2);
}

TEST_F(Rigidbody2DTest, UnsimulatedBodyLeavesTheTransformToGameCode) {
  auto* rb = body("parcel", {0, 3, 0});
  rb->simulated = false;
  second();
  EXPECT_FLOAT_EQ(rb->gameObject()->transform.localPosition.y, 3);
  rb->gameObject()->transform.localPosition = {2, 5, 0};  // carried by its bird
  // This second must not build up falling speed: the body drops from rest once released, by 5.003
  // units from y = 5.
  second();
  rb->simulated = true;  // released: falls from where it was carried
  second();
  EXPECT_NEAR(rb->gameObject()->transform.localPosition.x, 2, 1e-4);
  EXPECT_NEAR(rb->gameObject()->transform.localPosition.y, 5 - 9.81f * 0.02f * 0.02f * 1275, 1e-3);
}

TEST_F(Rigidbody2DTest, InactiveBodyDoesNotMove) {
  auto* rb = body("box");
  rb->gameObject()->setActive(false);
  second();
  EXPECT_FLOAT_EQ(rb->gameObject()->transform.localPosition.y, 0);
  rb->gameObject()->setActive(true);
  second();
  // One second of falling gives about -5; the second spent inactive adds nothing.
  EXPECT_LT(rb->gameObject()->transform.localPosition.y, -4.0f);
}

}  // namespace
