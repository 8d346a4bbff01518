/*
 * Keeps no total of its own: gem changes go out on one shared listener, created on first use,
 * before the new amount is written to GameWallet.
 */
#include "account/SGameDataManager.h"

#include <any>
#include <vector>

#include "economy/GameWallet.h"

SGameDataManager::Listener& SGameDataManager::listener() {
  static Listener s_listener;
  return s_listener;
}

void SGameDataManager::AddGems(std::int32_t num) {
  listener().EmitEvent(GemsEventType::OnGemsAdd, std::vector<std::any>{num});
  GameWallet::totalDiamonds(GameWallet::totalDiamonds() + num);
}

void SGameDataManager::SetGems(std::int32_t num) {
  listener().EmitEvent(GemsEventType::OnGemsSet, std::vector<std::any>{num});
  GameWallet::totalDiamonds(num);
}
