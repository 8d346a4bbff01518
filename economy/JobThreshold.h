#pragma once
// A table component of the career (thresholds per job) that nothing in the game reads.
#include <vector>

#include "engine/core/Component.h"

class JobThreshold : public eng::Component {
 public:
  std::vector<float> thresholds;
};
