#pragma once
// Twinkling stars on the UI: one star at a time, after a short random pause, grows at a random
// point of a disc and shrinks away again; stars are reused, and a new one is made only when
// every star is busy.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Template;
}

class StarShiner : public eng::Component {
 public:
  const eng::Template* starTemplate = nullptr;  // one UI star
  float radius = 40;    // of the disc the stars show in
  float maxDT = 0.6f;   // longest pause between two stars
  float fadeSpeed = 2;  // scale per second
  float dSize = 0.3f;   // size spread: each side drawn from [1 - dSize, 1 + dSize] of the template's width
  std::vector<eng::Ref<eng::GameObject>> star;
  std::vector<float> dir;  // per star: 0 idle, 1 growing, -1 shrinking
  float buf = 0;

  // A new star under the component, at scale 0 and idle.
  void addStar();
  // The first idle star (a new one when none is) starts growing at a random point of the disc.
  void setNextStar();

  void start() override;
  void update() override;
};
