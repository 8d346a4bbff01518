/*
 * Turns level changes of the rows into speed and revenue factors. Waking copies the milestone
 * lists from the child objects and subscribes to the grid's purchases; starting reports each
 * loaded level with nothing added, which fills the level table that the synergy checks read. A
 * purchase then makes two passes, first over the row's own milestones and then over its list's
 * synergies, and the level table is updated at the end of the second. The rows must have their
 * loaded levels before start runs.
 */
#include "economy/UnlockManager.h"

#include <algorithm>

#include "economy/BusinessUnlock.h"
#include "economy/ForSaleObject.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/UnlockList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/SoundsManager.h"

namespace {

// The constant exists for the side effect of its initialiser, which registers the hook before main
// code needs it.
const bool kResetRegistered = (eng::Engine::addResetHook(&UnlockManager::resetStatics), true);

// The list under `g`, sorted by level (an unsorted list is logged and sorted, so no milestone is
// skipped for good).
std::vector<UnlockObject> readList(eng::GameObject* g, const std::string& what) {
  UnlockList* list = g ? g->getComponent<UnlockList>() : nullptr;
  if (!list) {
    eng::Log::error("UnlockManager: " + what + " has no UnlockList; it has no milestones");
    return {};
  }
  // A copy, so the completed flags set during play stay out of the scene's component.
  std::vector<UnlockObject> out = list->unlocks;
  const auto byLevel = [](const UnlockObject& a, const UnlockObject& b) { return a.level < b.level; };
  if (!std::is_sorted(out.begin(), out.end(), byLevel)) {
    eng::Log::error("UnlockManager: milestones of " + what + " are not sorted by level; sorting them");
    // The stable sort keeps milestones of equal level in their authored order.
    std::stable_sort(out.begin(), out.end(), byLevel);
  }
  return out;
}

void bonusSound() {
  if (SoundsManager* s = SoundsManager::Instance) s->play(SoundsManager::ClipsTypes::BONUS);
}

}  // namespace

void UnlockManager::resetStatics() { Instance = nullptr; }

// Guards the array indexing: there are two lists of ten rows, and PRESTIGE has no slot in them.
bool UnlockManager::inList(const ForSaleObject& row) {
  return row.bussinesType != BussinesType::PRESTIGE && row.bussinesNumber >= 0 && row.bussinesNumber < kRows;
}

const std::vector<UnlockObject>* UnlockManager::rowList(const ForSaleObject& row) const {
  if (!inList(row)) return nullptr;
  return &unlocks[static_cast<std::size_t>(row.bussinesType)][static_cast<std::size_t>(row.bussinesNumber)];
}

void UnlockManager::awake() {
  Instance = this;
  eng::GameObject* self = gameObject();
  // Children are matched by position, so their order decides which list and row they feed. A
  // missing child is logged and leaves an empty list, while the others still load.
  for (int t = 0; t < kLists; ++t) {
    const std::string name = toString(static_cast<BussinesType>(t));
    eng::GameObject* listObject = static_cast<std::size_t>(t) < self->childCount() ? self->child(t) : nullptr;
    allUnlocks[t] = readList(listObject, name + " synergies");
    for (int n = 0; n < kRows; ++n) {
      eng::GameObject* rowObject =
          listObject && static_cast<std::size_t>(n) < listObject->childCount() ? listObject->child(n) : nullptr;
      unlocks[t][n] = readList(rowObject, name + " row " + std::to_string(n));
    }
  }
  if (ScrollObjectsManager* grid = ScrollObjectsManager::Instance) {
    grid_ = grid;
    buyId_ = grid->OnObjectBuy.add([this](ForSaleObject* row, int l, int d) {
      if (row) reportLevelChange(*row, l, d);
    });
  } else {
    eng::Log::error("UnlockManager: no business grid in the scene; purchases cross no milestones");
  }
}

void UnlockManager::start() {
  ScrollObjectsManager* grid = grid_.get();
  if (!grid) return;
  for (int t = 0; t < kLists; ++t) {
    int lowest = 10000;
    for (int n = 0; n < kRows; ++n) {
      ForSaleObject* r = grid->row(static_cast<BussinesType>(t), n);
      if (!r) continue;
      reportLevelChange(*r, r->level, 0);  // the bar of the loaded level; nothing applied
      lowest = std::min(lowest, r->level);
    }
    // A synergy needs the whole list, so the lowest row decides. With nine rows at 30 and one at
    // 10, a synergy at 10 is marked completed and one at 25 stays open. No factor is applied here.
    for (UnlockObject& s : allUnlocks[t])
      if (s.level <= lowest) s.completed = true;
  }
}

void UnlockManager::onDestroy() {
  if (ScrollObjectsManager* grid = grid_.get()) grid->OnObjectBuy.remove(buyId_);
  if (Instance == this) Instance = nullptr;
}

void UnlockManager::reportLevelChange(ForSaleObject& row, int l, int d) { reportLevelChange(row, l, d, false); }

