#pragma once
// The SDK's test flags, read once at start from the bridge's test configuration; they decide
// whether SDK lines are printed and set the framework's log switch.
#include <optional>
#include <string>

class SdkTest {
 public:
  static inline std::optional<std::string> _testConfig;
  static inline bool NeedLog = false;
  static inline bool TestMode = false;

  // Reads "testConfig" from the bridge and sets the flags and Util::IsLog. A flag already set
  // stays set.
  static void Init();
  // The member `testKey` of the test configuration as a flag; `defaultVal` when the configuration
  // is empty or not a JSON object, the member is missing, or it is not a JSON boolean.
  static bool GetTest(const std::string& testKey, bool defaultVal);
  static bool IsNeedLog() { return NeedLog; }
  static void SetVeloLog(bool isLog);
  static void SetTestMode(bool isTestMode);

  static void ResetForTests();
};
