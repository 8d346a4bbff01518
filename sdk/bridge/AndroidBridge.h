#pragma once
// The bridge to a native SDK written in Java: each operation calls the Java bridge object's
// method named by the self-description; the SDK calls the game back through the AndroidCall
// proxy. The bridge manager never selects it. A Java exception or a missing method is logged
// and answered with the operation's no-value answer.
#include <memory>

#include "engine/java/JavaObject.h"
#include "sdk/bridge/AndroidCall.h"
#include "sdk/bridge/ListenerBridge.h"

class AndroidBridge : public ListenerBridge {
 public:
  // Reads the self-description, the bridge object and makes the callback proxy, then hands the
  // proxy to the native side with Set("game", ...). Null (logged) when any of that fails.
  static std::unique_ptr<AndroidBridge> Create();

  void On(const std::string& key, int intValue, const std::string& strValue) override;
  void Do(const std::string& key, int intValue, bool boolValue, const std::string& strValue) override;
  bool Is(const std::string& key, int intValue, const std::string& strValue) override;
  bool Jump(const std::string& key, const std::string& strValue, int intValue) override;
  // The object goes to Java boxed (int, text, 64-bit int, float, double, flag, in that order of
  // tests); a Java handle or the callback proxy as it is; anything else as null.
  void Set(const std::string& key, int intValue, bool boolValue, const std::string& strValue,
           const std::any& anyObject) override;
  int GetInt(const std::string& key, int intValue, const std::string& strValue) override;
  std::string GetString(const std::string& key, int intValue, const std::string& strValue) override;
  std::int64_t GetLong(const std::string& key, int intValue, const std::string& strValue) override;
  float GetFloat(const std::string& key, int intValue, const std::string& strValue) override;
  double GetDouble(const std::string& key, int intValue, const std::string& strValue) override;
  // An eng::JavaObject, or empty for Java null.
  std::any GetObject(const std::string& key, int intValue, const std::string& strValue) override;

  std::string ClassName() const override { return "AndroidBridge"; }

  const eng::JavaObject& javaObject() const { return _androidJavaObject; }
  std::shared_ptr<AndroidCall> call;

 protected:
  // The callback proxy's lists: the native side's calls reach these listeners.
  SdkActionLists& actionLists() override { return call->lists(); }

 private:
  AndroidBridge() = default;
  // One Java call; the failure (missing method, Java exception) is logged and gives no value.
  std::optional<eng::JavaValue> invoke(const std::string& op, const std::string& method, const std::string& key,
                                       std::vector<eng::JavaValue> args, bool raw = false);

  eng::JavaObject _androidJavaObject;
};
