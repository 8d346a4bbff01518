#pragma once
// The detail page of one reward of the history: what the recharge contained.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/SDialog.h"
#include "payment/PayNetRecords.h"

class MailDataView : public SDialog {
 public:
  std::function<void()> _onCallBack;  // never set or called
  eng::Ref<eng::Text> _contentTxt;    // "kuang/contentText"

  void OnInit() override { SetContentWith("HistoryDetailPage"); }
  void OnEnter() override;
  void InitTouchListener() override;
  void SetData(const PayNetReward& payNetReward);

  // The text of the detail page; the amount with the currency it was paid in.
  static std::string Content(const PayNetReward& payNetReward);
};
