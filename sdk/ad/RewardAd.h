#pragma once
// A rewarded ad: the reward action runs when the SDK verifies the reward, the fail action when
// the show fails; either clears both. Callers ask IsCanShow() before showing.
#include <functional>

#include "sdk/ad/AdPosition.h"

class RewardAd : public AdPosition {
 public:
  RewardAd(std::string name, int positionId) : AdPosition(std::move(name), positionId) {}

  std::string LogTag() const override { return MakeLogTag("RewardAd"); }
  RewardAd& AddAdFilter(std::initializer_list<std::shared_ptr<IAdFilter>> filters) {
    AdPosition::AddAdFilter(filters);
    return *this;
  }
  bool IsCanShow() { return CheckFilter4Show(); }
  // Reports the page and preloads; asks no filter.
  void PreShow(const AdEvent* adEvent = nullptr);
  void LoadRewardAd();
  // Asks no filter. The actions are kept only when the SDK starts the show.
  void ShowRewardAd(std::function<void()> rewardAction, std::function<void()> failAction,
                    const AdEvent* adEvent = nullptr);
  void Load2ShowRewardAd(std::function<void()> rewardAction, std::function<void()> failAction,
                         const AdEvent* adEvent = nullptr);
  static int GetRewardAdTimes();

 protected:
  void onAdReward() override;
  void onAdFailed() override;

 private:
  // Reports the click on a page shown by PreShow, once.
  void ClickPage(const AdEvent& ev);

  bool _hasPerShow = false;
  std::function<void()> _rewardAction;
  std::function<void()> _failAction;
};