// Example for a row's own list with milestones at 10, 25 (speed x 2) and 50: buying 10 levels at
// level 20 gives reached = 30. Level 10 is already passed, 25 is crossed and makes s = 2, and 50
// becomes next. The bar then shows (30 - 25) / (50 - 25) = 0.2. With d = 0 nothing lies between l
// and reached, so no factor is applied.
void UnlockManager::reportLevelChange(ForSaleObject& row, int l, int d, bool all) {
  if (!inList(row)) return;
  const int type = static_cast<int>(row.bussinesType);
  const int number = row.bussinesNumber;
  std::vector<UnlockObject>& list = all ? allUnlocks[type] : unlocks[type][number];
  const int reached = l + d;
  float s = 1, r = 1;
  int previous = 0;  // level of the last milestone at or below the new level
  const UnlockObject* next = nullptr;
  for (UnlockObject& u : list) {
    if (u.level <= l) {
      previous = u.level;
      continue;
    }
    // Stopping here relies on the ascending order; a lower level placed after this one would be
    // missed.
    if (u.level > reached) {
      next = &u;
      break;
    }
    previous = u.level;
    if (all) {
      // Applied once, by the purchase that brings the last row of the list to its level.
      if (u.completed || !isOderLevels(u.level, type, number)) continue;
      u.completed = true;
    }
    // A special factor goes straight to the business it names and stays out of s and r, so by
    // itself it does not trigger the bonus sound below.
    if (u.special) {
      ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
      IncomeObject* target = grid ? grid->incomeRow(u.type, u.business) : nullptr;
      if (target)
        u.speed ? target->setMultis(u.multi, 1) : target->setMultis(1, u.multi);
      else
        eng::Log::error("UnlockManager: a milestone names " + toString(u.type) + " row " + std::to_string(u.business) +
                        ", which is not in the grid");
    } else if (u.speed) {
      // Factors multiply: crossing two speed milestones of x 2 in one purchase ends in a single
      // setMultis(4, 1).
      s *= u.multi;
    } else {
      r *= u.multi;
    }
  }
  if (s != 1 || r != 1) {
    if (all) {
      eng::Log::info("All " + toString(row.bussinesType) + " business speed x " + BusinessUnlock::number(s) +
                     ", revenue x " + BusinessUnlock::number(r));
      if (ScrollObjectsManager* grid = ScrollObjectsManager::Instance)
        for (int n = 0; n < kRows; ++n)
          if (ForSaleObject* each = grid->row(row.bussinesType, n)) {
            each->setMultis(s, r);
            bonusSound();
          }
    } else {
      row.setMultis(s, r);
      bonusSound();
    }
  }
  if (!all) {
    if (next) {
      // For levels from 0 up, next lies above reached and previous at or below it, so the span is
      // above zero.
      const float span = static_cast<float>(next->level - previous);
      row.setUnlockBar(std::clamp(static_cast<float>(reached - previous) / span, 0.0f, 1.0f));
    } else {
      row.setUnlockBar(1.0f);
    }
    // The synergy pass writes the level table itself, so this call returns. Until then the table
    // holds the row's old level, which is why isOderLevels leaves the buying row out.
    if (d > 0) {
      reportLevelChange(row, l, d, true);
      return;
    }
  }
  levels[type][number] = reached;
}

bool UnlockManager::isOderLevels(int l, int type, int number) const {
  if (type < 0 || type >= kLists) return false;
  for (int n = 0; n < kRows; ++n)
    if (n != number && levels[type][n] < l) return false;
  return true;
}

// The pointer leads into this manager's own list and must not outlive it.
const UnlockObject* UnlockManager::getNextUnlock(const ForSaleObject& row) const {
  const std::vector<UnlockObject>* list = rowList(row);
  if (!list) return nullptr;
  for (const UnlockObject& u : *list)
    if (u.level > row.level) return &u;
  return nullptr;
}

// Leaves out the first milestone ahead, which getNextUnlock returns. For a row at level 30 with
// milestones 25, 50, 100 and 200, c = 2 gives 100 and 200.
std::vector<UnlockObject> UnlockManager::getNextArray(const ForSaleObject& row, int c) const {
  std::vector<UnlockObject> out;
  const std::vector<UnlockObject>* list = rowList(row);
  if (!list) return out;
  bool pastNext = false;
  for (const UnlockObject& u : *list) {
    if (u.level <= row.level) continue;
    if (!pastNext) {
      pastNext = true;
      continue;
    }
    if (static_cast<int>(out.size()) >= c) break;
    out.push_back(u);
  }
  return out;
}

const UnlockObject* UnlockManager::getNextSynergy(const ForSaleObject& row) const {
  if (!inList(row)) return nullptr;
  for (const UnlockObject& s : allUnlocks[static_cast<std::size_t>(row.bussinesType)])
    if (!s.completed) return &s;
  return nullptr;
}

// Goes by the completed flag and not by the row's level, so a synergy this row has passed is still
// listed while other rows lag. The results are copies whose flags do not follow later purchases.
std::vector<UnlockObject> UnlockManager::getNextSynergyArray(const ForSaleObject& row, int c) const {
  std::vector<UnlockObject> out;
  if (!inList(row)) return out;
  bool pastNext = false;
  for (const UnlockObject& s : allUnlocks[static_cast<std::size_t>(row.bussinesType)]) {
    if (s.completed) continue;
    if (!pastNext) {
      pastNext = true;
      continue;
    }
    if (static_cast<int>(out.size()) >= c) break;
    out.push_back(s);
  }
  return out;
}

// Counts from the reported levels, so a purchase shows here once its report has finished.
int UnlockManager::SynergyCompleted(const UnlockObject& s, int type) const {
  if (type < 0 || type >= kLists) return 0;
  int count = 0;
  for (int n = 0; n < kRows; ++n)
    if (levels[type][n] >= s.level) ++count;
  return count;
}
