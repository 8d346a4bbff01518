#include "sdk/bridge/EmptyProxy.h"

#include "sdk/bridge/SdkConst.h"

namespace {
// Used when even the build settings are missing; the bridge must still answer.
const char* const kFallbackAppName = "Game";
}

EmptyProxy::EmptyProxy() : FixedAndroidProxy(SdkSettings::TryCurrent()) {}

const nlohmann::ordered_json& EmptyProxy::testJson() const {
  static const nlohmann::ordered_json j = nlohmann::ordered_json::parse(
      R"({"fun_rate_switch":0,"lucky_gold_switch":0,"audit_mode_switch":0,"lucky_gift_switch":0,"game_gold_switch":0})");
  return j;
}

bool EmptyProxy::Is(const std::string& key, int intValue, const std::string& strValue) {
  if (key == SdkConst::AD_SHOW_OR_LOAD_AD) {
    ++fullAdTimes;
    PlayShortAd(intValue);
    return false;
  }
  if (key == SdkConst::ALLOW_GAME_FUN) return false;
  return FixedAndroidProxy::Is(key, intValue, strValue);
}

bool EmptyProxy::Jump(const std::string&, const std::string&, int) { return true; }

std::string EmptyProxy::GetString(const std::string& key, int intValue, const std::string& strValue) {
  if (key == SdkConst::APP_NAME) return _settings ? _settings->genericAppName : kFallbackAppName;
  if (key == SdkConst::GA_ID || key == SdkConst::HOST || key == SdkConst::HEADER || key == SdkConst::JSON_NAME)
    return SdkConst::DEFAULT_STRING;
  return FixedAndroidProxy::GetString(key, intValue, strValue);
}
