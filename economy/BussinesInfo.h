#pragma once
// The business info popup: a row's icon, name and level on one line, and description; its next
// level milestone and synergy with their progress bars and the next four of each, or, for rows
// without milestones (PRESTIGE rows, or a scene without a milestone manager), what the row earns,
// its cycle and the price of its next level.
#include <string>
#include <vector>

#include "economy/BusinessUnlock.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class ForSaleObject;
class TextWidthMover;

class BussinesInfo : public eng::Component {
 public:
  using Milestone = BusinessUnlock::Milestone;
  static inline BussinesInfo* Instance = nullptr;

  eng::Ref<eng::GameObject> popup, bonusFrame, synergyFrame, bonusCompleted, synergyCompleted;
  eng::Ref<eng::Image> forSpecial, icon;
  eng::Ref<eng::Text> busName, lvl, description;
  eng::Ref<eng::Image> bonusIcon;
  eng::Ref<TextWidthMover> bonusMulti;
  eng::Ref<eng::Text> levelReq, percentage;
  eng::Ref<eng::Image> buffor;
  std::vector<eng::Ref<BusinessUnlock>> busUnlocks;
  eng::Ref<eng::Image> bonusIconSyn;
  eng::Ref<TextWidthMover> bonusMultiSyn;
  eng::Ref<eng::Text> levelReqSyn, percentageSyn;
  eng::Ref<eng::Image> bufforSyn;
  std::vector<eng::Ref<BusinessUnlock>> synUnlocks;
  eng::Ref<eng::Text> synergyInfo;
  eng::Ref<eng::Text> rowFacts;  // income, cycle and next price, shown for rows without milestones

  // Fills the popup for a row and shows it.
  void showInfo(ForSaleObject* row);
  // The facts lines of a row: "Income: …", "Cycle: …" (income rows) or "Prestige: …", and
  // "Next level: …" (or "Top level reached").
  static std::string facts(const ForSaleObject& row);
  void exit();
  // text := f × 100 rounded half to even + "%"; image fill := f.
  static void setBar(eng::Text* text, eng::Image* image, float f);

  void awake() override;
  void onDestroy() override;
  static void resetStatics();

 private:
  static void fill(std::vector<eng::Ref<BusinessUnlock>>& lines, const std::vector<Milestone>& list);
  void placeLevelAfterName();
};
