// A whole run of the balancing simulator over the game scene "Usa" (7621 steps,
// one a frame, headless without drawing): a developer waits for this before
// reading the graphs (goal: 2 s).
#include <benchmark/benchmark.h>

#include "economy/GameVisualisation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/GameComponents.h"

namespace {

void BM_SimulatorRun(benchmark::State& state) {
  eng::Log::setConsole(false);
  registerGameComponents();
  for (auto _ : state) {
    state.PauseTiming();
    {
      eng::Engine engine;
      eng::InputSystem::install(engine);
      eng::UiSystem::install(engine);
      eng::AnimationSystem::install(engine);
      eng::SceneLoader::install(engine);
      if (!engine.loadSceneNow("Usa")) {
        state.SkipWithError("scene Usa failed to load");
        return;
      }
      engine.frame(1.0f / 60);
      GameVisualisation* sim = GameVisualisation::Instance;
      if (!sim) {
        state.SkipWithError("no simulator in the scene");
        return;
      }
      sim->calculate = true;
      state.ResumeTiming();
      int frames = 0;
      do {
        engine.frame(1.0f / 60);
        ++frames;
      } while (GameVisualisation::iterate && frames < 10000);
      state.counters["steps"] = sim->i;
      state.PauseTiming();
    }  // the scene's teardown is not part of the run
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SimulatorRun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
