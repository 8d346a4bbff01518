// The SDK log sink: the "UBridge:" line text, dropping of lines that are not forced, the iPhone
// route through the bridge, and the framework's log helpers writing through it.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/core/Platform.h"
#include "framework/util/Util.h"
#include "sdk/bridge/Sdk.h"
#include "game/SdkBinding.h"
#include "sdk/bridge/SdkLog.h"
#include "sdk/bridge/SdkTest.h"
#include "tests/sdk/RecordingBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

class SdkLogTest : public pgtest::EngineTest {};

TEST_F(SdkLogTest, LineTextJoinsPartsWithoutSeparator) {
  // An optional without a value adds nothing, so the line ends right after "clazz: ". Start-up
  // prints this same text as its forced line.
  EXPECT_EQ(SdkLog::makeMsg("clazz: ", std::optional<std::string>()), "UBridge:clazz: ");
  // Nothing separates the parts, so -3 runs straight into 1099511627776, which is 2 to the power
  // of 40. The 64-bit type is needed because shifting a 32-bit int by 40 is undefined.
  EXPECT_EQ(SdkLog::makeMsg("a", 12, "b", true, false, -3, std::int64_t{1} << 40),
            "UBridge:a12bTrueFalse-31099511627776");
  // Floating values print without a needless fraction: -1.0 becomes "-1".
  EXPECT_EQ(SdkLog::makeMsg(1.5f, "/", -1.0, "/", std::string("s"), std::string_view("v")), "UBridge:1.5/-1/sv");
  // Null pointers add nothing, while an optional that holds 4 prints as 4. The cast selects a null
  // text pointer, a different type from nullptr.
  EXPECT_EQ(SdkLog::makeMsg(nullptr, std::optional<int>(4), static_cast<const char*>(nullptr)), "UBridge:4");
}

TEST_F(SdkLogTest, LinesThatAreNotForcedNeedSdkLogging) {
  eng::LogCapture log;
  SdkLog::Log("x");
  SdkLog::LogError("e");
  EXPECT_TRUE(log.lines().empty());
  // The leading true forces the line past the switch and is not part of the text, which stays
  // "UBridge:x".
  SdkLog::LogWarning(true, "x");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].message, "UBridge:x");
  EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Warning);

  SdkTest::NeedLog = true;
  // Drops the forced warning, so the indexes below start at the two new lines.
  log.clear();
  SdkLog::Log("i");
  SdkLog::LogError("e");
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Info);
  EXPECT_EQ(log.lines()[1].message, "UBridge:e");
  EXPECT_EQ(log.lines()[1].level, eng::LogLevel::Error);
}

TEST_F(SdkLogTest, OnIPhoneInformationLinesGoToTheNativeLog) {
  // The platform decides the route, so it is set before anything is logged.
  eng::Platform::set(eng::Platform::IPhone);
  RecordingBridge* bridge = installRecordingBridge();
  SdkTest::NeedLog = true;
  eng::LogCapture log;
  SdkLog::Log("i");
  SdkLog::LogWarning("w");
  SdkLog::LogError("e");
  // Only the information line is diverted; the warning and the error still reach the engine log.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].message, "UBridge:w");
  EXPECT_EQ(log.lines()[1].message, "UBridge:e");
  ASSERT_EQ(bridge->calls.size(), 1u);
  // The prefix is already in the text sent to the bridge. The manager adds no line of its own for
  // this key, which is why the count above stays at two.
  EXPECT_EQ(bridge->calls[0], (BridgeCall{"Set", "PrintLog", 0, false, "UBridge:i"}));
}

TEST_F(SdkLogTest, OnIPhoneAFailingNativeLogFallsBackToTheEngineLog) {
  // Only Set fails; the other operations keep the recorder's behaviour.
  struct FailingBridge : RecordingBridge {
    void Set(const std::string&, int, bool, const std::string&, const std::any&) override {
      throw std::runtime_error("no native log");
    }
  };
  eng::Platform::set(eng::Platform::IPhone);
  Mgr::SetBridgeForTests(std::make_unique<FailingBridge>());
  SdkTest::NeedLog = true;
  eng::LogCapture log;
  // The exception must be caught inside Log, since one that escaped would fail the test. The line
  // then appears once, with its prefix intact.
  SdkLog::Log("i");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].message, "UBridge:i");
}

TEST_F(SdkLogTest, FrameworkLogHelpersWriteThroughTheSdkLog) {
  // Comes before the helpers are used, as they reach the SDK log through this binding.
  SdkBinding::Install();
  eng::LogCapture log;
  Util::LogDebug("Tag", 1, nullptr, std::string("x"));
  EXPECT_TRUE(log.lines().empty());  // SDK logging is off
  SdkTest::NeedLog = true;
  Util::LogDebug("Tag", 1, nullptr, std::string("x"));
  Util::LogError("Err", 2);
  // The framework's switch is separate from NeedLog: with it off, even an error is dropped while
  // SDK logging is on.
  Util::IsLog = false;
  Util::LogError("Off", 3);
  ASSERT_EQ(log.lines().size(), 2u);
  // The helper writes the tag, "->" and the values joined by ", ". A null shows as "null" here,
  // whereas makeMsg would leave it out.
  EXPECT_EQ(log.lines()[0].message, "UBridge:Tag->1, null, x");
  EXPECT_EQ(log.lines()[1].message, "UBridge:Err->2");
  EXPECT_EQ(log.lines()[1].level, eng::LogLevel::Error);
  // Sdk::Log does not pass through the framework's switch, so the line appears although
  // Util::IsLog is still false.
  Sdk::Log("plain");
  EXPECT_EQ(log.lines().back().message, "UBridge:plain");
}

}  // namespace
