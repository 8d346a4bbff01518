/*
 * Turns the VIP callback's current answer into a refusal at each check.
 */
#include "sdk/ad/AdFilterVip.h"

#include "sdk/ad/AdPosition.h"
#include "sdk/bridge/SdkLog.h"

bool AdFilterVip::Filter(AdPosition& ad) {
  if (_isVip && _isVip()) {
    SdkLog::Log(ad.LogTag(), "is VIP,cannot LoadAd/Show");
    return false;
  }
  return true;
}
