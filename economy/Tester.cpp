/*
 * Passes one speed and revenue factor to each live row; without a grid it does nothing.
 */
#include "economy/Tester.h"

#include "economy/ForSaleObject.h"
#include "economy/ScrollObjectsManager.h"

void Tester::setMulti(float s, float r) {
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  if (!grid) return;
  for (auto& list : grid->objects)
    for (auto& row : list)
      if (ForSaleObject* o = row.get()) o->setMultis(s, r);
}
