#pragma once
// Fades its image between two colours over `animTime` seconds in the direction `d` (+1 toward
// `showed`, -1 toward `hided`), then rests until `d` is set again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}

class ColorChanger : public eng::Component {
 public:
  float d = 0;  // direction, set by the scene or an animation
  eng::Color hided{1, 1, 1, 0};
  eng::Color showed = eng::Color::white();
  eng::Ref<eng::Image> img;  // own image
  float animTime = 0.15f;
  float buf = 0;

  // Starts a fade (for animation events, which call methods).
  void setD(float direction) { d = direction; }

  void awake() override;
  void update() override;
};
