#pragma once
// Marks a bonus of the diamond shop as bought: the buy button turns into a passive "active" badge.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRef.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

class EpicActiveSetter : public eng::Component {
 public:
  eng::Ref<eng::Button> button;
  eng::Ref<eng::GameObject> price;
  eng::Ref<eng::GameObject> content;  // rect lowered by 15 units
  eng::SpriteRef buttonSprite;
  eng::Ref<eng::GameObject> activeIcon;
  bool isSet = false;

  // Once only: the button stops taking taps, the price hides, the content drops 15 units, the
  // button shows `buttonSprite` and the active icon appears. Later calls change nothing.
  void setButton();
};
