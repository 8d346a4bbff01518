/*
 * Fills the panel of one skill from the per-branch text lists and the skill tree's current status.
 * Showing a skill stores its number; the buy handler takes the branch from that number and then
 * runs the same fill again, so price, button and labels follow the new status. The text lists are
 * joined at start or at the first show, whichever comes first.
 */
#include "economy/SkillInfo.h"

#include "economy/GeneticImprovements.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/TextCenterer.h"

namespace {

// Entry k of list b, or "" (with an error line) when the scene data is short.
std::string entry(const std::vector<std::vector<std::string>>& lists, int b, int k, const char* what) {
  if (b >= 0 && k >= 0 && static_cast<std::size_t>(b) < lists.size() && static_cast<std::size_t>(k) < lists[static_cast<std::size_t>(b)].size())
    return lists[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)];
  eng::Log::error(std::string("SkillInfo: no ") + what + " for branch " + std::to_string(b) + ", skill " + std::to_string(k + 1));
  return "";
}

void show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (eng::GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

void SkillInfo::start() { join(); }

// Both start and showInfo call this, so a panel shown before its start still has its texts. The
// joined lists are copies: a later change to a per-branch list does not reach them.
void SkillInfo::join() {
  if (joined_) return;
  joined_ = true;
  skillNames = {skillNames1, skillNames2, skillNames3};
  bonuses = {bonuses1, bonuses2, bonuses3};
  descriptions = {descriptions1, descriptions2, descriptions3};
}

void SkillInfo::showInfo(int s) {
  join();
  GeneticImprovements* gi = GeneticImprovements::Instance;
  // The branch counts from 0 but the skill from 1, hence k - 1 below: s = 23 is branch 2, skill 3,
  // and reads entry [2][2].
  const int b = GeneticImprovements::getBranch(s), k = GeneticImprovements::getSkill(s);
  if (!gi || b < 0 || b >= GeneticImprovements::branches || k < 1 || k > GeneticImprovements::skillInBranch) {
    eng::Log::error("SkillInfo: no skill " + std::to_string(s) + (gi ? "" : " (no skill tree in the scene)"));
    return;
  }
  lastSkill = s;
  if (eng::Image* icon = skillIcon.get()) icon->sprite = gi->getIcon(b, k - 1);
  if (eng::Text* t = skillName.get()) t->text = entry(skillNames, b, k - 1, "name");
  if (eng::Text* t = bonus.get()) t->text = entry(bonuses, b, k - 1, "bonus text");
  if (eng::Text* t = description.get()) t->text = entry(descriptions, b, k - 1, "description");
  const int status = gi->getStatus(s);
  eng::Button* buy = button.get();
  if (buy) {
    buy->gameObject()->setActive(status == 0);
    // Visible is not yet clickable: a skill with status 0 also needs the tree's lighted flag.
    buy->interactable = status == 0 && GeneticImprovements::lighted;
  }
  // At another status the price keeps its old text, hidden with the button.
  if (status == 0)
    if (TextCenterer* p = priceText.get()) {
      const auto price = gi->getActualPrice();
      p->setText(price ? std::to_string(*price) : "MAX");
    }
  show(pendingText, status == 2);
  show(activeText, status == 1);
  show(fakeButton, status == 3);
  openPanel();
}

void SkillInfo::onLevelUp() {
  if (GeneticImprovements* gi = GeneticImprovements::Instance) gi->onSkillUP(GeneticImprovements::getBranch(lastSkill));
  showInfo(lastSkill);
}

void SkillInfo::openPanel() { show(panel, true); }

void SkillInfo::closePanel() { show(panel, false); }
