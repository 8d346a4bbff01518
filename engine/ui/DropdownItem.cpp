/*
 * Passes clicks and drags on the list's objects to the owning dropdown, and ignores them without
 * one.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void DropdownItem::onPointerClick(PointerEventData&) {
  Dropdown* d = owner.get();
  if (!d) return;
  if (row < 0)
    d->hide();
  else
    d->pick(d->firstShown() + row);
}

void DropdownItem::onDrag(PointerEventData& e) {
  Dropdown* d = owner.get();
  if (!d || row < 0) return;
  Canvas* c = RectTransform::rootCanvas(gameObject());
  float s = c ? c->scaleFactor() : 1;
  // The delta is in screen pixels: at scale 2, 56 pixels scroll 28 units.
  d->scrollBy(e.delta.y / s);
}

}  // namespace eng
