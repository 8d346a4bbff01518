#include "account/RegisterDialog.h"

#include "account/AccountDialogFlow.h"
#include "account/AccountToast.h"
#include "account/DiamondBalance.h"
#include "account/LoginDialog.h"
#include "account/LoginNetManager.h"
#include "account/LoginUIManager.h"
#include "account/RegisterEmailConfirmDialog.h"
#include "framework/shell/PlayerPrefsMgr.h"
#include "framework/ui/SDialogManager.h"
#include "framework/ui/UGUIExtensions.h"
#include "sdk/bridge/Sdk.h"

void RegisterDialog::OnEnter() {
  inputItem = std::make_shared<LoginInputItem>();
  inputItem->isRegister = true;
  inputItem->Init(panel ? panel->find("content") : nullptr);
  SetMode(AccountType::Email);
  // The password stays hidden until the player asks to see it (the "eye" beside it).
  inputItem->pwdInputTypeIsPassword(true);
  agreeToggle = UGUIExtensions::FindCom<eng::Toggle>(panel.get(), "AgreeToggle");
  pleaseAgreeTips = panel ? panel->find("PleaseAgreeTips") : nullptr;
  haveAccountBtn = panel ? panel->find("HaveAccount") : nullptr;
  if (agreeToggle) agreeToggle->setIsOnWithoutNotify(false);
  if (pleaseAgreeTips) pleaseAgreeTips->setActive(false);
}

void RegisterDialog::SetMode(AccountType type) {
  accountType = type;
  // The e-mail is always sent; phone mode adds a phone.
  if (inputItem->phoneRoot) inputItem->phoneRoot->setActive(type == AccountType::Phone);
}

void RegisterDialog::ChangeAgreeTips(bool agree) {
  if (pleaseAgreeTips) pleaseAgreeTips->setActive(!agree);
  if (haveAccountBtn) haveAccountBtn->setActive(agree);
}

void RegisterDialog::InitTouchListener() {
  AddButtonClick("EmailBtn", [this] { SetMode(AccountType::Email); });
  AddButtonClick("PhoneBtn", [this] { SetMode(AccountType::Phone); });
  AddButtonClick("closeBtn", [this] { Close(); });
  AddButtonClick("SignBtn", [this] { SignUp(); });
  AddButtonClick("HaveAccount", [this] {
    Close();
    SDialogManager::instance().OpenDialog<LoginDialog>();
  }, 0.5f);
  AddButtonClick("AgreeToggle/TOU", [] { Sdk::Jump2TermsUse(""); }, 0.5f);
  AddButtonClick("AgreeToggle/PP", [] { Sdk::Jump2PrivacyCenter(""); }, 0.5f);
  if (agreeToggle) {
    std::weak_ptr<SDialog> weak = weak_from_this();
    agreeToggle->onValueChanged.add([weak](bool on) {
      if (auto self = std::static_pointer_cast<RegisterDialog>(weak.lock()); self && on) self->ChangeAgreeTips(true);
    });
  }
}

void RegisterDialog::SignUp() {
  if (!agreeToggle || !agreeToggle->isOn()) {
    ChangeAgreeTips(false);
    return;
  }
  if (!AccountDialogFlow::ReadyToSend(*this, *inputItem)) return;
  LoginNetSendRegister data;
  data.email = inputItem->email();
  data.password = inputItem->password();
  if (accountType == AccountType::Phone) data.phone = inputItem->dialCode() + inputItem->phone();
  std::weak_ptr<SDialog> weak = weak_from_this();
  std::function<void(bool)> onConfirm = [weak, data](bool confirmed) {
    if (!confirmed) return;
    const std::string visitorId = LoginNetManager::instance()->loginId.value_or("");
    LoginNetManager::instance()->SendRegisterAccount(data, [weak, data, visitorId](const auto& reply) {
      auto self = std::static_pointer_cast<RegisterDialog>(weak.lock());
      if (reply.isSuccess()) {
        if (self) self->RegisterSuccessful(data, visitorId);
      } else {
        AccountDialogFlow::ShowFailure(self, reply.message, "Register Error:");
      }
    });
  };
  SDialogManager::instance().OpenDialog<RegisterEmailConfirmDialog>(data.email, onConfirm);
}

void RegisterDialog::RegisterSuccessful(const LoginNetSendRegister& data, const std::string& visitorId) {
  auto keep = shared_from_this();  // closing below may end this dialog
  LoginUIManager::SetLastUserAccount(data.email);
  LoginUIManager::SetLastUserPhone(data.phone);
  LoginUIManager::SetLastUserPwd(data.password);
  LoginUIManager::SetLastVistorUserId(visitorId);
  PlayerPrefsMgr::Save();
  AccountToast("Register Successful");
  Close();
  std::weak_ptr<LoginDialog> login = SDialogManager::instance().OpenDialog<LoginDialog>();
  const std::string account = LoginUIManager::GetLastUserAccount();
  const std::string phone = LoginUIManager::GetLastUserPhone();
  const std::string password = LoginUIManager::GetLastUserPwd();
  if ((!account.empty() || !phone.empty()) && !password.empty()) {
    LoginNetSendLogin auto_;
    auto_.email = account;
    auto_.phone = phone;
    auto_.password = password;
    LoginNetManager::instance()->SendLogin(auto_, [login](const LoginNetResponseData<LoginNetBackLogin>& reply) {
      if (!reply.isSuccess()) return;
      if (auto dialog = login.lock()) dialog->Close();
      DiamondBalance::LoadIntoWallet(false);
    }, true);
  }
  if (onRegisterSuccessful) {
    auto callback = std::move(onRegisterSuccessful);
    onRegisterSuccessful = nullptr;
    std::map<std::string, std::string> info{{"email", data.email}};
    if (accountType == AccountType::Phone) info["phone"] = data.phone;
    callback(info);
  }
}
