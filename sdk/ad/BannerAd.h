#pragma once
// A banner: loaded with its layout once, on the first show that the filters allow; later shows
// and hides only switch its visibility.
#include "sdk/ad/AdPosition.h"

class BannerAd : public AdPosition {
 public:
  BannerAd(std::string name, int positionId, bool isTop);

  std::string LogTag() const override { return MakeLogTag("BannerAd"); }
  void setMargin(int left, int top, int right, int bottom);
  BannerAd& AddAdFilter(std::initializer_list<std::shared_ptr<IAdFilter>> filters) {
    AdPosition::AddAdFilter(filters);
    return *this;
  }
  // Asks the VIP filters; sends a load when they allow.
  bool PreShow();
  bool CheckFilter4Load() override { return CheckVipFilters(); }
  // A show the filters refuse changes nothing and sends nothing.
  void SetVisible(bool visible, const AdEvent* adEvent = nullptr);
  bool HasVisible() const { return _hasVisible; }

 private:
  bool _hasLoading = false;
  bool _hasVisible = false;
  bool _isTop;
  int _marginLeft = 0, _marginRight = 0, _marginTop = 0, _marginBottom = 0;
};
