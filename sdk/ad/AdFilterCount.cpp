/*
 * Spaces ads by the number of refused checks, kept in one stored integer. OnShow sets it to 0,
 * Filter raises it by one per refusal until it reaches the limit, and Reset puts back -1, which
 * Filter reads as no show yet and allows.
 */
#include "sdk/ad/AdFilterCount.h"

#include "framework/shell/PlayerPrefsMgr.h"
#include "sdk/ad/AdPosition.h"
#include "sdk/bridge/SdkAb.h"
#include "sdk/bridge/SdkLog.h"

AdFilterCount::AdFilterCount(const std::string& name, std::string abKey, int defaultIntervalCount,
                             bool needResetEverDay)
    : _key(Prefix + "_" + name),
      _intervalCount(defaultIntervalCount),
      _abKey(std::move(abKey)),
      _needResetEverDay(needResetEverDay) {}

void AdFilterCount::UpdateAbContent() {
  if (!_abKey.empty()) _intervalCount = SdkAb::GetAbIntValue(_abKey, _intervalCount);
}

bool AdFilterCount::Filter(AdPosition& ad) {
  UpdateAbContent();
  const int n = _intervalCount;
  if (n <= 0) {
    SdkLog::Log(ad.LogTag(), "---AdFilterCount:YES", "---target:0");
    return true;
  }
  const int c = PlayerPrefsMgr::GetInt(_key, -1);
  if (c == -1) {
    SdkLog::Log(ad.LogTag(), "---AdFilterCount:", "YES(Never)", "---target:", n);
    return true;
  }
  SdkLog::Log(ad.LogTag(), "---AdFilterCount:", c >= n ? "YES" : "NO", "---hasCount:" + std::to_string(c),
              "---target:", n);
  // An allowed check leaves the count alone, so checks stay allowed until OnShow. With a limit of
  // 2 after a show, stored 0 and 1 refuse and become 1 and 2, then 2 allows.
  if (c >= n) return true;
  PlayerPrefsMgr::SetInt(_key, c + 1);
  PlayerPrefsMgr::Save();
  return false;
}

void AdFilterCount::OnShow(AdPosition& ad) {
  SdkLog::Log(ad.LogTag(), "AdFilterCount:OnShow()");
  PlayerPrefsMgr::SetInt(_key, 0);
  PlayerPrefsMgr::Save();
}

void AdFilterCount::Reset() {
  if (!_needResetEverDay) return;
  PlayerPrefsMgr::SetInt(_key, -1);
  PlayerPrefsMgr::Save();
}
