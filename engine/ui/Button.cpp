/*
 * Turns pointer clicks and calls from code into onClick.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::onPointerClick(PointerEventData&) { press(); }

void Button::press() {
  if (!isInteractable()) return;
  onClick.invoke();
}

}  // namespace eng
