#pragma once
// Refuses every load and show while the player is VIP; keeps no state.
#include <functional>
#include <string>

#include "sdk/ad/IAdFilter.h"

class AdFilterVip : public IAdFilter {
 public:
  using VipAction = std::function<bool()>;

  explicit AdFilterVip(VipAction isVip) : _isVip(std::move(isVip)) {}

  // A missing VIP callback counts as not VIP.
  bool Filter(AdPosition& ad) override;
  void OnShow(AdPosition&) override {}
  std::string GetRecordKey() const override { return "vip"; }
  void Reset() override {}

 private:
  VipAction _isVip;
};
