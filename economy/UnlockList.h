#pragma once
// A list of level milestones (or of a list's synergies), sorted by ascending level.
#include <vector>

#include "economy/UnlockObject.h"
#include "engine/core/Component.h"

class UnlockList : public eng::Component {
 public:
  std::vector<UnlockObject> unlocks;
};
