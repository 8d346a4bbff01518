// A/B values with caller defaults, the server-time test, and the bridge listener that posts
// every callback to the main-thread queue, so the game sees it on a later frame.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "sdk/bridge/FixedAndroidProxy.h"
#include "sdk/bridge/SdkAb.h"
#include "tests/sdk/RecordingBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

class SdkAbTest : public pgtest::EngineTest {};

TEST_F(SdkAbTest, ValuesFallBackToTheCallersDefaultOnNoValue) {
  FixedAndroidProxy::SetTestJson(nlohmann::ordered_json::parse(R"({"zero":0,"two":2,"half":0.5,"s":"text","huge":1e12})"));
  EXPECT_EQ(SdkAb::GetAbIntValue("zero", 5), 0);
  EXPECT_EQ(SdkAb::GetAbIntValue("two", 5), 2);
  EXPECT_EQ(SdkAb::GetAbIntValue("missing", 5), 5);
  EXPECT_EQ(SdkAb::GetAbIntValue("huge", 5), 2147483647);  // clamped, never overflowing
  EXPECT_EQ(SdkAb::GetAbFloatValue("half", 3.0f), 0.5f);
  EXPECT_EQ(SdkAb::GetAbFloatValue("missing", 3.0f), 3.0f);
  EXPECT_EQ(SdkAb::GetAbStringValue("s", "d"), "text");
  EXPECT_EQ(SdkAb::GetAbStringValue("missing", "d"), "d");
  EXPECT_FALSE(SdkAb::GetAbBooleanValue("two"));
  EXPECT_FALSE(SdkAb::IsRateOpen());
  FixedAndroidProxy::ResetTestJson();
  EXPECT_TRUE(SdkAb::IsRateOpen());
  EXPECT_TRUE(SdkAb::HadInitNtpTime());  // the simulation always has the time
}

TEST_F(SdkAbTest, InitRegistersOnceAndCachesAllowGameFun) {
  RecordingBridge* bridge = installRecordingBridge();
  bridge->isAnswer = true;
  SdkAb::Init();
  SdkAb::Init();
  EXPECT_EQ(bridge->onActions.size(), 1u);
  EXPECT_TRUE(SdkAb::AllowGameFun());
  EXPECT_EQ(bridge->calls, (std::vector<BridgeCall>{{"Is", "allowGameFun", 0, false, ""}}));
}

TEST_F(SdkAbTest, BridgeCallbacksReachTheGameOnALaterFrameOnly) {
  RecordingBridge* bridge = installRecordingBridge();
  bridge->isAnswer = false;
  SdkAb::Init();
  std::vector<std::string> ran;
  SdkAction::Action first([&] { ran.push_back("ntp1"); });
  SdkAb::AddNtpListener(first);
  SdkAb::AddNtpListener([&] { ran.push_back("ntp2"); });
  SdkAb::AddAbListener([&] { ran.push_back("ab"); });
  EXPECT_FALSE(SdkAb::HadInitNtpTime());

  // The native side may call from its own thread; nothing runs inside the call.
  SdkAction::OnAction listener = bridge->onActions.at(0);
  std::thread native([&] {
    listener("ab_onCurrentServerTime", 0, "");
    listener("AB_ONSUCCESS", 0, "");
    listener("ab_onFailed", 0, "");
  });
  native.join();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(eng::MainThreadQueue::pending(), 3u);

  bridge->isAnswer = true;  // allowGameFun is asked again on success
  frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"ntp1", "ntp2", "ab"}));
  EXPECT_TRUE(SdkAb::HadInitNtpTime());
  EXPECT_TRUE(SdkAb::AllowGameFun());

  // A second report runs the server-time callbacks again; removal drops the first equal entry.
  SdkAb::RemoveNtpListener(first);
  listener("ab_onCurrentServerTime", 0, "");
  frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"ntp1", "ntp2", "ab", "ntp2"}));
}

}  // namespace
