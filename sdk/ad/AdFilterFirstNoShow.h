/*
 * Counts in Filter rather than in OnShow, so the wait is measured in checks; the stored count
 * outlives the object and is shared by filters of equal name.
 */
#pragma once
// Refuses the first checks ever; every check counts, allowed or not.
#include <string>

#include "sdk/ad/IAdFilter.h"

class AdFilterFirstNoShow : public IAdFilter {
 public:
  static inline const std::string Prefix = "AdFilter_First_";

  AdFilterFirstNoShow(const std::string& name, std::string abKey, int defaultNoShowTimes, bool needResetEverDay);

  bool Filter(AdPosition& ad) override;
  void OnShow(AdPosition&) override {}
  std::string GetRecordKey() const override { return _key; }
  void Reset() override;
  void UpdateAbContent();

 private:
  std::string _key;
  std::string _abKey;
  int _firstNoShowTimes;
  bool _needResetEverDay;
};
