/*
 * Counts claimable shares once a second and runs the claim. awake loads the owned shares and sets
 * multi from them; start subscribes to the reset and starts the loop that refreshes curShares, the
 * labels and the claim button. claim starts a timed routine whose last step stores the new total
 * and reloads the scene, after which awake picks that total up. The members shares and multi
 * therefore stay as loaded during a run.
 */
#include "economy/Shares.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "economy/Character.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "world/Fader.h"
#include "world/MusicManager.h"
#include "world/TextCenterer.h"

namespace {

const bool kResetRegistered = (eng::Engine::addResetHook(&Shares::resetStatics), true);

eng::Color lerp(eng::Color a, eng::Color c, float t) {
  return {a.r + (c.r - a.r) * t, a.g + (c.g - a.g) * t, a.b + (c.b - a.b) * t, a.a + (c.a - a.a) * t};
}

void destroyObject(eng::Ref<eng::GameObject>& ref) {
  if (eng::GameObject* o = ref.get()) eng::Engine::current().destroy(o);
  ref = nullptr;
}

}  // namespace

// multi is static and outlives the component, so it has to go back to 1 together with Instance.
void Shares::resetStatics() {
  Instance = nullptr;
  multi = IdleFloat(1.0f);
}

IdleFloat Shares::sharesAlgorithm(IdleFloat gold) {
  return IdleFloat::sqrt(gold / IdleFloat(50.0f, 6));
}

void Shares::awake() {
  Instance = this;
  load();
  // Needs the shares that load has just read: 10 owned shares give 1 + 10 × 0.05 = 1.5.
  multi = IdleFloat(1.0f) + shares * profitPerShare;
  if (Character* hero = Character::Instance) {
    hero_ = hero;
    levelId_ = hero->OnLevelUp.add([this](int level) { onLevelUp(level); });
  } else {
    eng::Log::error("Shares: no hero in the scene; claiming never opens");
  }
  if (shares >= IdleFloat(1.0f)) destroyObject(reqLabel);
}

void Shares::load() {
  shares = IdleFloat::load(key, IdleFloat());
  // The negated >= also catches NaN, for which a plain < 0 would be false.
  if (!(shares.d >= 0) || !std::isfinite(shares.d)) {
    eng::Log::error("Shares: stored shares are damaged; counting 0");
    shares = IdleFloat();
  }
  const std::string text = shares >= IdleFloat(1.0f) ? shares.ToString(1) : "0";
  if (TextCenterer* t = actualText.get()) t->setText(text);
  if (TextCenterer* t = actualText2.get()) t->setText(text);
  // Turns owned shares back into the gold they stand for, the inverse of the root: 3 shares give 9
  // × 50b = 450b. The gold of earlier runs needs no stored value of its own this way.
  previousGold = shares * shares * sMulti;
  eng::Log::info("Shares, prev " + shares.ToString() + "  now " + IdleFloat::sqrt(previousGold / sMulti).ToString());
}

void Shares::start() {
  if (GameManager* gm = GameManager::Instance) {
    manager_ = gm;
    resetId_ = gm->OnReset.add([this] { reset(); });
  }
  // A hero already at or past the required level may send no more event for it, so the handler is
  // called by hand, with memberLvl because it ignores other levels.
  if (Character* hero = hero_.get(); hero && hero->level >= memberLvl) onLevelUp(memberLvl);
  startRoutine(shareLoop());
}

eng::Routine Shares::shareLoop() {
  for (;;) {
    calculateShares();
    co_await eng::seconds(1);
  }
}

void Shares::onLevelUp(int level) {
  if (level != memberLvl) return;
  destroyObject(reqLabel);
  destroyObject(reqText);
  if (eng::GameObject* a = agreeText.get()) a->setActive(true);
  if (curShares >= IdleFloat(1.0f))
    if (eng::Button* b = agreeButton.get()) b->interactable = true;
}

