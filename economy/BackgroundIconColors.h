#pragma once
// The authored icon background colour of each row of one list.
#include <vector>

#include "economy/BussinesType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BackgroundIconColors : public eng::Component {
 public:
  BussinesType type = BussinesType::GOOD;
  std::vector<eng::Color> color;
};
