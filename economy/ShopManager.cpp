/*
 * Runs the diamond shop from selection to payment to effect. selectItem remembers an item and
 * opens the confirmation panel; confirmItem checks caps and balance, takes the diamonds and
 * branches by item number to the income, speed, television, bird or time purchase. totalIncome and
 * totalSpeed are the bought totals, stored under their own keys, while the rows carry the
 * resulting factors themselves and are multiplied through applyBuffs. A multiplier purchase
 * therefore hands the rows a ratio rather than the new total, and updates the total afterwards.
 */
#include "economy/ShopManager.h"

#include <cmath>

#include "economy/Character.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/IncomeSpeedIncrease.h"
#include "economy/OfflineProgress.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "engine/render/TextMesh.h"
#include "world/BirdControler.h"
#include "world/CoinIndicator.h"
#include "world/DogTvControler.h"
#include "world/EpicActiveSetter.h"
#include "world/MyToggleAnim.h"
#include "world/TextCenterer.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&ShopManager::resetStatics), true);

void show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (eng::GameObject* g = o.get()) g->setActive(on);
}

// A stored total: 1 when absent; a value that is not a number, below 1 or above the cap cannot
// come from a purchase, so it is logged and brought back inside [1, cap].
float loadTotal(const std::string& key, float cap) {
  const float v = eng::Prefs::GetFloat(key, 1);
  if (std::isfinite(v) && v >= 1 && v <= cap) return v;
  // A finite value above the cap comes back as the cap; 0.5, NaN and infinity all come back as 1,
  // since infinity fails the finite test.
  const float safe = std::isfinite(v) && v > cap ? cap : 1;
  eng::Log::warning("ShopManager: stored \"" + key + "\" is " + Util::ValueText(v) + "; using " + Util::ValueText(safe));
  return safe;
}
}  // namespace

void ShopManager::resetStatics() { Instance = nullptr; }

std::string ShopManager::totalText(float v) { return "x " + Util::ValueText(v); }

// The first factor is speed, the second income; 1 leaves that side as it is. Only the rows in
// incomeObjects are reached, so PRESTIGE rows are untouched.
void ShopManager::applyBuffs(float ms, float mr) {
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  if (!grid) return;
  for (const auto& list : grid->incomeObjects)
    for (const auto& r : list)
      if (IncomeObject* row = r.get()) row->setMultis(ms, mr, false);
}

void ShopManager::awake() {
  Instance = this;
  load();
}

void ShopManager::load() {
  totalIncome = loadTotal(incomeKey, maxIncome);
  totalSpeed = loadTotal(speedKey, maxSpeed);
  isBirdBite = eng::Prefs::GetInt(birdKey, 0) != 0;
  isTvBonus = eng::Prefs::GetInt(tvKey, 0) != 0;
}

void ShopManager::start() {
  if (GameWallet* w = GameWallet::Instance) {
    wallet_ = eng::Ref<GameWallet>(w);
    diamondId_ = w->OnDiamondChange.add([this] { setDiamondInfo(); });
  }
  setDiamondInfo();
  refreshButtonsInfo();
  if (isTvBonus) {
    if (EpicActiveSetter* s = tvButSetter.get()) s->setButton();
    if (eng::Text* t = tvInfoMulti.get()) t->text = "x4";
    showTvShine();
  }
  if (isBirdBite)
    if (EpicActiveSetter* s = birdButSetter.get()) s->setButton();
  if (GameManager::isAfterClaim) afterClaim();
}

void ShopManager::onDestroy() {
  if (GameWallet* w = wallet_.get()) w->OnDiamondChange.remove(diamondId_);
  if (Instance == this) Instance = nullptr;
}

// A claim starts the rows over without their bought factors, while the shop's totals stay stored.
// The whole totals are therefore applied at once, and only after a claim, as a second application
// would multiply rows that still carry them.
void ShopManager::afterClaim() { applyBuffs(totalSpeed, totalIncome); }

