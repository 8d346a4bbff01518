#pragma once
// The payment-channel dialog: the goods, its price and one button per payment channel of the
// back-end's configuration. A channel button asks for that channel's payment link, which opens
// in the browser; the diamonds come later, through the reward polling.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/SDialog.h"
#include "payment/PayManager.h"

class PaymentComponentDialog : public SDialog {
 public:
  static constexpr const char* kPage = "paymentComponent";
  static constexpr float kChannelGap = 20;  // between channel buttons, in canvas units
  eng::Ref<eng::Image> _goodsIcon;
  eng::Ref<eng::Text> _goodsTxt, _priceTxt;
  std::optional<PaymentComponentData> _curData;
  eng::Ref<eng::GameObject> channelRoot, firstChannelGO;
  std::int32_t _payStatue = 0;  // 0 none, 1 paid, 2 failed
  // The channels of the configuration, and the attribution that holds each.
  std::vector<ChannelInfo> channelInfos;
  std::vector<std::size_t> channelAttribution;
  // The channel buttons, in channel order (the template first).
  std::vector<eng::Ref<eng::GameObject>> channelButtons;

  void InitData(const std::vector<std::any>& args) override;
  void OnInit() override { SetContentWith(kPage); }
  void OnEnter() override;
  void OnClose() override;
  void InitTouchListener() override;
  // Asks for the payment link of the channel and opens it.
  void GetLink(const std::string& chooseChannel);
  // The payment page's answer: "pay_failed", "pay_success", then "pay_confirm".
  void H5PayBack(const std::string& result);

 private:
  void BuildPage();
  unsigned _openSerial = 0;  // an icon that arrives for an earlier opening is dropped
};
