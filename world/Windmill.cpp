/*
 * Accumulates z in its own angles, overwriting the transform's local rotation each frame.
 */
#include "world/Windmill.h"

#include "engine/core/Time.h"

void Windmill::update() {
  angle.z += eng::Time::deltaTime() * rotateSpeed;
  transform().localEulerAngles = angle;
}
