#pragma once
// Logs a player in by e-mail or by phone. The last account and password are kept only once the
// server has accepted them.
#include <memory>

#include "account/InputFormatErrorTag.h"
#include "account/LoginInputItem.h"
#include "framework/ui/SDialog.h"

class LoginDialog : public SDialog {
 public:
  std::shared_ptr<LoginInputItem> inputItem;
  AccountType accountType = AccountType::Email;

  void OnInit() override { SetContentWith("LoginPage"); }
  void OnEnter() override;
  void InitTouchListener() override;

  // Toast "Login Successful" and close.
  void OnLoginSuccessful();
  // Marks the e-mail and password fields.
  void ShowTagErrorState();
  void SetMode(AccountType type);

 private:
  void Login();
};
