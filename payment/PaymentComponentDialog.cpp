/*
 * Shows one goods item with a button for each payment channel and opens the payment page of the
 * channel picked. InitData() stores the item, OnEnter() finds the widgets and builds the page, and
 * a click runs GetLink() and then closes the dialog. Pictures and the payment link arrive later:
 * _openSerial tells pictures of an earlier opening apart, and the link's reply does not use the
 * dialog at all. H5PayBack() handles the payment page's results.
 */
#include "payment/PaymentComponentDialog.h"

#include "account/NetLoadingDialog.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRef.h"
#include "framework/loading/LoadUtil.h"
#include "framework/ui/SDialogManager.h"
#include "framework/ui/UGUIExtensions.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "payment/WebPayManager.h"

// The first argument must hold exactly a PaymentComponentData: the pointer form of any_cast gives
// null for another type instead of throwing. The reset keeps a previous item from showing when
// nothing usable is passed.
void PaymentComponentDialog::InitData(const std::vector<std::any>& args) {
  _curData.reset();
  if (!args.empty())
    if (const auto* data = std::any_cast<PaymentComponentData>(&args[0])) _curData = *data;
}

void PaymentComponentDialog::OnEnter() {
  // Makes picture callbacks of an earlier opening stale.
  ++_openSerial;
  eng::GameObject* page = panel.get();
  if (!page) return;
  _goodsIcon = UGUIExtensions::FindCom<eng::Image>(page, "bg/top/goods/icon");
  _goodsTxt = UGUIExtensions::FindCom<eng::Text>(page, "bg/top/goods/cash");
  _priceTxt = UGUIExtensions::FindCom<eng::Text>(page, "bg/top/price/cash");
  firstChannelGO = UGUIExtensions::FindChildByName(page, "payChannel");
  channelRoot = firstChannelGO ? firstChannelGO->parent() : nullptr;
  if (_curData) BuildPage();
  eng::Log::info(" pay men com");
}

void PaymentComponentDialog::OnClose() {
  // Raised on closing as well, so that pictures still under way are dropped.
  ++_openSerial;
  _curData.reset();
  channelButtons.clear();
}

void PaymentComponentDialog::InitTouchListener() { AddButtonClick("bg/top/closeBtn", [this] { Close(); }, 0.5f); }

