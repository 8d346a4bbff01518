/*
 * Turns typed ad calls into keyed calls on Sdk, keeping no state of its own. Commands without an
 * answer go through Do, yes-or-no calls through Is, and the counters through GetInt. Event
 * pointers are turned into text by Expand::CheckToJson, while banner and native calls take JSON
 * the caller has already built.
 */
#include "sdk/ad/SdkAd.h"

#include "sdk/bridge/Expand.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/bridge/SdkConst.h"

// Do takes four values whatever the command, so the flag is only a filler here.
void SdkAd::LoadAd(int position) { Sdk::Do(SdkConst::AD_LOAD_AD, position, false, ""); }
void SdkAd::LoadRewardAd(int position) { Sdk::Do(SdkConst::AD_LOAD_REWARD_AD, position, false, ""); }
void SdkAd::Load2ShowRewardAd(int position, const AdEvent* adEvent) {
  // Do returns nothing, so unlike ShowRewardAd this gives the caller no sign of whether a show
  // started.
  Sdk::Do(SdkConst::AD_LOAD_2_SHOW_REWARD, position, false, Expand::CheckToJson(adEvent));
}
void SdkAd::Load2ShowBanner(int position, const std::string& stringJson) {
  Sdk::Do(SdkConst::AD_LOAD_2_SHOW_BANNER, position, false, stringJson);
}
void SdkAd::Load2ShowNative(int position, const std::string& stringJson) {
  Sdk::Do(SdkConst::AD_LOAD_2_SHOW_NATIVE, position, false, stringJson);
}
bool SdkAd::ShowOrLoadAd(int position, const AdEvent* adEvent) {
  return Sdk::Is(SdkConst::AD_SHOW_OR_LOAD_AD, position, Expand::CheckToJson(adEvent));
}
bool SdkAd::ShowOpenAd(int position, const AdEvent* adEvent) {
  return Sdk::Is(SdkConst::AD_SHOW_OPEN_AD, position, Expand::CheckToJson(adEvent));
}
bool SdkAd::ShowAd(int position, const AdEvent* adEvent) {
  return Sdk::Is(SdkConst::AD_SHOW_AD, position, Expand::CheckToJson(adEvent));
}
bool SdkAd::ShowRewardAd(int position, const AdEvent* adEvent) {
  return Sdk::Is(SdkConst::AD_SHOW_REWARD_AD, position, Expand::CheckToJson(adEvent));
}
void SdkAd::SetBannerVisible(int position, bool isVisible) {
  // The visibility calls are the ones that use Do's flag: hiding position 5 sends 5 and false,
  // showing it sends 5 and true.
  Sdk::Do(SdkConst::AD_BANNER_VISIBLE, position, isVisible, "");
}
void SdkAd::SetNativteVisible(int position, bool isVisible) {
  Sdk::Do(SdkConst::AD_NATIVE_VISIBLE, position, isVisible, "");
}
void SdkAd::UpdateNativeXyWh(int position, const std::string& stringJson) {
  Sdk::Do(SdkConst::AD_NATIVE_UPDATE_XY_WH, position, false, stringJson);
}
void SdkAd::CloseAd(int position, const std::string& stringJson) {
  Sdk::Do(SdkConst::AD_CLOSE_AD, position, false, stringJson);
}
bool SdkAd::HadCache(int position) { return Sdk::Is(SdkConst::AD_HAD_CACHE, position, ""); }
bool SdkAd::IsNativeAdFillView(int position) { return Sdk::Is(SdkConst::AD_NATIVE_AD_IS_FILL_VIEW, position, ""); }
void SdkAd::AdPageShow(int position, const AdEvent* adEvent) {
  Sdk::Do(SdkConst::AD_AD_PAGE_SHOW, position, false, Expand::CheckToJson(adEvent));
}
void SdkAd::AdPageClick(int position, const AdEvent* adEvent) {
  Sdk::Do(SdkConst::AD_AD_PAGE_CLICK, position, false, Expand::CheckToJson(adEvent));
}
// The count is not asked per position, so 0 fills the integer slot.
int SdkAd::GetFullAdTimes() { return Sdk::GetInt(SdkConst::AD_FULL_AD_TIMES, 0, ""); }
int SdkAd::GetRewardAdTimes() { return Sdk::GetInt(SdkConst::AD_REWARD_AD_TIMES, 0, ""); }
