#pragma once
// Invites a player without an account to sign up (the payment gate opens it).
#include "framework/ui/SDialog.h"

class RegisterGuideDialog : public SDialog {
 public:
  void OnInit() override { SetContentWith("SignUpGuidePage"); }
  void OnEnter() override;
  void InitTouchListener() override;
};
