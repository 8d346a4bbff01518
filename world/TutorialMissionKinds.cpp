/*
 * Each kind reads a figure from the game's current state and turns it into the fraction that
 * TutorialManager polls. Every check first runs the base version, whose returned 0 is ignored,
 * because that call advances the pointer clock. Nothing is subtracted for what the player had
 * before the mission, so a goal already met completes at the first check. A missing singleton or
 * row counts as 0.
 */
#include "world/TutorialMissionKinds.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "economy/Character.h"
#include "economy/ForSaleObject.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/core/GameObject.h"

namespace {

ForSaleObject* rowAt(BussinesType t, int nr) {
  const ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  const auto ti = static_cast<std::size_t>(t);
  // Short-circuiting makes the order matter: the list index is checked before objects[ti] is read,
  // and nr is tested for a negative value before its cast to an unsigned type.
  if (!grid || ti >= grid->objects.size() || nr < 0 || static_cast<std::size_t>(nr) >= grid->objects[ti].size())
    return nullptr;
  return grid->objects[ti][static_cast<std::size_t>(nr)].get();
}

IncomeObject* firstGood() {
  const ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  if (!grid || grid->incomeObjects.empty() || grid->incomeObjects[0].empty()) return nullptr;
  return grid->incomeObjects[0][0].get();
}

// mantissa × 1000^exponent, truncated; amounts past the 32-bit range count as its largest value.
long long wholePrestige(const IdleFloat& p) {
  const double v = static_cast<double>(p.d) * std::pow(1000.0, p.m);
  // Written as a negation so that NaN also gives 0, along with zero and negative amounts.
  if (!(v > 0)) return 0;
  // 1.5 with exponent 1 gives 1500, while 3 with exponent 3 is 3,000,000,000 and becomes
  // 2147483647. The test precedes the cast because converting a double too large for the integer
  // type is undefined.
  if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return static_cast<long long>(v);
}

}  // namespace

float MissionAdvance::checkProgress() {
  TutorialMission::checkProgress();
  const Character* hero = Character::Instance;
  return setDone(hero ? hero->level : 0);
}

float MissionBusiness::checkProgress() {
  TutorialMission::checkProgress();
  const ForSaleObject* row = rowAt(bType, bNr);
  return setDone(row ? row->level : 0);
}

float MissionGather::checkProgress() {
  TutorialMission::checkProgress();
  const IncomeObject* row = firstGood();
  return setDone(row ? row->gathered : 0);
}

float MissionPopup::checkProgress() {
  TutorialMission::checkProgress();
  const eng::GameObject* p = popup.get();
  const bool shown = p && p->activeInHierarchy();
  if (shown) opened = true;
  // The sequence never opened, open, closed gives 0, 0, 1. Reopening the popup drops it back to 0
  // until it closes again.
  return setDone(shown ? 0 : (opened ? 1 : 0));
}

float MissionPrestige::checkProgress() {
  TutorialMission::checkProgress();
  return setDone(wholePrestige(GameWallet::totalPrestige()));
}

float MissionSpeedUp::checkProgress() {
  TutorialMission::checkProgress();
  const Character* hero = Character::Instance;
  return setDone(hero ? hero->clicks : 0);
}

float MissionUpgrade::checkProgress() {
  TutorialMission::checkProgress();
  const IncomeObject* row = firstGood();
  // Bypasses setDone, so fraction() has to be called here; with tasks at 2 a manager would give
  // only 0.5.
  doneTasks = row && row->haveManager ? 1 : 0;
  return fraction();
}
