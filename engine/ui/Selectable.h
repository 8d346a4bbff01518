#pragma once
// Base of the touchable widgets: whether it takes touches, and the tint of its target graphic
// while pressed or not interactable.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  // A widget that is not interactable ignores touches (its picture still covers what lies under it).
  bool interactable = true;
  // The graphic tinted by state; the object's own graphic when not set.
  Ref<Graphic> targetGraphic;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Interactable, and active and enabled.
  bool isInteractable() const { return interactable && isActiveAndEnabled(); }

  void awake() override;
  void lateUpdate() override;
  void onDisable() override;
  void onPointerDown(PointerEventData& e) override;
  void onPointerUp(PointerEventData& e) override;

 protected:
  bool pressed_ = false;
};

}  // namespace eng
