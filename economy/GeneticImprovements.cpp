/*
 * Keeps two levels per branch, the one in effect and the one the next claim brings, and turns them
 * into bonuses, prices and panel state. awake() reads both from the store; start() folds pending
 * levels in after a claim, applies the bonuses and then subscribes to the wallet and the manager.
 * The total level is derived from both lists and picks the next price, so after either list
 * changes getLevel() has to run before tokensChange() redraws. Purchases and resets end in
 * saveNow().
 */
#include "economy/GeneticImprovements.h"

#include <algorithm>
#include <limits>

#include "economy/Character.h"
#include "economy/ForSaleObject.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/BirdControler.h"
#include "world/TextCenterer.h"
#include "world/VisualGeneticTube.h"

namespace {

const bool kResetRegistered = (eng::Engine::addResetHook(&GeneticImprovements::resetStatics), true);

// A stored branch level outside 0-6 is damage: it is logged and read as the nearest valid level.
int storedLevel(const std::string& key) {
  const int v = eng::Prefs::GetInt(key, 0);
  if (v < 0 || v > GeneticImprovements::skillInBranch) {
    eng::Log::error("GeneticImprovements: stored " + key + " = " + std::to_string(v) + " is outside 0-6");
    return std::clamp(v, 0, GeneticImprovements::skillInBranch);
  }
  return v;
}

}  // namespace

void GeneticImprovements::resetStatics() {
  Instance = nullptr;
  lighted = false;
}

// Pending skills are not counted, so a skill bought in this run does not show here until a claim
// has folded it in.
int GeneticImprovements::appliedLevel(int branch) {
  const GeneticImprovements* gi = Instance;
  if (!gi || branch < 0 || branch >= branches) return 0;
  return gi->applied[static_cast<std::size_t>(branch)];
}

void GeneticImprovements::awake() {
  Instance = this;
  load();
  eng::Log::info("gi level : " + std::to_string(level));
}

void GeneticImprovements::load() {
  applied.assign(branches, 0);
  pending.assign(branches, 0);
  for (int b = 0; b < branches; ++b) {
    // The branch number is appended to the key, giving "applied_skills0" to "applied_skills2" with
    // the default name.
    applied[static_cast<std::size_t>(b)] = storedLevel(appliedKey + std::to_string(b));
    pending[static_cast<std::size_t>(b)] = storedLevel(pendingKey + std::to_string(b));
  }
  level = getLevel();
}

int GeneticImprovements::getLevel() const {
  int sum = 0;
  // A pending entry is the level to reach, not a number of extra skills, so the larger of the two
  // counts. Applied 2, 0, 1 with pending 3, 0, 0 gives 3 + 0 + 1 = 4.
  for (std::size_t b = 0; b < applied.size() && b < pending.size(); ++b) sum += std::max(applied[b], pending[b]);
  return sum;
}

void GeneticImprovements::start() {
  if (GameManager::isAfterClaim) {
    for (std::size_t b = 0; b < applied.size(); ++b) {
      // Taking the larger value keeps a branch without a purchase, whose pending level is 0, at
      // its applied level.
      applied[b] = std::max(applied[b], pending[b]);
      pending[b] = 0;
    }
    // Written at once: a kill before the next autosave must not fold or apply them a second time
    // from a stale pending level.
    save();
    claimApplyBonuses();
  }
  // Runs after the fold, so skills that a claim has just brought in already count for the bird and
  // the hero.
  everyStartBonuses();
  if (VisualGeneticTube* t = tube.get()) {
    t->Init();
    t->setFluid(applied, pending);
  }
  if (GameWallet* w = GameWallet::Instance) {
    // The wallet is remembered beside the handler's id, because onDestroy() must remove the
    // handler from the same object it was added to. The manager below is kept for the same reason.
    wallet_ = w;
    tokensId_ = w->OnTokensChange.add([this] { tokensChange(); });
  }
  if (GameManager* gm = GameManager::Instance) {
    manager_ = gm;
    saveId_ = gm->OnSave.add([this] { save(); });
  }
  // Comes before the flag is read: with tokens in hand this call may itself set the unlocked flag,
  // and the panels below then open accordingly.
  tokensChange();
  const bool unlocked = eng::Prefs::GetInt(unlockedKey, 0) == 1;
  show(improvements, unlocked);
  show(beforeTokens, !unlocked);
  setContent(unlocked ? giOn : giOff);
}

void GeneticImprovements::onDestroy() {
  // The handlers capture this, so they must not outlive the component. A wallet that is already
  // gone needs no removal.
  if (GameWallet* w = wallet_.get()) w->OnTokensChange.remove(tokensId_);
  if (GameManager* gm = manager_.get()) gm->OnSave.remove(saveId_);
  if (Instance == this) Instance = nullptr;
}

void GeneticImprovements::show(eng::Ref<eng::GameObject>& o, bool on) {
  if (eng::GameObject* g = o.get()) g->setActive(on);
}

