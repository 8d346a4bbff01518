/*
 * Keeps the rows of the upgrade panel in step with the segregater's list and applies what is
 * bought. Starting creates a fixed number of rows, and setList binds them to the first upgrades
 * and destroys the surplus. Each purchase records the upgrade, applies its bonus and binds the
 * rows again, while the frame step refreshes the badge and one row's button.
 */
#include "economy/UpgradeManager.h"

#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/UpgradeButton.h"
#include "economy/UpgradeSegregater.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&UpgradeManager::resetStatics), true);
}

void UpgradeManager::resetStatics() { Instance = nullptr; }

void UpgradeManager::awake() { Instance = this; }

void UpgradeManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void UpgradeManager::start() {
  eng::GameObject* c = content.get();
  if (!c || !rowTemplate) {
    eng::Log::error(std::string("UpgradeManager: no ") + (c ? "row template" : "content") + "; the panel shows no upgrades");
    return;
  }
  for (int i = 0; i < UpgradeSegregater::a; ++i) {
    eng::GameObject* g = eng::Instantiate(*rowTemplate, c);
    if (!g) continue;
    g->name += std::to_string(i);
    g->transform.localScale = {1, 1, 1};
    // Row i stands i times yD below yStart; setList later changes a row's data, not its position.
    g->transform.rect.anchoredPosition = {static_cast<float>(xStart), static_cast<float>(yStart) - yD * static_cast<float>(i)};
    UpgradeButton* b = g->getComponent<UpgradeButton>();
    if (!b) {
      eng::Log::error("UpgradeManager: the row template has no UpgradeButton");
      eng::Destroy(g);
      continue;
    }
    objects.emplace_back(b);
  }
  setList();
}

// Rows are bound by position: once the first upgrade leaves the list, row 0 shows the former
// second one and a row at the end is dropped. Without a segregater the list is empty and the rows
// are destroyed.
void UpgradeManager::setList() {
  UpgradeSegregater* s = UpgradeSegregater::Instance;
  const std::vector<UpgradeObject*> f = s ? s->getFirsts() : std::vector<UpgradeObject*>{};
  if (eng::GameObject* c = content.get()) c->transform.rect.sizeDelta.y = yD * static_cast<float>(f.size()) + 400;
  std::vector<eng::Ref<UpgradeButton>> kept;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    UpgradeButton* b = objects[i].get();
    if (!b) continue;
    if (i < f.size()) {
      b->data = f[i];
      b->Init();
      kept.push_back(objects[i]);
    } else {
      eng::Destroy(b->gameObject());  // gone for good: the list only shrinks in a run
    }
  }
  objects = std::move(kept);
  setAvailability();
}

void UpgradeManager::setRowAvailable(UpgradeButton& row) const {
  // Gold exactly equal to the price is enough.
  if (eng::Button* b = row.button.get()) b->interactable = row.data && !row.data->isBought && row.data->floatPrice <= GameWallet::tg;
}

void UpgradeManager::setAvailability() {
  for (auto& r : objects)
    if (UpgradeButton* b = r.get()) setRowAvailable(*b);
}

// Checks one row per frame in turn, so with 20 rows a button can lag behind the gold by up to 20
// frames. The modulo is taken at use, which keeps the index valid after the list shrinks.
void UpgradeManager::checkAvailability() {
  if (objects.empty()) return;
  if (UpgradeButton* b = objects[uBuf % objects.size()].get()) setRowAvailable(*b);
  ++uBuf;
}

void UpgradeManager::resetAvailability() {
  for (auto& r : objects)
    if (UpgradeButton* b = r.get())
      if (eng::Button* button = b->button.get()) button->interactable = false;
}

void UpgradeManager::update() {
  const std::size_t n = UpgradeSegregater::Instance ? UpgradeSegregater::Instance->toBuyList.size() : 0;
  if (eng::GameObject* badge = upgradeAmountObj.get()) badge->setActive(n > 0);
  if (eng::Button* all = allBuyButton.get()) all->interactable = n > 0;
  if (eng::Text* t = upgradeAmount.get()) t->text = std::to_string(n);
  checkAvailability();
}

void UpgradeManager::onBuy(UpgradeObject& u) {
  // Recorded before setList asks for the first upgrades again. The reference stays usable when
  // rows are destroyed, because the upgrade belongs to the segregater and not to the row.
  if (UpgradeSegregater* s = UpgradeSegregater::Instance) s->saveObject(u);
  applyBonus(u);
  setList();
}

// Static, so a row can apply its upgrade without a manager in the scene. Plain upgrades raise
// revenue only, the speed factor staying 1; a special one that does something sets the manager of
// its row.
void UpgradeManager::applyBonus(const UpgradeObject& u) {
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  if (!grid || !u.doesSomething()) return;
  if (!u.special) {
    if (u.isAll) {
      for (int n = 0; n < ScrollObjectsManager::rowsPerType; ++n)
        if (IncomeObject* r = grid->incomeRow(u.bussinesType, n)) r->setMultis(1, u.multi, false);
    } else if (IncomeObject* r = grid->incomeRow(u.bussinesType, u.bussinesNumber)) {
      r->setMultis(1, u.multi, false);
    }
    return;
  }
  if (IncomeObject* r = grid->incomeRow(u.bussinesType, u.bussinesNumber)) r->setManager();
}

void UpgradeManager::onAllBuy() {
  UpgradeSegregater* s = UpgradeSegregater::Instance;
  if (!s) return;
  // The run as the gold stands now (it may have been spent since the run last grew).
  s->createToBuyList();
  if (s->toBuyList.empty()) return;
  IdleFloat total;
  // Loops over a copy, so changes to toBuyList during the loop cannot disturb it.
  const std::vector<UpgradeObject*> run = s->toBuyList;
  for (UpgradeObject* u : run) {
    // Prices are summed and paid once: 100, 250 and 400 become a single payment of 750.
    total += u->floatPrice;
    s->saveObject(*u);
    applyBonus(*u);
  }
  setList();
  if (GameWallet* w = GameWallet::Instance)
    w->buy(total);
  else
    GameWallet::totalGold(GameWallet::tg - total);
  // setList above judged the buttons by the gold before the payment. Switching them off here
  // prevents clicks on that old result until checkAvailability enables the affordable rows again,
  // one per frame.
  resetAvailability();
  saveWithBonus();
}

void UpgradeManager::saveWithBonus() {
  if (GameManager* gm = GameManager::Instance) gm->triggerOnSave();
}
