/*
 * Turns the entered e-mail address into a secure-code request and, once the server confirms it,
 * replaces this dialog with the reset dialog, handing the address over.
 */
#include "account/ForgotPasswordDialog.h"

#include "account/AccountDialogFlow.h"
#include "account/AccountToast.h"
#include "account/LoginDialog.h"
#include "account/LoginNetManager.h"
#include "account/ResetPasswordDialog.h"
#include "framework/ui/SDialogManager.h"

void ForgotPasswordDialog::OnEnter() {
  inputItem = std::make_shared<LoginInputItem>();
  inputItem->Init(panel.get());
}

void ForgotPasswordDialog::InitTouchListener() {
  AddButtonClick("closeBtn", [this] {
    Close();
    SDialogManager::instance().OpenDialog<LoginDialog>();
  });
  AddButtonClick("ConfirmBtn", [this] { RequestCode(); }, 0.5f);
}

void ForgotPasswordDialog::RequestCode() {
  if (!AccountDialogFlow::ReadyToSend(*this, *inputItem)) return;
  LoginNetSendGetSecureCode data;
  data.email = inputItem->email();
  // The reply can come after the dialog is gone, so the callback holds it weakly and closes it
  // only if it still exists. The address is captured by value, which lets the reset dialog open
  // either way.
  std::weak_ptr<SDialog> weak = weak_from_this();
  LoginNetManager::instance()->SendGetSecureCode(data, [weak, email = data.email](const auto& reply) {
    auto self = weak.lock();
    if (reply.isSuccess()) {
      if (self) self->Close();
      AccountToast("Send Secure Code Successful");
      SDialogManager::instance().OpenDialog<ResetPasswordDialog>(email);
    } else {
      AccountDialogFlow::ShowFailure(self, reply.message, "Error:");
    }
  });
}
