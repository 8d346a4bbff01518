#pragma once
// The first-diamond tip: once the tutorial is over and the player holds more than 200 diamonds
// without a diamond-shop multiplier, Pip pops up with hands toward the shop; after the first
// multiplier a small reward of 25 diamonds is offered, and then the tip removes itself for good.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng
class TutorialPointer;

class FirstDiamondTip : public eng::Component {
 public:
  static constexpr int kThreshold = 200;  // diamonds above which the tip starts
  static constexpr int kReward = 25;
  // Set while a bought multiplier's reward waits for its claim (kept across restarts).
  static constexpr const char* kOwedKey = "first_diamond_tip_owed";

  eng::Ref<eng::Animator> infoCat;        // triggers "show", "hide"
  eng::Ref<eng::GameObject> rewardInfo;   // the reward note with its claim button
  std::vector<eng::Ref<TutorialPointer>> pointers;
  bool isActive = false;
  std::string show = "show", hide = "hide";

  // The reward note's claim button: 25 diamonds through the wallet, then the tip goes for good.
  void claimReward();
  // The diamond shop's income or speed multiplier is above 1.
  static bool isBought();
  // Removes the reward note, every pointer's object (last to first), the cat and the tip itself.
  void destroy();

  // A scene that starts with a multiplier bought has nothing to teach: the tip goes.
  void start() override;
  void update() override;
};
