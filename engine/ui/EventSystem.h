#pragma once
// Routes the touch to the UI: a press goes to the topmost active raycast target under it (the
// one drawn last), then up to the nearest handler; a release on the same click handler is a
// click. One event system works at a time (the last enabled); without one in the scene the UI
// system routes through a built-in one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class EventSystem : public Component {
 public:
  // Pixels a touch must move after the press before it counts as a drag.
  float pixelDragThreshold = 10;

  // The enabled event system of the scene (the last enabled), else the built-in one.
  static EventSystem* current();
  // Forgets the touch in progress and the selection (engine reset between tests).
  void resetState();

  // The topmost raycast target at a screen point (pixels from the lower-left), or nullptr.
  GameObject* raycast(Vec2 screen) const;
  // Every raycast target at the point, topmost first.
  std::vector<GameObject*> raycastAll(Vec2 screen) const;
  // Whether the touch is over any raycast target (a tap there is the UI's, not the world's).
  bool isPointerOverGameObject() const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Moves the selection, telling the old object it is deselected and the new one it is selected.
  void setSelectedGameObject(GameObject* g);

  // Takes this frame's touch (the UI system calls it once a frame at the input stage).
  void process();

  void onEnable() override;
  void onDisable() override;

 private:
  Ref<GameObject> pressed_;     // took the press (down/up handler)
  Ref<GameObject> clickTarget_;
  Ref<GameObject> dragTarget_;
  Ref<GameObject> selected_;
  PointerEventData data_;
  bool down_ = false;
};

}  // namespace eng
