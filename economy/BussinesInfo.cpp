/*
 * Fills the business info popup from one row and shows it. showInfo first writes the parts shared
 * by all rows, then splits: a row without milestones gets the text built by facts, while the
 * others get their next milestone and synergy from the UnlockManager singleton. Widgets keep what
 * an earlier call left in them, so each branch sets what it hides as well as what it shows. The
 * popup is switched on last, once its contents are written.
 */
#include "economy/BussinesInfo.h"

#include <cmath>
#include <cstdio>

#include "economy/ConstantReceiver.h"
#include "economy/ForSaleObject.h"
#include "economy/IncomeObject.h"
#include "economy/UnlockManager.h"
#include "economy/PrestigeObject.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/TextWidthMover.h"

namespace {

// The comma expression registers the hook during static initialisation and yields true, so the
// constant exists only to carry that call.
const bool kResetRegistered = (eng::Engine::addResetHook(&BussinesInfo::resetStatics), true);

void show(const eng::Ref<eng::GameObject>& g, bool on) {
  if (eng::GameObject* o = g.get()) o->setActive(on);
}

void setText(const eng::Ref<eng::Text>& t, const std::string& s) {
  if (eng::Text* p = t.get()) p->text = s;
}

// A cycle in seconds: "0.5 s", "3 s", or hh:mm:ss from a minute up.
std::string cycleText(float seconds) {
  char buf[40];
  if (seconds < 60) {
    // Rounding to hundredths comes before %g, which then drops trailing zeros: 0.456 gives "0.46
    // s".
    std::snprintf(buf, sizeof buf, "%g s", std::round(static_cast<double>(seconds) * 100.0) / 100.0);
  } else {
    // Rounding to whole seconds first keeps the three fields consistent: 3725.4 becomes 3725 and
    // prints 01:02:05. Hours do not wrap at 24.
    const long s = std::lround(static_cast<double>(seconds));
    std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", s / 3600, (s / 60) % 60, s % 60);
  }
  return buf;
}

}  // namespace

void BussinesInfo::resetStatics() { Instance = nullptr; }

void BussinesInfo::awake() { Instance = this; }

void BussinesInfo::onDestroy() {
  // Only the current holder clears the pointer, so destroying an older popup cannot unregister a
  // newer one.
  if (Instance == this) Instance = nullptr;
}

void BussinesInfo::setBar(eng::Text* text, eng::Image* image, float f) {
  // An exact half goes to the even number, so 0.125 gives 12.5 and shows 12%, while the image
  // keeps the unrounded fraction.
  if (text) text->text = std::to_string(eng::saturatingCast<long long>(std::nearbyint(static_cast<double>(f) * 100.0))) + "%";
  if (image) image->fillAmount = f;
}

void BussinesInfo::fill(std::vector<eng::Ref<BusinessUnlock>>& lines, const std::vector<Milestone>& list) {
  // Walks the widgets rather than the list: with four lines and two milestones the last two lines
  // are emptied, and milestones beyond the last line are ignored.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (BusinessUnlock* line = lines[i].get()) {
      if (i < list.size())
        line->setUO(list[i]);
      else
        line->setEmpty();
    }
}

std::string BussinesInfo::facts(const ForSaleObject& row) {
  std::string out;
  // The row's class decides here, not its bussinesType. A row of neither class leaves the text
  // empty, so no blank line precedes the price.
  if (const auto* earning = dynamic_cast<const IncomeObject*>(&row)) {
    // A rate per second is shown only with a manager, at least one level and a cycle shorter than
    // continuousSpeed; otherwise the line gives the income of one collection.
    const bool perSecond = earning->haveManager && earning->speed < earning->continuousSpeed && row.level > 0;
    out = "Income: " + (perSecond ? earning->getCPS().ToString() + " / s" : earning->income.ToString() + " / collect");
    out += "\nCycle: " + cycleText(earning->speed);
  } else if (const auto* prestige = dynamic_cast<const PrestigeObject*>(&row)) {
    out = "Prestige: +" + prestige->incomePerLevel.ToString3() + " a level";
  }
  if (!out.empty()) out += "\n";
  if (row.level < row.ladderLength()) {
    // The current level indexes the price of the next one, so level 0 reads prizes[0].
    out += "Next level: " + row.prizes[static_cast<std::size_t>(row.level)].ToString();
    if (row.isPres) out += " + " + row.pPrice.ToString3() + " prestige";
  } else {
    out += "Top level reached";
  }
  return out;
}

