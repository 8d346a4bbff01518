#pragma once
// The listener kinds through which a bridge reports what the native side sends to the game, one
// per generic operation. An answering listener returns an empty optional to let the next one speak.
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/bridge/SdkListener.h"

class SdkAction {
 public:
  using OnAction = SdkListener<void(const std::string& key, int intValue, const std::string& strValue)>;
  using DoAction = SdkListener<void(const std::string& key, int intValue, bool boolValue, const std::string& strValue)>;
  using IsAction = SdkListener<std::optional<bool>(const std::string& key, int intValue, const std::string& strValue)>;
  using JumpAction = SdkListener<std::optional<bool>(const std::string& key, const std::string& strValue, int intValue)>;
  using SetAction = SdkListener<void(const std::string& key, int intValue, bool boolValue, const std::string& strValue,
                                     const std::any& anyObject)>;
  using GetIntAction = SdkListener<std::optional<int>(const std::string& key, int intValue, const std::string& strValue)>;
  using GetStringAction =
      SdkListener<std::optional<std::string>(const std::string& key, int intValue, const std::string& strValue)>;
  using GetLongAction =
      SdkListener<std::optional<std::int64_t>(const std::string& key, int intValue, const std::string& strValue)>;
  using GetFloatAction =
      SdkListener<std::optional<float>(const std::string& key, int intValue, const std::string& strValue)>;
  // Single precision on purpose: the caller widens it.
  struct DoubleKind {};
  using GetDoubleAction =
      SdkListener<std::optional<float>(const std::string& key, int intValue, const std::string& strValue), DoubleKind>;
  // An empty std::any means no answer.
  using GetObjectAction = SdkListener<std::any(const std::string& key, int intValue, const std::string& strValue)>;

  // A callback without arguments, with identity (A/B and server-time listener lists).
  using Action = SdkListener<void()>;

  SdkAction() = delete;
};
