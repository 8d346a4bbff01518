#pragma once
// Base of every drawn UI element (Image, RawImage, Text): a tint colour and whether taps stop on it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class UiPainter;

class Graphic : public Component {
 public:
  Color color = Color::white();
  // Taps land on this element (and reach its handlers) only while set.
  bool raycastTarget = true;

  // Multiplied into the colour when drawn; buttons set it to show pressed and disabled states
  // without touching `color` (which scene data and animations own).
  Color stateTint = Color::white();
  Color shownColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
  }

  // Draws the element into its world rect (canvas units, lower-left origin, y up).
  virtual void paint(UiPainter& painter, const Rect& rect) = 0;
};

}  // namespace eng
