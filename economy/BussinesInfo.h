#pragma once
// The business info popup: a row's icon, name, level and description, its next level milestone
// and synergy with their progress bars, and the next four of each.
#include <functional>
#include <optional>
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

  // The level milestones' answers (UnlockManager); unset: no milestone or synergy is left.
  static inline std::function<std::optional<Milestone>(ForSaleObject&)> getNextUnlock;
  static inline std::function<std::vector<Milestone>(ForSaleObject&, int)> getNextArray;
  static inline std::function<std::optional<Milestone>(ForSaleObject&)> getNextSynergy;
  static inline std::function<std::vector<Milestone>(ForSaleObject&, int)> getNextSynergyArray;
  // Rows of the list that reached the synergy's level (0 … 10).
  static inline std::function<int(const Milestone&, BussinesType)> SynergyCompleted;

  // Fills the popup for a row and shows it.
  void showInfo(ForSaleObject* row);
  void exit();
  // text := f × 100 rounded half to even + "%"; image fill := f.
  static void setBar(eng::Text* text, eng::Image* image, float f);

  void awake() override;
  void onDestroy() override;
  static void resetStatics();

 private:
  static void fill(std::vector<eng::Ref<BusinessUnlock>>& lines, const std::vector<Milestone>& list);
};
