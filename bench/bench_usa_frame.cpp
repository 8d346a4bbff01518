// One headless frame of the game scene "Usa" (update, routines, animation and the UI's input
// stage; nothing drawn) with every business row bought and managed, beside the same scene on a
// new game where every row is at level 0.
#include <benchmark/benchmark.h>

#include <string>

#include "economy/ForSaleObject.h"
#include "economy/IdleFloat.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "game/GameComponents.h"

namespace {

void runUsa(benchmark::State& state, bool bought) {
  eng::Log::setConsole(false);
  registerGameComponents();
  eng::Engine engine;
  eng::UiSystem::install(engine);
  eng::AnimationSystem::install(engine);
  eng::SceneLoader::install(engine);
  if (bought) {
    // Level 100 everywhere, managers on every income row, and gold to spare, as stored.
    for (const char* type : {"GOOD", "BAD", "PRESTIGE"})
      for (int n = 0; n < 10; ++n) {
        const std::string k = std::to_string(n);
        eng::Prefs::SetInt(std::string(type) + "incomeObject" + k, 100);
        if (std::string(type) != "PRESTIGE") eng::Prefs::SetInt(std::string(type) + "managerKey" + k, 1);
      }
    IdleFloat::save(IdleFloat(1.0f, 30), "walletcash");
    IdleFloat::save(IdleFloat(1.0f, 10), "walletprestige");
  }
  if (!engine.loadSceneNow("Usa")) {
    state.SkipWithError("scene Usa failed to load");
    return;
  }
  for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60);  // starts, panel slide, reveals
  for (auto _ : state) engine.frame(1.0f / 60);
  // What the frames ran on: the levels of all rows and how many income rows are managed.
  int levels = 0, managed = 0;
  if (ScrollObjectsManager* grid = ScrollObjectsManager::Instance) {
    for (const auto& list : grid->objects)
      for (const ForSaleObject* r : list) levels += r->level;
    for (const auto& list : grid->incomeObjects)
      for (const IncomeObject* r : list) managed += r->haveManager ? 1 : 0;
  }
  state.counters["levels"] = levels;
  state.counters["managed"] = managed;
}

void BM_UsaFrameAllRowsBoughtAndManaged(benchmark::State& state) { runUsa(state, true); }
void BM_UsaFrameNewGame(benchmark::State& state) { runUsa(state, false); }

BENCHMARK(BM_UsaFrameAllRowsBoughtAndManaged)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UsaFrameNewGame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
