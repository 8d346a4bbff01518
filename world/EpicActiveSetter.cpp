/*
 * Switches the shop entry to its bought look in one step, guarded by isSet.
 */
#include "world/EpicActiveSetter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void EpicActiveSetter::setButton() {
  if (isSet) return;
  isSet = true;
  if (eng::Button* b = button.get()) {
    b->interactable = false;
    // The button's target graphic may be missing or not an Image; the Image on the button's own
    // object then takes the sprite.
    eng::Image* img = dynamic_cast<eng::Image*>(b->targetGraphic.get());
    if (!img) img = b->getComponent<eng::Image>();
    if (img) img->sprite = buttonSprite;
  }
  if (eng::GameObject* p = price.get()) p->setActive(false);
  // A relative move: without the guard above, each call would lower the content further.
  if (eng::GameObject* c = content.get()) c->transform.rect.anchoredPosition.y -= 15;
  if (eng::GameObject* a = activeIcon.get()) a->setActive(true);
}
