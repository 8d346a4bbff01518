#pragma once
// Level milestones and list-wide synergies of the GOOD and BAD rows: applies them on every
// purchase (one combined factor per purchase), drives each row's milestone bar and answers the
// info popup. Its object holds one child per list (GOOD, BAD) with that list's synergies, each with
// ten children holding the rows' milestones, all as UnlockLists sorted by level.
#include <array>
#include <vector>

#include "economy/BussinesType.h"
#include "economy/UnlockObject.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ForSaleObject;
class ScrollObjectsManager;

class UnlockManager : public eng::Component {
 public:
  static inline UnlockManager* Instance = nullptr;
  static constexpr int kLists = 2;
  static constexpr int kRows = 10;

  std::array<std::array<std::vector<UnlockObject>, kRows>, kLists> unlocks;  // [type][number]
  std::array<std::vector<UnlockObject>, kLists> allUnlocks;                 // [type]: synergies
  std::array<std::array<int, kRows>, kLists> levels{};                      // last reported level

  // A purchase of row from level l adding d levels (the grid's OnObjectBuy); d = 0 only sets the
  // row's milestone bar.
  void reportLevelChange(ForSaleObject& row, int l, int d);
  // Applies what the row's own list (or, with `all`, its list's synergies) crosses between l and
  // l + d: special ones at once on the business they name, the rest as one setMultis(speed,
  // revenue) with one BONUS sound. A synergy counts only when the other nine rows stand at its
  // level already, so it applies on the purchase that completes it, once.
  void reportLevelChange(ForSaleObject& row, int l, int d, bool all);
  // Every other row of the list stands at level l or higher.
  bool isOderLevels(int l, int type, int number) const;
  // The row's first milestone above its level; none once every one is reached.
  const UnlockObject* getNextUnlock(const ForSaleObject& row) const;
  // The milestones after the next one, at most c.
  std::vector<UnlockObject> getNextArray(const ForSaleObject& row, int c) const;
  // The first synergy of the row's list not completed; none once all are.
  const UnlockObject* getNextSynergy(const ForSaleObject& row) const;
  std::vector<UnlockObject> getNextSynergyArray(const ForSaleObject& row, int c) const;
  // Rows of the list at the synergy's level or above (0 to 10).
  int SynergyCompleted(const UnlockObject& s, int type) const;

  // Reads the lists from the children and listens to the grid's purchases.
  void awake() override;
  // After the grid started its rows: each row's bar and level, and the synergies the lowest
  // row has reached marked completed.
  void start() override;
  void onDestroy() override;

  static void resetStatics();

 private:
  static bool inList(const ForSaleObject& row);
  const std::vector<UnlockObject>* rowList(const ForSaleObject& row) const;
  eng::Ref<ScrollObjectsManager> grid_;
  int buyId_ = 0;
};
