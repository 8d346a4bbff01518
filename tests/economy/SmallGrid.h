#pragma once
// A small game scene for the economy's tests: the save cycle, the wallet, the buy amount and the
// business grid with minimal row templates, so the rows answer from the tables' fallbacks (price
// 1, income 666 a level, 1 s cycles). The caller adds its own pieces and runs the first frame.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/BuyAmount.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Template.h"

namespace pgtest {

struct SmallGrid {
  std::shared_ptr<const eng::Template> income = rowTemplate("Income", "IncomeObject");
  std::shared_ptr<const eng::Template> prestige = rowTemplate("Pres", "PrestigeObject");
  GameManager* manager = nullptr;
  ScrollObjectsManager* grid = nullptr;

  void build(eng::Engine& engine) {
    manager = engine.createObject("Manager")->addComponent<GameManager>();
    engine.createObject("Wallet")->addComponent<GameWallet>();
    engine.createObject("BuyAmount")->addComponent<BuyAmount>();
    eng::GameObject* gridObject = engine.createObject("Grid");
    gridObject->setActive(false);  // wakes once its contents and templates are set
    grid = gridObject->addComponent<ScrollObjectsManager>();
    for (int i = 0; i < 3; ++i) grid->contents.emplace_back(engine.createObject("Content" + std::to_string(i)));
    grid->rowTemplates = {income, income, prestige};
    gridObject->setActive(true);
  }
  IncomeObject* row(int t, int n) const { return grid->incomeRow(static_cast<BussinesType>(t), n); }

  static std::shared_ptr<const eng::Template> rowTemplate(const std::string& name, const std::string& type) {
    return std::make_shared<const eng::Template>(
        "Prefab/test/" + name, name + ".json",
        nlohmann::json::parse(R"({ "name": "Row", "rect": {}, "components": [ { "type": ")" + type + R"(" } ] })"));
  }
};

}  // namespace pgtest
