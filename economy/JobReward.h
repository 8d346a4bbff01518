#pragma once
// A table component of the career (rewards per job) that nothing in the game reads.
#include <vector>

#include "engine/core/Component.h"

class JobReward : public eng::Component {
 public:
  std::vector<float> reward;
};
