#pragma once
// The authored names of one list's rows, by row number.
#include <string>
#include <vector>

#include "economy/BussinesType.h"
#include "engine/core/Component.h"

class BussinesNames : public eng::Component {
 public:
  BussinesType type = BussinesType::GOOD;
  std::vector<std::string> names;
};
