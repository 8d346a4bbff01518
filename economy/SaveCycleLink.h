#pragma once
// A component's part in the save cycle: its save and claim handlers on the scene's GameManager,
// taken off again when the component goes (the manager may have gone first).
#include <functional>

#include "engine/core/Object.h"

class GameManager;

class SaveCycleLink {
 public:
  // Adds the handlers to GameManager::Instance; false, with nothing added, when there is none.
  bool attach(std::function<void()> onSave, std::function<void()> onClaim);
  // Takes them off the manager they were added to, if it is still there.
  void detach();

 private:
  eng::Ref<GameManager> manager_;
  int saveId_ = 0, claimId_ = 0;
};
