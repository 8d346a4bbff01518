// The local simulation: ad callback sequences, counters, fixed answers and A/B values, the
// configuration and device header JSON, page jumps, server time, and the two variants.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/net/UrlOpener.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/EmptyProxy.h"
#include "sdk/bridge/FixedAndroidProxy.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/SdkSettings.h"
#include "sdk/bridge/SdkTest.h"
#include "tests/support/EngineFixture.h"

namespace {

// One On callback as a listener received it. The defaulted comparison lets whole vectors be
// checked at once, order included.
struct Heard {
  std::string who, key;
  int intValue;
  std::string strValue;
  bool operator==(const Heard&) const = default;
};

// The expected JSON texts below repeat these values literally, so a change here has to be made
// there as well.
SdkAppConfig sampleApp() {
  SdkAppConfig app;
  app.ProductId = 1201;
  app.GameName = "PlumeGala";
  app.privacyUrl = "https://www.plumegala.test/privacy.html";
  app.termUrl = "https://www.plumegala.test/terms.html";
  app.H5TssUrl = "https://api.plumegala.test";
  return app;
}

class FixedAndroidProxyTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The lambda copies app each time it is asked, so a test can edit app after SetUp and before
    // the proxy reads it. It holds this, so it is usable only while the fixture lives.
    SdkSettings::SetAppConfigSource([this] { return app; });
  }
  // Adds a listener that records what it hears, and the counters at that moment.
  void listen(IBridge& bridge, const std::string& who, FixedAndroidProxy* counters = nullptr) {
    // The counters are read inside the callback, which shows whether they rose before or after the
    // listeners were told. Each pair is full-screen count first, rewarded count second; a null
    // pointer records no counters.
    bridge.addAction(SdkAction::OnAction([this, who, counters](const std::string& k, int i, const std::string& s) {
      heard.push_back({who, k, i, s});
      if (counters) countersSeen.push_back({counters->fullAdTimes, counters->rewardAdTimes});
    }));
  }
  SdkAppConfig app = sampleApp();
  std::vector<Heard> heard;
  std::vector<std::pair<int, int>> countersSeen;
};

TEST_F(FixedAndroidProxyTest, RewardedShowPlaysTheWholeSequenceToEachListenerInTurn) {
  FixedAndroidProxy proxy;
  listen(proxy, "A", &proxy);
  listen(proxy, "B", &proxy);
  // The sequence plays inside the call itself: heard is complete on return, with no frame run.
  EXPECT_TRUE(proxy.Is("ad_showRewardAd", 7, "{}"));
  std::vector<Heard> expected;
  // The listener is the outer loop: A hears all five events before B hears the first.
  for (const char* who : {"A", "B"})
    for (const char* key : {"ad_onAdShow", "ad_onAdVideoStarted", "ad_onAdVideoComplete", "ad_onAdRewardVerify",
                            "ad_onAdClosed"})
      expected.push_back({who, key, 7, ""});
  EXPECT_EQ(heard, expected);
  for (auto counters : countersSeen) EXPECT_EQ(counters, std::make_pair(0, 1));  // raised before any listener
  EXPECT_EQ(proxy.GetInt("ad_rewardAdTimes", 0, ""), 1);

  heard.clear();
  // The Do form plays the same sequence, 5 events for 2 listeners making 10, and raises the
  // counter again.
  proxy.Do("ad_load2ShowReward", 3, false, "");
  EXPECT_EQ(heard.size(), 10u);
  EXPECT_EQ(proxy.GetInt("ad_rewardAdTimes", 0, ""), 2);
}

