#pragma once
// The local simulation of the native SDK, the bridge in use on every platform: device facts,
// switches, A/B values and server time from fixed tables and build settings, the configuration
// and device header JSON, the privacy and terms pages, and ads that "play" at once by firing the
// callbacks of a successful show to the OnAction listeners, inside the show call.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/bridge/IBridge.h"
#include "sdk/bridge/SdkSettings.h"

class FixedAndroidProxy : public IBridge {
 public:
  // Throws std::runtime_error when the bridge's build settings cannot be read.
  FixedAndroidProxy();
  static std::unique_ptr<FixedAndroidProxy> Create() { return std::make_unique<FixedAndroidProxy>(); }

  // The simulated A/B table (keys to integers); replacing it lasts until the engine resets.
  static void SetTestJson(nlohmann::ordered_json json);
  static const nlohmann::ordered_json& GetTestJson();
  static void ResetTestJson();

  void On(const std::string& key, int intValue, const std::string& strValue) override;
  // "ad_load2ShowReward" plays the rewarded sequence; every other key is ignored.
  void Do(const std::string& key, int intValue, bool boolValue, const std::string& strValue) override;
  // Ad shows play their callback sequence before returning.
  bool Is(const std::string& key, int intValue, const std::string& strValue) override;
  // Opens the privacy or terms page of the configuration JSON (read once); the text argument is
  // not used. False only when that JSON cannot be parsed; every other key answers true.
  bool Jump(const std::string& key, const std::string& strValue, int intValue) override;
  void Set(const std::string& key, int intValue, bool boolValue, const std::string& strValue,
           const std::any& anyObject) override;
  int GetInt(const std::string& key, int intValue, const std::string& strValue) override;
  std::string GetString(const std::string& key, int intValue, const std::string& strValue) override;
  // "ab_ntpTime" is the device clock in whole milliseconds since 1970 (UTC).
  std::int64_t GetLong(const std::string& key, int intValue, const std::string& strValue) override;
  float GetFloat(const std::string& key, int intValue, const std::string& strValue) override;
  double GetDouble(const std::string& key, int intValue, const std::string& strValue) override;
  std::any GetObject(const std::string& key, int intValue, const std::string& strValue) override;

  void addAction(const SdkAction::OnAction& a) override { _onActions.push_back(a); }
  void removeAction(const SdkAction::OnAction& a) override { removeFirst(_onActions, a); }
  void addAction(const SdkAction::DoAction& a) override { _doActions.push_back(a); }
  void removeAction(const SdkAction::DoAction& a) override { removeFirst(_doActions, a); }
  void addAction(const SdkAction::IsAction& a) override { _isActions.push_back(a); }
  void removeAction(const SdkAction::IsAction& a) override { removeFirst(_isActions, a); }
  void addAction(const SdkAction::JumpAction& a) override { _jumpActions.push_back(a); }
  void removeAction(const SdkAction::JumpAction& a) override { removeFirst(_jumpActions, a); }
  void addAction(const SdkAction::SetAction& a) override { _setActions.push_back(a); }
  void removeAction(const SdkAction::SetAction& a) override { removeFirst(_setActions, a); }
  void addAction(const SdkAction::GetIntAction& a) override { _getIntActions.push_back(a); }
  void removeAction(const SdkAction::GetIntAction& a) override { removeFirst(_getIntActions, a); }
  void addAction(const SdkAction::GetStringAction& a) override { _getStringActions.push_back(a); }
  void removeAction(const SdkAction::GetStringAction& a) override { removeFirst(_getStringActions, a); }
  void addAction(const SdkAction::GetLongAction& a) override { _getLongActions.push_back(a); }
  void removeAction(const SdkAction::GetLongAction& a) override { removeFirst(_getLongActions, a); }
  void addAction(const SdkAction::GetFloatAction& a) override { _getFloatActions.push_back(a); }
  void removeAction(const SdkAction::GetFloatAction& a) override { removeFirst(_getFloatActions, a); }
  void addAction(const SdkAction::GetDoubleAction& a) override { _getDoubleActions.push_back(a); }
  void removeAction(const SdkAction::GetDoubleAction& a) override { removeFirst(_getDoubleActions, a); }
  void addAction(const SdkAction::GetObjectAction& a) override { _getObjectActions.push_back(a); }
  void removeAction(const SdkAction::GetObjectAction& a) override { removeFirst(_getObjectActions, a); }

  void IOS_SetIsHideIdfaReward(std::function<bool()>) override {}
  void IOS_SetIdfaRewardCallback(std::function<void(int)>) override {}
  void IOS_SetIDFACallback(std::function<void()>) override {}
  void IOS_SetAddTipsCallback(std::function<void(const std::string&)>) override {}
  void IOS_SetAudioAction(std::function<void()>, std::function<void()>) override {}

  std::string ClassName() const override { return "FixedAndroidProxy"; }

  // The configuration JSON "util_getConfigJson" and the device header JSON for these values.
  // Built with the JSON library, so any build value is escaped.
  std::string BuildConfigJson(int productId, const std::string& privacyUrl, const std::string& termUrl,
                              const std::string& h5TssUrl) const;
  std::string BuildHeaderJson(int productId) const;

  int fullAdTimes = 0;
  int rewardAdTimes = 0;

 protected:
  // For the variants: `settings` may be null (the empty bridge works without build settings).
  explicit FixedAndroidProxy(const SdkSettings* settings);

  virtual const nlohmann::ordered_json& testConfig() const;
  virtual const nlohmann::ordered_json& testJson() const;
  void PlayShortAd(int intValue);
  void PlayRewardAd(int intValue);

  const SdkSettings* _settings;
  std::string _privacyUrl;
  std::string _termsOfUsUrl;

 private:
  template <class L> static void removeFirst(std::vector<L>& list, const L& a) {
    auto it = std::find(list.begin(), list.end(), a);
    if (it != list.end()) list.erase(it);
  }
  void PlaySequence(int intValue, std::initializer_list<const std::string*> keys);
  // False (logged) when the configuration JSON cannot be parsed.
  bool LoadPageUrls();

  std::vector<SdkAction::OnAction> _onActions;
  std::vector<SdkAction::DoAction> _doActions;
  std::vector<SdkAction::IsAction> _isActions;
  std::vector<SdkAction::JumpAction> _jumpActions;
  std::vector<SdkAction::SetAction> _setActions;
  std::vector<SdkAction::GetIntAction> _getIntActions;
  std::vector<SdkAction::GetStringAction> _getStringActions;
  std::vector<SdkAction::GetLongAction> _getLongActions;
  std::vector<SdkAction::GetFloatAction> _getFloatActions;
  std::vector<SdkAction::GetDoubleAction> _getDoubleActions;
  std::vector<SdkAction::GetObjectAction> _getObjectActions;
};
