#pragma once
// One bubble rising in the glass tube: it grows to its own size while it speeds up, then rises
// at the speed it had when it stopped growing, and rests at the top until it is sent again.
#include "engine/core/Component.h"

class TubeBubble : public eng::Component {
 public:
  float yFinish = 166;  // anchored y at which it stops
  bool isFly = false;
  int state = 0;        // set, never read
  float maxSize = 0.8f;
  float minSize = 0.4f;
  float growSpeed = 1.5f;  // scale per second
  float rSize = 0.5f;      // this flight's final scale
  float maxSpeed = 40;     // units per second at scale / rSize = 1

  // Starts a flight from the anchored point (x, y) at scale 0.
  void Init(float x, float y);
  void update() override;
};
