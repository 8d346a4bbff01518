/*
 * Loads the bought flags and prices at awake, then keeps the affordable run in step with the gold.
 * Each update only extends the run from where it stopped; a purchase reported by the wallet
 * rebuilds it from the start, because spending can make it too long. The run holds pointers into
 * the upgrades vector, so that vector must not grow or be reordered while a run exists.
 */
#include "economy/UpgradeSegregater.h"

#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace {
// The comma expression registers the hook during static initialisation and yields true; the
// constant exists only to make that call happen.
const bool kResetRegistered = (eng::Engine::addResetHook(&UpgradeSegregater::resetStatics), true);
}

void UpgradeSegregater::resetStatics() { Instance = nullptr; }

void UpgradeSegregater::awake() {
  Instance = this;
  for (std::size_t i = 0; i < upgrades.size(); ++i) {
    UpgradeObject& u = upgrades[i];
    u.isBought = loadObject(static_cast<int>(i));
    if (auto p = IdleFloat::tryParse(u.price)) {
      u.floatPrice = *p;
    } else {
      // The list cannot be sold past a price nobody can read: it is shown but never affordable.
      eng::Log::error("UpgradeSegregater: upgrade " + std::to_string(i) + " has the price \"" + u.price +
                      "\", which is not a number");
      u.floatPrice = IdleFloat::largest();
    }
    if (!u.doesSomething())
      eng::Log::warning("UpgradeSegregater: upgrade " + std::to_string(i) + " is of a kind that does nothing");
    // The run ends at the first upgrade the gold does not cover, so a cheaper one further down
    // would stay out of reach behind it.
    if (i > 0 && u.floatPrice < upgrades[i - 1].floatPrice)
      eng::Log::error("UpgradeSegregater: upgrade " + std::to_string(i) + " is cheaper than the one before it; "
                      "the list must be sorted by price");
  }
}

void UpgradeSegregater::start() {
  createToBuyList();
  if (GameWallet* w = GameWallet::Instance) {
    wallet_ = w;
    buyId_ = w->OnBuy.add([this] { createToBuyList(); });
  }
  if (GameManager* gm = GameManager::Instance) {
    manager_ = gm;
    claimId_ = gm->OnClaim.add([this] { claim(); });
  }
}

void UpgradeSegregater::update() { fallowToBuyList(); }

void UpgradeSegregater::onDestroy() {
  // Unsubscribes from the objects remembered in start, not from the current Instance, which may be
  // null or another object by now.
  if (GameWallet* w = wallet_.get()) w->OnBuy.remove(buyId_);
  if (GameManager* gm = manager_.get()) gm->OnClaim.remove(claimId_);
  if (Instance == this) Instance = nullptr;
}

// The list, its total and the resume index describe one run and must be reset together.
void UpgradeSegregater::createToBuyList() {
  toBuyList.clear();
  toBuyCash = IdleFloat();
  lastToBuyID = 0;
  fallowToBuyList();
}

void UpgradeSegregater::fallowToBuyList() {
  const IdleFloat gold = GameWallet::tg;
  const int n = static_cast<int>(upgrades.size());
  for (int i = lastToBuyID; i < n; ++i) {
    UpgradeObject& u = upgrades[static_cast<std::size_t>(i)];
    if (u.isBought) continue;
    // With gold 100 and prices 30, 50 and 40, the run takes 30 and 50 (total 80) and stops at
    // index 2, as 120 is over 100. Once gold reaches 120, the next call resumes there and adds the
    // third without counting the first two again.
    const IdleFloat t = toBuyCash + u.floatPrice;
    if (t > gold) {
      lastToBuyID = i;
      return;
    }
    toBuyList.push_back(&u);
    toBuyCash = t;
  }
  lastToBuyID = n;
}

std::vector<UpgradeObject*> UpgradeSegregater::getFirsts() {
  std::vector<UpgradeObject*> out;
  for (UpgradeObject& u : upgrades) {
    if (static_cast<int>(out.size()) >= a - 1) break;
    if (!u.isBought) out.push_back(&u);
  }
  return out;
}

int UpgradeSegregater::indexOf(const UpgradeObject& u) const {
  // Identity is by address: a copy of an upgrade, even with equal fields, gives -1, and saveObject
  // then stores no flag for it.
  if (upgrades.empty() || &u < upgrades.data() || &u >= upgrades.data() + upgrades.size()) return -1;
  return static_cast<int>(&u - upgrades.data());
}

void UpgradeSegregater::saveObject(UpgradeObject& u) {
  const int i = indexOf(u);
  if (i >= 0) eng::Prefs::SetInt(saveKey + std::to_string(i), 1);
  u.isBought = true;
}

bool UpgradeSegregater::loadObject(int i) const { return eng::Prefs::GetInt(saveKey + std::to_string(i), 0) == 1; }

// Removes the stored flags only; isBought in memory keeps its value until awake reads the flags
// again.
void UpgradeSegregater::claim() {
  for (std::size_t i = 0; i < upgrades.size(); ++i) eng::Prefs::DeleteKey(saveKey + std::to_string(i));
}
