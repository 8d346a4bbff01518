/*
 * Routes SDK calls to one lazily created bridge held in a static pointer, and logs the generic
 * operations through SdkLog. Operations without a result are logged before they are forwarded;
 * those with a result are logged afterwards, because the line ends with the answer. On an iPhone
 * an information line travels back through Set under the PRINT_LOG key, so writing a log line can
 * itself need the bridge.
 */
#include "sdk/bridge/Mgr.h"

#include <exception>

#include "engine/core/Log.h"
#include "sdk/bridge/EmptyProxy.h"
#include "sdk/bridge/FixedAndroidProxy.h"
#include "sdk/bridge/SdkConst.h"
#include "sdk/bridge/SdkLog.h"
#include "sdk/bridge/SdkStatics.h"

// A null result and a caught std::exception both end in EmptyProxy, which is then kept, so
// creation is not tried again. An exception of another type passes to the caller and leaves
// _bridge null, so the next call starts over.
IBridge& Mgr::GetBridge() {
  if (_bridge) return *_bridge;
  SdkStatics::EnsureResetHook();
  try {
    _bridge = FixedAndroidProxy::Create();
  } catch (const std::exception& e) {
    // Swallowed on purpose: the empty bridge answers every call instead.
    eng::Log::error(std::string("SDK bridge could not be created, using the empty bridge: ") + e.what());
  }
  if (!_bridge) _bridge = std::make_unique<EmptyProxy>();
  return *_bridge;
}

// Creates the bridge if there is none yet. The cast compares the runtime type, so a class derived
// from EmptyProxy would count as empty too.
bool Mgr::IsEmptyPackage() { return dynamic_cast<EmptyProxy*>(&GetBridge()) != nullptr; }

void Mgr::On(const std::string& key, int intValue, const std::string& strValue) {
  // Fetched before logging, so the bridge is already in place when the iPhone log path comes back
  // through Set.
  IBridge& b = GetBridge();
  // With SDK logging on, On("gameEnter", 1, "x") gives "UBridge:[On]--gameEnter--1--x".
  SdkLog::Log("[On]--", key, "--", intValue, "--", strValue);
  b.On(key, intValue, strValue);
}

void Mgr::Do(const std::string& key, int intValue, bool boolValue, const std::string& strValue) {
  IBridge& b = GetBridge();
  SdkLog::Log("[Do]--", key, "--", intValue, "--", boolValue, "--", strValue);
  b.Do(key, intValue, boolValue, strValue);
}

bool Mgr::Is(const std::string& key, int intValue, const std::string& strValue) {
  bool result = GetBridge().Is(key, intValue, strValue);
  SdkLog::Log("[Is]--", key, "--", intValue, "--", strValue, "=>", result);
  return result;
}

// The string comes before the integer here, unlike in the other operations; the log line keeps
// that order.
bool Mgr::Jump(const std::string& key, const std::string& strValue, int intValue) {
  bool result = GetBridge().Jump(key, strValue, intValue);
  SdkLog::Log("[Jump]--", key, "--", strValue, "--", intValue, "=>", result);
  return result;
}

void Mgr::Set(const std::string& key, int intValue, bool boolValue, const std::string& strValue,
              const std::any& anyObject) {
  IBridge& b = GetBridge();
  // Without this test an iPhone would recurse without end: Log calls SdkLog::write, which calls
  // Set with PRINT_LOG, which would call Log again.
  if (key != SdkConst::PRINT_LOG)
    SdkLog::Log("[Set]--", key, "--", intValue, "--", boolValue, "--", strValue, "--", anyObject);
  b.Set(key, intValue, boolValue, strValue, anyObject);
}

int Mgr::GetInt(const std::string& key, int intValue, const std::string& strValue) {
  int result = GetBridge().GetInt(key, intValue, strValue);
  SdkLog::Log("[GetInt]--", key, "--", intValue, "--", strValue, "=>", result);
  return result;
}

std::string Mgr::GetString(const std::string& key, int intValue, const std::string& strValue) {
  std::string result = GetBridge().GetString(key, intValue, strValue);
  SdkLog::Log("[GetString]--", key, "--", intValue, "--", strValue, "=>", result);
  return result;
}

std::int64_t Mgr::GetLong(const std::string& key, int intValue, const std::string& strValue) {
  std::int64_t result = GetBridge().GetLong(key, intValue, strValue);
  SdkLog::Log("[GetLong]--", key, "--", intValue, "--", strValue, "=>", result);
  return result;
}

float Mgr::GetFloat(const std::string& key, int intValue, const std::string& strValue) {
  float result = GetBridge().GetFloat(key, intValue, strValue);
  SdkLog::Log("[GetFloat]--", key, "--", intValue, "--", strValue, "=>", result);
  return result;
}

double Mgr::GetDouble(const std::string& key, int intValue, const std::string& strValue) {
  double result = GetBridge().GetDouble(key, intValue, strValue);
  SdkLog::Log("[GetDouble]--", key, "--", intValue, "--", strValue, "=>", result);
  return result;
}

std::any Mgr::GetObject(const std::string& key, int intValue, const std::string& strValue) {
  std::any result = GetBridge().GetObject(key, intValue, strValue);
  // SdkLog::append adds nothing for an empty std::any, so the word is put in here to make a
  // missing object visible in the line.
  std::string text = "null";
  if (result.has_value()) {
    text.clear();
    SdkLog::append(text, result);
  }
  SdkLog::Log("[GetObject]--", key, "--", intValue, "--", strValue, "=>", text);
  return result;
}

void Mgr::IOS_SetIsHideIdfaReward(std::function<bool()> fn) { GetBridge().IOS_SetIsHideIdfaReward(std::move(fn)); }
void Mgr::IOS_SetIdfaRewardCallback(std::function<void(int)> cb) { GetBridge().IOS_SetIdfaRewardCallback(std::move(cb)); }
void Mgr::IOS_SetIDFACallback(std::function<void()> cb) { GetBridge().IOS_SetIDFACallback(std::move(cb)); }
void Mgr::IOS_SetAddTipsCallback(std::function<void(const std::string&)> cb) {
  GetBridge().IOS_SetAddTipsCallback(std::move(cb));
}
void Mgr::IOS_SetAudioAction(std::function<void()> audioPause, std::function<void()> audioResume) {
  GetBridge().IOS_SetAudioAction(std::move(audioPause), std::move(audioResume));
}

void Mgr::SetBridgeForTests(std::unique_ptr<IBridge> bridge) {
  // GetBridge returns early once a bridge is installed and would then not reach its own
  // EnsureResetHook, so the hook is ensured here as well.
  SdkStatics::EnsureResetHook();
  // Destroys the previous bridge, so a reference obtained earlier from GetBridge must not be used
  // after this.
  _bridge = std::move(bridge);
}
