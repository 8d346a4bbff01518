#include "economy/ScrollObjectsManager.h"

#include "economy/DownPanelControler.h"
#include "economy/EconomySeams.h"
#include "economy/ForSaleObject.h"
#include "economy/IncomeObject.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "world/ProgresSetter.h"
#include "world/TextCenterer.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&ScrollObjectsManager::resetStatics), true);
}

void ScrollObjectsManager::resetStatics() {
  Instance = nullptr;
  simulatorIterating = nullptr;
}

void ScrollObjectsManager::awake() {
  Instance = this;
  objects.assign(contents.size(), {});
  for (std::size_t i = 0; i < contents.size(); ++i) {
    eng::GameObject* content = contents[i].get();
    const eng::Template* tmpl = i < rowTemplates.size() ? rowTemplates[i] : nullptr;
    if (!content || !tmpl) {
      eng::Log::error("ScrollObjectsManager: list " + std::to_string(i) + " has no " + (content ? "row template" : "content") +
                      "; its rows are not created");
      continue;
    }
    for (int j = 0; j < rowsPerType; ++j) {
      eng::GameObject* g = eng::Instantiate(*tmpl, content);
      if (!g) continue;
      g->name += std::to_string(j);  // "Row3": rows of a list are told apart by number (scripts tap them by path)
      g->transform.localScale = {1, 1, 1};
      g->transform.rect.anchoredPosition = {0, beginY - rowPitch * static_cast<float>(j)};
      ForSaleObject* r = g->getComponent<ForSaleObject>();
      if (!r) {
        eng::Log::error("ScrollObjectsManager: row template " + tmpl->path() + " has no business row component");
        eng::Destroy(g);
        continue;
      }
      r->bussinesType = static_cast<BussinesType>(i);
      r->bussinesNumber = j;
      objects[i].push_back(r);
      gameOs.emplace_back(g);
    }
  }

  EconomySeams::objectBought = [](ForSaleObject& r, int level, int added) {
    if (Instance) Instance->TriggerOnObjectBuy(&r, level, added);
  };
  EconomySeams::refreshPrices = [](BussinesType t) {
    if (Instance) Instance->refreshPrices(t);
  };
  EconomySeams::incomeRow = [](BussinesType t, int n) -> ForSaleObject* {
    return Instance ? Instance->incomeRow(t, n) : nullptr;
  };
  EconomySeams::checkContinuous = [](ForSaleObject& r) {
    if (auto* io = dynamic_cast<IncomeObject*>(&r)) io->checkContinuous();
  };
  // The rows' price labels and milestone bars are heads-up pieces; route the rows' writes to them
  // even where those pieces have not woken yet.
  TextCenterer::installSeam();
  ProgresSetter::installSeam();
}

void ScrollObjectsManager::start() {
  for (auto& g : gameOs)
    if (eng::GameObject* o = g.get()) o->transform.localPosition.z = 100;
  for (auto& list : objects)
    for (ForSaleObject* r : list) r->Init();
  incomeObjects.assign(2, {});
  for (std::size_t t = 0; t < 2 && t < objects.size(); ++t)
    for (ForSaleObject* r : objects[t]) incomeObjects[t].push_back(dynamic_cast<IncomeObject*>(r));
}

void ScrollObjectsManager::TriggerOnObjectBuy(ForSaleObject* r, int level, int added) {
  OnObjectBuy(r, level, added);
  if (simulatorIterating && simulatorIterating()) return;
  const int open = DownPanelControler::curPanel - DownPanelControler::togD;
  if (open >= 0 && open < 3) refreshPrices(static_cast<BussinesType>(open));
}

void ScrollObjectsManager::refreshPrices(BussinesType type) {
  const auto t = static_cast<std::size_t>(type);
  if (t >= objects.size()) return;
  for (ForSaleObject* r : objects[t]) r->refreshPrice();
}

ForSaleObject* ScrollObjectsManager::row(BussinesType type, int number) const {
  const auto t = static_cast<std::size_t>(type);
  if (t >= objects.size() || number < 0 || static_cast<std::size_t>(number) >= objects[t].size()) return nullptr;
  return objects[t][static_cast<std::size_t>(number)];
}

IncomeObject* ScrollObjectsManager::incomeRow(BussinesType type, int number) const {
  const auto t = static_cast<std::size_t>(type);
  if (t >= incomeObjects.size() || number < 0 || static_cast<std::size_t>(number) >= incomeObjects[t].size()) return nullptr;
  return incomeObjects[t][static_cast<std::size_t>(number)];
}

void ScrollObjectsManager::onDestroy() {
  if (Instance != this) return;
  Instance = nullptr;
  EconomySeams::objectBought = nullptr;
  EconomySeams::refreshPrices = nullptr;
  EconomySeams::incomeRow = nullptr;
  EconomySeams::checkContinuous = nullptr;
}
