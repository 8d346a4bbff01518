#pragma once
// A native ad drawn by the SDK inside a frame that the game places; the frame is sent only when
// it changed.
#include "sdk/ad/AdPosition.h"

class NativeAd : public AdPosition {
 public:
  NativeAd(std::string name, int positionId) : AdPosition(std::move(name), positionId) {}

  std::string LogTag() const override { return MakeLogTag("NativeAd"); }
  // Stores the frame and sends it when any value differs from the stored one.
  void updateXyWh(int x, int y, int w, int h);
  // Sends the stored frame if it changed since the last send (true before the first).
  void updataXyWh();
  NativeAd& AddAdFilter(std::initializer_list<std::shared_ptr<IAdFilter>> filters) {
    AdPosition::AddAdFilter(filters);
    return *this;
  }
  bool PreShow();
  bool CheckFilter4Load() override { return CheckVipFilters(); }
  void SetVisible(bool visible);
  void Load2Show(const AdEvent* adEvent = nullptr);
  void CloseAd();
  bool HasVisible() const { return _hasVisible; }
  bool IsFillView();

 private:
  bool _hasVisible = false;
  int _x = 0, _y = 0, _w = 0, _h = 0;
  bool _change = true;
};
