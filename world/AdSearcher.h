#pragma once
// The button for watching an advertisement: "WATCH" when an ad is ready, a spinner and
// "SEARCHING FOR AD" while one is looked for, and "NO MORE ADS, TRY LATER" once the television's
// boost runs past the ad pause. No part of this build offers ads, so nothing calls setButton.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

class AdSearcher : public eng::Component {
 public:
  eng::Ref<eng::Button> button;
  eng::Ref<eng::GameObject> loading;  // the spinner
  eng::Ref<eng::Text> text;           // the button's label
  eng::Color unactiveColor{0.6f, 0.6f, 0.6f, 1};
  eng::Color activeColor{1, 1, 1, 1};  // taken from the label when the scene starts
  eng::Vec2 startPos{};                // the label's anchored position when the scene starts
  eng::Ref<eng::GameObject> textRect;  // the label's object

  void setButton(bool ready);

  void start() override;
  // Turns the spinner by -180 degrees a second.
  void update() override;
};
