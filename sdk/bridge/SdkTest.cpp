/*
 * Fetches the bridge's test configuration as JSON text, derives the log and test flags from it and
 * reports flags set by hand back through Mgr. GetTest answers its default while no text is stored.
 */
#include "sdk/bridge/SdkTest.h"

#include <nlohmann/json.hpp>

#include "framework/util/Util.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/SdkConst.h"
#include "sdk/bridge/SdkLog.h"
#include "sdk/bridge/SdkStatics.h"

void SdkTest::Init() {
  SdkStatics::EnsureResetHook();
  _testConfig = Mgr::GetString(SdkConst::TEST_CONFIG, 0, "");
  // The configuration can switch a flag on but not off: with NeedLog already true, {"velolog":
  // false} is not looked at.
  if (!NeedLog) NeedLog = GetTest("velolog", false) || GetTest("log", false);
  if (!TestMode) TestMode = GetTest("TestMode", false) || GetTest("testmode", false);
  if (NeedLog) SdkLog::Log("testConfig--", _testConfig, "NeedLog=", NeedLog, "TestMode=", TestMode);
  Util::IsLog = TestMode ? true : NeedLog;
}

bool SdkTest::GetTest(const std::string& testKey, bool defaultVal) {
  if (!_testConfig || _testConfig->empty() || testKey.empty()) return defaultVal;
  // With exceptions turned off, malformed text yields a discarded value, which the next line maps
  // to the default.
  nlohmann::json json = nlohmann::json::parse(*_testConfig, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return defaultVal;
  auto it = json.find(testKey);
  if (it == json.end() || !it->is_boolean()) return defaultVal;
  return it->get<bool>();
}

void SdkTest::SetVeloLog(bool isLog) {
  SdkStatics::EnsureResetHook();
  NeedLog = isLog;
  Mgr::Set(SdkConst::VELO_LOG, 0, isLog, "", std::any());
}

void SdkTest::SetTestMode(bool isTestMode) {
  SdkStatics::EnsureResetHook();
  TestMode = isTestMode;
  Mgr::Set(SdkConst::TEST_MODE, 0, isTestMode, "", std::any());
}

void SdkTest::ResetForTests() {
  _testConfig.reset();
  NeedLog = false;
  TestMode = false;
}
