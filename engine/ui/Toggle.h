#pragma once
// An on/off switch. A click flips it; onValueChanged fires only when the value really changes.
// In a group, switching one on switches the others off (each firing its own change), and a
// click cannot switch off the group's last one unless the group allows it.
#include "engine/core/Object.h"
#include "engine/data/BoundEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  BoundEvent<bool> onValueChanged;
  // Shown while on (its component is enabled), hidden while off.
  Ref<Graphic> graphic;
  // The group it joins while enabled (scene data sets it; setGroup changes it later).
  Ref<ToggleGroup> group;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  // Sets the value without raising onValueChanged (and without touching the group).
  void setIsOnWithoutNotify(bool on);
  void setGroup(ToggleGroup* newGroup);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onPointerClick(PointerEventData& e) override;

 private:
  void showGraphic();
  bool isOn_ = false;
  Ref<ToggleGroup> joined_;  // the group it is registered with
};

}  // namespace eng
