/*
 * Rewrites the label from the wallet total every frame, with idleBuf held back, so the counter
 * needs no change callback to stay current.
 */
#include "world/CoinIndicator.h"

#include "economy/GameWallet.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&CoinIndicator::resetStatics), true);
}

void CoinIndicator::awake() { Instance = this; }

void CoinIndicator::onDestroy() {
  // Another instance may have taken the slot since, so it is cleared only by its current holder.
  if (Instance == this) Instance = nullptr;
}

void CoinIndicator::update() {
  if (eng::Text* t = text.get()) t->text = (GameWallet::totalGold() - idleBuf).ToString();
  if (test) {
    test = false;
    setExplosion(30, 1000);
  }
}
