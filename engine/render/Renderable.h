#pragma once
// A component that the camera draws in the world (sprites, 3D texts, particles), sorted by
// sortingOrder, then farther z first, then scene order.
#include "engine/core/Component.h"

namespace eng {

class Camera;
class Renderer;

class Renderable : public Component {
 public:
  virtual int drawOrder() const = 0;
  virtual void draw(Renderer& renderer, const Camera& camera) = 0;
};

}  // namespace eng
