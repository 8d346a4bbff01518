// The facade's key table: every feature call makes exactly one bridge call with its operation,
// fixed key, the integer 0 and its text; the generic calls pass their arguments unchanged.
#include <gtest/gtest.h>

#include <functional>

#include "sdk/bridge/Sdk.h"
#include "sdk/bridge/SdkConst.h"
#include "tests/sdk/RecordingBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

// Gives every test a recorder of its own, so its list holds only the calls made since that test's
// set-up.
class SdkFacadeTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, so the recorder is installed last and is the bridge in use when
    // the test body starts.
    EngineTest::SetUp();
    bridge = installRecordingBridge();
  }
  // Not owned: the manager holds the bridge, and this pointer is for reading its calls and setting
  // its answers.
  RecordingBridge* bridge = nullptr;
};

// The name serves only as the label of a failed row; the check itself compares the recorded call
// with the expected one.
struct FeatureCase {
  const char* name;
  std::function<void()> call;
  BridgeCall expected;
};

TEST_F(SdkFacadeTest, EveryFeatureCallSendsItsKey) {
  // The keys are compared exactly, including case, as in "bugLyId", and several can't be derived
  // from the method name: GetNetCountryCode asks for "ab_ntpCountryCode" and Jump2GpMark for
  // "market". The config getters send a fixed key for the value type and carry the caller's name
  // in the text, so GetIntConfig("k3") becomes GetInt("config_intValue", 0, "k3"). Bool questions
  // go through Is, as the bridge has no bool getter. A new facade call needs its own row here.
  const FeatureCase cases[] = {
      {"OnGameEnter", [] { Sdk::OnGameEnter(); }, {"On", "gameEnter", 0, false, ""}},
      {"GetNotchScreen", [] { Sdk::GetNotchScreen(); }, {"GetInt", "notchScreen", 0, false, ""}},
      {"GetVersionCode", [] { Sdk::GetVersionCode(); }, {"GetInt", "versionCode", 0, false, ""}},
      {"GetBuglyId", [] { Sdk::GetBuglyId(); }, {"GetString", "bugLyId", 0, false, ""}},
      {"GetAppName", [] { Sdk::GetAppName(); }, {"GetString", "appName", 0, false, ""}},
      {"GetEmail", [] { Sdk::GetEmail(); }, {"GetString", "email", 0, false, ""}},
      {"GetSysLanguageCode", [] { Sdk::GetSysLanguageCode(); }, {"GetString", "sysLanguageCode", 0, false, ""}},
      {"GetSysCountryCode", [] { Sdk::GetSysCountryCode(); }, {"GetString", "sysCountryCode", 0, false, ""}},
      {"GetNetCountryCode", [] { Sdk::GetNetCountryCode(); }, {"GetString", "ab_ntpCountryCode", 0, false, ""}},
      {"GetHost", [] { Sdk::GetHost(); }, {"GetString", "host", 0, false, ""}},
      {"GetHeader", [] { Sdk::GetHeader(); }, {"GetString", "header", 0, false, ""}},
      {"GetGaId", [] { Sdk::GetGaId(); }, {"GetString", "gaId", 0, false, ""}},
      {"GetProductId", [] { Sdk::GetProductId(); }, {"GetString", "productId", 0, false, ""}},
      {"GetVersionName", [] { Sdk::GetVersionName(); }, {"GetString", "versionName", 0, false, ""}},
      {"GetPackageName", [] { Sdk::GetPackageName(); }, {"GetString", "packageName", 0, false, ""}},
      {"GetMediaSource", [] { Sdk::GetMediaSource(); }, {"GetString", "mediaSource", 0, false, ""}},
      {"GetMediaSourceAdSet", [] { Sdk::GetMediaSourceAdSet(); }, {"GetString", "mediaSourceAdSet", 0, false, ""}},
      {"IsUpdateUser", [] { Sdk::IsUpdateUser(); }, {"Is", "updateUser", 0, false, ""}},
      {"IsSdkReady", [] { Sdk::IsSdkReady(); }, {"Is", "sdkReady", 0, false, ""}},
      {"IsNetworkOk", [] { Sdk::IsNetworkOk(); }, {"Is", "networkOk", 0, false, ""}},
      {"IsInstalled", [] { Sdk::IsInstalled("com.x"); }, {"Is", "isInstalled", 0, false, "com.x"}},
      {"HasAmazon", [] { Sdk::HasAmazon(); }, {"Is", "isInstalled", 0, false, "com.amazon.mShop.android.shopping"}},
      {"GetStringConfig", [] { Sdk::GetStringConfig("k1"); }, {"GetString", "config_stringValue", 0, false, "k1"}},
      {"GetBoolConfig", [] { Sdk::GetBoolConfig("k2"); }, {"Is", "config_booleanValue", 0, false, "k2"}},
      {"GetIntConfig", [] { Sdk::GetIntConfig("k3"); }, {"GetInt", "config_intValue", 0, false, "k3"}},
      {"GetDoubleConfig", [] { Sdk::GetDoubleConfig("k4"); }, {"GetDouble", "config_doubleValue", 0, false, "k4"}},
      {"LaunchApp", [] { Sdk::LaunchApp("com.y"); }, {"Jump", "launchApp", 0, false, "com.y"}},
      {"Jump2Feedback", [] { Sdk::Jump2Feedback("a@b"); }, {"Jump", "feedback", 0, false, "a@b"}},
      {"Jump2SendEmail", [] { Sdk::Jump2SendEmail("c@d"); }, {"Jump", "sendEmail", 0, false, "c@d"}},
      {"Jump2PrivacyCenter", [] { Sdk::Jump2PrivacyCenter("u1"); }, {"Jump", "privacyCenter", 0, false, "u1"}},
      {"Jump2TermsUse", [] { Sdk::Jump2TermsUse(""); }, {"Jump", "termsUse", 0, false, ""}},
      {"Jump2GpMark", [] { Sdk::Jump2GpMark(); }, {"Jump", "market", 0, false, ""}},
      {"Jump2Amazon", [] { Sdk::Jump2Amazon(); }, {"Jump", "amazon", 0, false, ""}},
      {"CopyTextToClipboard", [] { Sdk::CopyTextToClipboard("txt"); }, {"Set", "copyTextToClipboard", 0, false, "txt"}},
  };
  for (const FeatureCase& c : cases) {
    // The recorder is shared by all rows, so it is emptied first; otherwise the count would
    // include earlier rows.
    bridge->calls.clear();
    c.call();
    // Catches a feature call that asks the bridge twice or not at all, and stops before the index
    // below could run past the end.
    ASSERT_EQ(bridge->calls.size(), 1u) << c.name;
    EXPECT_EQ(bridge->calls[0], c.expected) << c.name;
  }
}

