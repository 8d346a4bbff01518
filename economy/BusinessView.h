#pragma once
// The tabs of the business info views: the chosen tab and its view are drawn in front.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BusinessView : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> views;    // three
  std::vector<eng::Ref<eng::GameObject>> buttons;  // three

  // Every view to sibling place 1 and view i to 3; every button to 2, the far one (button 2 for
  // i = 0, button 0 for i = 2) to 1, and button i to 3.
  void onButton(int i);
};
