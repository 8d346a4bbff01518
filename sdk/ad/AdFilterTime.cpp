/*
 * Compares the device clock with the stored time of the last show. OnShow writes that time, Filter
 * only reads it, and Reset writes "0", which lies so far back that ordinary intervals have passed.
 */
#include "sdk/ad/AdFilterTime.h"

#include <charconv>

#include "engine/core/Time.h"
#include "framework/shell/PlayerPrefsMgr.h"
#include "sdk/ad/AdPosition.h"
#include "sdk/bridge/SdkAb.h"
#include "sdk/bridge/SdkLog.h"

AdFilterTime::AdFilterTime(const std::string& name, std::string abKey, int defaultTimeInterval, bool needResetEverDay)
    : _key(Prefix + "_" + name),
      _abKey(std::move(abKey)),
      _intervalTime(defaultTimeInterval),
      _needResetEverDay(needResetEverDay) {}

void AdFilterTime::UpdateAbContent() {
  if (!_abKey.empty()) _intervalTime = SdkAb::GetAbIntValue(_abKey, _intervalTime);
}

std::int64_t AdFilterTime::GetLocalTime() { return eng::DeviceClock::nowUtcMillis(); }

bool AdFilterTime::Filter(AdPosition& ad) {
  UpdateAbContent();
  const int t = _intervalTime;
  const std::string stored = PlayerPrefsMgr::GetString(_key, "0");
  std::int64_t last = 0;
  auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), last);
  // Text such as "12x" parses as 12 without an error code, so the end pointer must be checked too;
  // last is then put back to 0 because it already holds the 12.
  if (ec != std::errc() || end != stored.data() + stored.size()) {
    SdkLog::LogError(true, ad.LogTag(), "---AdFilterTime: stored time is not a number, taken as never shown: ",
                     stored);
    last = 0;
  }
  if (t < 1) {
    SdkLog::Log(ad.LogTag(), "---AdFilterTime:YES", "---target:0");
    return true;
  }
  const std::int64_t now = GetLocalTime();
  const std::int64_t d = now >= last ? now - last : last - now;
  // Seconds become milliseconds in float because an int product would overflow above 2147483
  // seconds. With 30 seconds and a show at 100000, a check at 125000 is refused and one at 130000
  // allowed.
  const bool allowed = static_cast<float>(t) * 1000.0f <= static_cast<float>(d);
  SdkLog::Log(ad.LogTag(), "---AdFilterTime:", allowed ? "YES" : "NO", "---hasTime:", std::to_string(d / 1000) + "'s",
              "---target：", std::to_string(t) + "'s");
  return allowed;
}

void AdFilterTime::OnShow(AdPosition& ad) {
  SdkLog::Log(ad.LogTag(), "AdFilterTime:,OnShow()");
  PlayerPrefsMgr::SetString(_key, std::to_string(GetLocalTime()));
  PlayerPrefsMgr::Save();
}

void AdFilterTime::Reset() {
  if (!_needResetEverDay) return;
  PlayerPrefsMgr::SetString(_key, "0");
  PlayerPrefsMgr::Save();
}
