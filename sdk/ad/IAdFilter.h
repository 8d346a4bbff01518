#pragma once
// A rule an ad position asks before it loads or shows an ad, told when an ad was shown.
#include <string>

class AdPosition;

class IAdFilter {
 public:
  virtual ~IAdFilter() = default;
  // True when the ad may show. May update the filter's stored state.
  virtual bool Filter(AdPosition& ad) = 0;
  virtual void OnShow(AdPosition& ad) = 0;
  // The stored-settings key of the filter's state.
  virtual std::string GetRecordKey() const = 0;
  // The daily reset; filters made without daily reset ignore it.
  virtual void Reset() = 0;
};
