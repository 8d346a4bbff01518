/*
 * Ties the end of the story to purchases, the comic and the wallet's one-time grant. A crossing
 * purchase starts the comic, which calls checkEnd when its music begins; start calls it too, for a
 * run that is already past the end. Claiming only swaps the buttons, and the gift itself is
 * granted in onClose.
 */
#include "world/EndScreen.h"

#include "economy/ForSaleObject.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "world/EndComic.h"

namespace {

const bool kResetRegistered = (eng::Engine::addResetHook(&EndScreen::resetStatics), true);

void show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (eng::GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

void EndScreen::awake() { Instance = this; }

void EndScreen::onDestroy() {
  if (ScrollObjectsManager* grid = grid_.get()) grid->OnObjectBuy.remove(buyId_);
  // The callback captures a bare this and the event outlives the scene object, so it has to be
  // removed here.
  GameWallet::grantsChanged().remove(grantsId_);
  if (Instance == this) Instance = nullptr;
}

void EndScreen::start() {
  checkEnd();
  // An account's grants arrive with its balance: a gift it already took stops being offered, and
  // one that whoever holds the wallet now has not taken is offered again.
  grantsId_ = GameWallet::grantsChanged().add([this] { onGrantsChanged(); });
  if (ScrollObjectsManager* grid = ScrollObjectsManager::Instance) {
    grid_ = grid;
    buyId_ = grid->OnObjectBuy.add([this](ForSaleObject* row, int level, int added) { onBuy(row, level, added); });
  } else {
    eng::Log::error("EndScreen: no business grid in the scene; the story never ends");
  }
}

void EndScreen::update() {
  if (overBuf > 0) {
    overBuf -= eng::Time::deltaTime();
    if (overBuf <= 0) overCount = 0;
  }
}

void EndScreen::onBuy(ForSaleObject* row, int level, int added) {
  if (!row || row->bussinesType != BussinesType::BAD || row->bussinesNumber != 9) return;
  // True for the one purchase that crosses the level: 4490 plus 10 reaches 4500 and counts, while
  // 4500 plus 10 starts past it and does not.
  if (!(level < endLevel && endLevel <= level + added)) return;
  eng::Log::info(std::to_string(level) + "   " + std::to_string(added));
  if (EndComic* comic = EndComic::Instance) comic->run();
}

bool EndScreen::claimed() const { return GameWallet::granted(dKey); }

void EndScreen::checkEnd() {
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  const ForSaleObject* last = grid ? grid->row(BussinesType::BAD, 9) : nullptr;
  if (!last || last->level < endLevel) return;
  show(screen, true);
  if (claimed()) onClaim();
}

// Matters only while the screen is open; the claim button's own state tells which of the two views
// is showing.
void EndScreen::onGrantsChanged() {
  const eng::GameObject* s = screen.get();
  const eng::GameObject* c = claimButton.get();
  if (!s || !s->activeSelf() || !c) return;
  if (claimed() && c->activeSelf()) {
    onClaim();
  } else if (!claimed() && !c->activeSelf()) {
    // Cancels a pending showClose, which would otherwise bring the close button up beside the
    // offered claim.
    stopAllRoutines();
    show(closeButton, false);
    show(claimButton, true);
  }
}

// Grants nothing, so checkEnd can also call it for a gift that was already given.
void EndScreen::onClaim() {
  show(claimButton, false);
  startRoutine(showClose());
}

eng::Routine EndScreen::showClose() {
  co_await eng::seconds(5);
  show(closeButton, true);
}

void EndScreen::onClose() {
  show(screen, false);
  // With the gift already given, closing neither saves nor asks for a grant.
  if (claimed()) return;
  // The run's balances go along in the grant's one write with the gift and its key.
  if (GameManager* gm = GameManager::Instance) gm->triggerOnSave();
  if (GameWallet::grantOnce(dKey, bonusDiamonds) == GameWallet::Grant::Deferred)
    eng::Log::info("EndScreen: the end gift is given once the account's balance has loaded");
}
