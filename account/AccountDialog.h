#pragma once
// The account page: who is logged in, log in or sign up, log out, delete the account, and the
// legal and contact pages. It follows every dialog closing, so it shows the current state.
#include "framework/ui/SDialog.h"

class AccountDialog : public SDialog {
 public:
  void OnInit() override { SetContentWith("AccountPage"); }
  void OnEnter() override;
  void OnClose() override;
  void InitTouchListener() override;

  void RefreshState();

 private:
  void Logout();
  void Deletion();
};
