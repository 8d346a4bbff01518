/*
 * Runs an interstitial from page report and preload to show and close, holding the close action
 * between CheckShow and onAdClosed.
 */
#include "sdk/ad/FullAd.h"

#include "sdk/ad/SdkAd.h"
#include "sdk/bridge/AdEvent.h"

bool FullAd::PreShow(const AdEvent* adEvent) {
  const AdEvent ev = EventWithName(adEvent);
  SdkAd::AdPageShow(PositionId, &ev);
  if (!CheckFilter4Load()) return false;
  SdkAd::LoadAd(PositionId);
  return true;
}

bool FullAd::CheckShow(std::function<void()> closeAction, const AdEvent* adEvent) {
  if (CheckFilter4Show()) {
    const AdEvent ev = EventWithName(adEvent);
    _canCallBack = true;
    if (SdkAd::ShowOrLoadAd(PositionId, &ev)) {
      // Kept after the SDK call because callbacks are handled on a later frame, when the action is
      // already in place.
      _closeAction = std::move(closeAction);
      return true;
    }
  }
  _canCallBack = false;
  return false;
}

int FullAd::GetFullAdTimes() { return SdkAd::GetFullAdTimes(); }

void FullAd::onAdClosed() {
  // Taken first, so an action that starts the next show keeps that show's action.
  auto action = std::move(_closeAction);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  _closeAction = nullptr;
  if (action) action();
}
