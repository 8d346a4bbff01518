#pragma once
// The diamond shop. applyBuffs is also the way the hero's tap boost reaches the businesses.

class ShopManager {
 public:
  // Every income row of the good and the evil list: cycle divided by ms, revenue times mr, stored
  // with the row. Nothing happens before the grid has started.
  static void applyBuffs(float ms, float mr);
};
