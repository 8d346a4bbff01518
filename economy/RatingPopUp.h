#pragma once
// An older rating pop-up kept for scene data: its handlers and its start do nothing. The live
// rating prompt is GuideView.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class RatingPopUp : public eng::Component {
 public:
  eng::Ref<eng::GameObject> panel;
  std::vector<eng::Ref<eng::GameObject>> stars, cats;
  std::vector<eng::Ref<eng::Text>> chooseTexts, afterTexts;
  eng::Ref<eng::Text> description, afterTitle, afterDescription, buttonText, diamondText;
  eng::Ref<eng::Button> rateButton, afterButton;
  eng::Ref<eng::GameObject> firstPage, breakButton;
  int lastStars = 0;
  std::string link;
  int reviewPrice = 40;
  int effortPrice = 15;

  void onStarPick(int) {}
  void onRate() {}
  void onLastButton() {}
  void giveMeBreak() {}
  void onClose() {}
};
