/*
 * Drops the pending skillBranchLevel whenever the engine runs its reset hooks.
 */
#include "economy/PendingPieces.h"

#include "engine/core/Engine.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&PendingPieces::clear), true);
}  // namespace

void PendingPieces::clear() {
  skillBranchLevel = nullptr;
}
