/*
 * Runs one buyable row: its ladder of level prices, the amount on offer, and the purchase. Init
 * builds the ladder, and setPrizes turns the chosen BuyAmount into LevelsToBuy with the matching
 * actualPrice and actualPrestige. checkAvailability compares those with the GameWallet balances to
 * switch buttons and colours, and refreshInfo writes the texts. buyObject pays the offer, raises
 * the level and starts the same chain again. In MAX mode baseUpdate keeps extending the offer as
 * gold comes in.
 */
#include "economy/ForSaleObject.h"

#include <algorithm>
#include <cmath>

#include "economy/BuyAmount.h"
#include "economy/ConstantReceiver.h"
#include "economy/DownPanelControler.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/ProgresSetter.h"
#include "world/Settings.h"
#include "world/SoundsManager.h"
#include "world/TextCenterer.h"

namespace {

// These helpers accept a missing widget, so callers need not test each reference.
void setInteractable(eng::Button* b, bool on) {
  if (b) b->interactable = on;
}
void setColor(eng::Text* t, eng::Color c) {
  if (t) t->color = c;
}
void write(const eng::Ref<TextCenterer>& centerer, const std::string& text) {
  if (TextCenterer* c = centerer.get()) c->setText(text);
}

}  // namespace

std::string ForSaleObject::priceKey() const {
  return toString(bussinesType) + keyPrice + std::to_string(bussinesNumber);
}

// Needs level to be set already, since the before-pack and the first offer depend on it. Rounding,
// the prestige price and the ladder come before setPrizes, which reads all three.
void ForSaleObject::Init() {
  setInteractable(buyButton.get(), false);
  if (gameObject()->childCount() > 0) {
    if (DownPanelControler* panels = DownPanelControler::Instance)
      panels->hideWhileMoving(bussinesType, gameObject()->child(0));
    else
      eng::Log::warning("ForSaleObject: no DownPanelControler in the scene; row " + priceKey() +
                        " stays drawn while its panel moves");
  }
  if (eng::GameObject* bp = beforePack.get()) bp->setActive(level == 0);

  buyHash = eng::Animator::StringToHash("play");
  if (GameManager* gm = GameManager::Instance) {
    // The source is kept with the id so that onDestroy unsubscribes from the same object, whatever
    // Instance is by then.
    manager_ = gm;
    claimId_ = gm->OnClaim.add([this] { onClaim(); });
  }
  ocd = Settings::rounding();

  if (bussinesType == BussinesType::BAD) {
    isPres = true;
    pPrice = ConstantReceiver::tables().getPrestigePrices(bussinesNumber);
  }
  if (BuyAmount* ba = BuyAmount::Instance) {
    buyAmount_ = ba;
    amountId_ = ba->OnBuyAmountChange.add([this](BuyType bt, const std::string& t) { onBuyAmountChange(bt, t); });
  } else {
    eng::Log::warning("ForSaleObject: no BuyAmount in the scene; row " + priceKey() + " keeps its amount");
  }

  buildLadder();
  setPrizes(BuyAmount::curAmount);

  const ConstantReceiver& tables = ConstantReceiver::tables();
  if (eng::Text* name = bussinesName.get()) {
    const std::string n = tables.getBussinesName(bussinesType, bussinesNumber);
    name->text = n + " lv.";
    // The level number starts 10 units after the measured name, so the name has to be written
    // first.
    if (eng::Text* lt = levelText.get()) lt->transform().rect.anchoredPosition.x = name->preferredWidth() + 10;
    if (eng::Text* before = bussinesNameBefore.get()) before->text = n;
  }
  if (eng::Image* i = icon.get()) {
    i->sprite = tables.getIconImage(bussinesType, bussinesNumber);
    if (eng::Image* bg = iconBg.get()) bg->color = tables.getIconBackgroundColor(bussinesType, bussinesNumber);
  }
  refreshInfo();
}

// Clamping matters because the level indexes prizes: a negative one would read before the first
// element.
int ForSaleObject::storedLevel(const std::string& key) {
  const int stored = eng::Prefs::GetInt(key, 0);
  const int level = std::clamp(stored, 0, kLadderCap);
  if (level != stored)
    eng::Log::error("ForSaleObject: stored level " + key + " is " + std::to_string(stored) + ", outside 0 to " +
                    std::to_string(kLadderCap) + "; using " + std::to_string(level));
  return level;
}

