/*
 * Forwards a call to a button's click event directly, without checking here whether the button is
 * interactable.
 */
#include "world/InvokeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

void InvokeButton::invoke() {
  eng::Button* b = button.get();
  if (!b) {
    eng::Log::warning("InvokeButton on " + gameObject()->name + ": no button");
    return;
  }
  b->onClick.invoke();
}
