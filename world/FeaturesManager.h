#pragma once
// Scene features that depend on the progress: the flying decoration shows only after a claim
// (share multiplier above 1); the achievements and space objects stay as the scene has them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

class FeaturesManager : public eng::Component {
 public:
  eng::Ref<eng::GameObject> achievements, flying, space;

  void start() override;
};
