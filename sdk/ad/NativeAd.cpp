/*
 * Keeps a native ad's frame and visibility and passes changes to the SDK. Frame updates go out
 * whether or not the ad is visible, while showing first passes the filters and then sends a frame
 * still pending.
 */
#include "sdk/ad/NativeAd.h"

#include <nlohmann/json.hpp>

#include "sdk/ad/SdkAd.h"
#include "sdk/bridge/AdEvent.h"
#include "sdk/bridge/Expand.h"
#include "sdk/bridge/SdkLog.h"

void NativeAd::updateXyWh(int x, int y, int w, int h) {
  // Compared before the fields are overwritten: moving from y 0 to y 10 sends the whole frame, and
  // repeating the same values sends nothing.
  _change = x != _x || y != _y || w != _w || h != _h;
  _x = x;
  _y = y;
  _w = w;
  _h = h;
  updataXyWh();
}

void NativeAd::updataXyWh() {
  if (!_change) return;
  _change = false;
  nlohmann::ordered_json frame;
  frame["x"] = _x;
  frame["y"] = _y;
  frame["w"] = _w;
  frame["h"] = _h;
  SdkAd::UpdateNativeXyWh(PositionId, Expand::ToText(frame));
}

bool NativeAd::PreShow() {
  if (!CheckFilter4Load()) return false;
  SdkAd::LoadAd(PositionId);
  return true;
}

void NativeAd::SetVisible(bool visible) {
  if (visible == _hasVisible) {
    SdkLog::Log(LogTag(), "visible:", visible, ",hasVisible:", _hasVisible);
    return;
  }
  if (!visible) {
    SdkLog::Log(LogTag(), "SetNativteVisible: false");
    SdkAd::SetNativteVisible(PositionId, false);
    _hasVisible = false;
    _canCallBack = false;
    return;
  }
  if (!CheckFilter4Show()) return;
  _hasVisible = true;
  _canCallBack = true;
  SdkAd::SetNativteVisible(PositionId, true);
  // If no frame was ever placed, the first allowed show sends all zeros, since _change starts
  // true.
  updataXyWh();
}

void NativeAd::Load2Show(const AdEvent* adEvent) {
  const AdEvent ev = EventWithName(adEvent);
  SdkAd::Load2ShowNative(PositionId, ev.ToString());
  // While the ad is already visible this only logs, though the load request above has gone out
  // again.
  SetVisible(true);
}

void NativeAd::CloseAd() { SdkAd::CloseAd(PositionId, ""); }
bool NativeAd::IsFillView() { return SdkAd::IsNativeAdFillView(PositionId); }