TEST_F(SdkFacadeTest, GenericCallsPassArgumentsAndAnswersUnchanged) {
  // The integers run from 3 to 13 and most texts differ, so a swapped, dropped or fixed argument
  // can't match the expected list by chance.
  Sdk::On("k", 3, "s");
  Sdk::Do("k", 4, true, "t");
  // True is the recorder's default isAnswer, handed back through the facade.
  EXPECT_TRUE(Sdk::Is("k", 5, "u"));
  // The text comes before the integer in this call, yet the expected record lists 6 before "v".
  EXPECT_TRUE(Sdk::Jump("k", "v", 6));
  // The recorder does not keep the object, so the expected Set entry covers the key, integer, flag
  // and text.
  Sdk::Set("k", 7, true, "w", std::any(1));
  EXPECT_EQ(Sdk::GetInt("k", 8, "x"), 7);
  // Must be in place before the GetString call on the next line, which looks this key up.
  bridge->strings["k"] = "answer";
  EXPECT_EQ(Sdk::GetString("k", 9, "y"), "answer");
  EXPECT_EQ(Sdk::GetLong("k", 10, "z"), 8);
  EXPECT_EQ(Sdk::GetFloat("k", 11, ""), 1.5f);
  EXPECT_EQ(Sdk::GetDouble("k", 12, ""), 2.25);
  // The missing value has to arrive as an any without content, not as an any that wraps something.
  EXPECT_FALSE(Sdk::GetObject("k", 13, "").has_value());
  const std::vector<BridgeCall> expected = {
      {"On", "k", 3, false, "s"},       {"Do", "k", 4, true, "t"},        {"Is", "k", 5, false, "u"},
      {"Jump", "k", 6, false, "v"},     {"Set", "k", 7, true, "w"},       {"GetInt", "k", 8, false, "x"},
      {"GetString", "k", 9, false, "y"}, {"GetLong", "k", 10, false, "z"}, {"GetFloat", "k", 11, false, ""},
      {"GetDouble", "k", 12, false, ""}, {"GetObject", "k", 13, false, ""},
  };
  // Comparing the whole list checks the number and order of the calls as well as their arguments.
  EXPECT_EQ(bridge->calls, expected);
}

}  // namespace
