#pragma once
// The authored income (or prestige) per level of each row of one list, as big-number texts.
#include <string>
#include <vector>

#include "economy/BussinesType.h"
#include "engine/core/Component.h"

class BaseIncome : public eng::Component {
 public:
  BussinesType type = BussinesType::GOOD;
  std::vector<std::string> incomes;
};
