#pragma once
// A/B values by key with caller defaults, the cached "allowGameFun" switch, the server time, and
// the listener lists run when the native side reports A/B success or the first server time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/bridge/SdkAction.h"

class SdkAb {
 public:
  static inline const std::string FUN_RATE_SWITCH = "fun_rate_switch";
  static inline const std::string FUNC_STATUS = "func_status";

  // Registers the bridge listener once per process and caches "allowGameFun".
  static void Init();
  static void UpdateAllowGameFun();
  static bool AllowGameFun() { return _allowGameFun; }

  static std::string GetAbStringValue(const std::string& key, const std::string& defaultValue);
  static int GetAbIntValue(const std::string& key, int defaultValue);
  static float GetAbFloatValue(const std::string& key, float defaultValue);
  static bool GetAbBooleanValue(const std::string& key);
  static bool IsRateOpen();
  // True once the native side reported the server time, else the bridge's own answer.
  static bool HadInitNtpTime();
  // Server time in milliseconds since 1970-01-01 00:00 UTC.
  static std::int64_t GetCurrentNtpTime();

  static void AddAbListener(const SdkAction::Action& callback);
  static void RemoveAbListener(const SdkAction::Action& callback);
  static void AddNtpListener(const SdkAction::Action& callback);
  static void RemoveNtpListener(const SdkAction::Action& callback);

  // The bridge listener: only posts the work to the main-thread queue, so it may run on any
  // thread and the game reacts on a later frame.
  static void OnAction(const std::string& key, int intValue, const std::string& strValue);

  static void ResetForTests();

 private:
  static void HandleAction(const std::string& key);

  static inline bool _allowGameFun = false;
  static inline std::optional<SdkAction::OnAction> _onAction;
  static inline bool _hadInitNtpTime = false;
  static inline std::vector<SdkAction::Action> _abActions;
  static inline std::vector<SdkAction::Action> _ntpActions;
};
