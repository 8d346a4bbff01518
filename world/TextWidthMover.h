#pragma once
// Keeps a neighbour beside a label whose width changes: the neighbour moves by the change of the
// label's preferred width times `change` (e.g. an icon after an "x 2" text).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class TextWidthMover : public eng::Component {
 public:
  float change = 1;                  // neighbour units per unit of text width
  eng::Ref<eng::GameObject> item;    // the neighbour's rect
  eng::Ref<eng::Text> textUI;        // own text (found on first use when not set)
  bool init = false;
  eng::Vec2 sPos{};                  // the neighbour's anchored position when first used
  float sW = 0;                      // the text's preferred width when first used

  void setText(std::string_view t);
  // Remembers the starting place and width (once); setText calls it.
  void Initialize();

 private:
  bool warned_ = false;
};
