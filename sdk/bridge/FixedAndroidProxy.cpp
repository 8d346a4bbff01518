#include "sdk/bridge/FixedAndroidProxy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/UrlOpener.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/SdkConst.h"

namespace {
using ojson = nlohmann::ordered_json;

const ojson& fixedTestConfig() {
  static const ojson j = ojson::parse(R"({"log":false,"testmode":false,"adtest":false})");
  return j;
}

const ojson& initialTestJson() {
  static const ojson j = ojson::parse(
      R"({"fun_rate_switch":1,"lucky_gold_switch":2,"audit_mode_switch":2,"lucky_gift_switch":1,"game_gold_switch":1})");
  return j;
}

ojson& currentTestJson() {
  static ojson j = initialTestJson();
  return j;
}

const ojson* testValue(const ojson& table, const std::string& name) {
  if (!table.is_object()) return nullptr;
  auto it = table.find(name);
  return it == table.end() || it->is_null() ? nullptr : &*it;
}

bool holdsOne(const ojson* v) { return v && v->is_number_integer() && v->get<std::int64_t>() == 1; }

// Compact text; invalid UTF-8 in a build value is replaced rather than failing the whole answer.
std::string dump(const ojson& j) { return j.dump(-1, ' ', false, ojson::error_handler_t::replace); }
}  // namespace

FixedAndroidProxy::FixedAndroidProxy() : FixedAndroidProxy(&SdkSettings::Current()) {}

FixedAndroidProxy::FixedAndroidProxy(const SdkSettings* settings) : _settings(settings) {}

void FixedAndroidProxy::SetTestJson(nlohmann::ordered_json json) { currentTestJson() = std::move(json); }
const nlohmann::ordered_json& FixedAndroidProxy::GetTestJson() { return currentTestJson(); }
void FixedAndroidProxy::ResetTestJson() { currentTestJson() = initialTestJson(); }

const nlohmann::ordered_json& FixedAndroidProxy::testConfig() const { return fixedTestConfig(); }
const nlohmann::ordered_json& FixedAndroidProxy::testJson() const { return currentTestJson(); }

void FixedAndroidProxy::On(const std::string&, int, const std::string&) {}

void FixedAndroidProxy::Do(const std::string& key, int intValue, bool, const std::string&) {
  if (key == SdkConst::AD_LOAD_2_SHOW_REWARD) {
    ++rewardAdTimes;
    PlayRewardAd(intValue);
  }
}

bool FixedAndroidProxy::Is(const std::string& key, int intValue, const std::string& strValue) {
  if (key == SdkConst::AD_SHOW_OR_LOAD_AD) {
    ++fullAdTimes;
    PlayShortAd(intValue);
    return true;
  }
  if (key == SdkConst::AD_SHOW_OPEN_AD || key == SdkConst::AD_SHOW_AD) {
    PlayShortAd(intValue);
    return true;
  }
  if (key == SdkConst::AD_SHOW_REWARD_AD) {
    ++rewardAdTimes;
    PlayRewardAd(intValue);
    return true;
  }
  if (key == SdkConst::AD_HAD_CACHE || key == SdkConst::NETWORK_OK || key == SdkConst::SDK_READY ||
      key == SdkConst::AB_HAS_INIT_NTP_TIME)
    return true;
  if (key == SdkConst::ALLOW_GAME_FUN) {
    for (const char* name : {"lucky_gold_switch", "game_gold_switch", "value_state", "zs_k"})
      if (holdsOne(testValue(testJson(), name))) return true;
    return false;
  }
  if (key == SdkConst::AB_BOOLEAN_VALUE) return holdsOne(testValue(testJson(), strValue));
  return false;  // "updateUser" and every unknown key
}

