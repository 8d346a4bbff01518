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
  if (Instance == this) Instance = nullptr;
}

void EndScreen::start() {
  checkEnd();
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
  if (!(level < endLevel && endLevel <= level + added)) return;
  eng::Log::info(std::to_string(level) + "   " + std::to_string(added));
  if (EndComic* comic = EndComic::Instance) comic->run();
}

bool EndScreen::claimed() const { return eng::Prefs::GetInt(dKey, 0) != 0; }

void EndScreen::checkEnd() {
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  const ForSaleObject* last = grid ? grid->row(BussinesType::BAD, 9) : nullptr;
  if (!last || last->level < endLevel) return;
  show(screen, true);
  if (claimed()) onClaim();
}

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
  if (claimed()) return;
  eng::Prefs::SetInt(dKey, 1);
  GameWallet::totalDiamonds(GameWallet::totalDiamonds() + bonusDiamonds);
  // The flag and the new balance reach the store in one write.
  if (GameManager* gm = GameManager::Instance) gm->triggerOnSave();
  eng::Prefs::Save();
}
