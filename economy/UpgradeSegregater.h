#pragma once
// Owns the cash upgrades (one list sorted by price, scene data), their bought flags
// ("upgrade_Key" + index, deleted by a claim) and the affordable run: the longest sequence of the
// cheapest unbought upgrades whose total the gold on hand covers.
#include <string>
#include <vector>

#include "economy/IdleFloat.h"
#include "economy/UpgradeObject.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameManager;
class GameWallet;

class UpgradeSegregater : public eng::Component {
 public:
  static inline UpgradeSegregater* Instance = nullptr;
  static constexpr int a = 12;  // rows of the panel; a - 1 upgrades are offered

  std::vector<UpgradeObject> upgrades;  // sorted by ascending price
  std::vector<UpgradeObject*> toBuyList;
  IdleFloat toBuyCash{};
  int lastToBuyID = 0;
  std::string saveKey = "upgrade_Key";

  // Rebuilds the run from the cheapest unbought upgrade (after any spending).
  void createToBuyList();
  // Extends the run while the gold covers the next one (each frame).
  void fallowToBuyList();
  // The first a - 1 upgrades not bought, in list order.
  std::vector<UpgradeObject*> getFirsts();
  // Stores the upgrade's flag and marks it bought.
  void saveObject(UpgradeObject& u);
  bool loadObject(int i) const;
  // Deletes every index's flag.
  void claim();
  int indexOf(const UpgradeObject& u) const;

  // Reads the flags and parses the prices.
  void awake() override;
  // Builds the run and listens to spending and to the claim.
  void start() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics();

 private:
  eng::Ref<GameWallet> wallet_;
  eng::Ref<GameManager> manager_;
  int buyId_ = 0, claimId_ = 0;
};
