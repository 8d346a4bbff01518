/*
 * Sends reward-ad commands for one position and holds at most one pair of actions, which
 * onAdReward or onAdFailed takes out to run. PreShow reports the page and sets _hasPerShow, so the
 * next show call of either kind reports one page click before its own command.
 */
#include "sdk/ad/RewardAd.h"

#include "sdk/ad/SdkAd.h"
#include "sdk/bridge/AdEvent.h"

void RewardAd::PreShow(const AdEvent* adEvent) {
  const AdEvent ev = EventWithName(adEvent);
  SdkAd::AdPageShow(PositionId, &ev);
  _hasPerShow = true;
  SdkAd::LoadRewardAd(PositionId);
}

void RewardAd::LoadRewardAd() { SdkAd::LoadRewardAd(PositionId); }

void RewardAd::ClickPage(const AdEvent& ev) {
  if (_hasPerShow) SdkAd::AdPageClick(PositionId, &ev);
  _hasPerShow = false;
}

void RewardAd::ShowRewardAd(std::function<void()> rewardAction, std::function<void()> failAction,
                            const AdEvent* adEvent) {
  const AdEvent ev = EventWithName(adEvent);
  ClickPage(ev);
  _canCallBack = true;
  if (SdkAd::ShowRewardAd(PositionId, &ev)) {
    _rewardAction = std::move(rewardAction);
    _failAction = std::move(failAction);
  } else {
    _canCallBack = false;
  }
}

void RewardAd::Load2ShowRewardAd(std::function<void()> rewardAction, std::function<void()> failAction,
                                 const AdEvent* adEvent) {
  const AdEvent ev = EventWithName(adEvent);
  ClickPage(ev);
  // Stored before the command because it returns no result to decide on, and a callback arriving
  // during the call already finds them.
  _rewardAction = std::move(rewardAction);
  _failAction = std::move(failAction);
  _canCallBack = true;
  SdkAd::Load2ShowRewardAd(PositionId, &ev);
}

int RewardAd::GetRewardAdTimes() { return SdkAd::GetRewardAdTimes(); }

void RewardAd::onAdReward() {
  // Both cleared before the action runs, so the reward is granted once and an action that
  // starts the next show keeps that show's actions.
  auto reward = std::move(_rewardAction);
  _rewardAction = nullptr;
  _failAction = nullptr;
  if (reward) reward();
}

void RewardAd::onAdFailed() {
  auto fail = std::move(_failAction);
  // The reward action goes too, so a reward reported after the failure grants nothing.
  _rewardAction = nullptr;
  _failAction = nullptr;
  if (fail) fail();
}
