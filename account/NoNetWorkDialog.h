#pragma once
// Tells the player that the network failed. Takes one optional opening argument, a callback that
// "OK" or the close button runs once after closing.
#include <functional>

#include "framework/ui/SDialog.h"

class NoNetWorkDialog : public SDialog {
 public:
  std::function<void()> onCloseCallBack;

  void InitData(const std::vector<std::any>& args) override;
  void OnInit() override { SetContentWith("NoNetPage"); }
  void OnEnter() override {}
  void InitTouchListener() override;

 private:
  void CloseAndCallBack();
};
