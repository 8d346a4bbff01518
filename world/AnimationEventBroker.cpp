/*
 * Passes an event on to the first component of the receiver's object that implements the event
 * interface.
 */
#include "world/AnimationEventBroker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/IAnimationEventBroker.h"

void AnimationEventBroker::onEvent() {
  eng::Component* r = receiver.get();
  if (!r) {
    eng::Log::warning("AnimationEventBroker on " + gameObject()->name + ": no receiver");
    return;
  }
  // The receiver may be a sibling of the real handler, so its whole object is searched, with the
  // cast picking out the interface.
  for (eng::Component* c : r->gameObject()->getComponents<eng::Component>())
    if (auto* target = dynamic_cast<IAnimationEventBroker*>(c)) {
      target->onAnimationEvent(*this);
      return;
    }
  eng::Log::warning("AnimationEventBroker on " + gameObject()->name + ": " + r->gameObject()->name +
                    " takes no animation events");
}
