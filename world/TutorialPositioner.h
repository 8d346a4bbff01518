#pragma once
// A UI element the tutorial slides in from below (or above) when a mission needs it: it starts
// at its design place moved by `hideDelta` and eases back once told to show.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class TutorialPositioner : public eng::Component {
 public:
  eng::Vec2 hideDelta{0, -200};  // offset of the hidden place from the design place
  eng::Vec2 showPositon{};       // the design place, taken when the scene creates the element
  eng::Vec2 v{};                 // smoothing velocity
  bool isShowing = false;        // once set, never cleared

  // Changes only the y of the anchored position.
  void setPos(float x, float y, float z);
  void show() { isShowing = true; }
  void hide() { setPos(showPositon.x + hideDelta.x, showPositon.y + hideDelta.y, 0); }
  void showImmediately() { setPos(showPositon.x, showPositon.y, 0); }

  void awake() override;
  void update() override;
};
