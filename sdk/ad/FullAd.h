#pragma once
// An interstitial: preloaded when the VIP filters allow, shown when every filter allows; the
// close action runs once the SDK reports the ad closed.
#include <functional>

#include "sdk/ad/AdPosition.h"

class FullAd : public AdPosition {
 public:
  FullAd(std::string name, int positionId) : AdPosition(std::move(name), positionId) {}

  std::string LogTag() const override { return MakeLogTag("FullAd"); }
  FullAd& AddAdFilter(std::initializer_list<std::shared_ptr<IAdFilter>> filters) {
    AdPosition::AddAdFilter(filters);
    return *this;
  }
  // Reports the page to the SDK, then loads when the VIP filters allow.
  bool PreShow(const AdEvent* adEvent = nullptr);
  bool CheckFilter4Load() override { return CheckVipFilters(); }
  // True when the filters allow and the SDK starts the show; the close action is kept only then.
  bool CheckShow(std::function<void()> closeAction, const AdEvent* adEvent = nullptr);
  static int GetFullAdTimes();

 protected:
  void onAdClosed() override;

 private:
  std::function<void()> _closeAction;
};
