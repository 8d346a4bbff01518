#include "account/ForgotPasswordDialog.h"

#include "account/AccountToast.h"
#include "account/LoginDialog.h"
#include "account/LoginNetManager.h"
#include "account/NoNetWorkDialog.h"
#include "account/ResetPasswordDialog.h"
#include "framework/ui/SDialogManager.h"
#include "sdk/bridge/Sdk.h"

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
  if (inputItem->CheckInputTextFormat() != InputFormatErrorTag::None) return;
  if (!Sdk::IsNetworkOk()) {
    Close();
    SDialogManager::instance().OpenDialog<NoNetWorkDialog>();
    return;
  }
  LoginNetSendGetSecureCode data;
  data.email = inputItem->email();
  std::weak_ptr<SDialog> weak = weak_from_this();
  LoginNetManager::instance()->SendGetSecureCode(data, [weak, email = data.email](const auto& reply) {
    auto self = weak.lock();
    if (reply.isSuccess()) {
      if (self) self->Close();
      AccountToast("Send Secure Code Successful");
      SDialogManager::instance().OpenDialog<ResetPasswordDialog>(email);
    } else if (reply.message.empty()) {
      if (self) self->Close();
      SDialogManager::instance().OpenDialog<NoNetWorkDialog>();
    } else {
      AccountToast("Error:" + reply.message);
    }
  });
}
