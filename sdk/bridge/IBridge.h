#pragma once
// What every bridge to the native SDK layer implements: eleven string-keyed operations, listener
// registration per kind, and the iPhone hooks. All calls are made on the main thread.
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/bridge/SdkAction.h"

class IBridge {
 public:
  virtual ~IBridge() = default;

  virtual void On(const std::string& key, int intValue, const std::string& strValue) = 0;
  virtual void Do(const std::string& key, int intValue, bool boolValue, const std::string& strValue) = 0;
  virtual bool Is(const std::string& key, int intValue, const std::string& strValue) = 0;
  // Note the order: text before integer.
  virtual bool Jump(const std::string& key, const std::string& strValue, int intValue) = 0;
  virtual void Set(const std::string& key, int intValue, bool boolValue, const std::string& strValue,
                   const std::any& anyObject) = 0;
  virtual int GetInt(const std::string& key, int intValue, const std::string& strValue) = 0;
  virtual std::string GetString(const std::string& key, int intValue, const std::string& strValue) = 0;
  virtual std::int64_t GetLong(const std::string& key, int intValue, const std::string& strValue) = 0;
  virtual float GetFloat(const std::string& key, int intValue, const std::string& strValue) = 0;
  virtual double GetDouble(const std::string& key, int intValue, const std::string& strValue) = 0;
  // Empty when the bridge has no object for the key.
  virtual std::any GetObject(const std::string& key, int intValue, const std::string& strValue) = 0;

  virtual void addAction(const SdkAction::OnAction& a) = 0;
  virtual void removeAction(const SdkAction::OnAction& a) = 0;
  virtual void addAction(const SdkAction::DoAction& a) = 0;
  virtual void removeAction(const SdkAction::DoAction& a) = 0;
  virtual void addAction(const SdkAction::IsAction& a) = 0;
  virtual void removeAction(const SdkAction::IsAction& a) = 0;
  virtual void addAction(const SdkAction::JumpAction& a) = 0;
  virtual void removeAction(const SdkAction::JumpAction& a) = 0;
  virtual void addAction(const SdkAction::SetAction& a) = 0;
  virtual void removeAction(const SdkAction::SetAction& a) = 0;
  virtual void addAction(const SdkAction::GetIntAction& a) = 0;
  virtual void removeAction(const SdkAction::GetIntAction& a) = 0;
  virtual void addAction(const SdkAction::GetStringAction& a) = 0;
  virtual void removeAction(const SdkAction::GetStringAction& a) = 0;
  virtual void addAction(const SdkAction::GetLongAction& a) = 0;
  virtual void removeAction(const SdkAction::GetLongAction& a) = 0;
  virtual void addAction(const SdkAction::GetFloatAction& a) = 0;
  virtual void removeAction(const SdkAction::GetFloatAction& a) = 0;
  virtual void addAction(const SdkAction::GetDoubleAction& a) = 0;
  virtual void removeAction(const SdkAction::GetDoubleAction& a) = 0;
  virtual void addAction(const SdkAction::GetObjectAction& a) = 0;
  virtual void removeAction(const SdkAction::GetObjectAction& a) = 0;

  virtual void IOS_SetIsHideIdfaReward(std::function<bool()> fn) = 0;
  virtual void IOS_SetIdfaRewardCallback(std::function<void(int)> callback) = 0;
  virtual void IOS_SetIDFACallback(std::function<void()> callback) = 0;
  virtual void IOS_SetAddTipsCallback(std::function<void(const std::string&)> callback) = 0;
  virtual void IOS_SetAudioAction(std::function<void()> audioPause, std::function<void()> audioResume) = 0;

  // The class name without namespace, for the start-up version line.
  virtual std::string ClassName() const = 0;
};
