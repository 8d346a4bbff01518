/*
 * Records presses in pressed_ and turns the state into a tint on the target graphic every
 * lateUpdate.
 */
#include "engine/ui/Selectable.h"

namespace eng {

void Selectable::awake() {
  if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

void Selectable::lateUpdate() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  // Not interactable wins over pressed, so switching it off mid-press shows disabledColor.
  g->stateTint = !interactable ? disabledColor : pressed_ ? pressedColor : Color::white();
}

void Selectable::onDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic.get()) g->stateTint = Color::white();
}

void Selectable::onPointerDown(PointerEventData&) { pressed_ = isInteractable(); }

void Selectable::onPointerUp(PointerEventData&) { pressed_ = false; }

}  // namespace eng
