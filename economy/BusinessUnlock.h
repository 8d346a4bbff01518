#pragma once
// One milestone line of the business info popup: the bonus factor and icon and the level it
// needs, or an empty line.
#include <string>

#include "economy/BussinesType.h"
#include "economy/UnlockObject.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class TextWidthMover;

class BusinessUnlock : public eng::Component {
 public:
  // A line shows a level milestone or synergy: its factor, its bonus icon (speed or revenue),
  // the level it needs, and for a special one the icon of the business it boosts.
  using Milestone = UnlockObject;

  eng::Ref<eng::GameObject> square;
  eng::Ref<TextWidthMover> bonusText;
  eng::Ref<eng::Image> bonusIcon;
  eng::Ref<eng::Text> lvlText;
  eng::Ref<eng::Image> forIcon;  // may be absent

  void setUO(const Milestone& u);
  // Hides the line.
  void setEmpty();

  // A factor in the platform's plain number text: 2 → "2", 1.5 → "1.5".
  static std::string number(float v);
};