void Shares::calculateShares() {
  // With 3 shares owned (450b) and 350b of lifetime gold, the root of 800b / 50b is 4, so 1 share
  // can be claimed.
  curShares = IdleFloat::sqrt((GameWallet::lifetimeGold + previousGold) / sMulti) - shares;
  std::string text = "0";
  if (curShares >= IdleFloat(1.0f)) {
    text = curShares.ToString(1);
    Character* hero = hero_.get();
    if (eng::Button* b = agreeButton.get(); b && !b->interactable && hero && hero->level >= memberLvl)
      b->interactable = true;
  }
  if (TextCenterer* t = toClaimText.get()) t->setText(text);
  if (TextCenterer* t = toClaimText2.get()) t->setText(text);
  if (eng::GameObject* p = popup.get(); p && p->activeInHierarchy()) checkFuture();
}

void Shares::checkFuture() {
  IdleFloat counted = curShares;
  if (curShares < IdleFloat(999.0f)) counted = IdleFloat(std::trunc(counted.d), counted.m);
  // Ratio of the income multiplier after the claim to the present one. Dividing both by
  // profitPerShare turns the 1 into 20: with 20 shares owned and 10 to claim, 1 + 10 / 40 = 1.25,
  // the same as 2.5 / 2.
  const IdleFloat b = IdleFloat(1.0f) + counted / (shares + IdleFloat(1 / profitPerShare));
  char buf[48];
  const double v = b.toDouble();
  if (b > IdleFloat(999.0f))
    std::snprintf(buf, sizeof buf, "x999");
  else
    std::snprintf(buf, sizeof buf, v >= 100 ? "x%.0f" : v >= 10 ? "x%.1f" : "x%.2f", v);
  const float f = static_cast<float>(std::min(v, 1000.0));
  const eng::Color green{0, 1, 0, 1}, orange{1, 0.5f, 0, 1}, red{1, 0, 0, 1};
  eng::Color c = green;
  // Red at 1, orange at 1.5, green from 2 up; 1.25 lies halfway between red and orange.
  if (f < 2 && f > 1.5f) c = lerp(orange, green, std::clamp((f - 1.5f) * 2, 0.0f, 1.0f));
  else if (f <= 1.5f) c = lerp(red, orange, std::clamp((f - 1) * 2, 0.0f, 1.0f));
  if (eng::Text* t = multiInfo.get()) {
    t->text = std::string(buf) + " INCOME";
    t->color = c;
  }
  if (eng::Text* t = multiDesc.get()) t->color = c;
}

void Shares::claim() {
  if (claiming_) return;
  claiming_ = true;
  for (auto& a : ascendAnimations)
    if (eng::Animator* anim = a.get()) anim->SetTrigger("ascend");
  if (Fader* f = Fader::Instance) f->block();
  if (MusicManager* music = MusicManager::Instance) {
    const int reincarnation = static_cast<int>(MusicManager::ClipsTypes::REINCARNATION);
    if (music->curClip != reincarnation) {
      music->isHiding = true;
      music->hideClip = music->curClip;
      music->showMusic(reincarnation);
    }
  }
  startRoutine(ascend());
}

// The fade starts 5 + (6 - 5) = 6 seconds in and the last step follows at 7.05. An ascendTime
// below 5 would make the second wait negative.
eng::Routine Shares::ascend() {
  co_await eng::seconds(5);
  if (MusicManager* music = MusicManager::Instance) music->hideMusic();
  co_await eng::seconds(ascendTime - 5);
  if (Fader* f = Fader::Instance) f->fadeIn();
  co_await eng::seconds(fadeTime);
  finishClaim();
}

void Shares::finishClaim() {
  // Everything the claim changes lands in the store in this one step, and is written before the
  // reload: a process killed before this point keeps the run, one killed after it starts the
  // next run, never a mix of the two.
  IdleFloat::save(shares + curShares, key);
  // Save handlers run before claim handlers: the other way round, a save could write back run
  // state the claim had just deleted.
  if (GameManager* gm = GameManager::Instance) {
    gm->triggerOnSave();
    gm->triggerOnClaim();
  }
  eng::Prefs::Save();
  eng::Engine::current().reloadScene();
}

void Shares::close() {
  if (eng::GameObject* p = popup.get()) p->setActive(false);
  if (eng::GameObject* c = sceneCamera.get()) c->setActive(false);
}

void Shares::reset() { IdleFloat::deleteKey(key); }

void Shares::onDestroy() {
  if (Character* hero = hero_.get()) hero->OnLevelUp.remove(levelId_);
  if (GameManager* gm = manager_.get()) gm->OnReset.remove(resetId_);
  if (Instance == this) Instance = nullptr;
}
