#pragma once
// A band of clouds drifting right across the town's sky; the rightmost cloud, once past the
// border, jumps back by the band's length to the far left and the next one is watched.
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class SpriteRenderer;
}

class CloudManager : public eng::Component {
 public:
  float flySpeed = 0.1f;  // units per second
  float xBorder = 15;     // local x at which a cloud wraps
  float width = 50;       // length of the cloud band
  eng::Color color = eng::Color::white();  // tint of every cloud

  std::deque<eng::Ref<eng::GameObject>> clouds;  // the clouds after firstCloud, in order
  std::vector<eng::Ref<eng::SpriteRenderer>> sr;  // every sprite renderer of every cloud
  eng::Ref<eng::GameObject> firstCloud;           // the cloud tested for wrapping

  // Every cloud moves by dx in world x, then the first is checked for wrapping.
  void moveClouds(float dx);
  // While the first cloud is past xBorder it moves back by `width` and the next is watched.
  // The clouds are expected in order of decreasing x.
  void checkFirst();

  // Takes the children as the clouds and scatters the band by a random offset.
  void start() override;
  void update() override;
};
