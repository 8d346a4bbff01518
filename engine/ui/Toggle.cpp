/*
 * Keeps a switch's value, graphic and group membership in step. joined_ records the group really
 * registered with, so leaving works even after the public group field has changed. A click ends in
 * setIsOn, which updates value and graphic, then the group, and raises the event last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::awake() {
  Selectable::awake();
  showGraphic();
}

void Toggle::onEnable() {
  if (ToggleGroup* g = group.get()) {
    g->registerToggle(this);
    joined_ = g;
  }
}

void Toggle::onDisable() {
  Selectable::onDisable();
  if (ToggleGroup* g = joined_.get()) g->unregisterToggle(this);
  joined_.reset();
}

void Toggle::setGroup(ToggleGroup* newGroup) {
  if (ToggleGroup* old = joined_.get()) old->unregisterToggle(this);
  joined_.reset();
  group = newGroup;
  // A disabled toggle only stores the group; onEnable joins it later.
  if (newGroup && isActiveAndEnabled()) {
    newGroup->registerToggle(this);
    joined_ = newGroup;
    if (isOn_) newGroup->notifyToggleOn(this);
  }
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showGraphic();
}

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  showGraphic();
  // The group answers with setIsOn(false) on the others, which skips this branch and so cannot
  // loop.
  if (on)
    if (ToggleGroup* g = joined_.get()) g->notifyToggleOn(this);
  onValueChanged.invoke(on);
}

void Toggle::onPointerClick(PointerEventData&) {
  if (!isInteractable()) return;
  if (isOn_) {
    ToggleGroup* g = joined_.get();
    if (g && !g->allowSwitchOff) return;
  }
  setIsOn(!isOn_);
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

}  // namespace eng
