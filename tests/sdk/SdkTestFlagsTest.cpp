// The SDK test flags read from the bridge's test configuration, and the framework log switch
// they set.
#include <gtest/gtest.h>

#include "framework/util/Util.h"
#include "sdk/bridge/SdkTest.h"
#include "tests/sdk/RecordingBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

class SdkTestFlagsTest : public pgtest::EngineTest {};

TEST_F(SdkTestFlagsTest, ConfigurationSetsTheFlagsAndTheLogSwitch) {
  struct Case {
    const char* config;
    bool needLog, testMode, isLog;
  };
  // Either "velolog" or "log" turns NeedLog on, and a false in one does not cancel a true in the
  // other, as the third row shows. In every row the framework switch ends up on exactly when
  // NeedLog or TestMode is on, so test mode alone keeps it on. Text that is not a JSON object
  // leaves both flags off without an exception.
  const Case cases[] = {
      {R"({"velolog": true})", true, false, true},
      {R"({"log": true})", true, false, true},
      {R"({"velolog": false, "log": true})", true, false, true},
      {R"({"TestMode": true})", false, true, true},
      {R"({"testmode": true})", false, true, true},
      {R"({"log": "yes"})", false, false, false},  // not a flag
      {R"({"log": false, "testmode": false, "adtest": false})", false, false, false},
      {R"({"LOG": true})", false, false, false},  // member names are exact
      {"", false, false, false},
      {"not json", false, false, false},
      {"[true]", false, false, false},
  };
  for (const Case& c : cases) {
    // Flags that are on survive Init, so without this reset a row that sets one would carry over
    // into the next.
    SdkTest::ResetForTests();
    // Starts each row at true, so a false afterwards can only come from Init.
    Util::IsLog = true;
    RecordingBridge* bridge = installRecordingBridge();
    // Has to be filled before Init, which reads the configuration from the bridge.
    bridge->strings["testConfig"] = c.config;
    SdkTest::Init();
    EXPECT_EQ(SdkTest::NeedLog, c.needLog) << c.config;
    EXPECT_EQ(SdkTest::TestMode, c.testMode) << c.config;
    EXPECT_EQ(Util::IsLog, c.isLog) << c.config;
    // The raw text is kept even if it can't be parsed; "?" would show that Init stored nothing.
    EXPECT_EQ(SdkTest::_testConfig.value_or("?"), c.config);
  }
}

TEST_F(SdkTestFlagsTest, AFlagSetBeforeStartStaysSetAndIsSentToTheBridge) {
  RecordingBridge* bridge = installRecordingBridge();
  // The setter changes the flag and also tells the bridge, with the new value in the bool
  // argument.
  SdkTest::SetVeloLog(true);
  SdkTest::SetTestMode(true);
  EXPECT_EQ(bridge->calls[0], (BridgeCall{"Set", "veloLog", 0, true, ""}));
  EXPECT_EQ(bridge->calls[1], (BridgeCall{"Set", "testMode", 0, true, ""}));
  // Init can raise a flag but does not lower one: "log" is false here and NeedLog still ends true.
  bridge->strings["testConfig"] = R"({"log": false})";
  SdkTest::Init();
  EXPECT_TRUE(SdkTest::NeedLog);
  EXPECT_TRUE(SdkTest::TestMode);
  // The switch follows the resulting flags, not the configuration text alone.
  EXPECT_TRUE(Util::IsLog);
}

}  // namespace
