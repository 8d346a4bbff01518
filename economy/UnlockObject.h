#pragma once
// One level milestone or synergy as the authors fill it in the scene: at `level` the factor
// `multi` speeds up (cycle divided) or raises the revenue (income per level multiplied) of the row
// that reached it, of every row of its list (a synergy), or of the business a special one names.
#include "economy/BussinesType.h"

struct UnlockObject {
  int level = 0;
  bool speed = false;  // a speed factor; false: revenue. Also the bonus icon (0 revenue, 1 speed)
  float multi = 1;
  bool completed = false;  // synergies: applied in this scene (never stored; rebuilt at start)
  bool special = false;    // the factor goes to business (type, business)
  BussinesType type = BussinesType::GOOD;
  int business = 0;
};
