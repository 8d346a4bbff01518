#pragma once
// Sets a new password with the secure code sent to the e-mail address it was opened with, then
// logs the account in with it.
#include <memory>
#include <string>

#include "account/LoginInputItem.h"
#include "framework/ui/SDialog.h"

class ResetPasswordDialog : public SDialog {
 public:
  std::shared_ptr<LoginInputItem> inputItem;
  std::string email;
  bool loginFlag = false;

  // Argument: the e-mail address.
  void InitData(const std::vector<std::any>& args) override;
  void OnInit() override { SetContentWith("ResetPage"); }
  void OnEnter() override;
  void InitTouchListener() override;

 private:
  void Reset();
};
