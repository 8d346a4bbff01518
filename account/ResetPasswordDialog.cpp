#include "account/ResetPasswordDialog.h"

#include "account/AccountDialogFlow.h"
#include "account/AccountToast.h"
#include "account/DiamondBalance.h"
#include "account/LoginDialog.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "framework/shell/PlayerPrefsMgr.h"
#include "framework/ui/SDialogManager.h"
#include "framework/util/Util.h"

void ResetPasswordDialog::InitData(const std::vector<std::any>& args) { email = Util::TryGetArgs<std::string>(args, 0, ""); }

void ResetPasswordDialog::OnEnter() {
  inputItem = std::make_shared<LoginInputItem>();
  inputItem->Init(panel.get());
}

void ResetPasswordDialog::InitTouchListener() {
  AddButtonClick("closeBtn", [this] {
    Close();
    SDialogManager::instance().OpenDialog<LoginDialog>();
  });
  AddButtonClick("ConfirmBtn", [this] { Reset(); }, 0.5f);
}

void ResetPasswordDialog::Reset() {
  if (!AccountDialogFlow::ReadyToSend(*this, *inputItem)) return;
  LoginNetSendResetPwd data;
  data.email = email;
  data.captcha = inputItem->secureCode();
  data.newPassword = inputItem->password();
  std::weak_ptr<SDialog> weak = weak_from_this();
  LoginNetManager::instance()->SendResetPwd(data, [weak, data](const auto& reply) {
    auto self = std::static_pointer_cast<ResetPasswordDialog>(weak.lock());
    if (reply.isSuccess()) {
      if (self) {
        self->Close();
        self->loginFlag = true;
      }
      LoginUIManager::SetLastUserAccount(data.email);
      LoginUIManager::SetLastUserPwd(data.newPassword);
      PlayerPrefsMgr::Save();
      std::weak_ptr<LoginDialog> login = SDialogManager::instance().OpenDialog<LoginDialog>();
      const std::string account = LoginUIManager::GetLastUserAccount();
      const std::string password = LoginUIManager::GetLastUserPwd();
      if (!account.empty() && !password.empty()) {
        LoginNetSendLogin auto_;
        auto_.email = account;
        auto_.password = password;
        LoginNetManager::instance()->SendLogin(auto_, [login](const LoginNetResponseData<LoginNetBackLogin>& r) {
          if (!r.isSuccess()) return;
          if (auto dialog = login.lock()) dialog->Close();
          // Every successful login loads the account's balance.
          DiamondBalance::LoadIntoWallet(false);
        }, true);
      }
    } else {
      AccountDialogFlow::ShowFailure(self, reply.message, "Error:");
      if (!reply.message.empty() && reply.code == BackendContract::kWrongSecureCode && self && self->inputItem)
        self->inputItem->UpdateTagErrorState(InputFormatErrorTag::SecureCode);
    }
  });
}
