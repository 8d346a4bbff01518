#pragma once
// Shows one grant of a claimed reward: "+" and the count beside the goods icon. Opened with the
// count (an integer) and the icon's resource path.
#include <string>

#include "framework/ui/SDialog.h"

class RewardView : public SDialog {
 public:
  std::string numText, iconText;

  void InitData(const std::vector<std::any>& args) override;
  void OnInit() override { SetContentWith("RewardPage"); }
  void OnEnter() override;
  void InitTouchListener() override;
};
