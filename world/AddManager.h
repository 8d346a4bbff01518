#pragma once
// The advertisement placements of the app. No ad network is linked into this build: nothing is
// ever ready and showing does nothing. The network's identifier of the app is a build setting.
#include <string>

#include "engine/core/Component.h"

class AddManager : public eng::Component {
 public:
  static inline AddManager* Instance = nullptr;
  static constexpr float pauzeTime = 79200;  // seconds of television boost after which no ad is offered
  static inline const std::string birdID = "bird";
  static inline const std::string dogID = "rewardedVideo";

  std::string configFile = "config/ads.json";  // where the build setting is read from
  std::string gameId;                          // seven digits; empty when the setting is missing

  static bool isBirdReady() { return false; }
  void showBirdAd() {}
  void showDogAd() {}

  void awake() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }
};
