#pragma once
// The local simulation of the native SDK, the bridge in use on every platform: device facts,
// switches, A/B values and server time from fixed tables and build settings, the configuration
// and device header JSON, the privacy and terms pages, and ads that "play" at once by firing the
// callbacks of a successful show to the OnAction listeners, inside the show call.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/bridge/ListenerBridge.h"
#include "sdk/bridge/SdkSettings.h"

class FixedAndroidProxy : public ListenerBridge {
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
  void PlaySequence(int intValue, std::initializer_list<const std::string*> keys);
  // False (logged) when the configuration JSON cannot be parsed.
  bool LoadPageUrls();

  SdkActionLists& actionLists() override { return _lists; }
  SdkActionLists _lists;
};
