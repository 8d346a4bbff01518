#pragma once
// Sends bubbles up the glass tube from random points of its bottom ellipse, one after a random
// pause; a bubble behind the middle of the ellipse rises behind the glass, the others in front.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Template;
}
class TubeBubble;

class TubeBubbleManager : public eng::Component {
 public:
  const eng::Template* bubbleTemplate = nullptr;  // carries a TubeBubble
  float elipseA = 20;      // half axes of the tube's bottom ellipse
  float elipseB = 6;
  float maxInterval = 0.5f;  // longest pause between two bubbles
  float yFinish = 166;       // not read
  eng::Ref<eng::GameObject> bubblesFront;  // drawn in front of the glass
  eng::Ref<eng::GameObject> bubblesBack;   // drawn behind it
  std::vector<eng::Ref<TubeBubble>> bubbles;
  float buf = 0;

  // Under the back parent when y > 0, else the front one; then the bubble's flight starts there.
  void sendBubble(TubeBubble* b, eng::Vec2 at);
  void sendBubble(TubeBubble* b) { sendBubble(b, getRandomPos()); }
  // A point inside the ellipse.
  eng::Vec2 getRandomPos() const;

  void update() override;
};