TEST_F(FixedAndroidProxyTest, ShortShowsPlayShowAndClosedAndOnlyInterstitialsCount) {
  FixedAndroidProxy proxy;
  listen(proxy, "A", &proxy);
  struct Case {
    const char* key;
    int fullAfter;
  };
  // Only ad_showOrLoadAd raises the full-screen counter: 1 after the first case, still 1 after
  // ad_showAd and ad_showOpenAd, 2 after the last.
  const Case cases[] = {{"ad_showOrLoadAd", 1}, {"ad_showAd", 1}, {"ad_showOpenAd", 1}, {"ad_showOrLoadAd", 2}};
  for (const Case& c : cases) {
    heard.clear();
    countersSeen.clear();
    EXPECT_TRUE(proxy.Is(c.key, 2, "")) << c.key;
    EXPECT_EQ(heard, (std::vector<Heard>{{"A", "ad_onAdShow", 2, ""}, {"A", "ad_onAdClosed", 2, ""}})) << c.key;
    // Taken during the first event, so the counter must rise before ad_onAdShow goes out, not once
    // the ad has closed.
    EXPECT_EQ(countersSeen.front().first, c.fullAfter) << c.key;
    EXPECT_EQ(proxy.GetInt("ad_fullAdTimes", 0, ""), c.fullAfter) << c.key;
  }
  EXPECT_EQ(proxy.GetInt("ad_rewardAdTimes", 0, ""), 0);
}

TEST_F(FixedAndroidProxyTest, ListenersAreRemovedByIdentityAndCountersRiseWithoutListeners) {
  FixedAndroidProxy proxy;
  // No listener is registered, yet the show is accepted and counted.
  EXPECT_TRUE(proxy.Is("ad_showRewardAd", 1, ""));
  EXPECT_EQ(proxy.rewardAdTimes, 1);
  SdkAction::OnAction a([this](const std::string& k, int, const std::string&) { heard.push_back({"a", k, 0, ""}); });
  SdkAction::OnAction b([this](const std::string& k, int, const std::string&) { heard.push_back({"b", k, 0, ""}); });
  proxy.addAction(a);
  proxy.addAction(b);
  // The same action may be registered twice. The list is a, b, a; removing a leaves b, a.
  // ad_showAd sends two events to each in turn, so heard is b, b, a, a, which is why entries 0 and
  // 2 are checked.
  proxy.addAction(a);
  proxy.removeAction(a);  // the first entry only
  proxy.Is("ad_showAd", 0, "");
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0].who, "b");
  EXPECT_EQ(heard[2].who, "a");
}

TEST_F(FixedAndroidProxyTest, FixedAnswersAndABValues) {
  FixedAndroidProxy proxy;
  struct IsCase {
    const char* key;
    const char* text;
    bool answer;
  };
  // For ab_booleanValue the text argument names the switch, and the answer is true only for the
  // value 1: fun_rate_switch holds 1, lucky_gold_switch holds 2.
  const IsCase isCases[] = {
      {"ad_hadCache", "", true},
      {"networkOk", "", true},
      {"sdkReady", "", true},
      {"ab_hasInitNtpTime", "", true},
      {"updateUser", "", false},
      {"allowGameFun", "", true},
      {"ab_booleanValue", "fun_rate_switch", true},
      {"ab_booleanValue", "lucky_gold_switch", false},  // 2 is not 1
      {"ab_booleanValue", "missing", false},
      {"isInstalled", "com.amazon.mShop.android.shopping", false},
      {"NetworkOk", "", false},  // keys are exact
  };
  for (const IsCase& c : isCases) EXPECT_EQ(proxy.Is(c.key, 0, c.text), c.answer) << c.key << " " << c.text;

  struct StrCase {
    const char* key;
    const char* text;
    const char* answer;
  };
  const StrCase strCases[] = {
      {"testConfig", "", R"({"log":false,"testmode":false,"adtest":false})"},
      {"bugLyId", "", ""},
      {"mediaSource", "", ""},
      {"mediaSourceAdSet", "", ""},
      {"sysLanguageCode", "", "en"},
      {"sysCountryCode", "", "US"},
      {"ab_ntpCountryCode", "", "US"},
      {"appName", "", "PlumeGala"},
      {"email", "", "support@plumegala.test"},
      {"gaId", "", ""},
      {"host", "", "test.plumegala.test"},
      {"ab_stringValue", "lucky_gold_switch", "2"},
      {"ab_stringValue", "missing", ""},
      {"unknown", "", ""},
  };
  for (const StrCase& c : strCases) EXPECT_EQ(proxy.GetString(c.key, 0, c.text), c.answer) << c.key;

  // The same switch reads as the int 2 here and as the text "2" above. A missing switch gives -1
  // for numbers, an empty text for strings and false for booleans.
  EXPECT_EQ(proxy.GetInt("ab_intValue", 0, "lucky_gold_switch"), 2);
  EXPECT_EQ(proxy.GetInt("ab_intValue", 0, "missing"), -1);
  EXPECT_EQ(proxy.GetInt("notchScreen", 0, ""), -1);
  EXPECT_EQ(proxy.GetInt("versionCode", 0, ""), -1);
  EXPECT_EQ(proxy.GetFloat("ab_floatValue", 0, "fun_rate_switch"), 1.0f);
  EXPECT_EQ(proxy.GetFloat("ab_floatValue", 0, "missing"), -1.0f);
  EXPECT_EQ(proxy.GetDouble("config_doubleValue", 0, "x"), -1.0);
  EXPECT_EQ(proxy.GetLong("other", 0, ""), -1);
  EXPECT_FALSE(proxy.GetObject("x", 0, "").has_value());
  EXPECT_TRUE(proxy.Jump("market", "", 0));
}

