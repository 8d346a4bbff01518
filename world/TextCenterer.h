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

  // Length of a UTF-8 text in UTF-16 units.
  static int utf16Length(std::string_view utf8);

 private:
  bool find();
  bool found_ = false;
  bool warned_ = false;
};
