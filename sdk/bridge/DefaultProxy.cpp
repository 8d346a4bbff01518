#include "sdk/bridge/DefaultProxy.h"

#include "sdk/bridge/SdkConst.h"

const nlohmann::ordered_json& DefaultProxy::testConfig() const {
  static const nlohmann::ordered_json j =
      nlohmann::ordered_json::parse(R"({"log":true,"testmode":true,"adtest":true})");
  return j;
}

bool DefaultProxy::Jump(const std::string&, const std::string&, int) { return true; }

std::string DefaultProxy::GetString(const std::string& key, int intValue, const std::string& strValue) {
  if (key == SdkConst::APP_NAME) return _settings->genericAppName;
  if (key == SdkConst::HEADER) return BuildHeaderJson(_settings->defaultProductId);
  if (key == SdkConst::JSON_NAME)
    return BuildConfigJson(_settings->defaultProductId, _settings->defaultPrivacyUrl, _settings->defaultTermsUrl,
                           _settings->defaultH5TssUrl);
  return FixedAndroidProxy::GetString(key, intValue, strValue);
}
