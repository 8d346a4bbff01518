/*
 * Joins three inputs of an ad place: SDK callbacks, the game clock's day change and the filters.
 * An SDK callback enters at OnAction, is posted to the main thread, and reaches listeners and then
 * the virtual reaction through HandleAction. A reported show ends in OnFilterShow, which advances
 * the daily count and informs the filters. The shared _alive flag guards the queued and registered
 * steps against a destroyed position.
 */
#include "sdk/ad/AdPosition.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <strings.h>

#include "engine/core/MainThreadQueue.h"
#include "framework/core/SDateManager.h"
#include "framework/shell/PlayerPrefsMgr.h"
#include "sdk/ad/AdFilterVip.h"
#include "sdk/ad/SdkAd.h"
#include "sdk/bridge/AdEvent.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/bridge/SdkConst.h"

namespace {
// Ignores letter case; equal sizes are required first, so a key that is only a prefix of another
// does not match.
bool same(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}
}  // namespace

AdPosition::AdPosition(std::string name, int positionId)
    : PositionId(positionId), Name(std::move(name)), _key(Prefix + Name), _dayKey(_key + "#day") {
  _dailyCount = PlayerPrefsMgr::GetInt(_key, 0);
  // Must follow the read of the count, since a new day sets it back to 0. No filters exist yet at
  // this point, so the result is remembered for AddAdFilter.
  _filterResetOwed = RollDay();
  std::weak_ptr<bool> alive = _alive;
  _onAction = SdkAction::OnAction([this, alive](const std::string& key, int intValue, const std::string& strValue) {
    if (auto a = alive.lock(); a && *a) OnAction(key, intValue, strValue);
  });
  Sdk::addAction(_onAction);
  SDateManager::instance().AddNewDayCallback(this, [this, alive] {
    if (auto a = alive.lock(); a && *a) OnNewDay();
  });
}

AdPosition::~AdPosition() {
  *_alive = false;
  SDateManager::instance().RemoveNewDayCallback(this);
  Sdk::removeAction(_onAction);
}

void AdPosition::LoadAd() { SdkAd::LoadAd(PositionId); }
bool AdPosition::HadCache() { return SdkAd::HadCache(PositionId); }

// Null entries are skipped. Later calls append to the same list, and a reset still owed from the
// constructor reaches each filter before it joins.
void AdPosition::AddAdFilter(std::initializer_list<std::shared_ptr<IAdFilter>> filters) {
  if (!AdFilters) AdFilters.emplace();
  for (const auto& f : filters) {
    if (!f) continue;
    if (_filterResetOwed) f->Reset();
    AdFilters->push_back(f);
  }
}

bool AdPosition::CheckFilter4Show() {
  _filterResetOwed = false;
  if (!AdFilters) return true;
  // Order matters because Filter may change stored state: a counting filter placed after one that
  // refuses is not asked, so its count stands still.
  for (const auto& f : *AdFilters)
    if (!f->Filter(*this)) return false;
  return true;
}

// Leaves the other filters unasked, so a load check does not use up their counted checks.
bool AdPosition::CheckVipFilters() {
  if (!AdFilters) return true;
  for (const auto& f : *AdFilters)
    if (dynamic_cast<AdFilterVip*>(f.get()) && !f->Filter(*this)) return false;
  return true;
}

void AdPosition::OnFilterShow() {
  _filterResetOwed = false;
  // Rolls before counting, so the first show after a missed midnight becomes 1 of the new day
  // instead of being added to yesterday's count.
  RollDay();
  ++_dailyCount;
  PlayerPrefsMgr::SetInt(_key, _dailyCount);
  if (!AdFilters) return;
  for (const auto& f : *AdFilters) f->OnShow(*this);
}

namespace {
// Now on the game clock, when it knows the time.
std::optional<std::int64_t> clockNow() {
  const std::int64_t t = SDateManager::instance().curTime();
  return t >= SDateManager::kMinValidTime ? std::optional(t) : std::nullopt;
}
}  // namespace

void AdPosition::StampDay() {
  // The stamp is the moment the day ends, not when it began; without a valid clock the old stamp
  // stays.
  if (auto now = clockNow()) PlayerPrefsMgr::SetString(_dayKey, std::to_string(SDateManager::GetNextNewDayWithLocalTime(*now)));
}

