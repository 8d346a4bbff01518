#pragma once
// Calls from the economy into pieces of the game that are not built yet. Each slot stands in for
// a direct call to the piece named beside it and goes when that piece lands; while a slot is
// unset the call does what the game does without the piece. Nothing that exists belongs here:
// built pieces are called directly (their Instance, a typed Ref) or signal through an eng::Event.
#include <functional>
#include <optional>
#include <vector>

#include "economy/BussinesType.h"

namespace eng {
class Component;
}
class ForSaleObject;

struct PendingPieces {
  static inline std::function<int(int)> skillBranchLevel;   // GeneticImprovements.applied[b]; unset: 0

  static int skillLevel(int branch) { return skillBranchLevel ? skillBranchLevel(branch) : 0; }

  // Clears every slot; runs as an engine reset, so each engine starts without the pieces.
  static void clear();
};