void ShopManager::setDiamondInfo() {
  if (eng::Text* t = diamondInfo.get()) t->text = std::to_string(GameWallet::totalDiamonds());
}

// Works one way: it locks buttons and never unlocks them. A step that lands exactly on the cap
// stays open: with a cap of 10 and a total of 8, a step of 2 is allowed and one of 5 is locked.
void ShopManager::refreshButtonsInfo() {
  auto lock = [](std::vector<eng::Ref<eng::Button>>& buttons, std::vector<eng::Ref<eng::GameObject>>& prize,
                 std::vector<eng::Ref<eng::GameObject>>& max, std::size_t i) {
    if (i < buttons.size())
      if (eng::Button* b = buttons[i].get()) b->interactable = false;
    if (i < prize.size()) show(prize[i], false);
    if (i < max.size()) show(max[i], true);
  };
  for (std::size_t i = 0; i < incomeMultis.size(); ++i)
    if (maxIncome < totalIncome + incomeMultis[i]) lock(incomeButtons, incomeVisualPrize, incomeVisualMax, i);
  for (std::size_t i = 0; i < speedMultis.size(); ++i)
    if (maxSpeed < totalSpeed + speedMultis[i]) lock(speedButtons, speedVisualPrize, speedVisualMax, i);
  if (eng::Text* t = totalIncomeText.get()) t->text = totalText(totalIncome);
  if (eng::Text* t = totalSpeedText.get()) t->text = totalText(totalSpeed);
}

void ShopManager::selectItem(int i) {
  if (i < 0 || i >= kItems) return;
  show(confirmationPanel, true);
  actualItemSelected = i;
  const std::size_t n = static_cast<std::size_t>(i);
  if (eng::Image* img = confiImage.get()) {
    if (n < itemsIcons.size()) img->sprite = itemsIcons[n];
  }
  if (TextCenterer* t = confiPrize.get()) t->setText(std::to_string(itemPrizes[n]));
  if (eng::Text* t = confiDescription.get()) t->text = n < itemDescription.size() ? itemDescription[n] : "";
  if (eng::Text* t = confiTitle.get()) t->text = n < itemName.size() ? itemName[n] : "";
}

void ShopManager::closePanel() { show(confirmationPanel, false); }

// Closes the panel before checking, so a refused purchase closes it too. The checks come before
// the payment, so a refusal costs nothing.
void ShopManager::confirmItem() {
  const int item = actualItemSelected;
  if (item < 0 || item >= kItems) return;
  const std::int32_t price = itemPrizes[static_cast<std::size_t>(item)];
  closePanel();
  // A multiplier button locked at its cap cannot be bought through the panel either.
  if ((item < 2 && maxIncome < totalIncome + incomeMultis[static_cast<std::size_t>(item)]) ||
      (item >= 2 && item < 4 && maxSpeed < totalSpeed + speedMultis[static_cast<std::size_t>(item - 2)]) ||
      (item == kTvItem && isTvBonus) || (item == kBirdItem && isBirdBite))
    return;
  // Widened to 64 bits so that the subtraction cannot overflow. A price equal to the balance
  // leaves 0 and goes through.
  if (static_cast<std::int64_t>(GameWallet::totalDiamonds()) - price < 0) return;
  // The wallet's change event carries the whole new count to the balance upload.
  GameWallet::totalDiamonds(GameWallet::totalDiamonds() - price);
  // The diamonds are already taken at this point. Items 0 and 1 index incomeMultis directly, 2 and
  // 3 become 0 and 1 of speedMultis, and 6 becomes 0 of timeTiers.
  switch (item) {
    case 0:
    case 1:
      buyIncome(item);
      break;
    case 2:
    case 3:
      buySpeed(item - 2);
      break;
    case kTvItem:
      isTvBonus = true;
      eng::Prefs::SetInt(tvKey, 1);
      applyTvBonusNow();
      if (EpicActiveSetter* s = tvButSetter.get()) s->setButton();
      if (eng::Text* t = tvInfoMulti.get()) t->text = "x4";
      showTvShine();
      break;
    case kBirdItem:
      isBirdBite = true;
      eng::Prefs::SetInt(birdKey, 1);
      if (EpicActiveSetter* s = birdButSetter.get()) s->setButton();
      if (BirdControler* bird = BirdControler::Instance)
        if (eng::GameObject* bite = bird->bite.get()) bite->setActive(true);
      break;
    default:
      buyTime(item - 6);
      break;
  }
  closePanel();
  OnItemBought(item);
}

