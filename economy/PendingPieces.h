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
  static inline std::function<bool()> tutorialEnded;       // TutorialManager.isEnd; unset: not ended
  static inline std::function<void(double)> creditOffline;  // OfflineProgress.calculateInterval(s); unset: nothing
  static inline std::function<bool()> isRounding;          // Settings.Instance.isRounding; unset: off
  static inline std::function<bool()> simulatorIterating;  // GameVisualisation.iterate; unset: false
  static inline std::function<int(int)> skillBranchLevel;   // GeneticImprovements.applied[b]; unset: 0

  static bool tutorialIsEnd() { return tutorialEnded && tutorialEnded(); }
  static void offline(double seconds) { if (creditOffline) creditOffline(seconds); }
  static bool rounding() { return isRounding && isRounding(); }
  static bool simulating() { return simulatorIterating && simulatorIterating(); }
  static int skillLevel(int branch) { return skillBranchLevel ? skillBranchLevel(branch) : 0; }

  // Clears every slot; runs as an engine reset, so each engine starts without the pieces.
  static void clear();
};