// prizes[k] is the price of going from level k to k + 1. A first price saved by reduce is used
// ahead of the table's, so a reduction survives a rebuild.
void ForSaleObject::buildLadder() {
  const ConstantReceiver& tables = ConstantReceiver::tables();
  IdleFloat first = IdleFloat::load(priceKey(), tables.getStartPrice(bussinesType, bussinesNumber));
  // The test on f is written as a negation so that NaN fails it too.
  float f = tables.getMultiplier(bussinesType, bussinesNumber);
  // A multiplier of 1 or less never reaches the top price; a price of zero or less never grows.
  if (!(f > 1.0f) || !std::isfinite(f)) {
    eng::Log::error("ForSaleObject: cost multiplier of row " + priceKey() + " is " + std::to_string(f) +
                    ", not above 1; using 100");
    f = 100.0f;
  }
  if (!(first > IdleFloat())) {
    eng::Log::error("ForSaleObject: start price of row " + priceKey() + " is not positive; using 1");
    first = IdleFloat(1.0f);
  }
  prizes.clear();
  // Reserve the length the geometric growth will reach (up to the next thousand), so a long
  // ladder never holds twice its memory.
  const double decades = (std::log10(maxPrice.d) + 3.0 * maxPrice.m) - (std::log10(first.d) + 3.0 * first.m);
  // Decades to climb divided by decades per level. If maxPrice were 1e30, the first price 1 and f
  // 1.1, that is 30 / 0.0414, about 725 levels, and 1001 places are reserved.
  const double estimate = decades / std::log10(static_cast<double>(f));
  if (estimate > 0 && estimate < kLadderCap)
    prizes.reserve(static_cast<std::size_t>((std::floor(estimate / 1000.0) + 1) * 1000 + 1));
  prizes.push_back(first);
  for (std::size_t k = 0;; ++k) {
    // The ladder ends only at a whole thousand: at k = 999 it holds 1000 prices and stops if the
    // last one exceeds maxPrice.
    if ((k + 1) % 1000 == 0 && prizes[k] > maxPrice) break;
    if (prizes.size() >= static_cast<std::size_t>(kLadderCap)) {
      eng::Log::error("ForSaleObject: price ladder of row " + priceKey() + " cut at " +
                      std::to_string(kLadderCap) + " levels");
      break;
    }
    prizes.push_back(prizes[k] * f);
  }
}

// Sets the offer for the given amount. At the ladder's end nothing is offered, and an income row
// at level 0 sells a single level whatever the amount.
void ForSaleObject::setPrizes(BuyType bt) {
  const int L = level;
  const int N = ladderLength();
  if (L >= N) {
    LevelsToBuy = 0;
  } else if (bt == BuyType::ONE || (L == 0 && isIncomeRow())) {
    actualPrice = prizes[L];
    LevelsToBuy = 1;
  } else if (bt == BuyType::TEN || bt == BuyType::HUNDRED) {
    const int s = bt == BuyType::TEN ? 10 : 100;
    // With rounding the offer ends on a round level: from level 37, TEN offers 3 (to 40) and
    // HUNDRED 63 (to 100). Without it they offer 10 and 100.
    const int a = ocd ? s - (L % s) : s;
    const int n = std::min(N - L, a);
    LevelsToBuy = n;
    actualPrice = getRangeSum(L, n);
  } else {
    // The MAX search restarts from one level. If fallowMax declines because the list is not open,
    // LevelsToBuy and actualPrice keep their former values.
    maxActualPrice = prizes[L];
    maxLevelsToBuy = 1;
    maxActualPrestige = pPrice;
    fallowMax();
  }
  actualPrestige = pPrice * LevelsToBuy;
  checkAvailability();
}

// Sums the prices from start up to, but not including, start + count, clipped to the ladder; a
// count of zero gives zero.
IdleFloat ForSaleObject::getRangeSum(int start, int count) const {
  IdleFloat sum;
  const int end = std::min(start + count, ladderLength());
  for (int i = std::max(start, 0); i < end; ++i) sum += prizes[i];
  return sum;
}

void ForSaleObject::refreshPrice() { onBuyAmountChange(BuyAmount::curAmount, BuyAmount::getText()); }

void ForSaleObject::onBuyAmountChange(BuyType bt, const std::string&) {
  ocd = Settings::rounding();
  setPrizes(bt);
  refreshInfo();
}