void BussinesInfo::placeLevelAfterName() {
  eng::Text* name = busName.get();
  eng::Text* level = lvl.get();
  if (!name || !level) return;
  const eng::RectData& n = name->transform().rect;
  eng::RectData& l = level->transform().rect;
  // Both positions must be measured from the same anchor. A name at x 100 with pivot 0.5 and width
  // 200 starts at 0; if its text is 80 wide, a level box 40 wide with pivot 0.5 goes to 0 + 80 +
  // 10 + 20 = 110.
  const float nameLeft = n.anchoredPosition.x - n.pivot.x * n.sizeDelta.x;
  l.anchoredPosition = {nameLeft + name->preferredWidth() + 10 + l.pivot.x * l.sizeDelta.x, n.anchoredPosition.y};
}

void BussinesInfo::showInfo(ForSaleObject* row) {
  if (!row) return;
  const ConstantReceiver& tables = ConstantReceiver::tables();
  if (eng::Image* i = icon.get())
    if (eng::Image* rowIcon = row->icon.get()) i->sprite = rowIcon->sprite;
  setText(description, tables.getDescription(row->bussinesType, row->bussinesNumber));
  if (eng::Text* n = row->bussinesName.get()) setText(busName, n->text);
  setText(lvl, std::to_string(row->level));
  // Must follow the new name text, whose preferred width decides where the level goes.
  placeLevelAfterName();

  const UnlockManager* milestones = UnlockManager::Instance;
  if (row->bussinesType == BussinesType::PRESTIGE || !milestones) {
    show(bonusFrame, false);
    show(synergyFrame, false);
    show(bonusCompleted, false);
    show(synergyCompleted, false);
    fill(busUnlocks, {});
    fill(synUnlocks, {});
    if (eng::Text* f = rowFacts.get()) {
      f->gameObject()->setActive(true);
      f->text = facts(*row);
    }
    show(popup, true);
    return;
  }
  if (eng::Text* f = rowFacts.get()) f->gameObject()->setActive(false);
  if (const UnlockObject* u = milestones->getNextUnlock(*row)) {
    show(bonusFrame, true);
    show(bonusCompleted, false);
    setText(levelReq, std::to_string(u->level));
    if (TextWidthMover* t = bonusMulti.get()) t->setText("x " + BusinessUnlock::number(u->multi));
    if (eng::Image* i = bonusIcon.get()) i->sprite = tables.getUpgradeIcon(u->speed);
    setBar(percentage.get(), buffor.get(), row->lastFactor);
    if (eng::Image* f = forSpecial.get()) {
      if (eng::GameObject* p = f->gameObject()->parent()) p->setActive(u->special);
      if (u->special) f->sprite = tables.getIconImage(u->type, u->business);
    }
  } else {
    show(bonusFrame, false);
    show(bonusCompleted, true);
  }
  fill(busUnlocks, milestones->getNextArray(*row, 4));

  if (const UnlockObject* s = milestones->getNextSynergy(*row)) {
    show(synergyFrame, true);
    show(synergyCompleted, false);
    setText(levelReqSyn, std::to_string(s->level));
    if (TextWidthMover* t = bonusMultiSyn.get()) t->setText("x " + BusinessUnlock::number(s->multi));
    if (eng::Image* i = bonusIconSyn.get()) i->sprite = tables.getUpgradeIcon(s->speed);
    // The completed value is taken in tenths: 7 fills the bar to 0.7 and reads 70%.
    setBar(percentageSyn.get(), bufforSyn.get(), static_cast<float>(milestones->SynergyCompleted(*s, static_cast<int>(row->bussinesType))) / 10.0f);
    setText(synergyInfo, std::string("(on all ") + (row->bussinesType == BussinesType::BAD ? "Evil" : "Good") +
                             " investments)");
  } else {
    show(synergyFrame, false);
    show(synergyCompleted, true);
  }
  fill(synUnlocks, milestones->getNextSynergyArray(*row, 4));
  show(popup, true);
}

void BussinesInfo::exit() { show(popup, false); }
