#pragma once
// A field of stars over the town: the first child is the star, copied until there are 301,
// spread evenly over a ring around the component; every frame each takes `color`.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class SpriteRenderer;
}

class StarsFader : public eng::Component {
 public:
  eng::Color color = eng::Color::white();
  int amount = 300;  // copies made of the first child
  std::vector<eng::Ref<eng::SpriteRenderer>> sprites;

  // Under the component, scaled by [0.3, 1], at radius 1.6 to 11.6 (even over the ring's
  // area) and turned about the component by a whole number of degrees.
  void randomize(eng::GameObject* star);

  // Makes the copies before the field's first frame (a missing first child logs: no stars).
  void start() override;
  void update() override;
};
