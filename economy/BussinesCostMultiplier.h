#pragma once
// The authored price factor from one level to the next, per row of one list (above 1).
#include <vector>

#include "economy/BussinesType.h"
#include "engine/core/Component.h"

class BussinesCostMultiplier : public eng::Component {
 public:
  BussinesType type = BussinesType::GOOD;
  std::vector<float> multipliers;
};
