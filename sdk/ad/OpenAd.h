#pragma once
// An app-open ad: loaded when every filter allows, shown only after such a load.
#include <functional>

#include "sdk/ad/AdPosition.h"

class OpenAd : public AdPosition {
 public:
  OpenAd(std::string name, int positionId) : AdPosition(std::move(name), positionId) {}

  std::string LogTag() const override { return MakeLogTag("OpenAd"); }
  OpenAd& AddAdFilter(std::initializer_list<std::shared_ptr<IAdFilter>> filters) {
    AdPosition::AddAdFilter(filters);
    return *this;
  }
  bool CheckFilter4Load() override { return CheckFilter4Show(); }
  bool PreShow();
  // True when a load was allowed before and the SDK starts the show.
  bool CheckShow(std::function<void()> closeAction, const AdEvent* adEvent = nullptr);

 protected:
  void onAdClosed() override;

 private:
  bool _hasLoadOpen = false;
  std::function<void()> _closeAction;
};
