#pragma once
// A table component of the career (job titles) that nothing in the game reads.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class JobNames : public eng::Component {
 public:
  std::vector<std::string> names;
};
