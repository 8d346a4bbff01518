/*
 * Runs the hero's job: a timed salary, a tap boost that speeds it up and raises the rows' revenue,
 * and promotions paid with prestige. awake loads the stored level, then start fills the display
 * and hooks up saving and wallet changes. After that update advances the job and drains the boost,
 * while a routine passes the boost on to the rows every 0.2 seconds. The rows' revenue contains
 * the boost factor, so lastBusBonus must be saved along with it and divided out at the next start.
 */
#include "economy/Character.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/GameManager.h"
#include "economy/GeneticImprovements.h"
#include "economy/GameWallet.h"
#include "economy/HeroAnimation.h"
#include "economy/IncomeObject.h"
#include "economy/JobBar.h"
#include "economy/JobComponent.h"
#include "economy/JobInfo.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/ShopManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "world/TextCenterer.h"

namespace {

const bool kResetRegistered = (eng::Engine::addResetHook(&Character::resetStatics), true);

bool onPhone() { return eng::Platform::current() != eng::Platform::Desktop; }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

int Character::skillBranch() const { return GeneticImprovements::appliedLevel(2); }

void Character::awake() {
  Instance = this;
  // Room for taps above maxBoost: the surplus holds the boost at its maximum until it has drained.
  maxBoostBuffor = onPhone() ? 50.0f : 25.0f;
  // The jobs must be collected before load, which checks the stored level against their number.
  if (eng::GameObject* carrier = jobComponents.get()) jobs = carrier->getComponents<JobComponent>();
  if (jobs.size() != MAX_LVL + 1)
    eng::Log::error("Character: the career needs 15 jobs, the scene has " + std::to_string(jobs.size()));
  load();
}

void Character::load() {
  level = eng::Prefs::GetInt(key, 0);
  const int last = std::min<int>(MAX_LVL, static_cast<int>(jobs.size()) - 1);
  if (level < 0 || level > last) {
    eng::Log::error("Character: stored job " + std::to_string(level) + " is outside the career; starting at the first");
    level = 0;
  }
  clicks = std::max(0, eng::Prefs::GetInt(clickKey, 0));
}

void Character::start() {
  setLevel();
  saveCycle_.attach([this] { save(); }, [this] { claim(); });
  if (GameWallet* w = GameWallet::Instance) {
    wallet_ = w;
    prestigeId_ = w->OnPrestigeChange.add([this] { checks(); });
  }
  if (HeroAnimation* a = anim.get()) a->setAnim(level);
  // The rows' stored revenue still holds the tap-boost factor they were saved with.
  float stored = eng::Prefs::GetFloat(bonusKey, 1);
  if (!(stored > 0) || !std::isfinite(stored)) {
    eng::Log::error("Character: stored business bonus is damaged; taking 1");
    stored = 1;
  }
  // A stored factor of 1.5 is undone by multiplying by 1 / 1.5. This has to happen before
  // boostLoop starts multiplying new factors in.
  ShopManager::applyBuffs(1, 1 / stored);
  startRoutine(boostLoop());
}

eng::Routine Character::boostLoop() {
  for (;;) {
    co_await eng::seconds(0.2);
    applyBoost();
  }
}

JobComponent* Character::getJob(int i) const {
  // The MAX_LVL test also shuts out surplus jobs in the scene, so a null result marks the end of
  // the career.
  if (i < 0 || i > MAX_LVL || i >= static_cast<int>(jobs.size())) return nullptr;
  return jobs[static_cast<std::size_t>(i)];
}

void Character::setLevel() {
  JobComponent* job = getJob(level);
  if (!job) return;
  if (eng::Image* p = portrait.get()) p->sprite = job->portrait;
  if (eng::Text* t = curJobName.get()) t->text = job->jobName;
  jobTokens = job->tokenRevenue * (skillBranch() >= 5 ? 2 : 1);
  if (eng::Text* t = salary.get()) t->text = Util::ValueText(job->revenue);
  if (job->tokenRevenue > 0)
    if (eng::Text* t = tokenSalary.get()) {
      if (eng::GameObject* parent = t->gameObject()->parent()) parent->setActive(true);
      t->text = std::to_string(job->tokenRevenue);
    }
  // Time worked in the old job is dropped, so it cannot bring the new salary sooner.
  jobBuf = 0;
  if (JobBar* bar = jobBar.get()) bar->resetBar(getActualIncome(), jobTokens);
  setBuyButton(level);
  if (JobInfo* info = JobInfo::Instance) info->setBonuses(*job, bonuses);
  checks();
}

void Character::setBuyButton(int lvl) {
  // MAX_LVL is the index of the last job, not the number of jobs, so at that level nothing is left
  // to buy.
  if (lvl > MAX_LVL - 1) {
    if (eng::Button* b = jobButton.get()) b->gameObject()->setActive(false);
    return;
  }
  if (JobComponent* next = getJob(lvl + 1)) nextLevelPrestige = IdleFloat(next->prestigePrice);
  if (TextCenterer* c = jobButPrice.get()) c->setText(nextLevelPrestige.ToString3());
}

// Runs on every prestige change and at the end of setLevel, after the next price has been worked
// out.
void Character::checks() {
  const bool affordable = GameWallet::totalPrestige() >= nextLevelPrestige;
  if (eng::Button* b = jobButton.get()) b->interactable = affordable;
  if (eng::Text* t = jobButText.get()) t->color = affordable ? activeColor : disableColor;
}

IdleFloat Character::getActualIncome() const {
  JobComponent* job = getJob(level);
  IdleFloat income(job ? job->revenue : 0.0f);
  const int branch = skillBranch();
  // From branch level 2 the salary includes a share of the rows' income per second: rows earning
  // 100 in total add 10, or 20 from level 4.
  if (branch >= 2) {
    IdleFloat cps{};
    if (ScrollObjectsManager* grid = ScrollObjectsManager::Instance)
      for (const auto& list : grid->incomeObjects)
        for (const auto& r : list)
          if (IncomeObject* row = r.get()) cps += row->getCPS();
    income += cps * (branch >= 4 ? 0.2f : 0.1f);
  }
  return income;
}

std::string Character::getIncomeText() const {
  const IdleFloat income = getActualIncome();
  return skillBranch() >= 2 ? income.ToString() : income.ToString("F0");
}

IdleFloat Character::jobRoute(float t) const {
  // Applies the present income to the whole span and leaves jobBoost out.
  return getActualIncome() * IncomeObject::wholeCycles(t, jobTime);
}

std::int64_t Character::getTokens(float t) const {
  if (!(jobTime > 0) || !(t > 0)) return 0;
  // Tokens build up in proportion to time, not by whole cycles: with a jobTime of 60 and 3 tokens,
  // 90 seconds give 4.5, cut to 4.
  const double tokens = static_cast<double>(t) / jobTime * jobTokens;
  return eng::saturatingCast<int>(std::trunc(tokens));
}

IdleFloat Character::getCPS() const {
  if (!(jobTime > 0)) return IdleFloat();
  // Unlike getActualIncome, this rate includes the current boost.
  return getActualIncome() / IdleFloat(jobTime) * jobBoost;
}

void Character::update() {
  jobRoute();
  boostRoute(eng::Time::deltaTime());
}

void Character::jobRoute() {
  // The boost speeds up the clock instead of raising the pay: at a boost of 2 the salary comes in
  // half the time.
  jobBuf += eng::Time::deltaTime() * jobBoost;
  if (jobBuf >= jobTime) {
    // At most one salary is paid per frame; time beyond jobTime is not carried over.
    jobBuf = 0;
    if (JobBar* bar = jobBar.get()) bar->animate();
    GameWallet::totalGold(GameWallet::totalGold() + getActualIncome());
    if (jobTokens != 0) GameWallet::totalTokens(GameWallet::totalTokens() + jobTokens);
  }
  if (JobBar* bar = jobBar.get()) bar->setBar(jobBuf / jobTime);
}

void Character::boostRoute(float dt) {
  const float r = onPhone() ? 0.35f : 0.15f;
  // The drain grows with the boost itself: at a boost of 2 on desktop the buffer loses 2 × 0.15 =
  // 0.3 per second.
  jobBoostBuf -= jobBoost * r * dt;
  // The inner max keeps the upper bound from dropping below the lower one, for which std::clamp is
  // undefined.
  jobBoost = std::clamp(jobBoostBuf, minBoost, std::max(minBoost, maxBoost));
  JobBar* bar = jobBar.get();
  if (bar) bar->setBuffor((jobBoostBuf - maxBoost) / maxBoostBuffor);
  // Gives the boost's position between 1 and maxBoost, with a separate case for 1 to avoid
  // dividing by zero. A boost of 2 out of 3 gives c = 0.5 and m = 1.5.
  const float c = maxBoost == 1 ? 0.0f : clamp01((jobBoost - 1) / (maxBoost - 1));
  const float m = 1 + c;
  if (HeroAnimation* a = anim.get()) a->setSpeed(jobBoost, level);
  if (bar) bar->setBoost(jobBoost, m);
}

void Character::speedUp() {
  jobBoostBuf = std::clamp(jobBoostBuf + 0.5f, minBoost, std::max(minBoost, maxBoost + maxBoostBuffor));
  // Counting stops at the largest int, since going past it would be signed overflow.
  if (clicks < std::numeric_limits<int>::max()) clicks += 1;
}

void Character::applyBoost() {
  const float span = maxBoost - minBoost;
  // Maps the boost range onto a revenue factor from 1 to 2. The rows already hold the previous
  // factor, so only the ratio is applied: going from 1.5 to 1.8 multiplies by 1.2.
  const float b = span == 0 ? 1.0f : 1 + clamp01((jobBoost - minBoost) / span);
  if (b != lastBusBonus) ShopManager::applyBuffs(1, b / lastBusBonus);
  lastBusBonus = b;
}

void Character::resetBoost() {
  jobBoostBuf = jobBoost = minBoost;
  // A short step refreshes the bar and the animation; the rows then get their factor at once
  // instead of at the routine's next turn.
  boostRoute(0.1f);
  applyBoost();
}

void Character::onAwans() {
  if (!getJob(level + 1)) return;  // the last job has no promotion
  // The price must be paid before setLevel, which replaces nextLevelPrestige with the price of the
  // following job.
  GameWallet::totalPrestige(GameWallet::totalPrestige() - nextLevelPrestige);
  level += 1;
  setLevel();
  if (HeroAnimation* a = anim.get()) a->changeAnim(level);
  // Reads the bonuses of the job at the raised level, so it must come after the increment.
  addBonus();
  // A price reduction is stored by the row at once: the level and the rows' changed revenue go
  // into the same save, so no restart can repeat the promotion's bonus or lose it.
  if (GameManager* gm = GameManager::Instance) gm->triggerOnSave();
  OnLevelUp(level);
}

void Character::addBonus() {
  JobComponent* job = getJob(level);
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  if (!job || !grid) return;
  // The bonus lists are parallel: entry i takes its kind, business list, factor and row number
  // from the same index. A faulty entry is logged and the remaining ones are still granted.
  for (std::size_t i = 0; i < job->bonus.size(); ++i) {
    const JobBonusType kind = job->bonus[i];
    if (kind == JobBonusType::NONE) continue;
    if (i >= job->type.size() || i >= job->factor.size()) {
      eng::Log::error("Character: bonus " + std::to_string(i) + " of job " + job->jobName + " has no list or factor");
      continue;
    }
    const BussinesType t = job->type[i];
    const float f = job->factor[i];
    auto grant = [&](ForSaleObject* row) {
      if (!row) return;
      if (kind == JobBonusType::ALLREDUCE || kind == JobBonusType::REDUCE)
        row->reduce(f);
      else
        row->setMultis(1, f, false);
    };
    if (kind == JobBonusType::ALLREDUCE || kind == JobBonusType::ALLREVENUE) {
      for (int n = 0; n < ScrollObjectsManager::rowsPerType; ++n) grant(grid->row(t, n));
    } else {
      // ALL kinds need no row number; for a single row a missing one becomes -1.
      const int n = i < job->bussinesNumber.size() ? job->bussinesNumber[i] : -1;
      if (ForSaleObject* row = grid->row(t, n))
        grant(row);
      else
        eng::Log::error("Character: bonus " + std::to_string(i) + " of job " + job->jobName + " names no row");
    }
  }
}

void Character::save() {
  eng::Prefs::SetInt(key, level);
  eng::Prefs::SetInt(clickKey, clicks);
  // Saves the factor now contained in the rows' revenue, which start needs to remove it.
  eng::Prefs::SetFloat(bonusKey, lastBusBonus);
}

// The click count is left in place; only the level and the bonus factor are deleted.
void Character::claim() {
  eng::Prefs::DeleteKey(key);
  eng::Prefs::DeleteKey(bonusKey);
}

void Character::setBonusMulti(float m) { ShopManager::applyBuffs(1, m); }

void Character::onDestroy() {
  // Both registrations hold callbacks that capture this object, so they must be removed before it
  // goes. The wallet may already be gone, hence the check.
  saveCycle_.detach();
  if (GameWallet* w = wallet_.get()) w->OnPrestigeChange.remove(prestigeId_);
  if (Instance == this) Instance = nullptr;
}
