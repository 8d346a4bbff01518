/*
 * Runs one world step per Physics stage, with the world created on first use if necessary.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

void PhysicsSystem::install(Engine& engine) {
  engine.addSystem(FrameStage::Physics, [] { PhysicsWorld::instance().step(Time::fixedDeltaTime()); });
}

}  // namespace eng
