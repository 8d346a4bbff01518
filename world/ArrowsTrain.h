#pragma once
// The moving arrows of a business row that earns continuously: a repeating picture scrolled
// sideways through its uv rectangle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRef.h"

namespace eng {
class GameObject;
class RawImage;
}  // namespace eng

class ArrowsTrain : public eng::Component {
 public:
  eng::Ref<eng::RawImage> train;
  eng::SpriteRef image;
  eng::Color color = eng::Color::white();
  eng::Ref<eng::GameObject> fill;  // the row's progress bar, hidden once the arrows run
  float speed = 0.5f;              // uv units per second
  bool initialized = false;

  // Once only: shows the arrows from a random place in the picture, hides the bar, and starts
  // scrolling. Later calls change nothing.
  void Go();
  void update() override;
};
