#pragma once
// One milestone line of the business info popup: the bonus factor and icon and the level it
// needs, or an empty line.
#include <string>

#include "economy/BussinesType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class TextWidthMover;

class BusinessUnlock : public eng::Component {
 public:
  // What a line shows of a level milestone or synergy.
  struct Milestone {
    int level = 0;          // the level it needs
    float multi = 1;        // its factor
    int speed = 0;          // its bonus icon (0 revenue, 1 speed, 2 manager or price reduction)
    bool special = false;   // it boosts another business, shown by that business's icon
    BussinesType type = BussinesType::GOOD;
    int business = 0;
  };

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
