// Offline progress for 30 days away in the game scene "Usa" with every income row at level 100
// and managed: what a return after a month costs on the frame that credits it (the goal is at most
// 50 µs).
#include <benchmark/benchmark.h>

#include <string>

#include "economy/IdleFloat.h"
#include "economy/OfflineProgress.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "game/GameComponents.h"

namespace {

void BM_Offline_ThirtyDaysEveryRowManaged(benchmark::State& state) {
  eng::Log::setConsole(false);
  registerGameComponents();
  eng::Engine engine;
  eng::SceneLoader::install(engine);
  for (const char* type : {"GOOD", "BAD"})
    for (int n = 0; n < 10; ++n) {
      const std::string k = std::to_string(n);
      eng::Prefs::SetInt(std::string(type) + "incomeObject" + k, 100);
      eng::Prefs::SetInt(std::string(type) + "managerKey" + k, 1);
    }
  if (!engine.loadSceneNow("Usa")) {
    state.SkipWithError("scene Usa failed to load");
    return;
  }
  for (int i = 0; i < 5; ++i) engine.frame(1.0f / 60);
  OfflineProgress* offline = OfflineProgress::Instance;
  if (!offline) {
    state.SkipWithError("no OfflineProgress in Usa");
    return;
  }
  for (auto _ : state) offline->calculateInterval(30.0 * 86400);
}
BENCHMARK(BM_Offline_ThirtyDaysEveryRowManaged)->Unit(benchmark::kMicrosecond);

}  // namespace
