#include "economy/ShopManager.h"

#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"

void ShopManager::applyBuffs(float ms, float mr) {
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  if (!grid) return;
  for (const auto& list : grid->incomeObjects)
    for (IncomeObject* row : list)
      if (row) row->setMultis(ms, mr, false);
}