bool AdPosition::RollDay() {
  const auto now = clockNow();
  if (!now) return false;
  const std::string stored = PlayerPrefsMgr::GetString(_dayKey, "");
  std::int64_t dayEnd = 0;
  auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), dayEnd);
  if (stored.empty() || ec != std::errc() || end != stored.data() + stored.size()) {
    StampDay();  // first count under the clock (or an unreadable stamp): today's
    return false;
  }
  // The end belongs to the new day: with a stamp of 1000, 999 keeps the count and 1000 clears it.
  if (*now < dayEnd) return false;
  OnNewDay();
  return true;
}

void AdPosition::AddAdListener(const AdAction& listener) { _adActions.push_back(listener); }

// Removes the first equal entry only, so a listener added twice must be removed twice.
void AdPosition::RemoveAdListener(const AdAction& listener) {
  auto it = std::find(_adActions.begin(), _adActions.end(), listener);
  if (it != _adActions.end()) _adActions.erase(it);
}

void AdPosition::OnNewDay() {
  _dailyCount = 0;
  PlayerPrefsMgr::SetInt(_key, 0);
  StampDay();
  if (!AdFilters) return;
  for (const auto& f : *AdFilters) f->Reset();
}

void AdPosition::OnAction(const std::string& key, int intValue, const std::string&) {
  if (intValue != PositionId) return;
  // May run on the native side's thread: only the post happens here.
  std::weak_ptr<bool> alive = _alive;
  // The key is captured by value because the caller's string may be gone when the step runs.
  eng::MainThreadQueue::post([this, alive, key] {
    if (auto a = alive.lock(); a && *a) HandleAction(key);
  });
}

void AdPosition::Notify(AdType type) {
  // Iterating over the copy also means that a listener added during the round is first called for
  // the next event.
  const auto listeners = _adActions;  // a listener may remove itself
  const std::shared_ptr<bool> alive = _alive;
  for (const auto& l : listeners) {
    if (!*alive) return;
    if (l) l(PositionId, type);
  }
}

void AdPosition::HandleAction(const std::string& key) {
  // Held for the step: a listener or reaction may destroy the position.
  const std::shared_ptr<bool> alive = _alive;
  // Drops the event unless a show is awaiting callbacks. Listeners run before the reaction, so on
  // AdShow a listener still reads a dailyCount without this show. After a failure or close the
  // flag is down, and a repeated close is ignored.
  auto awaited = [&](AdType type, void (AdPosition::*reaction)(), bool endsShow) {
    if (!_canCallBack) return;
    Notify(type);
    if (!*alive) return;
    if (endsShow) _canCallBack = false;  // before the reaction, which may start the next show
    (this->*reaction)();
  };
  // Loaded, expanded and collapsed need no awaited show and, like the video events, go to the
  // reactions without telling listeners.
  if (same(key, SdkConst::AD_ON_AD_LOADED)) onAdLoaded();
  else if (same(key, SdkConst::AD_ON_AD_EXPANDED)) onAdExpanded();
  else if (same(key, SdkConst::AD_ON_AD_COLLAPSED)) onAdCollapsed();
  else if (same(key, SdkConst::AD_ON_AD_VIDEO_STARTED)) { if (_canCallBack) onAdVideoStarted(); }
  else if (same(key, SdkConst::AD_ON_AD_VIDEO_COMPLETE)) { if (_canCallBack) onAdVideoComplete(); }
  else if (same(key, SdkConst::AD_ON_AD_FAILED)) awaited(AdType::AdFail, &AdPosition::onAdFailed, true);
  else if (same(key, SdkConst::AD_ON_AD_SHOW)) awaited(AdType::AdShow, &AdPosition::onAdShow, false);
  else if (same(key, SdkConst::AD_ON_AD_CLICKED)) awaited(AdType::AdClick, &AdPosition::onAdClicked, false);
  else if (same(key, SdkConst::AD_ON_AD_CLOSED)) awaited(AdType::AdClose, &AdPosition::onAdClosed, true);
  else if (same(key, SdkConst::AD_ON_AD_REWARD_VERIFY)) awaited(AdType::AdReward, &AdPosition::onAdReward, false);
}

// A null event yields one that carries just the name.
AdEvent AdPosition::EventWithName(const AdEvent* adEvent) const {
  AdEvent ev = adEvent ? *adEvent : AdEvent();
  ev.Put1(Name);
  return ev;
}

std::string AdPosition::MakeLogTag(const char* kind) const {
  return std::string("[") + kind + ",name:" + Name + ",pId:" + std::to_string(PositionId) + "]";
}
