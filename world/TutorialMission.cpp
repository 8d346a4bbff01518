/*
 * Holds what the mission kinds share: the clock for delayed pointers, the set-up and clean-up of
 * the helpers, and the turning of a count into a fraction. Derived checks call the base
 * checkProgress for its clock and return their own setDone or fraction.
 */
#include "world/TutorialMission.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "world/TutorialPointer.h"
#include "world/TutorialPositioner.h"

void TutorialMission::setUp() {
  timeBuf = 0;
  for (auto& p : positioners)
    if (TutorialPositioner* pos = p.get()) pos->show();
  for (auto& p : pointers)
    if (TutorialPointer* ptr = p.get()) ptr->active();
}

float TutorialMission::checkProgress() {
  const float dt = eng::Time::deltaTime();
  // True only in the frame that crosses showTime. show() goes to every pointer, and those already
  // shown ignore it.
  if (timeBuf < showTime && showTime <= timeBuf + dt)
    for (auto& p : pointers)
      if (TutorialPointer* ptr = p.get()) ptr->show();
  timeBuf += dt;
  return 0;
}

std::string TutorialMission::getProgressInfo() const {
  return std::to_string(doneTasks) + "/" + std::to_string(tasks);
}

void TutorialMission::cleanUp() {
  for (auto& p : pointers)
    if (TutorialPointer* ptr = p.get()) {
      // Cleared before hiding so that the pointer's own update does not show it again.
      ptr->activated = false;
      ptr->hide();
    }
}

float TutorialMission::setDone(long long value) {
  // With 5 tasks, a value of 12 is stored as 5 and gives 1.0, while 2 gives 0.4. The inner max
  // keeps the upper bound from falling below 0, which std::clamp does not allow.
  doneTasks = static_cast<int>(std::clamp<long long>(value, 0, std::max(tasks, 0)));
  return fraction();
}

float TutorialMission::fraction() const {
  // A mission with no tasks is done as soon as it is checked.
  return tasks > 0 ? static_cast<float>(doneTasks) / static_cast<float>(tasks) : 1.0f;
}
