#pragma once
// The authored seconds per income cycle of each row of one list.
#include <vector>

#include "economy/BussinesType.h"
#include "engine/core/Component.h"

class BussinesSpeed : public eng::Component {
 public:
  BussinesType type = BussinesType::GOOD;
  std::vector<float> speeds;
};