TEST_F(FixedAndroidProxyTest, AllowGameFunLooksAtItsSwitchesInOrder) {
  FixedAndroidProxy proxy;
  // SetTestJson is static: it replaces the switch values for the class, not for this one proxy,
  // and takes effect on a proxy that already exists.
  FixedAndroidProxy::SetTestJson(nlohmann::ordered_json::parse(R"({"lucky_gold_switch":2,"zs_k":1})"));
  EXPECT_TRUE(proxy.Is("allowGameFun", 0, ""));
  // lucky_gold_switch is present with 0 and settles the answer; value_state, although "1", does
  // not turn it back to true.
  FixedAndroidProxy::SetTestJson(nlohmann::ordered_json::parse(R"({"lucky_gold_switch":0,"value_state":"1"})"));
  EXPECT_FALSE(proxy.Is("allowGameFun", 0, ""));
}

TEST_F(FixedAndroidProxyTest, ServerTimeIsTheDeviceClockInMilliseconds) {
  FixedAndroidProxy proxy;
  // The fraction is finer than a millisecond: .1234 s is 123.4 ms, and a whole-number answer has
  // to drop the 0.4. The tolerance of 1 ms below allows for that.
  eng::DeviceClock::set(1'767'225'600.1234);
  const std::int64_t ms = proxy.GetLong("ab_ntpTime", 0, "");
  EXPECT_LE(std::abs(static_cast<double>(ms) - eng::DeviceClock::nowUtc() * 1000.0), 1.0);
  // Integer division drops the milliseconds; getting the seconds back proves the unit.
  EXPECT_EQ(ms / 1000, 1'767'225'600);
}

TEST_F(FixedAndroidProxyTest, ConfigurationJsonHasTheExactFormForOrdinaryValues) {
  FixedAndroidProxy proxy;
  // Compared as text, so member order and spacing count, including the single space before
  // "h5_currency". The sample product id fills both id members, and H5TssUrl appears under both
  // analy_sdk and h5_tss_url.
  const std::string expected =
      R"({"productId":1201,"releaseProductId":1201,"from_sdk":{"adjust_app_token":"hx4mv8tcw2ea",)"
      R"("adjust_event_token":"tr8nwe","adjust_ad_revenue_001":"kd3yha","adjust_ad_impression":"wg5ejt",)"
      R"("adjust_ad_imp20":"m9rxta","adjust_ad_imp25":"u6dwke","adjust_ad_imp30":"g3fnjo"},)"
      R"("analy_sdk":{"url":"https://api.plumegala.test"},"privacy_url":"https://www.plumegala.test/privacy.html",)"
      R"("mail":"contact@plumegala.test","trems_url":"https://www.plumegala.test/terms.html",)"
      R"("refund_url":"https://www.plumegala.test/refund.html","h5_url":"https://pay.plumegala.test/#/",)"
      R"("h5_source_url":"https://pay.plumegala.test","h5_tss_url":"https://api.plumegala.test",)"
      R"("h5_pay_channel":"PP","h5_mail_name":"Plume Gala","bugly_id":"e15f07aa62",)"
      R"("http_host":"api.plumegala.test","nat_host":"api.plumegala.test",)"
      R"("nat_3_reward":"4c1e9f02a7d36b58e0c4f19a2b7d6e38","nat_2_full":"0d9e2a41f6b8c37d5e19a0c4b2f87e16",)"
      R"("nat_1_open":"7a3d5c90e1f24b68d0e7c3a951b2f4d2", "h5_currency":""})";
  EXPECT_EQ(proxy.GetString("util_getConfigJson", 0, ""), expected);
}

TEST_F(FixedAndroidProxyTest, BuildValuesWithQuotesOrBackslashesCannotBreakTheJson) {
  // Pasted in unescaped, the quotes would end the JSON string early, and \c is not a valid JSON
  // escape.
  app.privacyUrl = R"(https://x.test/?a="b",\c)";
  // Unescaped, this text would close its own string and add a second h5_currency with the value
  // "evil". The empty h5_currency and the count below would then no longer be certain.
  app.termUrl = R"(", "h5_currency":"evil)";
  FixedAndroidProxy proxy;
  const auto config = nlohmann::json::parse(proxy.GetString("util_getConfigJson", 0, ""));
  EXPECT_EQ(config["privacy_url"], app.privacyUrl);
  EXPECT_EQ(config["trems_url"], app.termUrl);
  EXPECT_EQ(config["h5_currency"], "");
  // Top-level members only: from_sdk and analy_sdk count as one each.
  EXPECT_EQ(config.size(), 20u);
}

TEST_F(FixedAndroidProxyTest, DeviceHeaderHasItsTwentySevenMembersInOrder) {
  FixedAndroidProxy proxy;
  const std::string expected =
      R"({"version_code":13,"media_source":"af_organic","dpi":0,"imsi":"","screen_height":1024,"country":"CA",)"
      R"("adset":"","is_upgrade_user":1,"imei":"","google_aid":"3F2A9C1E-7B4D-4E8A-9C2F-1D6B8E0A4C7F",)"
      R"("uuid":"A81C4E2B-5D7F-4936-B0E8-2C9A7F1D3E65","os":2,"version_name":"1.4.0",)"
      R"("package_name":"com.plumegala.sample","screen_width":768,"android_id":"A81C4E2B-5D7F-4936-B0E8-2C9A7F1D3E65",)"
      R"("os_language":"en-CA","product_id":1201,"stats_sdk_version":"2.2.1","net":"WIFI",)"
      R"("idfv":"C5E7A913-2B4F-4D86-8A1C-E9F0B3D72A48","adgroup":"","os_version":"12.4.1","phone_model":"iPad Air 2",)"
      R"("install_days":1,"ab_test":-1,"campaign":""})";
  EXPECT_EQ(proxy.GetString("header", 0, ""), expected);
  // Counts the members of the expected literal, which the line above has just shown to equal the
  // proxy's answer.
  EXPECT_EQ(nlohmann::json::parse(expected).size(), 27u);
}

TEST_F(FixedAndroidProxyTest, PagesComeFromTheConfigurationJsonFetchedOnce) {
  // The recorder keeps a list of addresses instead of opening them. It is a global switch, so each
  // test that turns it on turns it off again at its end.
  eng::UrlOpener::useRecorder(true);
  SdkTest::NeedLog = true;
  eng::LogCapture log;
  EXPECT_TRUE(Mgr::Jump("termsUse", "ignored", 0));
  EXPECT_TRUE(Mgr::Jump("privacyCenter", "", 0));
  EXPECT_TRUE(Mgr::Jump("termsUse", "", 0));
  EXPECT_EQ(eng::UrlOpener::opened(),
            (std::vector<std::string>{app.termUrl, app.privacyUrl, app.termUrl}));
  // With NeedLog on, each GetString leaves a log line, so counting lines counts fetches: three
  // page jumps share one. NeedLog must therefore be set before the first jump.
  EXPECT_EQ(log.countContaining("[GetString]--util_getConfigJson"), 1);
  EXPECT_TRUE(Mgr::Jump("market", "", 0));
  // The market jump reports success but opens no page, so the count stays at 3.
  EXPECT_EQ(eng::UrlOpener::opened().size(), 3u);
  eng::UrlOpener::useRecorder(false);
}

TEST_F(FixedAndroidProxyTest, EmptyBridgeDiffers) {
  EmptyProxy proxy;
  listen(proxy, "A", &proxy);
  // The answer is false, yet the show and closed events still play and the counter still rises; a
  // caller cannot take false to mean that nothing was shown.
  EXPECT_FALSE(proxy.Is("ad_showOrLoadAd", 4, ""));
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(proxy.GetInt("ad_fullAdTimes", 0, ""), 1);
  EXPECT_FALSE(proxy.Is("allowGameFun", 0, ""));
  EXPECT_FALSE(proxy.Is("ab_booleanValue", 0, "fun_rate_switch"));
  // This variant answers 0 for the switch, not the 2 of the fixed proxy or its -1 for a missing
  // one.
  EXPECT_EQ(proxy.GetInt("ab_intValue", 0, "lucky_gold_switch"), 0);
  EXPECT_TRUE(proxy.Is("networkOk", 0, ""));
  EXPECT_EQ(proxy.GetString("appName", 0, ""), "Idle Game");
  for (const char* key : {"gaId", "host", "header", "util_getConfigJson"}) EXPECT_EQ(proxy.GetString(key, 0, ""), "");
  EXPECT_EQ(proxy.GetString("testConfig", 0, ""), R"({"log":false,"testmode":false,"adtest":false})");
  eng::UrlOpener::useRecorder(true);
  // Jump reports success without opening anything, which the empty recorder list confirms.
  EXPECT_TRUE(proxy.Jump("privacyCenter", "", 0));
  EXPECT_TRUE(eng::UrlOpener::opened().empty());
  eng::UrlOpener::useRecorder(false);
}

TEST_F(FixedAndroidProxyTest, DefaultBridgeCarriesFixedValues) {
  DefaultProxy proxy;
  EXPECT_EQ(proxy.GetString("testConfig", 0, ""), R"({"log":true,"testmode":true,"adtest":true})");
  EXPECT_EQ(proxy.GetString("appName", 0, ""), "Idle Game");
  const auto header = nlohmann::json::parse(proxy.GetString("header", 0, ""));
  // The id is 1000 although the fixture supplies 1201: this variant's values do not come from the
  // app configuration source. The page addresses below differ from sampleApp for the same reason.
  EXPECT_EQ(header["product_id"], 1000);
  const auto config = nlohmann::json::parse(proxy.GetString("util_getConfigJson", 0, ""));
  EXPECT_EQ(config["productId"], 1000);
  EXPECT_EQ(config["releaseProductId"], 1000);
  EXPECT_EQ(config["privacy_url"], "https://www.plumegala.test/docs/privacy.html");
  EXPECT_EQ(config["trems_url"], "https://www.plumegala.test/docs/terms.html");
  EXPECT_EQ(config["h5_tss_url"], "https://test-api.plumegala.test");
  eng::UrlOpener::useRecorder(true);
  EXPECT_TRUE(proxy.Jump("termsUse", "", 0));
  EXPECT_TRUE(eng::UrlOpener::opened().empty());
  eng::UrlOpener::useRecorder(false);
}

}  // namespace
