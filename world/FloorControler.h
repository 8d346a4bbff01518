#pragma once
// Filler floors of the town's tower: a floor position below a tall (tier-2) building that no
// tall building fills yet gets a plain floor, so nothing floats. Floors only ever appear.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/TintBlock.h"

namespace eng {
class SpriteRenderer;
}

class FloorControler : public eng::Component {
 public:
  int tier = 2;                                 // the tier whose buildings stand on floors
  std::vector<int> business;                    // per floor position, the business standing there
  std::vector<bool> owned;                      // per floor position, its tall building is shown
  std::vector<eng::Ref<eng::GameObject>> empty;  // per floor position, its filler floor
  std::vector<std::vector<eng::Ref<eng::SpriteRenderer>>> renderers;  // per filler floor

  // Tier `t` of business `b` was reached: for the floors' tier, its positions become owned
  // and the floors below are filled ("show" fired when `animate`).
  void change(int t, int b, bool animate);
  // Every position below an owned one that is neither owned nor filled gets its filler floor.
  void setFloors(bool animate);
  // The frame's tint on every shown filler floor.
  void setPropertyBlock(const TintBlock& block);

  // Collects the floors' renderers when the scene wakes it, so the town can fill floors from
  // its own start whatever the order of the two.
  void awake() override;
};
