#pragma once
// The diamond counter: redraws on every diamond change, and slides out to the right while a
// delivery runs (and for a few seconds after it), back to its resting place otherwise.
#include "world/Indicator.h"

namespace eng {
class GameObject;
}
class GameWallet;

class DiamondIndicator : public Indicator {
 public:
  static inline DiamondIndicator* Instance = nullptr;
  bool test = false;                 // debug switch from the scene: runs the (empty) delivery once
  eng::Ref<eng::GameObject> rt;      // the counter's rect (its own object when not set)
  float xout = 79;                   // anchored x while slid out
  float xin = -73;                   // anchored x at rest
  float v = 0;                       // smoothing velocity
  float buf = 0;                     // seconds left in the slid-out position

  using Indicator::setExplosion;
  // Keeps the counter slid out for 50 s.
  void setExplosion(int sprite) override;
  // Ends the delivery and keeps the counter out for 4 more seconds.
  void endDeliver() override;
  // Label := diamonds − the integer amount still being delivered.
  void refreshText() override;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  eng::Ref<GameWallet> wallet_;
  int changeId_ = 0;
};
