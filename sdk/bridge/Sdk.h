#pragma once
// The SDK facade: one static call per feature, each forwarding its fixed key to the bridge
// manager; -1 and "" mean that the bridge has no value. Also the start-up sequence.
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/SdkAction.h"

class Sdk {
 public:
  static inline const std::string Version = "SDK_18.1.0";

  // Start-up, once from the player object: bridge, test flags, A/B values, version line, the
  // "GameInit" notice.
  static void OnGameInit();

  // Generic forwarders to the bridge manager.
  static void On(const std::string& key, int intValue, const std::string& strValue) { Mgr::On(key, intValue, strValue); }
  static void Do(const std::string& key, int intValue, bool boolValue, const std::string& strValue) {
    Mgr::Do(key, intValue, boolValue, strValue);
  }
  static bool Is(const std::string& key, int intValue, const std::string& strValue) {
    return Mgr::Is(key, intValue, strValue);
  }
  static bool Jump(const std::string& key, const std::string& strValue, int intValue) {
    return Mgr::Jump(key, strValue, intValue);
  }
  static void Set(const std::string& key, int intValue, bool boolValue, const std::string& strValue,
                  const std::any& anyObject) {
    Mgr::Set(key, intValue, boolValue, strValue, anyObject);
  }
  static int GetInt(const std::string& key, int intValue, const std::string& strValue) {
    return Mgr::GetInt(key, intValue, strValue);
  }
  static std::string GetString(const std::string& key, int intValue, const std::string& strValue) {
    return Mgr::GetString(key, intValue, strValue);
  }
  static std::int64_t GetLong(const std::string& key, int intValue, const std::string& strValue) {
    return Mgr::GetLong(key, intValue, strValue);
  }
  static float GetFloat(const std::string& key, int intValue, const std::string& strValue) {
    return Mgr::GetFloat(key, intValue, strValue);
  }
  static double GetDouble(const std::string& key, int intValue, const std::string& strValue) {
    return Mgr::GetDouble(key, intValue, strValue);
  }
  static std::any GetObject(const std::string& key, int intValue, const std::string& strValue) {
    return Mgr::GetObject(key, intValue, strValue);
  }
  static bool IsEmptyPackage() { return Mgr::IsEmptyPackage(); }

  // Listener registration, one overload per listener kind.
  template <class A> static void addAction(const A& action) { Mgr::addAction(action); }
  template <class A> static void removeAction(const A& action) { Mgr::removeAction(action); }
  static void IOS_SetIsHideIdfaReward(std::function<bool()> fn) { Mgr::IOS_SetIsHideIdfaReward(std::move(fn)); }
  static void IOS_SetIdfaRewardCallback(std::function<void(int)> cb) { Mgr::IOS_SetIdfaRewardCallback(std::move(cb)); }
  static void IOS_SetIDFACallback(std::function<void()> cb) { Mgr::IOS_SetIDFACallback(std::move(cb)); }
  static void IOS_SetAddTipsCallback(std::function<void(const std::string&)> cb) {
    Mgr::IOS_SetAddTipsCallback(std::move(cb));
  }
  static void IOS_SetAudioAction(std::function<void()> audioPause, std::function<void()> audioResume) {
    Mgr::IOS_SetAudioAction(std::move(audioPause), std::move(audioResume));
  }

  // Feature calls.
  static void OnGameEnter();
  static int GetNotchScreen();
  static int GetVersionCode();
  static std::string GetBuglyId();
  static std::string GetAppName();
  static std::string GetEmail();
  static std::string GetSysLanguageCode();
  static std::string GetSysCountryCode();
  // The country of the network time service ("ab_ntpCountryCode"), not the system's.
  static std::string GetNetCountryCode();
  static std::string GetHost();
  // The device header JSON.
  static std::string GetHeader();
  // The advertising id.
  static std::string GetGaId();
  static std::string GetProductId();
  static std::string GetVersionName();
  static std::string GetPackageName();
  static std::string GetMediaSource();
  static std::string GetMediaSourceAdSet();
  static bool IsUpdateUser();
  static bool IsSdkReady();
  static bool IsNetworkOk();
  static bool IsInstalled(const std::string& packageName);
  static bool HasAmazon();
  static std::string GetStringConfig(const std::string& key);
  static bool GetBoolConfig(const std::string& key);
  static int GetIntConfig(const std::string& key);
  static double GetDoubleConfig(const std::string& key);
  static bool LaunchApp(const std::string& packageName);
  static bool Jump2Feedback(const std::string& eMai);
  static bool Jump2SendEmail(const std::string& eMai);
  static bool Jump2PrivacyCenter(const std::string& url);
  static bool Jump2TermsUse(const std::string& url);
  static bool Jump2GpMark();
  static bool Jump2Amazon();
  static void CopyTextToClipboard(const std::string& text);
  // An SDK log line of the one message, printed only while SDK logging is on.
  static void Log(const std::string& message);
};
