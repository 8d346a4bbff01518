#pragma once
// A UI text drawn with the UI font: size in canvas units, colour, alignment in its rect, and
// wrapping at the rect's width. Preferred width and height are measured with the real font.
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
 public:
  Text() { color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

  // Width of the text on one line (widest line for "\n"), in canvas units.
  float preferredWidth() const;
  // Height of all its lines, in canvas units.
  float preferredHeight() const;
  void paint(UiPainter& painter, const Rect& rect) override;
};

}  // namespace eng
