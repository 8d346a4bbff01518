/*
 * Runs one income row: time fills a cycle, and a full cycle pays income, which is the per-level
 * amount times the level. With a manager the cycles pay by themselves and the remainder carries
 * over; without one the row stops at a full cycle until collectCoin() is called. Init() must build
 * the storage keys and load the state before update() does anything. Changes of level, speed or
 * manager reach the labels through refreshInfo() and the train display through checkContinuous().
 */
#include "economy/IncomeObject.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "economy/BussinesInfo.h"
#include "economy/ConstantReceiver.h"
#include "economy/GameWallet.h"
#include "economy/MultisShower.h"
#include "economy/Shares.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "world/ArrowsTrain.h"
#include "world/CoinIndicator.h"
#include "world/SoundsManager.h"

namespace {

void setActive(eng::GameObject* g, bool on) {
  if (g) g->setActive(on);
}

}  // namespace

// Full cycles contained in a span: 7.5 s at 2 s per cycle gives 3. The negated comparisons also
// turn a NaN in either argument into 0, and a quotient too large for the result saturates.
std::int64_t IncomeObject::wholeCycles(double span, double cycle) {
  if (!(cycle > 0) || !(span > 0)) return 0;
  const double k = std::floor(span / cycle);
  // 2^63 is the first double past INT64_MAX.
  if (!(k < 9223372036854775808.0)) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(k);
}

float IncomeObject::tableSpeed() const {
  const float s = ConstantReceiver::tables().getSpeed(bussinesType, bussinesNumber);
  if (s > 0 && std::isfinite(s)) return s;
  eng::Log::error("IncomeObject: cycle time of " + toString(bussinesType) + " row " + std::to_string(bussinesNumber) +
                  " is not positive; using 1 s");
  return 1.0f;
}

void IncomeObject::Init() {
  if (bussinesType == BussinesType::BAD && bussinesNumber == 9) {
    if (ArrowsTrain* t = train.get()) t->gameObject()->setActive(false);
    if (eng::GameObject* left = gameObject()->find("background/LeftObjects")) {
      setActive(left->find("earns"), false);
      setActive(left->find("CollectButton"), false);
      if (eng::GameObject* war = left->find("WarText")) {
        war->setActive(true);
        if (eng::GameObject* bonus = war->find("armoryBonusText")) armoryWarBonus = bonus->getComponent<eng::Text>();
      }
    } else {
      eng::Log::warning("IncomeObject: BAD row 9 has no background/LeftObjects; its bonus line is not shown");
    }
  }
  if (eng::Text* t = timer.get()) timerShadow = t->getComponent<eng::Shadow>();

  const std::string T = toString(bussinesType);
  const std::string n = std::to_string(bussinesNumber);
  // Until this loop each key field holds only its middle part. load() and save() use the finished
  // keys, so this has to come first, and a second pass would wrap the names again.
  for (std::string* key : {&bufforKey, &saveKey, &speedKey, &incomeKey, &managerKey, &gatherKey}) *key = T + *key + n;

  load();
  saveCycle_.attach([this] { save(); }, [this] { claim(); });
  ForSaleObject::Init();
  inited_ = true;
}

void IncomeObject::load() {
  buffor = eng::Prefs::GetFloat(bufforKey, 0);
  if (!std::isfinite(buffor) || buffor < 0) {
    eng::Log::error("IncomeObject: stored progress " + bufforKey + " is damaged; starting the cycle again");
    buffor = 0;
  }
  haveManager = eng::Prefs::GetInt(managerKey, 0) != 0;
  level = storedLevel(saveKey);
  const IdleFloat base = ConstantReceiver::tables().getBaseIncome(bussinesType, bussinesNumber);
  // Shares::multi enters only through the default; a stored amount is taken as it stands, with
  // earlier setMultis() factors already in it.
  incomePerLevel = IdleFloat::load(incomeKey, base * Shares::multi);
  income = incomePerLevel * level;
  speed = eng::Prefs::GetFloat(speedKey, tableSpeed());
  if (!(speed > 0) || !std::isfinite(speed)) {
    eng::Log::error("IncomeObject: stored cycle time " + speedKey + " is damaged; using the table's");
    speed = tableSpeed();
  }
  gathered = eng::Prefs::GetInt(gatherKey, 0);
  if (gathered < 0) {
    eng::Log::error("IncomeObject: stored gather count " + gatherKey + " is negative; using 0");
    gathered = 0;
  }
  checkContinuous();
  refreshInfo();
}

