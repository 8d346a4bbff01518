#include "world/DiamondRequest.h"

#include "economy/GameWallet.h"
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
  curE = diamondTiers.empty() ? 0 : static_cast<int>(diamondTiers.size()) - 1;
  for (std::size_t i = 0; i < diamondTiers.size(); ++i)
    if (dp + diamondTiers[i] >= 0) {
      curE = static_cast<int>(i);
      break;
    }
  eng::Log::info(std::to_string(dp) + "  " + std::to_string(GameWallet::totalDiamonds()));
  // The suggested pack's diamonds (not a fixed figure: the panel names what it suggests).
  if (eng::Text* t = eDiamonds.get(); t && !diamondTiers.empty())
    t->text = std::to_string(diamondTiers[static_cast<std::size_t>(curE)]);
}

void DiamondRequest::onEnought() {
  if (curE < 0 || static_cast<std::size_t>(curE) >= buttons.size()) return;
  if (eng::Button* b = buttons[static_cast<std::size_t>(curE)].get()) b->press();
}

void DiamondRequest::onBest() {}
