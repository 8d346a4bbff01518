/*
 * Makes a click on this object's button open the account dialog; an object without a button is
 * left alone.
 */
#include "account/AccountButton.h"

#include "account/AccountDialog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/SDialogManager.h"

void AccountButton::start() {
  if (auto* button = gameObject()->getComponent<eng::Button>())
    button->onClick.add([] { SDialogManager::instance().OpenDialog<AccountDialog>(); });
}
