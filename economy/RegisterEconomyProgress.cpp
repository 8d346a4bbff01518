#include "economy/RegisterEconomyProgress.h"

#include "economy/UnlockList.h"
#include "economy/UnlockManager.h"
#include "economy/UnlockObjectCodec.h"
#include "engine/data/Registry.h"

void registerEconomyProgress(eng::Registry& registry) {
  registry.add<UnlockList>("UnlockList").field("unlocks", &UnlockList::unlocks);
  registry.add<UnlockManager>("UnlockManager");
}
