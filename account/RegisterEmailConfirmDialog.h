#pragma once
// Shows the e-mail address of a registration for a last look: "Confirm" calls back true,
// "Modify" false; either closes first, and the callback runs at most once.
#include <functional>
#include <string>

#include "framework/ui/SDialog.h"

class RegisterEmailConfirmDialog : public SDialog {
 public:
  std::function<void(bool)> callBack;
  std::string email;

  // Arguments: the e-mail text and the callback.
  void InitData(const std::vector<std::any>& args) override;
  void OnInit() override { SetContentWith("ConfirmPage"); }
  void OnEnter() override;
  void InitTouchListener() override;

 private:
  void Answer(bool confirmed);
};