// Extends the MAX offer and returns true only if it changed, so texts are not rewritten
// needlessly. The search resumes from the last maxLevelsToBuy instead of level one, and only
// setPrizes sets it back.
bool ForSaleObject::fallowMax() {
  if (BuyAmount::curAmount != BuyType::MAX) return false;
  if (!(level > 0 || bussinesType == BussinesType::PRESTIGE)) return false;
  if (static_cast<int>(bussinesType) != DownPanelControler::curPanel - DownPanelControler::togD) return false;
  const int L = level;
  const int N = ladderLength();
  if (L >= N) return false;

  const IdleFloat gold = GameWallet::tg;
  const IdleFloat prestige = GameWallet::tp;
  int t = maxLevelsToBuy;
  while (L + t < N) {
    // Testing the sum against the gold first keeps the subtraction positive. With prices 10, 11
    // and 12 and gold 25, the sum goes from 10 to 21, and the 4 left stops it at two levels.
    if (!(maxActualPrice < gold && (gold - maxActualPrice) >= prizes[L + t])) break;
    if (isPres && !(maxActualPrestige < prestige && (prestige - maxActualPrestige) >= pPrice)) break;
    maxActualPrice += prizes[L + t];
    maxActualPrestige += pPrice;
    ++t;
  }
  maxLevelsToBuy = t;

  if (!ocd) {
    if (t == LevelsToBuy) return false;
    LevelsToBuy = t;
    actualPrice = maxActualPrice;
    actualPrestige = maxActualPrestige;
    return true;
  }
  // a is the level the gold can reach. From level 180 with t = 57 it is 237, so b = 57 - 37 = 20
  // and the offer ends at 200. From 210 with t = 27, b would be -10, so the offer becomes the 90
  // levels up to 300, even though they cost more than the gold.
  const int a = L + t;
  int b;
  if (a >= 100) {
    b = t - (a % 100);
    if (b <= 0) b = 100 - (L % 100);
  } else if (a >= 10) {
    b = t - (a % 10);
    if (b <= 0) b = 10 - (L % 10);
  } else {
    b = t;
  }
  b = std::min(b, N - L);  // the next round level may lie past the ladder's end
  if (b == LevelsToBuy) return false;
  LevelsToBuy = b;
  // Adjusts the sum already found by the levels between b and t, instead of adding up the whole
  // range again.
  actualPrice = b < t ? maxActualPrice - getRangeSum(L + b, t - b) : maxActualPrice + getRangeSum(a, b - t);
  actualPrestige = pPrice * b;
  return true;
}

// Availability is checked even when the offer stands, because the balances can change without it.
void ForSaleObject::baseUpdate() {
  if (fallowMax()) refreshInfo();
  checkAvailability();
}

void ForSaleObject::checkAvailability() {
  const int L = level;
  const int N = ladderLength();
  const IdleFloat gold = GameWallet::tg;
  // An income row not yet bought shows its own set of widgets, so the check is handed to the
  // version that drives those.
  if (L < N && L == 0 && isIncomeRow()) {
    checkAvailabilityBefore();
  } else if (L < N && bussinesType == BussinesType::BAD) {
    const bool goldOk = gold >= actualPrice;
    const bool presOk = GameWallet::tp >= actualPrestige;
    setColor(prizeText.get(), goldOk ? eng::Color::white() : tooMuchColor);
    setColor(prestigeText.get(), presOk ? eng::Color::white() : tooMuchColor);
    setInteractable(buyButton.get(), goldOk && presOk);
  } else if (L < N) {
    // Drawn from the gold every time, not from the button's last state: a row that starts
    // unaffordable would otherwise keep the template's colour.
    const bool ok = gold >= actualPrice;
    setInteractable(buyButton.get(), ok);
    setColor(prizeText.get(), ok ? eng::Color::white() : tooMuchColor);
  } else {
    setInteractable(buyButton.get(), false);
    setColor(prizeText.get(), tooMuchColor);
    if (bussinesType == BussinesType::BAD) setColor(prestigeText.get(), tooMuchColor);
  }
}

void ForSaleObject::checkAvailabilityBefore() {
  const IdleFloat gold = GameWallet::tg;
  if (bussinesType == BussinesType::BAD) {
    const bool goldOk = gold >= actualPrice;
    const bool presOk = GameWallet::tp >= actualPrestige;
    setColor(prizeTextBefore.get(), goldOk ? eng::Color::white() : tooMuchColor);
    setColor(prestigeTextBefore.get(), presOk ? eng::Color::white() : tooMuchColor);
    setInteractable(buyButtonBefore.get(), goldOk && presOk);
  } else {
    const bool ok = gold >= actualPrice;
    setInteractable(buyButtonBefore.get(), ok);
    setColor(prizeTextBefore.get(), ok ? eng::Color::white() : tooMuchColor);
  }
}