// The manager flag is not written here because setManager() stores it at once.
void IncomeObject::save() {
  eng::Prefs::SetFloat(bufforKey, buffor);
  eng::Prefs::SetInt(saveKey, level);
  IdleFloat::save(incomePerLevel, incomeKey);
  eng::Prefs::SetFloat(speedKey, speed);
  eng::Prefs::SetInt(gatherKey, gathered);
}

void IncomeObject::claim() {
  eng::Prefs::DeleteKey(bufforKey);
  eng::Prefs::DeleteKey(saveKey);
  eng::Prefs::DeleteKey(speedKey);
  eng::Prefs::DeleteKey(managerKey);
  IdleFloat::deleteKey(incomeKey);
}

void IncomeObject::update() {
  if (!inited_) return;
  baseUpdate();
  checkIncome();
}

// Adds time and returns how many cycles are to be paid now. With a manager, speed 2 and buffor
// 1.5, adding 6 s makes 7.5: three cycles are returned and 1.5 stays. Without a manager the
// progress is capped at one cycle and 0 is returned, so a long absence yields a single collection.
std::int64_t IncomeObject::advance(float seconds) {
  buffor += seconds;
  setBuffor();
  if (buffor < speed) return 0;
  if (haveManager) {
    const std::int64_t k = wholeCycles(buffor, speed);
    if (k > 0) {
      double rest = static_cast<double>(buffor) - static_cast<double>(speed) * static_cast<double>(k);
      // A saturated count (or float rounding) leaves more than a cycle: keep only the partial one.
      if (!(rest >= 0) || rest >= speed) rest = std::fmod(static_cast<double>(buffor), static_cast<double>(speed));
      buffor = std::isfinite(rest) ? static_cast<float>(rest) : 0.0f;
    }
    return k;
  }
  buffor = speed;
  if (!waitOnHarvest) {
    waitOnHarvest = true;
    if (eng::Image* bar = bufforText.get()) bar->color = harvestColor;
    refreshInfo();
  }
  return 0;
}

// The per-frame form pays the wallet itself; the overload taking seconds only returns the amount
// and leaves paying to its caller. Neither moves the progress of a row at level 0.
void IncomeObject::checkIncome() {
  if (level <= 0) return;
  const std::int64_t k = advance(eng::Time::deltaTime());
  if (k > 0) GameWallet::totalGold(GameWallet::tg + income * k);
}

IdleFloat IncomeObject::checkIncome(float seconds) {
  if (level <= 0) return IdleFloat();
  if (!(seconds >= 0)) {  // a clock moved back, or a damaged span: nothing earned, nothing lost
    eng::Log::warning("IncomeObject: span of " + std::to_string(seconds) + " s ignored for " + saveKey);
    return IdleFloat();
  }
  const std::int64_t k = advance(seconds);
  return k > 0 ? income * k : IdleFloat();
}

void IncomeObject::setBuffor() {
  eng::Image* bar = bufforText.get();
  if (!bar || !bar->gameObject()->activeInHierarchy()) return;
  if (haveManager && speed < continuousSpeed)
    bar->fillAmount = 1;
  else
    bar->fillAmount = std::clamp(buffor / speed, 0.0f, 1.0f);
  // While a harvest waits, the timer label carries the collect prompt, which a countdown would
  // overwrite.
  if (waitOnHarvest) return;
  const double left = std::trunc(static_cast<double>(speed) - static_cast<double>(buffor));
  const int r = left <= 0 ? 0 : (left >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(left));
  // The label is rewritten only when the truncated seconds change: 6.6 s and 6.1 s left both show
  // 6.
  if (r != lastIntBuffor) setTimer(r);
}

void IncomeObject::setTimer(int seconds) {
  lastIntBuffor = seconds;
  eng::Text* t = timer.get();
  if (!t) return;
  const int s = seconds < 0 ? 0 : seconds;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, (s / 60) % 60, s % 60);
  t->text = buf;
}

