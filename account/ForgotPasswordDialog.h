#pragma once
// Asks the server to send a secure code to the player's e-mail address, then opens the reset.
#include <memory>

#include "account/LoginInputItem.h"
#include "framework/ui/SDialog.h"

class ForgotPasswordDialog : public SDialog {
 public:
  std::shared_ptr<LoginInputItem> inputItem;

  void OnInit() override { SetContentWith("ForgetPasswordPage"); }
  void OnEnter() override;
  void InitTouchListener() override;

 private:
  void RequestCode();
};
