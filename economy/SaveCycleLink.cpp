/*
 * Holds the ids that OnSave and OnClaim return on adding, because detach removes each handler by
 * its id, from the manager remembered here.
 */
#include "economy/SaveCycleLink.h"

#include <utility>

#include "economy/GameManager.h"

bool SaveCycleLink::attach(std::function<void()> onSave, std::function<void()> onClaim) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return false;
  manager_ = gm;
  saveId_ = gm->OnSave.add(std::move(onSave));
  claimId_ = gm->OnClaim.add(std::move(onClaim));
  return true;
}

void SaveCycleLink::detach() {
  if (GameManager* gm = manager_.get()) {
    gm->OnSave.remove(saveId_);
    gm->OnClaim.remove(claimId_);
  }
}
