/*
 * Drives a banner through two flags: _hasVisible filters out repeated requests, and _hasLoading
 * makes the first allowed show send the layout before the visibility switch. Hiding also stops the
 * callbacks that need an awaited show.
 */
#include "sdk/ad/BannerAd.h"

#include <nlohmann/json.hpp>

#include "sdk/ad/SdkAd.h"
#include "sdk/bridge/AdEvent.h"
#include "sdk/bridge/Expand.h"
#include "sdk/bridge/SdkLog.h"

BannerAd::BannerAd(std::string name, int positionId, bool isTop)
    : AdPosition(std::move(name), positionId), _isTop(isTop) {}

// Only stores the values; they travel in the layout of the first allowed show, so set them before
// it.
void BannerAd::setMargin(int left, int top, int right, int bottom) {
  _marginLeft = left;
  _marginTop = top;
  _marginRight = right;
  _marginBottom = bottom;
}

bool BannerAd::PreShow() {
  if (!CheckFilter4Load()) return false;
  // Leaves _hasLoading false, so the first show still sends its layout after a preload.
  SdkAd::LoadAd(PositionId);
  return true;
}

void BannerAd::SetVisible(bool visible, const AdEvent* adEvent) {
  if (visible == _hasVisible) {
    SdkLog::Log(LogTag(), "visible:", visible, ",hasVisible:", _hasVisible);
    return;
  }
  if (!visible) {
    SdkLog::Log(LogTag(), "SetBannerVisible: false");
    SdkAd::SetBannerVisible(PositionId, false);
    _hasVisible = false;
    _canCallBack = false;
    return;
  }
  // A refusal leaves _hasVisible false, so the next SetVisible(true) asks the filters again.
  if (!CheckFilter4Show()) return;
  _hasVisible = true;
  const AdEvent ev = EventWithName(adEvent);
  if (!_hasLoading) {
    nlohmann::ordered_json layout;
    layout["isTop"] = _isTop;
    layout["marginLeft"] = _marginLeft;
    layout["marginRight"] = _marginRight;
    layout["marginTop"] = _marginTop;
    layout["marginBottom"] = _marginBottom;
    layout["event"] = ev.ToJson();
    _canCallBack = true;
    SdkAd::Load2ShowBanner(PositionId, Expand::ToText(layout));
  }
  _hasLoading = true;
  _canCallBack = true;
  SdkAd::SetBannerVisible(PositionId, true);
}
