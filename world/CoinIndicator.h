#pragma once
// The gold counter: shows the wallet's gold (less any amount still being delivered) every frame.
#include "world/Indicator.h"

class CoinIndicator : public Indicator {
 public:
  static inline CoinIndicator* Instance = nullptr;
  bool test = false;  // debug switch from the scene: runs the (empty) delivery once

  void awake() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }
};
