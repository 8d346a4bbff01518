/*
 * Hooks the button's click to opening the shop dialog; an object without a button stays as it is.
 */
#include "payment/ShopButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/SDialogManager.h"
#include "payment/ShopDialog.h"

void ShopButton::start() {
  if (auto* button = gameObject()->getComponent<eng::Button>())
    button->onClick.add([] { SDialogManager::instance().OpenDialog<ShopDialog>(); });
}
