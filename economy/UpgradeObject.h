#pragma once
// One cash upgrade as the authors fill it: a revenue factor for a row or a whole list, or (special)
// a manager for a row; its price text is parsed when the scene starts.
#include <string>

#include "economy/BussinesType.h"
#include "economy/IdleFloat.h"
#include "economy/UpgradeType.h"

struct UpgradeObject {
  std::string price = "1";  // shown as authored
  bool special = false;     // false: a revenue factor; true: `type` decides
  float multi = 1;
  std::string story;
  UpgradeType type = UpgradeType::REVENUE;
  BussinesType bussinesType = BussinesType::GOOD;
  int bussinesNumber = 0;   // ignored when isAll
  bool isAll = false;       // the factor applies to every row of the list
  IdleFloat floatPrice{};   // `price` parsed
  bool isBought = false;    // bought in this run

  // The kind changes the game (a revenue factor, or a manager).
  bool doesSomething() const { return !special || type == UpgradeType::MANAGER; }
};
