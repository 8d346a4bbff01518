#pragma once
// The game's side of the native SDK's callback interface: a Java proxy whose calls arrive as
// (method name, arguments), are matched to the eleven operations by the described names
// (ignoring case) and handed to the registered listeners; answers go back as boxed Java values.
// Calls come on the native SDK's Java thread; the listener lists change only on the main thread.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/java/JavaProxy.h"
#include "engine/java/JavaValue.h"
#include "sdk/bridge/SdkAction.h"

class AndroidCall : public std::enable_shared_from_this<AndroidCall> {
 public:
  // A new proxy for the named Java interface, kept as the one proxy (`_imp`). Its Java object is
  // empty when the VM or the interface cannot be had (logged).
  static std::shared_ptr<AndroidCall> Create(const std::string& javaInterface);
  static std::shared_ptr<AndroidCall> Get() { return _imp; }

  // The Java proxy object to hand to the native side.
  const eng::JavaObject& javaObject() const;

  // The entry of every Java call. Not handled (the proxy's default handling) for a name that is
  // none of the described callback methods; none for an empty name.
  eng::JavaProxyAnswer Invoke(const std::string& methodName, const std::vector<eng::JavaValue>& args);

  // The handlers, one per operation, each taking the Java argument array.
  void On(const std::vector<eng::JavaValue>& args);
  void Do(const std::vector<eng::JavaValue>& args);
  bool Is(const std::vector<eng::JavaValue>& args);
  bool Jump(const std::vector<eng::JavaValue>& args);
  void Set(const std::vector<eng::JavaValue>& args);
  int GetInt(const std::vector<eng::JavaValue>& args);
  std::string GetString(const std::vector<eng::JavaValue>& args);
  std::int64_t GetLong(const std::vector<eng::JavaValue>& args);
  float GetFloat(const std::vector<eng::JavaValue>& args);
  double GetDouble(const std::vector<eng::JavaValue>& args);
  // Fails (a Java exception to the caller) for an empty key, an unreadable integer or an answer
  // that is not a Java object; none when no listener answers.
  eng::JavaProxyAnswer GetObject(const std::vector<eng::JavaValue>& args);

  void addAction(const SdkAction::OnAction& a) { _onActions.push_back(a); }
  void removeAction(const SdkAction::OnAction& a) { removeFirst(_onActions, a); }
  void addAction(const SdkAction::DoAction& a) { _doActions.push_back(a); }
  void removeAction(const SdkAction::DoAction& a) { removeFirst(_doActions, a); }
  void addAction(const SdkAction::IsAction& a) { _isActions.push_back(a); }
  void removeAction(const SdkAction::IsAction& a) { removeFirst(_isActions, a); }
  void addAction(const SdkAction::JumpAction& a) { _jumpActions.push_back(a); }
  void removeAction(const SdkAction::JumpAction& a) { removeFirst(_jumpActions, a); }
  void addAction(const SdkAction::SetAction& a) { _setActions.push_back(a); }
  void removeAction(const SdkAction::SetAction& a) { removeFirst(_setActions, a); }
  void addAction(const SdkAction::GetIntAction& a) { _getIntActions.push_back(a); }
  void removeAction(const SdkAction::GetIntAction& a) { removeFirst(_getIntActions, a); }
  void addAction(const SdkAction::GetStringAction& a) { _getStringActions.push_back(a); }
  void removeAction(const SdkAction::GetStringAction& a) { removeFirst(_getStringActions, a); }
  void addAction(const SdkAction::GetLongAction& a) { _getLongActions.push_back(a); }
  void removeAction(const SdkAction::GetLongAction& a) { removeFirst(_getLongActions, a); }
  void addAction(const SdkAction::GetFloatAction& a) { _getFloatActions.push_back(a); }
  void removeAction(const SdkAction::GetFloatAction& a) { removeFirst(_getFloatActions, a); }
  void addAction(const SdkAction::GetDoubleAction& a) { _getDoubleActions.push_back(a); }
  void removeAction(const SdkAction::GetDoubleAction& a) { removeFirst(_getDoubleActions, a); }
  void addAction(const SdkAction::GetObjectAction& a) { _getObjectActions.push_back(a); }
  void removeAction(const SdkAction::GetObjectAction& a) { removeFirst(_getObjectActions, a); }

  static void ResetForTests() { _imp.reset(); }

 private:
  AndroidCall() = default;
  template <class L> static void removeFirst(std::vector<L>& list, const L& a) {
    auto it = std::find(list.begin(), list.end(), a);
    if (it != list.end()) list.erase(it);
  }

  static inline std::shared_ptr<AndroidCall> _imp;

  std::unique_ptr<eng::JavaProxy> _proxy;
  std::vector<SdkAction::OnAction> _onActions;
  std::vector<SdkAction::DoAction> _doActions;
  std::vector<SdkAction::IsAction> _isActions;
  std::vector<SdkAction::JumpAction> _jumpActions;
  std::vector<SdkAction::SetAction> _setActions;
  std::vector<SdkAction::GetIntAction> _getIntActions;
  std::vector<SdkAction::GetStringAction> _getStringActions;
  std::vector<SdkAction::GetLongAction> _getLongActions;
  std::vector<SdkAction::GetFloatAction> _getFloatActions;
  std::vector<SdkAction::GetDoubleAction> _getDoubleActions;
  std::vector<SdkAction::GetObjectAction> _getObjectActions;
};
