#pragma once
// The business grid: creates the 3 × 10 rows from the row page templates, starts them in order
// (GOOD 0-9, BAD 0-9, PRESTIGE 0-9), keeps them indexed by type and number, and announces every
// purchase.
#include <memory>
#include <vector>

#include "economy/BussinesType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class Template;
}
class ForSaleObject;
class IncomeObject;

class ScrollObjectsManager : public eng::Component {
 public:
  static inline ScrollObjectsManager* Instance = nullptr;
  static constexpr float spaceY = 122.5f;
  static constexpr float rowPitch = 140.5f;
  static constexpr int rowsPerType = 10;

  std::vector<eng::Ref<eng::GameObject>> contents;   // one scroll content per business type
  // One row page template per business type, held: the rows stay buildable after a cache clear.
  std::vector<std::shared_ptr<const eng::Template>> rowTemplates;
  // The rows, [type][number] and [GOOD or BAD][number], as weak handles: a row destroyed with its
  // object reads as null.
  std::vector<std::vector<eng::Ref<ForSaleObject>>> objects;
  std::vector<std::vector<eng::Ref<IncomeObject>>> incomeObjects;
  float beginY = -73;                                // y of row 0
  eng::Event<ForSaleObject*, int, int> OnObjectBuy;  // (row, level before, levels added)
  std::vector<eng::Ref<eng::GameObject>> gameOs;     // every created row object

  // Fires OnObjectBuy with the level before the purchase, then re-prices the open business
  // panel's list (none when no business panel is open, or while the simulator iterates).
  void TriggerOnObjectBuy(ForSaleObject* row, int level, int added);
  // refreshPrice() on every row of that list.
  void refreshPrices(BussinesType type);
  // The row, or nullptr outside the grid.
  ForSaleObject* row(BussinesType type, int number) const;
  IncomeObject* incomeRow(BussinesType type, int number) const;

  // Creates the rows under their contents and listens to each row's purchases.
  void awake() override;
  // Puts the rows at z 100, runs every row's startup in order, then indexes the income rows.
  void start() override;
  void onDestroy() override;

  static void resetStatics();

 private:
  // A row's purchase, before its level changes: announce it; the armory (BAD row 9) raises BAD
  // row 8's revenue by (level + 100) / 100 over all its purchases.
  void onRowBuy(ForSaleObject* row, int level, int added);
};
