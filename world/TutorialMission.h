#pragma once
// One step of the tutorial: an instruction, a target count and the hands and sliding elements
// that show the way. The kinds (TutorialMissionKinds.h) say what is counted.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TutorialPointer;
class TutorialPositioner;

class TutorialMission : public eng::Component {
 public:
  std::string instruction;
  int tasks = 1;
  int doneTasks = 0;
  std::vector<eng::Ref<TutorialPointer>> pointers;
  std::vector<eng::Ref<TutorialPositioner>> positioners;
  float showTime = 3.5f;  // POPUP pointers show this long after the set-up
  float timeBuf = 0;

  // Restarts the clock, slides the positioners in and activates the pointers.
  virtual void setUp();
  // The fraction done, 0 to 1. The base only times the POPUP pointers and returns 0.
  virtual float checkProgress();
  virtual std::string getProgressInfo() const;
  // Deactivates and hides every pointer.
  virtual void cleanUp();

  const std::string& getInstruction() const { return instruction; }

 protected:
  // doneTasks = value clamped to [0, tasks]; the fraction it makes.
  float setDone(long long value);
  float fraction() const;
};