void GeneticImprovements::claimApplyBonuses() {
  // Each level up to the applied one makes its own call. Level 4 sends GOOD the 1.5 call twice,
  // for levels 1 and 4, BAD once for level 2, and PRESTIGE the reduction of level 3.
  const int n = applied[1];
  for (int l = 1; l <= n; ++l) {
    switch (l) {
      case 1:
      case 4: setMultis(BussinesType::GOOD, 1, 1.5f); break;
      case 2:
      case 5: setMultis(BussinesType::BAD, 1, 1.5f); break;
      case 3: setReduce(BussinesType::PRESTIGE, 0.3f); break;
      case 6:
        setMultis(BussinesType::GOOD, 1, 1.8f);
        setMultis(BussinesType::BAD, 1, 1.8f);
        break;
      default: break;
    }
  }
}

void GeneticImprovements::everyStartBonuses() {
  if (BirdControler* bird = BirdControler::Instance) {
    // Works level by level like the business branch: at level 3 the bird gets changeDelays(0.9)
    // twice, for levels 1 and 3, and changeGoldRevard(1.2) once, for level 2.
    for (int l = 1; l <= applied[0]; ++l) {
      switch (l) {
        case 1:
        case 3:
        case 6: bird->changeDelays(0.9f); break;
        case 2:
        case 5: bird->changeGoldRevard(1.2f); break;
        case 4: bird->setDistortion(); break;
        default: break;
      }
    }
  }
  // The hero reads his other branch effects where they apply; the minimum boost is set here.
  if (Character* hero = Character::Instance) {
    if (applied[2] >= 1) hero->changeMinBoost(3);
    // At level 6 both conditions hold, so the hero gets the call twice.
    if (applied[2] >= 6) hero->changeMinBoost(3);
  }
}

void GeneticImprovements::setMultis(BussinesType type, float ms, float mr) {
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  const auto t = static_cast<std::size_t>(type);
  // The type's number is the index of its list. Without a grid, or with a type past its lists,
  // nothing happens.
  if (!grid || t >= grid->incomeObjects.size()) return;
  for (const auto& r : grid->incomeObjects[t])
    if (IncomeObject* row = r.get()) row->setMultis(ms, mr);
}

void GeneticImprovements::setReduce(BussinesType type, float r) {
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  const auto t = static_cast<std::size_t>(type);
  if (!grid || t >= grid->objects.size()) return;
  for (const auto& o : grid->objects[t])
    if (ForSaleObject* row = o.get()) row->reduce(r);
}

void GeneticImprovements::setContent(float height) {
  // Only the height changes, so the content keeps its authored width.
  if (eng::GameObject* c = content.get()) c->transform.rect.sizeDelta.y = height;
}

// The tens of s are the branch and the units the skill, counted from 1. With 1 applied and 2
// pending in branch 1, the code 11 gives 1, 12 gives 2, 13 gives 0 and 14 gives 3. The applied
// test must come first, since a pending level also covers the skills below it.
int GeneticImprovements::getStatus(int s) const {
  const int b = getBranch(s), k = getSkill(s);
  if (b < 0 || b >= branches) return 3;
  const int ap = applied[static_cast<std::size_t>(b)], pe = pending[static_cast<std::size_t>(b)];
  if (ap >= k) return 1;
  if (pe >= k) return 2;
  if (std::max(ap, pe) + 1 < k) return 3;
  return 0;
}

std::optional<std::int32_t> GeneticImprovements::getActualPrice() const {
  // The index is the total over all branches, so a purchase in one branch moves the price for the
  // other two as well.
  if (level < 0 || level >= static_cast<int>(tokenReq.size())) return std::nullopt;
  return tokenReq[static_cast<std::size_t>(level)];
}

eng::SpriteRef GeneticImprovements::getIcon(int branch, int index) const {
  if (const VisualGeneticTube* t = tube.get()) return t->getIcon(branch, index);
  return {};
}

void GeneticImprovements::onSkillUP(int branch) {
  if (branch < 0 || branch >= branches) {
    eng::Log::error("GeneticImprovements: no branch " + std::to_string(branch));
    return;
  }
  const auto b = static_cast<std::size_t>(branch);
  const std::optional<std::int32_t> price = getActualPrice();
  if (!price) {
    eng::Log::warning("GeneticImprovements: no price for skill " + std::to_string(level + 1) + "; nothing bought");
    return;
  }
  if (std::max(applied[b], pending[b]) >= skillInBranch) {
    eng::Log::warning("GeneticImprovements: branch " + std::to_string(branch) + " is complete; nothing bought");
    return;
  }
  // The pending level starts from the applied one: with 2 applied and none pending, max(1, 3)
  // gives 3, and the next purchase gives 4.
  pending[b] = std::max(pending[b] + 1, applied[b] + 1);
  // The price was copied before level moves on, so the payment is for the skill just bought.
  GameWallet::totalTokens(GameWallet::totalTokens() - *price);
  level = getLevel();
  refreshTube();
  // The token setter already reaches tokensChange() through the wallet's event, but while level
  // still has its old value. This call shows the next price and sets lighted for it.
  tokensChange();
  saveNow();
}

