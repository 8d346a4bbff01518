#pragma once
// A button: a click on it (press and release on it) raises onClick while it is interactable.
#include "engine/data/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
 public:
  BoundEvent<> onClick;

  void onPointerClick(PointerEventData& e) override;
  // Clicks it from code (scripts, tests): raises onClick when interactable.
  void press();
};

}  // namespace eng
