#include "world/RegisterWorldTown.h"

#include "engine/data/Registry.h"
#include "world/BuildingsManager.h"
#include "world/CloudManager.h"
#include "world/FloorControler.h"

void registerWorldTown(eng::Registry& registry) {
  registry.add<BuildingsManager>("BuildingsManager")
      .field("tiers", &BuildingsManager::tiers)
      .field("borders", &BuildingsManager::borders)
      .field("satur", &BuildingsManager::satur)
      .field("yDN", &BuildingsManager::yDN)
      .field("yDF", &BuildingsManager::yDF)
      .field("buildingParent", &BuildingsManager::buildingParent)
      .field("town", &BuildingsManager::town)
      .field("floors", &BuildingsManager::floors);
  registry.add<FloorControler>("FloorControler")
      .field("tier", &FloorControler::tier)
      .field("business", &FloorControler::business)
      .field("empty", &FloorControler::empty);
  registry.add<CloudManager>("CloudManager")
      .field("flySpeed", &CloudManager::flySpeed)
      .field("xBorder", &CloudManager::xBorder)
      .field("width", &CloudManager::width)
      .field("color", &CloudManager::color);
}
