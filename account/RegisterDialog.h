#pragma once
// Signs a player up with an e-mail address and a password, optionally with a phone; after the
// e-mail confirmation and a successful registration it logs the new account in.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "account/InputFormatErrorTag.h"
#include "account/LoginInputItem.h"
#include "account/LoginNetRecords.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/SDialog.h"

class LoginDialog;

class RegisterDialog : public SDialog {
 public:
  std::shared_ptr<LoginInputItem> inputItem;
  bool isAgree = true;
  std::function<void(const std::map<std::string, std::string>&)> onRegisterSuccessful;
  AccountType accountType = AccountType::Email;
  eng::Ref<eng::Toggle> agreeToggle;
  eng::Ref<eng::GameObject> pleaseAgreeTips;
  eng::Ref<eng::GameObject> haveAccountBtn;

  void OnInit() override { SetContentWith("RegisterPage"); }
  void OnEnter() override;
  void InitTouchListener() override;

  // Shows "PleaseAgreeTips" without agreement; shows "HaveAccount" exactly with it.
  void ChangeAgreeTips(bool agree);
  void SetMode(AccountType type);
  void RegisterSuccessful(const LoginNetSendRegister& data, const std::string& visitorId);

 private:
  void SignUp();
};
