/*
 * Turns a product number into its grants, writes the preferences to disk and then raises
 * onPurchaseComplete with that number. The croissant and the old man are checked against
 * OldGuyController first, so buying them again adds no diamonds. Where a scene object is absent,
 * its step is either stored as a flag for the next start, logged or skipped.
 */
#include "economy/PurchaseBroker.h"

#include <algorithm>
#include <limits>
#include <string>

#include "economy/GameWallet.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "world/Annoucements.h"
#include "world/BirdControler.h"
#include "world/DiamondRequest.h"
#include "world/DogTvControler.h"
#include "world/OldGuyController.h"

namespace {
// Static initialisation performs the registration; the comma expression just gives the constant a
// value. The hook clears Instance, so an engine reset leaves no pointer to an old broker.
const bool kResetRegistered = (eng::Engine::addResetHook(&PurchaseBroker::resetStatics), true);

void hideDiamondRequest() {
  if (DiamondRequest* r = DiamondRequest::Instance) r->hideRequest();
}
}  // namespace

void PurchaseBroker::awake() { Instance = this; }

void PurchaseBroker::start() { started().raise(); }

// The event is a function-local static built on first use, so listeners can subscribe before any
// broker exists.
eng::Event<>& PurchaseBroker::started() {
  static eng::Event<> s_event;
  return s_event;
}

// Another broker may have taken Instance in its own awake; the test keeps this one's end from
// clearing that pointer.
void PurchaseBroker::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void PurchaseBroker::addDiamonds(int n) {
  // The sum is made in 64 bits and capped at the 32-bit maximum: 2147483000 plus 1000 would
  // overflow an int, so the total becomes 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(GameWallet::totalDiamonds()) + n;
  GameWallet::totalDiamonds(static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())));
}

void PurchaseBroker::onPurchaseSuccessful(int t) {
  if (t >= 0 && t <= 3) {
    // diamondTiers can be shorter than four entries, so the index is checked against its size. A
    // missing tier grants nothing but still goes on to the save and the event.
    if (static_cast<std::size_t>(t) < diamondTiers.size()) addDiamonds(diamondTiers[static_cast<std::size_t>(t)]);
    else eng::Log::error("PurchaseBroker: no diamond pack " + std::to_string(t) + " in the scene's tiers");
    hideDiamondRequest();
  } else if (t == 5) {
    // A croissant already owned skips the whole grant, yet the call still reaches the save and the
    // event below.
    if (!OldGuyController::isCroissantBought()) {
      if (OldGuyController* man = OldGuyController::Instance) man->croiss();
      else eng::Prefs::SetInt(OldGuyController::croissantKey, 1);  // his chair shows it at the next start
      addDiamonds(croissantDiamonds);
      hideDiamondRequest();
      if (BirdControler* birds = BirdControler::Instance) birds->applyCroissant();
    }
  } else if (t == 4) {
    // Must be read before the branch below, which can store the hire; read later, a first purchase
    // would look like a repeat and lose its diamonds.
    const bool wasHired = OldGuyController::isLuckyHired();
    if (OldGuyController* man = OldGuyController::Instance) man->slide();
    else eng::Prefs::SetInt(OldGuyController::oldKey, 1);  // he takes his seat at the next start
    // Runs on repeat purchases too, like the step above; the television, the diamonds and the
    // hiding of the request depend on wasHired.
    if (Annoucements* a = Annoucements::Instance) a->complete(0);
    if (!wasHired) {
      if (DogTvControler* tv = DogTvControler::Instance) tv->setForOldGuy();
      else eng::Log::warning("PurchaseBroker: no television in the scene to set up for the old man");
      addDiamonds(oldManDiamonds);
      hideDiamondRequest();
    }
  }
  // What was granted and its one-time flag reach the disk together: a crash can neither pay twice
  // nor lose the grant.
  eng::Prefs::Save();
  // Raised after the save, so a listener that fails cannot keep the grant from being stored.
  // Preferences a listener changes are not covered by the save above.
  onPurchaseComplete(t);
}