void GeneticImprovements::refreshTube() {
  if (VisualGeneticTube* t = tube.get()) t->setFluid(applied, pending);
}

void GeneticImprovements::saveNow() {
  // save() was added to the manager's OnSave in start(), so the tree is written along with the
  // other listeners. Without a manager only the tree's own settings are written here, before the
  // store is flushed.
  if (GameManager* gm = manager_.get())
    gm->triggerOnSave();
  else
    save();
  eng::Prefs::Save();
}

void GeneticImprovements::tokensChange() {
  const std::int64_t tokens = GameWallet::totalTokens();
  if (eng::Text* t = totalTokens.get()) t->text = std::to_string(tokens);
  if (tokens > 0) {
    if (eng::Text* t = totalTokens.get())
      if (eng::GameObject* parent = t->gameObject()->parent()) parent->setActive(true);
    // The flag is set once and not taken back here, so the tree stays open after the tokens are
    // spent.
    if (eng::Prefs::GetInt(unlockedKey, 0) == 0) {
      eng::Prefs::SetInt(unlockedKey, 1);
      show(beforeTokens, false);
      show(improvements, true);
      setContent(giOn);
    }
  }
  const std::optional<std::int32_t> price = getActualPrice();
  if (!price) {
    if (eng::Image* f = progressFill.get()) f->fillAmount = 1;
    if (eng::Text* t = progressText.get()) t->text = "MAX";
    // With nothing left to buy the button must not stay lit from the last purchase.
    lighted = false;
    return;
  }
  // A price of 0 counts as covered, which also avoids a division by zero.
  const float x = *price > 0 ? static_cast<float>(tokens) / static_cast<float>(*price) : 1.0f;
  if (eng::Image* f = progressFill.get()) f->fillAmount = std::clamp(x, 0.0f, 1.0f);
  const std::string p = std::to_string(*price);
  lighted = x >= 1;
  // A covered price shows as full rather than with the real count: 12 tokens at a price of 5 read
  // "5 / 5", while 3 tokens read "3 / 5" with the bar at 0.6.
  if (eng::Text* t = progressText.get()) t->text = (lighted ? p : std::to_string(tokens)) + " / " + p;
}

void GeneticImprovements::save() {
  for (int b = 0; b < branches; ++b) {
    eng::Prefs::SetInt(appliedKey + std::to_string(b), applied[static_cast<std::size_t>(b)]);
    eng::Prefs::SetInt(pendingKey + std::to_string(b), pending[static_cast<std::size_t>(b)]);
  }
}

void GeneticImprovements::requestReset() {
  // An empty tree has nothing to refund, so the request does not open and no diamonds can be spent
  // through it.
  if (level > 0) show(requestResetPanel, true);
}

void GeneticImprovements::closeResetRequest() { show(requestResetPanel, false); }

void GeneticImprovements::closeResetInfo() { show(infoResetPanel, false); }

std::int64_t GeneticImprovements::refundFor(int lvl) const {
  std::int64_t sum = 0;
  // Skills are priced by their place in the total order, so the first lvl prices are exactly what
  // was paid, whichever branches were chosen. Prices 5, 10, 20 at level 2 give back 15.
  const int n = std::min(lvl, static_cast<int>(tokenReq.size()));
  for (int i = 0; i < n; ++i) sum += tokenReq[static_cast<std::size_t>(i)];
  return sum;
}

void GeneticImprovements::onResetImprovements() {
  if (GameWallet::totalDiamonds() < resetPrice) {
    closeResetRequest();
    return;
  }
  GameWallet::totalDiamonds(GameWallet::totalDiamonds() - resetPrice);
  // Must be computed before the lists are emptied and level drops to 0.
  const std::int64_t refund = refundFor(level);
  const std::int64_t have = GameWallet::totalTokens();
  // The room left is compared before adding, because a signed sum past the 64-bit limit would be
  // undefined; the balance stops at the maximum instead.
  GameWallet::totalTokens(have > std::numeric_limits<std::int64_t>::max() - refund ? std::numeric_limits<std::int64_t>::max()
                                                                                   : have + refund);
  applied.assign(branches, 0);
  pending.assign(branches, 0);
  save();
  // The token setter above drew the panel with the old level; after this, tokensChange() shows the
  // first price again.
  level = getLevel();
  if (VisualGeneticTube* t = tube.get()) t->reset();
  refreshTube();
  tokensChange();
  closeResetRequest();
  show(infoResetPanel, true);
  if (TextCenterer* t = resepossessText.get()) t->setText(std::to_string(refund));
  // The diamonds paid and the tokens returned are written with the emptied tree.
  saveNow();
}
