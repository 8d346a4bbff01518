#pragma once
// The blocking page shown while a request runs: opened before it, closed when the reply is in.
// Closing it when it is not open does nothing.
#include "framework/ui/SDialog.h"

class NetLoadingDialog : public SDialog {
 public:
  void OnInit() override { SetContentWith("NetLoadingPage"); }
  void OnEnter() override {}
  void InitTouchListener() override {}
};
