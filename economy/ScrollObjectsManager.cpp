/*
 * Builds the rows in awake, starts them in start, and from then on passes purchases along. A row's
 * OnBuy goes to onRowBuy, which fires OnObjectBuy for outside listeners and re-prices the open
 * list; its OnBought re-prices the row's own list. awake has to come first, since start walks the
 * lists that awake filled and derives incomeObjects from them.
 */
#include "economy/ScrollObjectsManager.h"

#include "economy/DownPanelControler.h"
#include "economy/ForSaleObject.h"
#include "economy/IncomeObject.h"
#include "economy/GameVisualisation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"

namespace {
// The comma expression runs addResetHook and yields true, so that initializing this constant
// registers the hook.
const bool kResetRegistered = (eng::Engine::addResetHook(&ScrollObjectsManager::resetStatics), true);
}

void ScrollObjectsManager::resetStatics() { Instance = nullptr; }

void ScrollObjectsManager::awake() {
  Instance = this;
  // One list per content is made up front, so a type skipped below keeps an empty list and the
  // later types keep their index.
  objects.assign(contents.size(), {});
  for (std::size_t i = 0; i < contents.size(); ++i) {
    eng::GameObject* content = contents[i].get();
    const eng::Template* tmpl = i < rowTemplates.size() ? rowTemplates[i].get() : nullptr;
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
      // Rows hang downwards: with beginY -73, row 3 stands at -73 - 140.5 × 3 = -494.5.
      g->transform.rect.anchoredPosition = {0, beginY - rowPitch * static_cast<float>(j)};
      ForSaleObject* r = g->getComponent<ForSaleObject>();
      if (!r) {
        eng::Log::error("ScrollObjectsManager: row template " + tmpl->path() + " has no business row component");
        eng::Destroy(g);
        continue;
      }
      r->bussinesType = static_cast<BussinesType>(i);
      r->bussinesNumber = j;
      // The rows stand below the grid: they tell it of purchases through their own events.
      const eng::Ref<ScrollObjectsManager> self(this);
      r->OnBuy.add([self](ForSaleObject* row, int level, int added) {
        if (ScrollObjectsManager* grid = self.get()) grid->onRowBuy(row, level, added);
      });
      r->OnBought.add([self](ForSaleObject* row) {
        if (ScrollObjectsManager* grid = self.get()) grid->refreshPrices(row->bussinesType);
      });
      objects[i].emplace_back(r);
      gameOs.emplace_back(g);
    }
  }
}

void ScrollObjectsManager::start() {
  for (auto& g : gameOs)
    if (eng::GameObject* o = g.get()) o->transform.localPosition.z = 100;
  for (auto& list : objects)
    for (auto& r : list)
      if (ForSaleObject* row = r.get()) row->Init();
  // Two lists exist even when fewer row lists were built. A row that is not an income row still
  // takes a slot, so an index means the same row here as in objects.
  incomeObjects.assign(2, {});
  for (std::size_t t = 0; t < 2 && t < objects.size(); ++t)
    for (auto& r : objects[t]) incomeObjects[t].emplace_back(r);  // empty for a row that is not an income row
}

void ScrollObjectsManager::TriggerOnObjectBuy(ForSaleObject* r, int level, int added) {
  OnObjectBuy(r, level, added);
  if (GameVisualisation::iterate) return;
  // Panels are counted from togD: a curPanel of togD + 1 gives 1, the second list. Results outside
  // 0 to 2 mean that no business panel is open.
  const int open = DownPanelControler::curPanel - DownPanelControler::togD;
  if (open >= 0 && open < 3) refreshPrices(static_cast<BussinesType>(open));
}

// The factors chain because each starts from the level before its purchase: from level 0, adding
// 10 gives 110/100 and adding 5 more gives 115/110, together 115/100.
void ScrollObjectsManager::onRowBuy(ForSaleObject* r, int level, int added) {
  TriggerOnObjectBuy(r, level, added);
  if (r->bussinesType == BussinesType::BAD && r->bussinesNumber == 9)
    if (IncomeObject* eight = incomeRow(BussinesType::BAD, 8))
      eight->setMultis(1.0f, static_cast<float>(level + 100 + added) / static_cast<float>(level + 100), false);
}

void ScrollObjectsManager::refreshPrices(BussinesType type) {
  const auto t = static_cast<std::size_t>(type);
  if (t >= objects.size()) return;
  for (auto& r : objects[t])
    if (ForSaleObject* row = r.get()) row->refreshPrice();
}

ForSaleObject* ScrollObjectsManager::row(BussinesType type, int number) const {
  const auto t = static_cast<std::size_t>(type);
  if (t >= objects.size() || number < 0 || static_cast<std::size_t>(number) >= objects[t].size()) return nullptr;
  return objects[t][static_cast<std::size_t>(number)].get();
}

IncomeObject* ScrollObjectsManager::incomeRow(BussinesType type, int number) const {
  const auto t = static_cast<std::size_t>(type);
  if (t >= incomeObjects.size() || number < 0 || static_cast<std::size_t>(number) >= incomeObjects[t].size()) return nullptr;
  return incomeObjects[t][static_cast<std::size_t>(number)].get();
}

// A newer grid may already have put itself in Instance; only the current one clears it.
void ScrollObjectsManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}
