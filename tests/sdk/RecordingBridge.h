/*
 * Stands in for the real bridge in tests: each operation appends a BridgeCall to one list and
 * returns a canned answer, so a test can compare what was sent and also steer what comes back. A
 * test calls installRecordingBridge first, then runs the code under test, then reads the list
 * through the returned pointer. The manager owns the recorder, so that pointer must not be used
 * after another bridge replaces it. Listener registration is kept for OnAction alone, which lets a
 * test play the native side by calling a stored listener.
 */
#pragma once
// A bridge that records every call (operation, key, integer, flag, text) and answers from a
// small table, for checking what the facade and the manager send.
#include <any>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sdk/bridge/IBridge.h"
#include "sdk/bridge/Mgr.h"

// One flat record serves every operation. Those that take no bool leave the flag false, and the
// object given to Set has no place here, so two Set calls that differ only in their object compare
// equal.
struct BridgeCall {
  std::string op, key;
  int intValue = 0;
  bool boolValue = false;
  std::string strValue;
  // Compares the members one by one, which also makes whole vectors of calls comparable in a
  // single check.
  bool operator==(const BridgeCall&) const = default;
};

// GoogleTest finds this operator through the type's namespace and uses it when a check fails.
// Bools print as digits: {"Do", "k", 4, true, "t"} shows as Do(k, 4, 1, "t").
inline std::ostream& operator<<(std::ostream& os, const BridgeCall& c) {
  return os << c.op << "(" << c.key << ", " << c.intValue << ", " << c.boolValue << ", \"" << c.strValue << "\")";
}

class RecordingBridge : public IBridge {
 public:
  // Grows in call order and is never cleared here; a test that reuses the recorder clears it
  // itself.
  std::vector<BridgeCall> calls;
  // A plain list without a duplicate check, so its size shows how often a listener was registered.
  std::vector<SdkAction::OnAction> onActions;
  std::map<std::string, std::string> strings;  // GetString answers by key
  // Answers every Is call whatever the key, and may be changed in the middle of a test.
  bool isAnswer = true;

  void On(const std::string& k, int i, const std::string& s) override { calls.push_back({"On", k, i, false, s}); }
  void Do(const std::string& k, int i, bool b, const std::string& s) override { calls.push_back({"Do", k, i, b, s}); }
  bool Is(const std::string& k, int i, const std::string& s) override {
    calls.push_back({"Is", k, i, false, s});
    return isAnswer;
  }
  // Jump takes its text before the integer, unlike the other operations; the record puts them back
  // in the common order, so Jump("k", "v", 6) is stored as {"Jump", "k", 6, false, "v"}.
  bool Jump(const std::string& k, const std::string& s, int i) override {
    calls.push_back({"Jump", k, i, false, s});
    return true;
  }
  void Set(const std::string& k, int i, bool b, const std::string& s, const std::any&) override {
    calls.push_back({"Set", k, i, b, s});
  }
  int GetInt(const std::string& k, int i, const std::string& s) override {
    calls.push_back({"GetInt", k, i, false, s});
    // The numeric getters return different values (7, 8, 1.5, 2.25), so an answer routed through
    // the wrong getter shows up in a check.
    return 7;
  }
  std::string GetString(const std::string& k, int i, const std::string& s) override {
    calls.push_back({"GetString", k, i, false, s});
    // Looks up with find, because operator[] would add an entry for each key asked.
    auto it = strings.find(k);
    return it == strings.end() ? "" : it->second;
  }
  std::int64_t GetLong(const std::string& k, int i, const std::string& s) override {
    calls.push_back({"GetLong", k, i, false, s});
    return 8;
  }
  float GetFloat(const std::string& k, int i, const std::string& s) override {
    calls.push_back({"GetFloat", k, i, false, s});
    // Both 1.5 and 2.25 are exact in binary, so tests can compare them with plain equality.
    return 1.5f;
  }
  double GetDouble(const std::string& k, int i, const std::string& s) override {
    calls.push_back({"GetDouble", k, i, false, s});
    return 2.25;
  }
  std::any GetObject(const std::string& k, int i, const std::string& s) override {
    calls.push_back({"GetObject", k, i, false, s});
    // An any without a value, which the manager's log line shows as null.
    return {};
  }

  void addAction(const SdkAction::OnAction& a) override { onActions.push_back(a); }
  // Removal is ignored: a listener stays in onActions even after the code under test has removed
  // it.
  void removeAction(const SdkAction::OnAction&) override {}
  // The remaining registrations are accepted and dropped, so those listeners can't be triggered
  // through this bridge.
  void addAction(const SdkAction::DoAction&) override {}
  void removeAction(const SdkAction::DoAction&) override {}
  void addAction(const SdkAction::IsAction&) override {}
  void removeAction(const SdkAction::IsAction&) override {}
  void addAction(const SdkAction::JumpAction&) override {}
  void removeAction(const SdkAction::JumpAction&) override {}
  void addAction(const SdkAction::SetAction&) override {}
  void removeAction(const SdkAction::SetAction&) override {}
  void addAction(const SdkAction::GetIntAction&) override {}
  void removeAction(const SdkAction::GetIntAction&) override {}
  void addAction(const SdkAction::GetStringAction&) override {}
  void removeAction(const SdkAction::GetStringAction&) override {}
  void addAction(const SdkAction::GetLongAction&) override {}
  void removeAction(const SdkAction::GetLongAction&) override {}
  void addAction(const SdkAction::GetFloatAction&) override {}
  void removeAction(const SdkAction::GetFloatAction&) override {}
  void addAction(const SdkAction::GetDoubleAction&) override {}
  void removeAction(const SdkAction::GetDoubleAction&) override {}
  void addAction(const SdkAction::GetObjectAction&) override {}
  void removeAction(const SdkAction::GetObjectAction&) override {}
  void IOS_SetIsHideIdfaReward(std::function<bool()>) override {}
  void IOS_SetIdfaRewardCallback(std::function<void(int)>) override {}
  void IOS_SetIDFACallback(std::function<void()>) override {}
  void IOS_SetAddTipsCallback(std::function<void(const std::string&)>) override {}
  void IOS_SetAudioAction(std::function<void()>, std::function<void()>) override {}
  std::string ClassName() const override { return "RecordingBridge"; }
};

// Installs a recording bridge as the bridge in use and returns it (owned by the manager).
inline RecordingBridge* installRecordingBridge() {
  auto bridge = std::make_unique<RecordingBridge>();
  // Taken before the move, which leaves the unique_ptr null.
  RecordingBridge* raw = bridge.get();
  Mgr::SetBridgeForTests(std::move(bridge));
  return raw;
}
