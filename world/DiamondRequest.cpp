/*
 * Suggests a diamond pack for a shortfall. setRequest() opens the panel, picks a tier index from
 * the purchase broker's list and leaves it in curE; onEnought() then presses the button at that
 * same index, so buttons must follow the order of diamondTiers.
 */
#include "world/DiamondRequest.h"

#include "economy/GameWallet.h"
#include "economy/PurchaseBroker.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&DiamondRequest::resetStatics), true);
}

void DiamondRequest::awake() { Instance = this; }

void DiamondRequest::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void DiamondRequest::hideRequest() {
  if (eng::GameObject* p = panel.get()) p->setActive(false);
}

void DiamondRequest::setRequest(int dp) {
  if (eng::GameObject* p = panel.get()) p->setActive(true);
  const PurchaseBroker* pb = PurchaseBroker::Instance;
  if (!pb) eng::Log::warning("DiamondRequest: no purchase broker in the scene; the first pack is suggested");
  // Lets tiers bind by reference in both cases, without copying the broker's list.
  static const std::vector<int> none;
  const std::vector<int>& tiers = pb ? pb->diamondTiers : none;
  // A shortfall larger than every pack suggests the largest.
  curE = tiers.empty() ? 0 : static_cast<int>(tiers.size()) - 1;
  // dp is negative by the number of diamonds short. The first tier that brings it to zero or more
  // wins, so ascending tiers give the smallest sufficient pack: with tiers 50, 120 and 300, a dp
  // of -100 selects index 1.
  for (std::size_t i = 0; i < tiers.size(); ++i)
    if (dp + tiers[i] >= 0) {
      curE = static_cast<int>(i);
      break;
    }
  eng::Log::info(std::to_string(dp) + "  " + std::to_string(GameWallet::totalDiamonds()));
  // The suggested pack's diamonds (not a fixed figure: the panel names what it suggests).
  if (eng::Text* t = eDiamonds.get(); t && !tiers.empty())
    t->text = std::to_string(tiers[static_cast<std::size_t>(curE)]);
}

void DiamondRequest::onEnought() {
  // The tier and button lists can differ in length, so the index is checked before use.
  if (curE < 0 || static_cast<std::size_t>(curE) >= buttons.size()) return;
  if (eng::Button* b = buttons[static_cast<std::size_t>(curE)].get()) b->press();
}

void DiamondRequest::onBest() {}
