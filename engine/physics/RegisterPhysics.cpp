/*
 * Describes the physics components to the registry, tying each name to a member or a reader
 * function. Both collider types share one helper for their common fields and then add their own
 * dimension. Only the body type needs a custom reader, because it accepts a name or a number.
 */
#include "engine/physics/RegisterPhysics.h"

#include <string>

#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {
// "Dynamic", "Kinematic", "Static" or their numbers 0, 1, 2.
bool readBodyType(Rigidbody2D& rb, const nlohmann::json& v, LoadContext& ctx) {
  // A fractional number such as 1.0 is not an integer here and ends in the failure at the bottom.
  if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();
    // Checked before the cast, so 3 or -1 fails and leaves rb.bodyType untouched.
    if (n < 0 || n > 2) return ctx.fail("bodyType must be 0, 1 or 2, not " + std::to_string(n));
    rb.bodyType = static_cast<RigidbodyType2D>(n);
    return true;
  }
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    // Names match exactly, case included; "dynamic" is refused.
    if (s == "Dynamic") rb.bodyType = RigidbodyType2D::Dynamic;
    else if (s == "Kinematic") rb.bodyType = RigidbodyType2D::Kinematic;
    else if (s == "Static") rb.bodyType = RigidbodyType2D::Static;
    else return ctx.fail("bodyType must be \"Dynamic\", \"Kinematic\" or \"Static\", not \"" + s + "\"");
    return true;
  }
  return failKind(ctx, "a body type (\"Dynamic\", \"Kinematic\", \"Static\")", v);
}

// Returns the same builder so the caller can chain the subclass's field.
template <class C>
TypeBuilder<C>& colliderFields(TypeBuilder<C>& b) {
  return b.field("offset", &C::offset)
      .field("isTrigger", &C::isTrigger)
      .field("friction", &C::friction)
      .field("bounciness", &C::bounciness);
}
}  // namespace

void registerPhysicsComponents() {
  Registry& r = Registry::instance();
  r.add<Rigidbody2D>("Rigidbody2D")
      .fieldFn("bodyType", readBodyType)
      .field("mass", &Rigidbody2D::mass)
      .field("gravityScale", &Rigidbody2D::gravityScale)
      .field("drag", &Rigidbody2D::drag)
      .field("angularDrag", &Rigidbody2D::angularDrag)
      .field("freezeRotation", &Rigidbody2D::freezeRotation)
      .field("simulated", &Rigidbody2D::simulated)
      .field("velocity", &Rigidbody2D::velocity)
      .field("angularVelocity", &Rigidbody2D::angularVelocity);
  // Kept in a variable because colliderFields takes a non-const reference.
  auto box = r.add<BoxCollider2D>("BoxCollider2D");
  colliderFields(box).field("size", &BoxCollider2D::size);
  auto circle = r.add<CircleCollider2D>("CircleCollider2D");
  colliderFields(circle).field("radius", &CircleCollider2D::radius);
}

}  // namespace eng
