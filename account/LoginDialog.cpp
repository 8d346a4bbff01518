/*
 * Collects a login from the input fields, sends it and reacts to the reply. OnEnter builds the
 * input item that the later steps read, the buttons switch between e-mail and phone or leave for
 * another dialog, and Login hands a checked record to LoginNetManager. The reply may arrive after
 * the dialog has gone, so the callback reaches it through a weak pointer.
 */
#include "account/LoginDialog.h"

#include "account/AccountDialogFlow.h"
#include "account/AccountToast.h"
#include "account/DiamondBalance.h"
#include "account/ForgotPasswordDialog.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "account/RegisterDialog.h"
#include "framework/shell/PlayerPrefsMgr.h"
#include "framework/ui/SDialogManager.h"

void LoginDialog::OnEnter() {
  // Must be owned by a shared_ptr, because Init takes a weak pointer to the item for its field
  // callbacks.
  inputItem = std::make_shared<LoginInputItem>();
  inputItem->Init(panel ? panel->find("content") : nullptr);
  SetMode(AccountType::Email);
}

// The format check skips a hidden group, so this choice also decides whether the e-mail or the
// phone rule applies.
void LoginDialog::SetMode(AccountType type) {
  accountType = type;
  if (inputItem->emailRoot) inputItem->emailRoot->setActive(type == AccountType::Email);
  if (inputItem->phoneRoot) inputItem->phoneRoot->setActive(type == AccountType::Phone);
}

void LoginDialog::InitTouchListener() {
  AddButtonClick("EmailBtn", [this] { SetMode(AccountType::Email); });
  AddButtonClick("PhoneBtn", [this] { SetMode(AccountType::Phone); });
  AddButtonClick("CreateAccount", [this] {
    Close();
    SDialogManager::instance().OpenDialog<RegisterDialog>();
  }, 0.5f);
  AddButtonClick("ForgetPassword", [this] {
    Close();
    SDialogManager::instance().OpenDialog<ForgotPasswordDialog>();
  }, 0.5f);
  AddButtonClick("LoginBtn", [this] { Login(); }, 0.5f);
  AddButtonClick("closeBtn", [this] { Close(); }, 0.5f);
}

void LoginDialog::OnLoginSuccessful() {
  auto keep = shared_from_this();  // closing may end this dialog
  AccountToast("Login Successful");
  Close();
}

void LoginDialog::ShowTagErrorState() {
  if (inputItem) inputItem->UpdateTagErrorState(InputFormatErrorTag::Email | InputFormatErrorTag::Pwd);
}

void LoginDialog::Login() {
  if (!AccountDialogFlow::ReadyToSend(*this, *inputItem)) return;
  LoginNetSendLogin data;
  data.email = inputItem->email();  // also in phone mode, where its group is hidden
  const bool phoneMode = accountType == AccountType::Phone;
  // A list entry "+1" with the input "5550100" is sent as "+15550100".
  if (phoneMode) data.phone = inputItem->dialCode() + inputItem->phone();
  data.password = inputItem->password();
  std::weak_ptr<SDialog> weak = weak_from_this();
  LoginNetManager::instance()->SendLogin(
      data,
      [weak, data, phoneMode](const LoginNetResponseData<LoginNetBackLogin>& reply) {
        // Null once the dialog is gone; the credentials are still stored below, from the captured
        // copy of data.
        auto self = std::static_pointer_cast<LoginDialog>(weak.lock());
        if (reply.isSuccess()) {
          if (self) self->OnLoginSuccessful();
          // Only an accepted login replaces the one the silent login uses.
          LoginUIManager::SetLastUserAccount(data.email);
          if (phoneMode) LoginUIManager::SetLastUserPhone(data.phone);
          LoginUIManager::SetLastUserPwd(data.password);
          PlayerPrefsMgr::Save();
          DiamondBalance::LoadIntoWallet(false);
          return;
        }
        // SendLogin empties the message when a success lacks an account id, so that case sets no
        // marks. The open dialog is looked up afresh and need not be the one that sent the
        // request.
        if (!reply.isRejectLogin() && !reply.isForceLogin() && !reply.message.empty())
          if (auto open = SDialogManager::instance().GetDialog<LoginDialog>(); open && open->isOpen()) open->ShowTagErrorState();
        if (reply.code == BackendContract::kForceLogin && self) self->Close();
      },
      true);
}
