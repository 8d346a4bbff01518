#pragma once
// A business row of the PRESTIGE list: bought with gold, each level adds prestige points at once.
// It earns nothing over time.
#include <string>

#include "economy/ForSaleObject.h"
#include "economy/IdleFloat.h"
#include "economy/SaveCycleLink.h"

class PrestigeObject : public ForSaleObject {
 public:
  IdleFloat income{};          // level × incomePerLevel
  IdleFloat incomePerLevel{};  // prestige points per level
  std::string saveKey = "incomeObject";
  std::string incomeKey = "incomeObjectIncome";

  void Init() override;
  // Pays gold, levels up, then adds the new levels' prestige (the prestige setter fires its event
  // even when nothing was bought).
  void buyObject() override;
  void refreshInfo() override;
  void infoDisplay();
  void save();
  void claim();
  void load();

  void update() override;
  void onDestroy() override;

 private:
  bool inited_ = false;
  SaveCycleLink saveCycle_;
};
