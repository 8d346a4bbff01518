#pragma once
// The last job's extra: tapping the president's shoe throws it (his kick and the shoe's flight);
// the flight's end, relayed by an animation-event broker, puts the shoe back on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/IAnimationEventBroker.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

class PresidentShoe : public eng::Component, public IAnimationEventBroker {
 public:
  eng::Ref<eng::GameObject> shoe, shoeButton;
  eng::Ref<eng::Animator> shoeAnim, presidentAnim;
  std::string hashshoe = "shoe";

  void onShoeClick();
  // The flight ended: the next one plays at the square root of the hero's boost; shoe back on.
  void onAnimationEvent(AnimationEventBroker& broker) override;

  void start() override;
  void onDisable() override;
};
