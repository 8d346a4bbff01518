#include "world/RegisterWorldHelpers.h"

#include "engine/data/Registry.h"
#include "world/AnimationEventBroker.h"

void registerWorldHelpers(eng::Registry& registry) {
  registry.add<AnimationEventBroker>("AnimationEventBroker")
      .field("receiver", &AnimationEventBroker::receiver)
      .field("numeration", &AnimationEventBroker::numeration)
      .method("onEvent", &AnimationEventBroker::onEvent);
}
