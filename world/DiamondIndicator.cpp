/*
 * Keeps the label in step with the wallet through a change callback, and moves the counter's rect
 * by a countdown. start() subscribes and remembers both the wallet and the handler id, which
 * onDestroy() needs to unsubscribe. buf holds the seconds left: setExplosion() and endDeliver()
 * load it, update() spends it while easing toward xout, then eases back to xin.
 */
#include "world/DiamondIndicator.h"

#include <cmath>
#include <string>

#include "economy/GameWallet.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "world/SmoothDamp.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&DiamondIndicator::resetStatics), true);
constexpr float kSlideTime = 0.5f;
}  // namespace

void DiamondIndicator::awake() {
  Instance = this;
  if (!rt) rt = gameObject();
}

void DiamondIndicator::start() {
  if (GameWallet* w = GameWallet::Instance) {
    wallet_ = w;
    changeId_ = w->OnDiamondChange.add([this] { refreshText(); });
  } else {
    eng::Log::warning("DiamondIndicator: no wallet in the scene; the diamond counter will not follow changes");
  }
  refreshText();
}

void DiamondIndicator::onDestroy() {
  // The callback captures this, so it must be removed before the component goes away. The stored
  // reference is checked because the wallet may be gone first.
  if (GameWallet* w = wallet_.get()) w->OnDiamondChange.remove(changeId_);
  if (Instance == this) Instance = nullptr;
}

void DiamondIndicator::update() {
  if (eng::GameObject* g = rt.get()) {
    eng::Vec2& pos = g->transform.rect.anchoredPosition;
    const float dt = eng::Time::deltaTime();
    if (buf > 0) {
      pos.x = SmoothDamp::toward(pos.x, xout, v, kSlideTime, SmoothDamp::kNoSpeedLimit, dt);
      buf -= dt;
    } else if (std::fabs(pos.x - xin) > 0.1f) {
      // Easing stops once x is within 0.1 of xin, so the rect is left alone at rest.
      pos.x = SmoothDamp::toward(pos.x, xin, v, kSlideTime, SmoothDamp::kNoSpeedLimit, dt);
    }
  }
  if (test) {
    test = false;
    Indicator::setExplosion(30, IdleFloat(3000.0f));
  }
}

void DiamondIndicator::setExplosion(int) { buf = 50; }

void DiamondIndicator::endDeliver() {
  Indicator::endDeliver();
  // Replaces the remaining time rather than adding to it: a delivery ending with 30 seconds left
  // drops to 4.
  buf = 4;
}

void DiamondIndicator::refreshText() {
  if (eng::Text* t = text.get()) t->text = std::to_string(static_cast<long long>(GameWallet::totalDiamonds()) - intBuf);
}
