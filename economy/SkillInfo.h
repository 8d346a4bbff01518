#pragma once
// The panel of one skill of the tree: its icon, name, bonus and description, and by its status the
// buy button with the price, the pending or in-effect label, or the locked look.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class TextCenterer;

class SkillInfo : public eng::Component {
 public:
  eng::Ref<eng::GameObject> panel;
  eng::Ref<eng::Image> skillIcon;
  eng::Ref<eng::Text> skillName, bonus, description;
  eng::Ref<eng::Button> button;
  eng::Ref<TextCenterer> priceText;
  eng::Ref<eng::GameObject> pendingText, activeText, fakeButton;
  // Per branch, six texts each (scene data).
  std::vector<std::string> skillNames1, skillNames2, skillNames3;
  std::vector<std::string> bonuses1, bonuses2, bonuses3;
  std::vector<std::string> descriptions1, descriptions2, descriptions3;
  // The three lists of each kind, joined when the panel starts.
  std::vector<std::vector<std::string>> skillNames, bonuses, descriptions;
  int lastSkill = 0;

  // Fills the panel for skill s (branch × 10 + place 1-6) and opens it; a number outside the tree
  // is logged and opens nothing.
  void showInfo(int s);
  // The buy button: buys the next skill of the shown skill's branch and shows the skill again.
  void onLevelUp();
  void openPanel();
  void closePanel();

  void start() override;

 private:
  void join();
  bool joined_ = false;
};
