#pragma once
// The town's two paid offers, the old man's hire and the croissant, sold on the shop's roads: the
// shop configuration lists each as a goods row of its own item type, the store delivers it or the
// web order of it is claimed, and then its grant is owed here until the game's purchase grants
// (which the composition root wires to owedAdded and settle) hand it out. An owed grant is kept in
// the settings, so a sale that completed just before the game stopped is granted at the next start.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Event.h"

class OfferSales {
 public:
  // The goods item types of the two offers in the shop configuration (1 is diamonds).
  static constexpr int kOldManItemType = 3;
  static constexpr int kCroissantItemType = 4;
  static constexpr const char* kOwedKey = "offer_grants_owed";

  // The purchase-grant product a sold item of this type gives (the old man 4, the croissant 5);
  // none for every other goods item.
  static std::optional<int> grantOf(int itemType);

  // A completed sale owes its grant. Not saved here: the caller saves it in the same write as its
  // own mark of the sale, so that the two cannot part.
  static void owe(int grant);
  static std::vector<int> owed();
  // Hands every owed grant to `grant`, oldest first. Each leaves the list before `grant` runs and
  // is saved with what `grant` stores, in one write.
  static void settle(const std::function<void(int)>& grant);

  // Raised after a sale's owed grant has been saved.
  static eng::Event<>& owedAdded();
};
