#pragma once
// Registers the physics components ("Rigidbody2D", "BoxCollider2D", "CircleCollider2D") with the
// component registry.
namespace eng {

void registerPhysicsComponents();

}  // namespace eng
