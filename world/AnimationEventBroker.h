#pragma once
// Relays an animation event of its own object to the receiver on another object, so a clip can
// call a component that does not sit beside its animator.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AnimationEventBroker : public eng::Component {
 public:
  eng::Ref<eng::Component> receiver;  // any component of the receiving object
  int numeration = 0;                 // no receiver reads it

  // Calls onAnimationEvent of the first IAnimationEventBroker on the receiver's object; logs
  // when there is none.
  void onEvent();
};
