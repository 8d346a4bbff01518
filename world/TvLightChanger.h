#pragma once
// The flickering light of the dog's television: while lit, the light wavers every frame and
// changes its colour after a random while; switched off, it is fully transparent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class SpriteRenderer;
}

class TvLightChanger : public eng::Component {
 public:
  eng::Ref<eng::SpriteRenderer> sprite;
  float buf = 0;
  float change = 2;  // seconds until the next colour
  bool islighting = false;
  eng::Color c{1, 1, 1, 1};

  void startLight() { islighting = true; }
  // Off, and the light invisible until the next startLight().
  void stopLight();

  void start() override;
  void update() override;
};
