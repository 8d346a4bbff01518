/*
 * Ties showing an app-open ad to the last PreShow: _hasLoadOpen carries its filter result to
 * CheckShow, and onAdClosed later runs the close action kept there.
 */
#include "sdk/ad/OpenAd.h"

#include "sdk/ad/SdkAd.h"
#include "sdk/bridge/AdEvent.h"

bool OpenAd::PreShow() {
  if (CheckFilter4Show()) {
    _hasLoadOpen = true;
    SdkAd::LoadAd(PositionId);
    return true;
  }
  _hasLoadOpen = false;
  return false;
}

bool OpenAd::CheckShow(std::function<void()> closeAction, const AdEvent* adEvent) {
  if (_hasLoadOpen) {
    const AdEvent ev = EventWithName(adEvent);
    _canCallBack = true;
    if (SdkAd::ShowOpenAd(PositionId, &ev)) {
      _closeAction = std::move(closeAction);
      return true;
    }
  }
  _canCallBack = false;
  return false;
}

void OpenAd::onAdClosed() {
  auto action = std::move(_closeAction);
  // Cleared before it runs, so a close action that shows the next ad keeps the new action.
  _closeAction = nullptr;
  if (action) action();
}
