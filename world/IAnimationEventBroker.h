#pragma once
// A receiver of animation events relayed by an AnimationEventBroker from another scene object.
class AnimationEventBroker;

class IAnimationEventBroker {
 public:
  virtual ~IAnimationEventBroker() = default;
  virtual void onAnimationEvent(AnimationEventBroker& broker) = 0;
};
