#pragma once
// Keeps at most one of its toggles on.
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
 public:
  // Whether a click may switch off the last toggle that is on.
  bool allowSwitchOff = false;

  // Called by a toggle switched on: the others are switched off, each firing its change.
  void notifyToggleOn(Toggle* toggle);
  bool anyTogglesOn() const;
  // The toggles that are on (at most one unless set without notifying).
  std::vector<Toggle*> activeToggles() const;
  void setAllTogglesOff();
  const std::vector<Toggle*>& toggles() const { return toggles_; }

  void registerToggle(Toggle* t);
  void unregisterToggle(Toggle* t);

 private:
  std::vector<Toggle*> toggles_;  // toggles unregister themselves when disabled
};

}  // namespace eng
