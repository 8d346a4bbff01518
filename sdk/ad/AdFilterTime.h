#pragma once
// Keeps a minimum time between shows; the last show's time (UTC milliseconds as decimal text)
// lives in stored settings. A last show in the future counts by its distance.
#include <cstdint>
#include <string>

#include "sdk/ad/IAdFilter.h"

class AdFilterTime : public IAdFilter {
 public:
  static inline const std::string Prefix = "AdFilter_Time_";

  // `defaultTimeInterval` in seconds.
  AdFilterTime(const std::string& name, std::string abKey, int defaultTimeInterval, bool needResetEverDay);

  // A stored time that is not a decimal integer is logged and counts as never shown.
  bool Filter(AdPosition& ad) override;
  void OnShow(AdPosition& ad) override;
  std::string GetRecordKey() const override { return _key; }
  void Reset() override;
  void UpdateAbContent();
  // The device clock in UTC milliseconds since 1970.
  static std::int64_t GetLocalTime();

 private:
  std::string _key;
  std::string _abKey;
  int _intervalTime;
  bool _needResetEverDay;
};
