// The bridge manager: one SDK log line per generic call in its exact form, none for "PrintLog",
// and the bridge choice with its fallback to the empty bridge.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "sdk/bridge/EmptyProxy.h"
#include "sdk/bridge/FixedAndroidProxy.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/bridge/SdkSettings.h"
#include "sdk/bridge/SdkTest.h"
#include "tests/sdk/RecordingBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

// Each test starts from the bridge and flags the fixture leaves it, so a test that needs a
// recorder, a settings file or SDK logging sets it up itself before its first bridge call.
class MgrTest : public pgtest::EngineTest {};

TEST_F(MgrTest, EveryGenericCallLogsOneLineInItsForm) {
  RecordingBridge* bridge = installRecordingBridge();
  // The recorder answers GetString from this table, so the GetString row below ends in "=>text"
  // only because of this entry.
  bridge->strings["s"] = "text";
  SdkTest::NeedLog = true;
  struct Case {
    std::function<void()> call;
    const char* line;
  };
  // Arguments and answers are joined by "--" and "=>" in the order the operation takes them, and a
  // bool prints as True or False: Do("k", 2, true, "b") gives "--k--2--True--b". The answers 7, 8,
  // 1.5 and 2.25 are the recorder's constants. An object without a value prints nothing in a Set
  // line but "null" as a GetObject answer.
  const Case cases[] = {
      {[] { Mgr::On("k", 1, "a"); }, "UBridge:[On]--k--1--a"},
      {[] { Mgr::Do("k", 2, true, "b"); }, "UBridge:[Do]--k--2--True--b"},
      {[] { Mgr::Is("networkOk", 0, ""); }, "UBridge:[Is]--networkOk--0--=>True"},
      {[] { Mgr::Jump("termsUse", "", 0); }, "UBridge:[Jump]--termsUse----0=>True"},
      {[] { Mgr::Set("k", 3, false, "c", std::any()); }, "UBridge:[Set]--k--3--False--c--"},
      {[] { Mgr::Set("k", 3, false, "c", std::any(std::string("obj"))); }, "UBridge:[Set]--k--3--False--c--obj"},
      {[] { Mgr::GetInt("k", 4, "d"); }, "UBridge:[GetInt]--k--4--d=>7"},
      {[] { Mgr::GetString("s", 5, "e"); }, "UBridge:[GetString]--s--5--e=>text"},
      {[] { Mgr::GetLong("k", 6, ""); }, "UBridge:[GetLong]--k--6--=>8"},
      {[] { Mgr::GetFloat("k", 7, ""); }, "UBridge:[GetFloat]--k--7--=>1.5"},
      {[] { Mgr::GetDouble("k", 8, ""); }, "UBridge:[GetDouble]--k--8--=>2.25"},
      {[] { Mgr::GetObject("k", 9, ""); }, "UBridge:[GetObject]--k--9--=>null"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each row keeps the count at the lines of this one call.
    eng::LogCapture log;
    c.call();
    // A fatal check, because the next two lines index the first entry.
    ASSERT_EQ(log.lines().size(), 1u) << c.line;
    EXPECT_EQ(log.lines()[0].message, c.line);
    EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Info);
  }
}

TEST_F(MgrTest, PrintLogIsForwardedWithoutALine) {
  RecordingBridge* bridge = installRecordingBridge();
  SdkTest::NeedLog = true;
  eng::LogCapture log;
  // SdkLogTest shows information lines on an iPhone leaving through this same key, so a line about
  // this call would itself have to be sent the same way.
  Sdk::Set("PrintLog", 0, false, "hello", std::any());
  EXPECT_TRUE(log.lines().empty());
  ASSERT_EQ(bridge->calls.size(), 1u);
  EXPECT_EQ(bridge->calls[0], (BridgeCall{"Set", "PrintLog", 0, false, "hello"}));
}

TEST_F(MgrTest, NoLinesWhileSdkLoggingIsOff) {
  // NeedLog is not touched here; the test relies on it being off when a test starts.
  installRecordingBridge();
  eng::LogCapture log;
  Mgr::Is("networkOk", 0, "");
  Mgr::GetString("x", 0, "");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(MgrTest, TheSimulationIsTheBridgeInUse) {
  IBridge& bridge = Mgr::GetBridge();
  // With no bridge installed by the test, GetBridge makes its own choice, which is the simulation
  // here.
  EXPECT_EQ(bridge.ClassName(), "FixedAndroidProxy");
  EXPECT_EQ(&Mgr::GetBridge(), &bridge);  // created once
  EXPECT_FALSE(Sdk::IsEmptyPackage());
}

TEST_F(MgrTest, WithoutItsSettingsTheSimulationFallsBackToTheEmptyBridge) {
  // The path must be set before the first GetBridge call, since the bridge is chosen then and kept
  // for later calls.
  SdkSettings::SetFile("config/no_such_file.json");
  eng::LogCapture log;
  IBridge& bridge = Mgr::GetBridge();
  EXPECT_EQ(bridge.ClassName(), "EmptyProxy");
  EXPECT_TRUE(Sdk::IsEmptyPackage());
  // The logged error has to name the file, so that a wrong path can be found from the log.
  EXPECT_TRUE(log.contains("no_such_file.json"));
  EXPECT_GE(log.count(eng::LogLevel::Error), 1);
  // It still answers.
  EXPECT_TRUE(Sdk::IsNetworkOk());
  EXPECT_EQ(Sdk::GetAppName(), "Game");
  EXPECT_EQ(Sdk::GetHeader(), "");
}

TEST_F(MgrTest, MalformedSettingsAlsoFallBack) {
  pgtest::TempDir dir;
  const auto file = dir.path() / "bridge.json";
  // The text parses as JSON, so the fallback is caused by its content and not by a syntax error.
  // The temporary stream closes at the end of this statement, which puts the text on disk before
  // the settings are read.
  std::ofstream(file) << R"({"email": "x@y", "apiHost": 5})";
  SdkSettings::SetFile(file);
  eng::LogCapture log;
  EXPECT_EQ(Mgr::GetBridge().ClassName(), "EmptyProxy");
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
}

}  // namespace
