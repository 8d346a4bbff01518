#pragma once
// The authored first price of each row of one list, as big-number texts ("50b"). One more
// instance, whose type is not read, holds the BAD rows' prestige prices per level.
#include <string>
#include <vector>

#include "economy/BussinesType.h"
#include "engine/core/Component.h"

class StartPrices : public eng::Component {
 public:
  BussinesType type = BussinesType::GOOD;
  std::vector<std::string> prices;
};
