#pragma once
// Asks the player to confirm the deletion of the account; "Delete" closes and calls back true
// once, "Cancel" and the close button only close.
#include <functional>

#include "framework/ui/SDialog.h"

class AccountDeletionDialog : public SDialog {
 public:
  std::function<void(bool)> onCallBack;

  void SetDeleteCallBack(std::function<void(bool)> action) { onCallBack = std::move(action); }
  void OnInit() override { SetContentWith("DeleteConfirmPage"); }
  void OnEnter() override {}
  void InitTouchListener() override;
};