// Progress is zeroed before refreshInfo(), which would otherwise see a full cycle and write the
// prompt again. The explicit setTimer() is needed because setBuffor() skips an unchanged number:
// with a 0.5 s cycle both old and new value are 0, and the prompt would stay.
void IncomeObject::collectCoin() {
  if (!waitOnHarvest) return;
  buffor = 0;
  if (gathered < std::numeric_limits<int>::max()) gathered += 1;  // a count saturates, never wraps
  GameWallet::totalGold(GameWallet::tg + income);
  waitOnHarvest = false;
  if (eng::Image* bar = bufforText.get()) bar->color = normalColor;
  setBuffor();
  setTimer(eng::saturatingCast<int>(std::trunc(speed - buffor)));
  refreshInfo();
  if (CoinIndicator* coins = CoinIndicator::Instance) coins->pop();
  if (SoundsManager* sounds = SoundsManager::Instance) sounds->play(SoundsManager::ClipsTypes::CASH_WITHDRAW);
}

void IncomeObject::refreshInfo() {
  ForSaleObject::refreshInfo();
  income = incomePerLevel * level;
  if (eng::Text* t = incomeText.get()) t->text = income.ToString() + " / collect";
  if (eng::Text* t = timer.get()) t->color = eng::Color::white();
  if (eng::Component* sh = timerShadow.get()) sh->setEnabled(true);
  if (haveManager) {
    if (speed < continuousSpeed && level > 0)
      if (eng::Text* t = incomeText.get()) t->text = getCPS().ToString() + " / s";
  } else if (buffor >= speed) {
    if (eng::Text* t = timer.get()) {
      t->text = "TAP TO COLLECT";
      t->color = harvestColor;
    }
    if (eng::Component* sh = timerShadow.get()) sh->setEnabled(false);
  }
  if (bussinesType == BussinesType::BAD && bussinesNumber == 9)
    if (eng::Text* t = armoryWarBonus.get()) t->text = "+" + std::to_string(level) + "% Income";
}

void IncomeObject::setMultis(float ms, float mr) { setMultis(ms, mr, true); }

// speed is the cycle length in seconds, so a factor ms of 2 turns 4 s into 2 s. A rejected ms
// still lets mr apply. Rebuilding the amount through the constructor normalises it: mantissa 600
// at exponent 1, doubled, becomes 1.2 at exponent 2.
void IncomeObject::setMultis(float ms, float mr, bool anim) {
  if (anim)
    if (MultisShower* labels = shower.get()) labels->multis(ms, mr);
  if (ms > 0 && std::isfinite(ms)) {
    speed = speed / ms;
  } else {
    eng::Log::error("IncomeObject: speed factor " + std::to_string(ms) + " is not positive; speed unchanged");
  }
  incomePerLevel = IdleFloat(incomePerLevel.d * mr, incomePerLevel.m);
  refreshInfo();
  checkContinuous();
}

// Replaces the bar and timer by the running train once cycles are short enough, the row is managed
// and it has a level. Without a train the bar stays, and setBuffor() holds it full.
void IncomeObject::checkContinuous() {
  ArrowsTrain* t = train.get();
  if (!(speed < continuousSpeed && haveManager && level > 0 && t)) return;
  t->Go();
  if (eng::Image* bar = bufforText.get()) bar->gameObject()->setActive(false);
  if (eng::Text* tm = timer.get()) tm->gameObject()->setActive(false);
}

void IncomeObject::setManager() {
  if (speed < 1.05f)
    if (eng::Text* t = timer.get()) {
      t->text = "00:00:00";
      t->color = eng::Color::white();
    }
  if (eng::Image* bar = bufforText.get()) bar->color = normalColor;
  haveManager = true;
  eng::Prefs::SetInt(managerKey, 1);
  checkContinuous();
  // buffor is left alone, so a harvest that was waiting is not lost: at speed 4 and buffor 4, the
  // next 0.1 s makes advance() return one cycle and keep 0.1.
  waitOnHarvest = false;
}

// Counts only automatic income, so an unmanaged row reports zero even though collecting it pays.
// getVirtualCPS() gives the rate regardless of the manager: 10 per level at level 3 with a 2 s
// cycle is 15.
IdleFloat IncomeObject::getCPS() const {
  if (!haveManager || level <= 0) return IdleFloat();
  return getVirtualCPS();
}

IdleFloat IncomeObject::getVirtualCPS() const { return (incomePerLevel * level) / IdleFloat(speed); }

void IncomeObject::infoDisplay() {
  if (BussinesInfo* info = BussinesInfo::Instance) info->showInfo(this);
}

void IncomeObject::onDestroy() {
  // The attached callbacks capture this object, so they are detached before the base teardown.
  saveCycle_.detach();
  ForSaleObject::onDestroy();
}