// With the television idle and no old man hired the rows keep their factor, yet the save is still
// triggered.
void ShopManager::applyTvBonusNow() {
  // Rows boosted by a running television (its timer, or for good with the old man hired) carry its
  // x2; the bonus makes it x4 at once.
  DogTvControler* tv = DogTvControler::Instance;
  if ((tv && tv->timer > 0) || DogTvControler::oldManHired()) applyBuffs(1, 2);
  // The rows' new factor is stored with the flag in one save.
  if (GameManager* gm = GameManager::Instance) gm->triggerOnSave();
}

void ShopManager::showTvShine() {
  if (DogTvControler* tv = DogTvControler::Instance)
    if (eng::TextMesh* shine = tv->tvMultiShine.get()) shine->text = "x4";
}

// Panel and ratio need the old total, so totalIncome grows only after both. From 1, a step of 2
// multiplies the rows by 3; another step of 2 multiplies them by 5 / 3, which makes 5 in all,
// equal to the total.
void ShopManager::buyIncome(int i) {
  const std::size_t n = static_cast<std::size_t>(i);
  const float add = incomeMultis[n];
  if (IncomeSpeedIncrease* panel = IncomeSpeedIncrease::Instance)
    panel->openPanel(false, totalIncome, add, n < itemsIcons.size() ? itemsIcons[n] : eng::SpriteRef());
  applyBuffs(1, (totalIncome + add) / totalIncome);
  totalIncome += add;
  save();
  if (GameManager* gm = GameManager::Instance) gm->triggerOnSave();
}

// Keeps the order of buyIncome, with the ratio in the speed place. The icons of the speed items
// follow the two income icons, hence n + 2.
void ShopManager::buySpeed(int i) {
  const std::size_t n = static_cast<std::size_t>(i);
  const float add = speedMultis[n];
  if (IncomeSpeedIncrease* panel = IncomeSpeedIncrease::Instance)
    panel->openPanel(true, totalSpeed, add, n + 2 < itemsIcons.size() ? itemsIcons[n + 2] : eng::SpriteRef());
  applyBuffs((totalSpeed + add) / totalSpeed, 1);
  totalSpeed += add;
  save();
  if (GameManager* gm = GameManager::Instance) gm->triggerOnSave();
}

// Pays out at once the offline gold for the tier's seconds, plus the hero's part for the same time
// if there is a hero. Neither total changes, so the rows are not multiplied and save rewrites the
// same values.
void ShopManager::buyTime(int i) {
  const float seconds = timeTiers[static_cast<std::size_t>(i)];
  IdleFloat gain = OfflineProgress::totalGold(seconds);
  if (Character* hero = Character::Instance) gain += hero->jobRoute(seconds);
  GameWallet::totalGold(GameWallet::totalGold() + gain);
  save();
  if (GameManager* gm = GameManager::Instance) gm->triggerOnSave();
  if (CoinIndicator* coins = CoinIndicator::Instance) coins->setExplosion(10, gain);
  if (MyToggleAnim* toggle = shopToggle.get()) toggle->close();
}

// Has to run after a total has changed, because the button refresh compares the next step with the
// new total and may lock it.
void ShopManager::save() {
  eng::Prefs::SetFloat(incomeKey, totalIncome);
  eng::Prefs::SetFloat(speedKey, totalSpeed);
  refreshButtonsInfo();
}
