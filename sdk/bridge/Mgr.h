#pragma once
// The bridge manager: creates the bridge once (the local simulation, or the empty bridge when the
// simulation cannot be built), writes one SDK log line per generic call and forwards it.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sdk/bridge/IBridge.h"

class Mgr {
 public:
  // The bridge in use, created on the first call of any operation and kept for the process.
  static IBridge& GetBridge();
  // True when the bridge in use is the empty fallback.
  static bool IsEmptyPackage();

  static void On(const std::string& key, int intValue, const std::string& strValue);
  static void Do(const std::string& key, int intValue, bool boolValue, const std::string& strValue);
  static bool Is(const std::string& key, int intValue, const std::string& strValue);
  static bool Jump(const std::string& key, const std::string& strValue, int intValue);
  // Writes no log line for "PrintLog", so the SDK log's own native call does not log itself.
  static void Set(const std::string& key, int intValue, bool boolValue, const std::string& strValue,
                  const std::any& anyObject);
  static int GetInt(const std::string& key, int intValue, const std::string& strValue);
  static std::string GetString(const std::string& key, int intValue, const std::string& strValue);
  static std::int64_t GetLong(const std::string& key, int intValue, const std::string& strValue);
  static float GetFloat(const std::string& key, int intValue, const std::string& strValue);
  static double GetDouble(const std::string& key, int intValue, const std::string& strValue);
  static std::any GetObject(const std::string& key, int intValue, const std::string& strValue);

  // Listener registration and the iPhone hooks: handed to the bridge unchanged, never logged.
  template <class A> static void addAction(const A& action) { GetBridge().addAction(action); }
  template <class A> static void removeAction(const A& action) { GetBridge().removeAction(action); }
  static void IOS_SetIsHideIdfaReward(std::function<bool()> fn);
  static void IOS_SetIdfaRewardCallback(std::function<void(int)> callback);
  static void IOS_SetIDFACallback(std::function<void()> callback);
  static void IOS_SetAddTipsCallback(std::function<void(const std::string&)> callback);
  static void IOS_SetAudioAction(std::function<void()> audioPause, std::function<void()> audioResume);

  // Tests: install a bridge of their own (nullptr: back to creating one on first use).
  static void SetBridgeForTests(std::unique_ptr<IBridge> bridge);

 private:
  static inline std::unique_ptr<IBridge> _bridge;
};