// Needs _curData to be set; OnEnter() checks that and looks up the widgets first.
void PaymentComponentDialog::BuildPage() {
  const PaymentComponentData& data = *_curData;
  if (eng::Text* price = _priceTxt.get())
    price->text = (data.currency == "RUB" ? std::string("₽") : std::string("$")) + data.priceTxt;
  if (eng::Image* icon = _goodsIcon.get())
    if (auto sprite = LoadUtil::Load<eng::SpriteRef>(data.goodsIcon)) {
      icon->sprite = *sprite;
      UGUIExtensions::SetNativeSizeKeepHeight(icon);
    }
  if (eng::Text* goods = _goodsTxt.get()) goods->text = std::to_string(data.goods);

  // The channels of all attributions become one flat list, and channelAttribution holds the index
  // of the attribution each came from. Two channels in the first attribution and one in the second
  // give 0, 0, 1.
  channelInfos.clear();
  channelAttribution.clear();
  channelButtons.clear();
  for (std::size_t a = 0; a < data.payList.attributions.size(); ++a)
    for (const ChannelInfo& channel : data.payList.attributions[a].channel_infos) {
      channelInfos.push_back(channel);
      channelAttribution.push_back(a);
    }
  eng::GameObject* first = firstChannelGO.get();
  if (!first) return;
  if (channelInfos.empty()) {
    // The first button is also the template for the others, so without channels it is hidden, and
    // it is shown again when a later item has some.
    first->setActive(false);
    return;
  }
  first->setActive(true);
  const std::weak_ptr<SDialog> weakSelf = weak_from_this();
  for (std::size_t i = 0; i < channelInfos.size(); ++i) {
    eng::GameObject* button = i == 0 ? first : UIManager::Clone(first, channelRoot.get());
    if (!button) continue;
    if (i > 0) {
      // The buttons stand in a column under the first.
      eng::RectData& rect = button->transform.rect;
      rect.anchoredPosition = first->transform.rect.anchoredPosition;
      // With a height of 80 and a gap of 10, the third button (i = 2) would stand 180 below the
      // first.
      rect.anchoredPosition.y -= static_cast<float>(i) * (first->transform.rect.sizeDelta.y + kChannelGap);
    }
    channelButtons.emplace_back(button);
    // Each channel shows the text and icon of the attribution that holds it.
    const Attributions& attribution = data.payList.attributions[channelAttribution[i]];
    const ChannelInfo& channel = channelInfos[i];
    if (auto* text = UGUIExtensions::FindCom<eng::Text>(button, "default/channelText")) text->text = attribution.desc;
    const std::string iconUrl = channel.initialize_key.h5_host + attribution.icon;
    const unsigned serial = _openSerial;
    eng::Ref<eng::GameObject> target(button);
    // The callback holds the dialog weakly, so a slow download does not keep it alive.
    WebPayManager::instance()->LoadImageFromURL(iconUrl, [weakSelf, serial, target](const eng::SpriteRef& sprite) {
      auto self = std::static_pointer_cast<PaymentComponentDialog>(weakSelf.lock());
      eng::GameObject* go = target.get();
      // The picture is used only if the dialog still exists, is open, is in the same opening and
      // the button is still there.
      if (!self || !self->isOpen() || self->_openSerial != serial || !go) return;
      if (auto* image = UGUIExtensions::FindCom<eng::Image>(go, "image")) {
        image->sprite = sprite;
        image->gameObject()->setActive(true);
        // The channel text sits under "default", so the picture replaces the text. Until it
        // arrives, or if the download fails, the text stays visible.
        if (eng::GameObject* look = go->find("default")) look->setActive(false);
      }
    });
    // Copied into the click handler, because channelInfos is cleared when the page is built again.
    const std::string code = channel.channel_code;
    AddButtonClick(button->getComponent<eng::Button>(), [this, code] {
      // GetLink() must run before Close(): OnClose() empties _curData, and GetLink() does nothing
      // without it.
      GetLink(code);
      Close();
    });
  }
}

// The amount sent is priceTxt, the same text the page shows after the currency sign. The callback
// captures nothing, so the reply can arrive after this dialog has closed.
void PaymentComponentDialog::GetLink(const std::string& chooseChannel) {
  if (!_curData) return;
  SDialogManager::instance().OpenDialog<NetLoadingDialog>();
  const PaymentComponentData data = *_curData;
  PayManager::GetPayLink(data, data.priceTxt, PayConfig::type, chooseChannel, data.payList,
                         [](bool ok, const PayLinkResp& resp) {
                           // Closed before the result is looked at, so a failed request does not
                           // leave the loading dialog up.
                           SDialogManager::instance().CloseDialog<NetLoadingDialog>();
                           if (!ok) return;
                           if (WebPayManager::OpenPayLink(resp.link)) eng::Log::info("PayMethodDialog--- 成功获取H5链接");
                         });
}

// The outcome and its confirmation come as separate results. "pay_success" or "pay_failed" only
// records 1 or 2, the later one replacing the earlier, and "pay_confirm" acts on it: after a
// success the reward list is requested, after a failure it is only logged. Confirming closes the
// dialog in either case, and other texts are ignored.
void PaymentComponentDialog::H5PayBack(const std::string& result) {
  if (result == "pay_failed") {
    _payStatue = 2;
  } else if (result == "pay_success") {
    _payStatue = 1;
  } else if (result == "pay_confirm") {
    if (_payStatue == 2) {
      eng::Log::info("Pay Failed");
    } else if (_payStatue == 1) {
      eng::Log::info("点击确定");
      WebPayManager::instance()->RequestRewardList();
    }
    Close();
    _curData.reset();
  }
}
