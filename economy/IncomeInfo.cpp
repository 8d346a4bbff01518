/*
 * Sums the per-second income of both row lists and shows it with the hero's share added. The two
 * sums are kept in gf and ef between frames, and the last step turns them into the three texts and
 * the stored total.
 */
#include "economy/IncomeInfo.h"

#include "economy/Character.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&IncomeInfo::resetStatics), true);
}

void IncomeInfo::resetStatics() { Instance = nullptr; }

void IncomeInfo::awake() { Instance = this; }

void IncomeInfo::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::string IncomeInfo::perSecond(IdleFloat v) { return v.ToString() + " / s"; }

IdleFloat IncomeInfo::listIncome(int type) {
  IdleFloat sum;
  if (ScrollObjectsManager* grid = ScrollObjectsManager::Instance)
    for (int n = 0; n < ScrollObjectsManager::rowsPerType; ++n)
      if (IncomeObject* r = grid->incomeRow(static_cast<BussinesType>(type), n)) sum += r->getCPS();
  return sum;
}

// At most one branch runs per call, so a long frame cannot skip a step: with buf at 1.5 and
// nothing done, three successive calls sum list 0, sum list 1, then publish. A list line is
// switched on here but not off again.
void IncomeInfo::update() {
  buf += eng::Time::deltaTime();
  if (buf > 0.33f && !goodDone) {
    goodDone = true;
    gf = listIncome(0);
    if (eng::GameObject* g = goodInfo.get(); g && !g->activeSelf() && gf > IdleFloat()) g->setActive(true);
  } else if (buf > 0.66f && !evilDone) {
    evilDone = true;
    ef = listIncome(1);
    if (eng::GameObject* g = evilInfo.get(); g && !g->activeSelf() && ef > IdleFloat()) g->setActive(true);
  } else if (buf > 1) {
    buf = 0;
    goodDone = evilDone = false;
    if (eng::Text* t = goodText.get()) t->text = perSecond(gf);
    if (eng::Text* t = evilText.get()) t->text = perSecond(ef);
    income = gf + ef;
    if (Character* hero = Character::Instance) income += hero->getCPS();
    if (eng::Text* t = totalText.get()) t->text = perSecond(income);
  }
}
