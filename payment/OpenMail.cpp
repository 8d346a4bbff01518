/*
 * Opens the mail dialog only when LoginUIManager::CheckValidBuy() returns true.
 */
#include "payment/OpenMail.h"

#include "account/LoginUIManager.h"
#include "framework/ui/SDialogManager.h"
#include "payment/MailDialog.h"

void OpenMail::Open() {
  if (!LoginUIManager::CheckValidBuy()) return;
  SDialogManager::instance().OpenDialog<MailDialog>();
}
