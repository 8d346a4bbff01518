/*
 * Tracks registered toggles as unowned pointers and switches the others off when one goes on. A
 * toggle has to unregister before it is destroyed, or the list would keep a dangling pointer.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng {

void ToggleGroup::registerToggle(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::unregisterToggle(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::notifyToggleOn(Toggle* toggle) {
  std::vector<Toggle*> others = toggles_;  // a change handler may regroup toggles
  // A handler may have unregistered a toggle that is still in the copy, so its pointer is only
  // compared until the live list confirms it.
  for (Toggle* t : others)
    if (t != toggle && std::find(toggles_.begin(), toggles_.end(), t) != toggles_.end()) t->setIsOn(false);
}

bool ToggleGroup::anyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles_)
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::setAllTogglesOff() {
  std::vector<Toggle*> all = toggles_;
  for (Toggle* t : all) t->setIsOn(false);
}

}  // namespace eng
