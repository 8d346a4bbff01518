#pragma once
// One row of an open dropdown list (or, with index -1, the screen-wide blocker behind it):
// a tap picks the row's option (or closes the list), a drag scrolls the list.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class Dropdown;

class DropdownItem : public Component, public IPointerClickHandler, public IDragHandler {
 public:
  Ref<Dropdown> owner;
  int row = -1;  // row of the list; -1 for the blocker

  void onPointerClick(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
};

}  // namespace eng
