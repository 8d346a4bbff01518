#pragma once
// The authored info-popup description of each row of one list.
#include <string>
#include <vector>

#include "economy/BussinesType.h"
#include "engine/core/Component.h"

class BussinesDescription : public eng::Component {
 public:
  BussinesType type = BussinesType::GOOD;
  std::vector<std::string> description;
};
