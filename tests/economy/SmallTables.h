#pragma once
// A small ConstantReceiver for row tests: two tables (start prices and cost multipliers) for each
// list, plus the BAD rows' prestige prices, on carrier objects as the game scene holds them.
#include <cstdio>
#include <string>
#include <vector>

#include "economy/BussinesCostMultiplier.h"
#include "economy/ConstantReceiver.h"
#include "economy/IdleFloat.h"
#include "economy/StartPrices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace pgtest {

struct SmallTables {
  ConstantReceiver* receiver = nullptr;
  std::vector<StartPrices*> prices;                  // by list
  std::vector<BussinesCostMultiplier*> multipliers;  // by list
  StartPrices* prestige = nullptr;

  // Every row of every list starts at `start` and grows by `multiplier`.
  void set(float start, float multiplier) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(start));
    for (StartPrices* p : prices) p->prices.assign(10, text);
    for (BussinesCostMultiplier* m : multipliers) m->multipliers.assign(10, multiplier);
  }

  static SmallTables build(eng::Engine& engine, float start = 4, float multiplier = 1.07f,
                           const std::string& prestigePerLevel = "2") {
    SmallTables t;
    eng::GameObject* carrier = engine.createObject("Tables");
    for (int i = 0; i < 3; ++i) {
      auto* p = carrier->addComponent<StartPrices>();
      p->type = static_cast<BussinesType>(i);
      t.prices.push_back(p);
      auto* m = carrier->addComponent<BussinesCostMultiplier>();
      m->type = static_cast<BussinesType>(i);
      t.multipliers.push_back(m);
    }
    eng::GameObject* prestigeCarrier = engine.createObject("PrestigePrices");
    t.prestige = prestigeCarrier->addComponent<StartPrices>();
    t.prestige->prices.assign(10, prestigePerLevel);
    t.set(start, multiplier);
    eng::GameObject* holder = engine.createObject("ConstantReceiver");
    holder->setActive(false);  // wakes once its carriers are set
    t.receiver = holder->addComponent<ConstantReceiver>();
    t.receiver->startPrices = carrier;
    t.receiver->multipliers = carrier;
    t.receiver->prestigePrices = prestigeCarrier;
    holder->setActive(true);
    return t;
  }
};

}  // namespace pgtest
