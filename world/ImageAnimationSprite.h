#pragma once
// A flip-book on its own image: shows the sprites in turn at FPS pictures a second, at most one
// change a frame, back to the first after the last.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRef.h"

namespace eng {
class Image;
}

class ImageAnimationSprite : public eng::Component {
 public:
  std::vector<eng::SpriteRef> sprites;
  int FPS = 12;
  int curSprite = 0;
  float buf = 0;
  float changeTime = 0;
  eng::Ref<eng::Image> img;

  void start() override;
  void update() override;
};
