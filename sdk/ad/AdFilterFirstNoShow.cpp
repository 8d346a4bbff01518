/*
 * Holds ads back until a stored number of checks has passed. Filter advances the counter itself
 * and compares the new value with the limit, while Reset returns the counter to 0 so the refusals
 * start over.
 */
#include "sdk/ad/AdFilterFirstNoShow.h"

#include <cstdint>

#include "framework/shell/PlayerPrefsMgr.h"
#include "sdk/ad/AdPosition.h"
#include "sdk/bridge/SdkAb.h"
#include "sdk/bridge/SdkLog.h"

AdFilterFirstNoShow::AdFilterFirstNoShow(const std::string& name, std::string abKey, int defaultNoShowTimes,
                                         bool needResetEverDay)
    : _key(Prefix + "_" + name),
      _abKey(std::move(abKey)),
      _firstNoShowTimes(defaultNoShowTimes),
      _needResetEverDay(needResetEverDay) {}

void AdFilterFirstNoShow::UpdateAbContent() {
  if (!_abKey.empty()) _firstNoShowTimes = SdkAb::GetAbIntValue(_abKey, _firstNoShowTimes);
}

bool AdFilterFirstNoShow::Filter(AdPosition& ad) {
  UpdateAbContent();
  const int n = _firstNoShowTimes;
  const int c = PlayerPrefsMgr::GetInt(_key, 0);
  // Saturates instead of wrapping after two thousand million checks.
  const int next = c < INT32_MAX ? c + 1 : c;
  // Stored before the limit is looked at, so checks made while the limit is 0 or less still count
  // if an A/B value raises it later.
  PlayerPrefsMgr::SetInt(_key, next);
  PlayerPrefsMgr::Save();
  if (n <= 0) {
    SdkLog::Log(ad.LogTag(), "---AdFilterFirstNoShow:YES", "---target:0");
    return true;
  }
  // With a limit of 2, the first two checks give 1 and 2 and are refused; the third gives 3 and is
  // allowed.
  const bool allowed = next > n;
  SdkLog::Log(ad.LogTag(), "---AdFilterFirstNoShow:", allowed ? "YES" : "NO", "---hadCheckTimes:" + std::to_string(c),
              "---target:", n);
  return allowed;
}

void AdFilterFirstNoShow::Reset() {
  if (!_needResetEverDay) return;
  PlayerPrefsMgr::SetInt(_key, 0);
  PlayerPrefsMgr::Save();
}