// Buys the current offer. Listeners of OnBuy run while level still has its old value; those of
// OnBought run once payment, the new offer and the texts are done.
void ForSaleObject::buyObject() {
  if (LevelsToBuy < 1) return;  // nothing offered (ladder end, or MAX not worked out yet)
  if (!GameWallet::canBuy(actualPrice, actualPrestige)) {
    eng::Log::info("TO MUCH COST ALERT");
    return;
  }
  if (eng::Animator* anim = buyAnim.get()) anim->SetTrigger(buyHash);
  // Copied because level and LevelsToBuy are both overwritten before the method ends.
  const int oldLevel = level;
  const int n = LevelsToBuy;
  OnBuy(this, oldLevel, n);
  level += n;
  if (eng::GameObject* bp = beforePack.get(); bp && bp->activeSelf()) {
    bp->setActive(level == 0);
    eng::Log::info(std::string("set") + (level == 0 ? "True" : "False"));
  }
  // Payment has to come before setPrizes, which replaces actualPrice and compares the new offer
  // with the remaining balance.
  if (GameWallet* w = GameWallet::Instance) {
    if (bussinesType == BussinesType::BAD)
      w->buy(actualPrice, actualPrestige);
    else
      w->buy(actualPrice);
  } else {  // no wallet component in the scene: pay from the balances all the same
    GameWallet::totalGold(GameWallet::tg - actualPrice);
    if (bussinesType == BussinesType::BAD) GameWallet::totalPrestige(GameWallet::tp - actualPrestige);
  }
  // Gives a valid one-level offer first, since in MAX mode setPrizes may leave these values
  // untouched.
  LevelsToBuy = 1;
  if (level < ladderLength()) actualPrice = prizes[level];
  setPrizes(BuyAmount::curAmount);
  refreshInfo();
  if (oldLevel == 0 && isIncomeRow())
    if (auto* earning = dynamic_cast<IncomeObject*>(this)) earning->checkContinuous();
  if (SoundsManager* sounds = SoundsManager::Instance) sounds->playBuyButton();
  OnBought(this);
}

void ForSaleObject::refreshInfo() {
  if (level == 0 && isIncomeRow()) {
    refreshInfoBefore();
    return;
  }
  if (prizes.empty()) return;
  if (eng::Text* lt = levelText.get()) lt->text = std::to_string(level);
  const bool bad = bussinesType == BussinesType::BAD;
  if (level < ladderLength()) {
    if (eng::Text* bt = buyText.get()) bt->text = "+" + std::to_string(LevelsToBuy);
    write(prizeTextCenterer, actualPrice.ToString());
    if (bad) write(prestigeTextCenterer, actualPrestige.ToString3());
  } else {
    if (eng::Text* bt = buyText.get()) bt->text = "MAX";
    write(prizeTextCenterer, "out");
    if (bad) write(prestigeTextCenterer, "out");
  }
}

void ForSaleObject::refreshInfoBefore() {
  write(prizeTextCentererBefore, actualPrice.ToString());
  if (bussinesType == BussinesType::BAD)
    write(prestigeTextCentererBefore, actualPrestige.ToString3());
}

void ForSaleObject::setMultis(float, float) {}
void ForSaleObject::setMultis(float, float, bool) {}

void ForSaleObject::setUnlockBar(float f) {
  if (ProgresSetter* bar = unlockBar.get()) bar->setProgres(f);
  lastFactor = f;
}

// Scaling every price and saving just the first is enough, because the ladder is geometric: 100,
// 200, 400 at factor 0.5 becomes 50, 100, 200, and a rebuild from 50 gives the same.
void ForSaleObject::reduce(float factor) {
  if (prizes.empty()) return;
  for (auto& p : prizes) p = p * factor;
  IdleFloat::save(prizes[0], priceKey());
  LevelsToBuy = -1;  // so the next MAX step always reports a change
  setPrizes(BuyAmount::curAmount);
  refreshInfo();
}

// Drops the saved first price, so the next buildLadder starts from the table again; the ladder in
// memory is not touched.
void ForSaleObject::onClaim() { IdleFloat::deleteKey(priceKey()); }

void ForSaleObject::instaBuy(IdleFloat amount) {
  if (level >= maxLvl) {
    LevelsToBuy = 0;
    return;
  }
  const int N = ladderLength();
  int i = 0;
  int j;
  do {
    // Compares amount with single prices, not with their sum. At level 0 with prices 10, 20, 40,
    // 80 and amount 50, 20 and 40 pass and 80 stops the count at 2.
    j = level + i + 1;
    if (j >= N || amount <= prizes[j]) break;  // the ladder may end before maxLvl
    ++i;
  } while (j < maxLvl);
  LevelsToBuy = i;
  if (i > 0) buyObject();
}

// The subscribed lambdas hold this, so they must be removed before the row is gone.
void ForSaleObject::onDestroy() {
  if (GameManager* gm = manager_.get()) gm->OnClaim.remove(claimId_);
  if (BuyAmount* ba = buyAmount_.get()) ba->OnBuyAmountChange.remove(amountId_);
}
