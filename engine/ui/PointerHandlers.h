#pragma once
// Interfaces a component implements to receive touches from the event system. The event system
// sends each to the first active, enabled component implementing it on the touched object or
// its nearest parent.
#include "engine/ui/PointerEventData.h"

namespace eng {

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& e) = 0;
};

// Sent to the object that took the press, wherever the release happens.
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& e) = 0;
};

// A press and release on the same handler, with no drag in between.
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& e) = 0;
};

struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& e) = 0;
};

// A drag starts once the touch moves past the drag threshold after a press.
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void onDrag(PointerEventData& e) = 0;
};

struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& e) = 0;
};

// The mouse wheel over the object; e.delta is the wheel movement.
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void onScroll(PointerEventData& e) = 0;
};

// Selection follows presses: pressing a selectable selects it, pressing elsewhere deselects it.
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void onSelect() = 0;
};

struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void onDeselect() = 0;
};

}  // namespace eng
