// The SDK start-up: the bridge, the test flags that set the framework's log switch, the A/B
// listener, the version line, the one forced line, and the "GameInit" notice, in that order.
#include <gtest/gtest.h>

#include "engine/core/Platform.h"
#include "framework/util/Util.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/bridge/SdkTest.h"
#include "tests/sdk/RecordingBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

class SdkStartupTest : public pgtest::EngineTest {};

TEST_F(SdkStartupTest, UnderTheSimulationWithLoggingOffOnlyTheForcedLineIsPrinted) {
  // Checked first, so that the false at the end proves start-up itself turned the switch off.
  ASSERT_TRUE(Util::IsLog);
  eng::LogCapture log;
  Sdk::OnGameInit();
  // The other start-up lines depend on NeedLog, which is off here, so the forced warning is the
  // only one left.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].message, "UBridge:clazz: ");
  EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Warning);
  EXPECT_FALSE(Util::IsLog);  // turned off by the simulation's test configuration
  EXPECT_FALSE(SdkTest::NeedLog);
  EXPECT_FALSE(SdkTest::TestMode);
}

TEST_F(SdkStartupTest, WithSdkLoggingOnTheSequenceIsLogged) {
  // Set before start-up and not undone by it: the configuration says "log":false, yet the flags
  // line reports NeedLog=True.
  SdkTest::NeedLog = true;
  eng::LogCapture log;
  Sdk::OnGameInit();
  std::vector<std::string> lines;
  for (const auto& l : log.lines()) lines.push_back(l.message);
  // The order is part of the check. The configuration is read and its flags reported before the
  // A/B listener asks for allowGameFun, and "GameInit" goes out last, once everything else is
  // ready. The flags line joins its parts without separators, hence "NeedLog=TrueTestMode=False".
  const std::vector<std::string> expected = {
      R"(UBridge:[GetString]--testConfig--0--=>{"log":false,"testmode":false,"adtest":false})",
      R"(UBridge:testConfig--{"log":false,"testmode":false,"adtest":false}NeedLog=TrueTestMode=False)",
      "UBridge:[Is]--allowGameFun--0--=>True",
      "UBridge:FixedAndroidProxy--Version:SDK_18.1.0",
      "UBridge:clazz: ",
      "UBridge:[On]--GameInit--0--",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(Util::IsLog);
}

TEST_F(SdkStartupTest, AFacadeCallBeforeStartUpCreatesTheBridgeThatStartUpReuses) {
  RecordingBridge* bridge = installRecordingBridge();
  // Takes index 0 in the list, so the calls made by start-up begin at index 1.
  Sdk::IsNetworkOk();
  Sdk::OnGameInit();
  // A lower bound, to protect the indexes below while leaving room for further calls before the
  // closing "GameInit".
  ASSERT_GE(bridge->calls.size(), 4u);
  EXPECT_EQ(bridge->calls[1], (BridgeCall{"GetString", "testConfig", 0, false, ""}));
  EXPECT_EQ(bridge->calls[2], (BridgeCall{"Is", "allowGameFun", 0, false, ""}));
  EXPECT_EQ(bridge->calls.back(), (BridgeCall{"On", "GameInit", 0, false, ""}));
  EXPECT_EQ(bridge->onActions.size(), 1u);  // the A/B listener
  Sdk::OnGameInit();
  EXPECT_EQ(bridge->onActions.size(), 1u);  // registered once per process
}

TEST_F(SdkStartupTest, TheDefaultBridgeWritesItsVersionAsAWarningAndTurnsLoggingOn) {
  // Replaces the simulation before start-up reads the configuration. The test sets no flag itself,
  // so those checked below come from this bridge.
  Mgr::SetBridgeForTests(std::make_unique<DefaultProxy>());
  eng::LogCapture log;
  Sdk::OnGameInit();
  EXPECT_TRUE(SdkTest::NeedLog);
  EXPECT_TRUE(SdkTest::TestMode);
  EXPECT_TRUE(Util::IsLog);
  // Stays false both when the line is absent and when it has another level. The text has no
  // "UBridge:" prefix, unlike the version line of the simulation.
  bool found = false;
  for (const auto& l : log.lines())
    if (l.message == "DefaultProxy--Version:SDK_18.1.0") found = l.level == eng::LogLevel::Warning;
  EXPECT_TRUE(found);
}

TEST_F(SdkStartupTest, PhonesDropStackTracesOfPlainLines) {
  eng::Platform::set(eng::Platform::Android);
  // Both levels begin at Full, so the checks can tell a level that start-up changed (Info) from
  // one it left alone (Warning).
  eng::Log::setStackTrace(eng::LogLevel::Info, eng::StackTrace::Full);
  eng::Log::setStackTrace(eng::LogLevel::Warning, eng::StackTrace::Full);
  Sdk::OnGameInit();
  EXPECT_EQ(eng::Log::stackTrace(eng::LogLevel::Info), eng::StackTrace::None);
  EXPECT_EQ(eng::Log::stackTrace(eng::LogLevel::Warning), eng::StackTrace::Full);
}

}  // namespace
