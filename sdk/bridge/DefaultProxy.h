#pragma once
// A variant of the simulation that nothing installs: its test configuration turns logging and
// test mode on, and its header and configuration JSON carry fixed values instead of the app's.
#include "sdk/bridge/FixedAndroidProxy.h"

class DefaultProxy : public FixedAndroidProxy {
 public:
  // Throws std::runtime_error when the bridge's build settings cannot be read.
  DefaultProxy() = default;

  bool Jump(const std::string& key, const std::string& strValue, int intValue) override;
  std::string GetString(const std::string& key, int intValue, const std::string& strValue) override;
  std::string ClassName() const override { return "DefaultProxy"; }

 protected:
  const nlohmann::ordered_json& testConfig() const override;
};
