#pragma once
// The game's side of the native SDK's callback interface: a Java proxy whose calls arrive as
// (method name, arguments), are matched to the eleven operations by the described names
// (ignoring case) and handed to the registered listeners; answers go back as boxed Java values.
// Calls come on the native SDK's Java thread; the listener lists change only on the main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/java/JavaProxy.h"
#include "engine/java/JavaValue.h"
#include "sdk/bridge/SdkActionLists.h"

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

  // Listener registration, one kind per listener type (append; remove the first equal entry).
  template <class L> void addAction(const L& a) { _lists.add(a); }
  template <class L> void removeAction(const L& a) { _lists.remove(a); }
  SdkActionLists& lists() { return _lists; }

  static void ResetForTests() { _imp.reset(); }

 private:
  AndroidCall() = default;
  static inline std::shared_ptr<AndroidCall> _imp;

  std::unique_ptr<eng::JavaProxy> _proxy;
  SdkActionLists _lists;
};
