#pragma once
// Keeps a changing label visually centred: every character beyond the first moves the label
// `dx` units left of where it started (prices growing digit by digit stay centred on a button).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class TextCenterer : public eng::Component {
 public:
  eng::Ref<eng::GameObject> rc;  // own rect
  eng::Ref<eng::Text> text;      // own text
  eng::Vec2 startPos{};          // the label's anchored position when first used
  int startChar = 1;
  float dx = 10;

  // Sets the text and places the label at startPos.x − dx · (length − startChar), where the
  // length counts UTF-16 units (as the label's own text measure does).
  void setText(std::string_view t);
  std::string getText();
  eng::Text* getUItext();

  // Lets the business rows write their prices through the centerers they reference.
  void awake() override;
  // Routes the rows' price writes to the centerer they reference (or, failing that, to its Text).
  // The grid also calls it, so rows whose centerers have not woken yet are centred as well.
  static void installSeam();

  // Length of a UTF-8 text in UTF-16 units.
  static int utf16Length(std::string_view utf8);

 private:
  bool find();
  bool found_ = false;
  bool warned_ = false;
};
