#include "economy/ShopManager.h"

#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"

void ShopManager::applyBuffs(float ms, float mr) {
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  if (!grid) return;
  for (const auto& list : grid->incomeObjects)
    for (const auto& r : list)
      if (IncomeObject* row = r.get()) row->setMultis(ms, mr, false);
}
