#include "world/FirstDiamondTip.h"

#include "economy/GameWallet.h"
#include "economy/ShopManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "world/DiamondIndicator.h"
#include "world/TutorialManager.h"
#include "world/TutorialPointer.h"

bool FirstDiamondTip::isBought() {
  const ShopManager* shop = ShopManager::Instance;
  return shop && (shop->totalIncome > 1 || shop->totalSpeed > 1);
}

void FirstDiamondTip::start() {
  if (!isBought()) return;
  // A multiplier bought before a restart whose reward was not claimed yet: the note comes back
  // for its claim, so the 25 diamonds are not lost with the closed game.
  if (eng::Prefs::GetInt(kOwedKey) == 1) {
    if (eng::GameObject* note = rewardInfo.get()) note->setActive(true);
    return;
  }
  destroy();
}

void FirstDiamondTip::update() {
  const int diamonds = GameWallet::totalDiamonds();
  eng::Animator* cat = infoCat.get();
  if (!isActive) {
    if (diamonds > kThreshold && !isBought() && TutorialManager::isEnd) {
      eng::Log::info("start tip");
      isActive = true;
      if (cat && cat->gameObject()->activeInHierarchy())
        cat->SetTrigger(show);
      else if (cat)
        cat->gameObject()->setActive(true);  // enabling it plays its entrance
      for (auto& p : pointers)
        if (TutorialPointer* ptr = p.get()) ptr->active();
    }
    return;
  }
  if (isBought()) {
    if (cat) cat->SetTrigger(hide);
    if (eng::GameObject* note = rewardInfo.get()) note->setActive(true);
    eng::Prefs::SetInt(kOwedKey, 1);  // stored with the next save, with the multiplier
    eng::Log::info("boughted tip");
    isActive = false;
  } else if (diamonds < kThreshold) {
    if (cat) cat->SetTrigger(hide);
    for (auto& p : pointers)
      if (TutorialPointer* ptr = p.get()) ptr->unActive();
    eng::Log::info("close tip");
    isActive = false;
  }
}

void FirstDiamondTip::claimReward() {
  eng::Prefs::DeleteKey(kOwedKey);  // in memory with the credit: one save writes both
  GameWallet::totalDiamonds(GameWallet::totalDiamonds() + kReward);
  if (DiamondIndicator* counter = DiamondIndicator::Instance) counter->setExplosion(5, kReward);
  destroy();
}

void FirstDiamondTip::destroy() {
  if (eng::GameObject* note = rewardInfo.get()) eng::Destroy(note);
  for (auto it = pointers.rbegin(); it != pointers.rend(); ++it)
    if (TutorialPointer* ptr = it->get()) eng::Destroy(ptr->gameObject());
  if (eng::Animator* cat = infoCat.get()) eng::Destroy(cat->gameObject());
  eng::Destroy(gameObject());
}
