#pragma once
// Refuses a number of checks after every show (the first check ever is allowed). The count lives
// in stored settings, shared by every filter of the same name.
#include <string>

#include "sdk/ad/IAdFilter.h"

class AdFilterCount : public IAdFilter {
 public:
  static inline const std::string Prefix = "AdFilter_Count_";

  // `abKey` (may be empty) names an A/B value that replaces the limit at each check.
  AdFilterCount(const std::string& name, std::string abKey, int defaultIntervalCount, bool needResetEverDay);

  bool Filter(AdPosition& ad) override;
  void OnShow(AdPosition& ad) override;
  std::string GetRecordKey() const override { return _key; }
  void Reset() override;
  void UpdateAbContent();
  int intervalCount() const { return _intervalCount; }

 private:
  std::string _key;
  int _intervalCount;
  std::string _abKey;
  bool _needResetEverDay;
};
