#pragma once
// The bridge to a native SDK written in Java: each operation calls the Java bridge object's
// method named by the self-description; the SDK calls the game back through the AndroidCall
// proxy. The bridge manager never selects it. A Java exception or a missing method is logged
// and answered with the operation's no-value answer.
#include <memory>

#include "engine/java/JavaObject.h"
#include "sdk/bridge/AndroidCall.h"
#include "sdk/bridge/IBridge.h"

class AndroidBridge : public IBridge {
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

  void addAction(const SdkAction::OnAction& a) override { call->addAction(a); }
  void removeAction(const SdkAction::OnAction& a) override { call->removeAction(a); }
  void addAction(const SdkAction::DoAction& a) override { call->addAction(a); }
  void removeAction(const SdkAction::DoAction& a) override { call->removeAction(a); }
  void addAction(const SdkAction::IsAction& a) override { call->addAction(a); }
  void removeAction(const SdkAction::IsAction& a) override { call->removeAction(a); }
  void addAction(const SdkAction::JumpAction& a) override { call->addAction(a); }
  void removeAction(const SdkAction::JumpAction& a) override { call->removeAction(a); }
  void addAction(const SdkAction::SetAction& a) override { call->addAction(a); }
  void removeAction(const SdkAction::SetAction& a) override { call->removeAction(a); }
  void addAction(const SdkAction::GetIntAction& a) override { call->addAction(a); }
  void removeAction(const SdkAction::GetIntAction& a) override { call->removeAction(a); }
  void addAction(const SdkAction::GetStringAction& a) override { call->addAction(a); }
  void removeAction(const SdkAction::GetStringAction& a) override { call->removeAction(a); }
  void addAction(const SdkAction::GetLongAction& a) override { call->addAction(a); }
  void removeAction(const SdkAction::GetLongAction& a) override { call->removeAction(a); }
  void addAction(const SdkAction::GetFloatAction& a) override { call->addAction(a); }
  void removeAction(const SdkAction::GetFloatAction& a) override { call->removeAction(a); }
  void addAction(const SdkAction::GetDoubleAction& a) override { call->addAction(a); }
  void removeAction(const SdkAction::GetDoubleAction& a) override { call->removeAction(a); }
  void addAction(const SdkAction::GetObjectAction& a) override { call->addAction(a); }
  void removeAction(const SdkAction::GetObjectAction& a) override { call->removeAction(a); }

  void IOS_SetIsHideIdfaReward(std::function<bool()>) override {}
  void IOS_SetIdfaRewardCallback(std::function<void(int)>) override {}
  void IOS_SetIDFACallback(std::function<void()>) override {}
  void IOS_SetAddTipsCallback(std::function<void(const std::string&)>) override {}
  void IOS_SetAudioAction(std::function<void()>, std::function<void()>) override {}

  std::string ClassName() const override { return "AndroidBridge"; }

  const eng::JavaObject& javaObject() const { return _androidJavaObject; }
  std::shared_ptr<AndroidCall> call;

 private:
  AndroidBridge() = default;
  // One Java call; the failure (missing method, Java exception) is logged and gives no value.
  std::optional<eng::JavaValue> invoke(const std::string& op, const std::string& method, const std::string& key,
                                       std::vector<eng::JavaValue> args, bool raw = false);

  eng::JavaObject _androidJavaObject;
};
