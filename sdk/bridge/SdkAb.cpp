/*
 * Reads A/B values and server time through Mgr and turns native reports into listener calls. A
 * report enters at OnAction, is posted to the main-thread queue and reaches HandleAction there,
 * which updates the cached state first and then runs the matching list. Init has to run once
 * before reports can arrive.
 */
#include "sdk/bridge/SdkAb.h"

#include <algorithm>
#include <strings.h>

#include "engine/core/MainThreadQueue.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/SdkConst.h"
#include "sdk/bridge/SdkStatics.h"

namespace {
// The size test comes first, so a mere prefix such as "ab_on" cannot match "ab_onSuccess", while
// "AB_ONSUCCESS" does.
bool equalsIgnoreCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// Equality is listener identity, so the caller must pass a copy of the listener it added. One
// added twice needs two removals, and an unknown one changes nothing.
void removeFirst(std::vector<SdkAction::Action>& list, const SdkAction::Action& cb) {
  auto it = std::find(list.begin(), list.end(), cb);
  if (it != list.end()) list.erase(it);
}

// Runs a snapshot, so a callback that changes the list does not disturb this pass.
void runAll(const std::vector<SdkAction::Action>& list) {
  // A listener removed during the pass still runs in it; one added during the pass waits for the
  // next report.
  const auto snapshot = list;
  for (const auto& cb : snapshot)
    if (cb) cb();
}
}  // namespace

void SdkAb::Init() {
  SdkStatics::EnsureResetHook();
  // A second registration would run the lists twice for each report.
  if (_onAction) return;
  _onAction = SdkAction::OnAction(&SdkAb::OnAction);
  Mgr::addAction(*_onAction);
  UpdateAllowGameFun();
}

void SdkAb::UpdateAllowGameFun() { _allowGameFun = Mgr::Is(SdkConst::ALLOW_GAME_FUN, 0, ""); }

// The A/B key travels in the string argument, since the key argument already names the operation.
std::string SdkAb::GetAbStringValue(const std::string& key, const std::string& defaultValue) {
  std::string v = Mgr::GetString(SdkConst::AB_STRING_VALUE, 0, key);
  return v.empty() ? defaultValue : v;
}

int SdkAb::GetAbIntValue(const std::string& key, int defaultValue) {
  int v = Mgr::GetInt(SdkConst::AB_INT_VALUE, 0, key);
  // With a default of 5, an answer of -1 gives 5 and an answer of 0 stays 0.
  return v == SdkConst::DEFAULT_INT ? defaultValue : v;
}

float SdkAb::GetAbFloatValue(const std::string& key, float defaultValue) {
  float v = Mgr::GetFloat(SdkConst::AB_FLOAT_VALUE, 0, key);
  return v == SdkConst::DEFAULT_FLOAT ? defaultValue : v;
}

bool SdkAb::GetAbBooleanValue(const std::string& key) { return Mgr::Is(SdkConst::AB_BOOLEAN_VALUE, 0, key); }

bool SdkAb::IsRateOpen() { return GetAbBooleanValue(FUN_RATE_SWITCH); }

bool SdkAb::HadInitNtpTime() {
  // Only a native report sets this flag; a yes from the bridge is not cached and is asked for
  // again next time.
  if (_hadInitNtpTime) return true;
  return Mgr::Is(SdkConst::AB_HAS_INIT_NTP_TIME, 0, "");
}

std::int64_t SdkAb::GetCurrentNtpTime() { return Mgr::GetLong(SdkConst::AB_NTP_TIME, 0, ""); }

void SdkAb::AddAbListener(const SdkAction::Action& cb) { _abActions.push_back(cb); }
void SdkAb::RemoveAbListener(const SdkAction::Action& cb) { removeFirst(_abActions, cb); }
void SdkAb::AddNtpListener(const SdkAction::Action& cb) { _ntpActions.push_back(cb); }
void SdkAb::RemoveNtpListener(const SdkAction::Action& cb) { removeFirst(_ntpActions, cb); }

void SdkAb::OnAction(const std::string& key, int /*intValue*/, const std::string& /*strValue*/) {
  // The key is captured by value because the caller's string may be gone when the queue runs the
  // lambda.
  eng::MainThreadQueue::post([key] { HandleAction(key); });
}

void SdkAb::HandleAction(const std::string& key) {
  if (equalsIgnoreCase(key, SdkConst::AB_ON_SUCCESS)) {
    // Refreshed before the listeners run, so they already see the new switch through AllowGameFun.
    UpdateAllowGameFun();
    runAll(_abActions);
  } else if (equalsIgnoreCase(key, SdkConst::AB_ON_CURRENT_SERVER_TIME)) {
    _hadInitNtpTime = true;
    runAll(_ntpActions);
  }
}

// Clearing _onAction lets Init register again, but the old listener is not taken off the bridge,
// so a test should install a new bridge as well.
void SdkAb::ResetForTests() {
  _allowGameFun = false;
  _onAction.reset();
  _hadInitNtpTime = false;
  _abActions.clear();
  _ntpActions.clear();
}
