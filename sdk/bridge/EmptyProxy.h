#pragma once
// The fallback bridge, installed only when the simulation cannot be built: it answers like the
// simulation, but its A/B table is all zeros, it has no configuration JSON, header, host or
// advertising id, an interstitial show answers false, and page jumps open nothing.
#include "sdk/bridge/FixedAndroidProxy.h"

class EmptyProxy : public FixedAndroidProxy {
 public:
  // Works without the bridge's build settings.
  EmptyProxy();

  bool Is(const std::string& key, int intValue, const std::string& strValue) override;
  bool Jump(const std::string& key, const std::string& strValue, int intValue) override;
  std::string GetString(const std::string& key, int intValue, const std::string& strValue) override;
  std::string ClassName() const override { return "EmptyProxy"; }

 protected:
  const nlohmann::ordered_json& testJson() const override;
};