bool FixedAndroidProxy::Jump(const std::string& key, const std::string&, int) {
  if (key == SdkConst::PRIVACY_CENTER || key == SdkConst::TERMS_USE) {
    std::string* url = key == SdkConst::PRIVACY_CENTER ? &_privacyUrl : &_termsOfUsUrl;
    if (url->empty() && !LoadPageUrls()) return false;
    eng::UrlOpener::open(*url);
  }
  return true;
}

bool FixedAndroidProxy::LoadPageUrls() {
  const std::string text = Mgr::GetString(SdkConst::JSON_NAME, 0, "");
  const ojson j = ojson::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    eng::Log::error("SDK configuration JSON cannot be parsed; no page opens");
    return false;
  }
  auto read = [&](const char* name) {
    auto it = j.find(name);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  _privacyUrl = read("privacy_url");
  _termsOfUsUrl = read("trems_url");
  return true;
}

void FixedAndroidProxy::Set(const std::string&, int, bool, const std::string&, const std::any&) {}

int FixedAndroidProxy::GetInt(const std::string& key, int, const std::string& strValue) {
  if (key == SdkConst::NOTCH_SCREEN) return -1;
  if (key == SdkConst::AD_REWARD_AD_TIMES) return rewardAdTimes;
  if (key == SdkConst::AD_FULL_AD_TIMES) return fullAdTimes;
  if (key == SdkConst::AB_INT_VALUE) {
    const ojson* v = testValue(testJson(), strValue);
    if (v && v->is_number()) {
      // Out-of-range values are clamped rather than overflowing.
      const double d = std::clamp(v->get<double>(), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
      return static_cast<int>(d);
    }
  }
  return SdkConst::DEFAULT_INT;
}

std::string FixedAndroidProxy::GetString(const std::string& key, int, const std::string& strValue) {
  if (key == SdkConst::TEST_CONFIG) return dump(testConfig());
  if (key == SdkConst::SYS_LANGUAGE_CODE) return "en";
  if (key == SdkConst::SYS_COUNTRY_CODE || key == SdkConst::AB_NTP_COUNTRY_CODE) return "US";
  if (key == SdkConst::APP_NAME) return SdkSettings::App().GameName;
  if (key == SdkConst::EMAIL) return _settings ? _settings->email : std::string();
  if (key == SdkConst::HOST) return _settings ? _settings->testHost : std::string();
  if (key == SdkConst::HEADER) return BuildHeaderJson(SdkSettings::App().ProductId);
  if (key == SdkConst::AB_STRING_VALUE) {
    const ojson* v = testValue(testJson(), strValue);
    if (!v) return "";
    return v->is_string() ? v->get<std::string>() : dump(*v);
  }
  if (key == SdkConst::JSON_NAME) {
    const SdkAppConfig app = SdkSettings::App();
    return BuildConfigJson(app.ProductId, app.privacyUrl, app.termUrl, app.H5TssUrl);
  }
  return SdkConst::DEFAULT_STRING;  // "bugLyId", "mediaSource", "mediaSourceAdSet", "gaId" and unknown keys
}

std::int64_t FixedAndroidProxy::GetLong(const std::string& key, int, const std::string&) {
  if (key == SdkConst::AB_NTP_TIME) return eng::DeviceClock::nowUtcMillis();
  return SdkConst::DEFAULT_LONG;
}

float FixedAndroidProxy::GetFloat(const std::string& key, int, const std::string& strValue) {
  if (key == SdkConst::AB_FLOAT_VALUE) {
    const ojson* v = testValue(testJson(), strValue);
    // A number past the float range answers as no value rather than converting undefinedly.
    if (v && v->is_number() && std::fabs(v->get<double>()) <= std::numeric_limits<float>::max())
      return static_cast<float>(v->get<double>());
  }
  return SdkConst::DEFAULT_FLOAT;
}

double FixedAndroidProxy::GetDouble(const std::string&, int, const std::string&) { return SdkConst::DEFAULT_DOUBLE; }

std::any FixedAndroidProxy::GetObject(const std::string&, int, const std::string&) { return {}; }

void FixedAndroidProxy::PlayShortAd(int intValue) {
  PlaySequence(intValue, {&SdkConst::AD_ON_AD_SHOW, &SdkConst::AD_ON_AD_CLOSED});
}

void FixedAndroidProxy::PlayRewardAd(int intValue) {
  PlaySequence(intValue, {&SdkConst::AD_ON_AD_SHOW, &SdkConst::AD_ON_AD_VIDEO_STARTED,
                          &SdkConst::AD_ON_AD_VIDEO_COMPLETE, &SdkConst::AD_ON_AD_REWARD_VERIFY,
                          &SdkConst::AD_ON_AD_CLOSED});
}

void FixedAndroidProxy::PlaySequence(int intValue, std::initializer_list<const std::string*> keys) {
  // A snapshot: a listener that removes itself does not disturb the sequence of the others.
  const auto listeners = _lists._onActions;
  for (const auto& listener : listeners) {
    if (!listener) continue;
    for (const std::string* key : keys) listener(*key, intValue, "");
  }
}

std::string FixedAndroidProxy::BuildConfigJson(int productId, const std::string& privacyUrl,
                                               const std::string& termUrl, const std::string& h5TssUrl) const {
  const SdkSettings empty;
  const SdkSettings& s = _settings ? *_settings : empty;
  ojson j;
  j["productId"] = productId;
  j["releaseProductId"] = productId;
  ojson tokens = ojson::object();
  for (const auto& [name, value] : s.fromSdk) tokens[name] = value;
  j["from_sdk"] = tokens;
  j["analy_sdk"] = ojson{{"url", "https://" + s.apiHost}};
  j["privacy_url"] = privacyUrl;
  j["mail"] = s.contactMail;
  j["trems_url"] = termUrl;
  j["refund_url"] = s.refundUrl;
  j["h5_url"] = s.h5Url;
  j["h5_source_url"] = s.h5SourceUrl;
  j["h5_tss_url"] = h5TssUrl;
  j["h5_pay_channel"] = "PP";
  j["h5_mail_name"] = "Plume Gala";
  j["bugly_id"] = s.buglyId;
  j["http_host"] = s.apiHost;
  j["nat_host"] = s.apiHost;
  j["nat_3_reward"] = s.nat3Reward;
  j["nat_2_full"] = s.nat2Full;
  j["nat_1_open"] = s.nat1Open;
  j["h5_currency"] = "";
  // The text carries one blank before its last member, as the native side writes it. The last
  // occurrence is the member itself: the same characters inside a value would be escaped.
  std::string text = dump(j);
  const std::string last = ",\"h5_currency\":";
  text.insert(text.rfind(last) + 1, " ");
  return text;
}

std::string FixedAndroidProxy::BuildHeaderJson(int productId) const {
  const SdkSettings empty;
  const SdkSettings& s = _settings ? *_settings : empty;
  ojson j;
  j["version_code"] = 13;
  j["media_source"] = "af_organic";
  j["dpi"] = 0;
  j["imsi"] = "";
  j["screen_height"] = 1024;
  j["country"] = "CA";
  j["adset"] = "";
  j["is_upgrade_user"] = 1;
  j["imei"] = "";
  j["google_aid"] = s.googleAid;
  j["uuid"] = s.uuid;
  j["os"] = 2;
  j["version_name"] = "1.4.0";
  j["package_name"] = s.samplePackageName;
  j["screen_width"] = 768;
  j["android_id"] = s.uuid;
  j["os_language"] = "en-CA";
  j["product_id"] = productId;
  j["stats_sdk_version"] = "2.2.1";
  j["net"] = "WIFI";
  j["idfv"] = s.idfv;
  j["adgroup"] = "";
  j["os_version"] = "12.4.1";
  j["phone_model"] = "iPad Air 2";
  j["install_days"] = 1;
  j["ab_test"] = -1;
  j["campaign"] = "";
  return dump(j);
}
