#pragma once
// The ad commands: each is one facade call with the position id as the integer and the command's
// JSON (the event's text, "{}" without an event) as the text.
#include <string>

class AdEvent;

class SdkAd {
 public:
  static void LoadAd(int position);
  static void LoadRewardAd(int position);
  static void Load2ShowRewardAd(int position, const AdEvent* adEvent);
  static void Load2ShowBanner(int position, const std::string& stringJson);
  static void Load2ShowNative(int position, const std::string& stringJson);
  // The show calls answer whether the SDK started the show.
  static bool ShowOrLoadAd(int position, const AdEvent* adEvent);
  static bool ShowOpenAd(int position, const AdEvent* adEvent);
  bool ShowAd(int position, const AdEvent* adEvent);
  static bool ShowRewardAd(int position, const AdEvent* adEvent);
  static void SetBannerVisible(int position, bool isVisible);
  static void SetNativteVisible(int position, bool isVisible);
  static void UpdateNativeXyWh(int position, const std::string& stringJson);
  static void CloseAd(int position, const std::string& stringJson);
  static bool HadCache(int position);
  static bool IsNativeAdFillView(int position);
  static void AdPageShow(int position, const AdEvent* adEvent);
  static void AdPageClick(int position, const AdEvent* adEvent);
  // Shows played in this process, as the SDK counts them.
  static int GetFullAdTimes();
  static int GetRewardAdTimes();
};
