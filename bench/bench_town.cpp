// A frame of the game scene "Usa" with no list open, so the town stands in full view: every good
// business grown (tiers mixed over shop, house and tower storey, filler floors under the tower),
// the star field of 301 stars, clouds, the windmill, the bubbles, the twinkling UI stars and the
// window lights. Drawn by the software renderer at 576 × 1024, and updated without drawing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "bench/GameSceneBench.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/store/Prefs.h"

namespace {

void runTown(benchmark::State& state, bool drawn) {
  eng::Engine engine;
  eng::Renderer* renderer = nullptr;
  if (!bench::installGame(engine, state, drawn, renderer)) return;
  bench::storeTownLevels();
  // PG_BENCH_SHOT=DIR writes the last drawn frame to DIR/NAME.png; the scenery is then placed
  // from a fixed seed, so two builds can be compared pixel for pixel.
  const char* shots = std::getenv("PG_BENCH_SHOT");
  if (shots) eng::Random::InitState(1);
  if (!engine.loadSceneNow("Usa")) {
    state.SkipWithError("scene Usa failed to load");
    return;
  }
  for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60);  // starts, the fade from black, bubbles under way
  for (auto _ : state) engine.frame(1.0f / 60);
  int stars = 0;
  if (eng::GameObject* field = engine.find("Town/Stars")) stars = static_cast<int>(field->childCount());
  state.counters["stars"] = stars;
  if (renderer) {
    const eng::Renderer::FrameStats& f = renderer->lastFrameStats();
    state.counters["copies"] = f.copies;
    state.counters["fills"] = f.fills;
    state.counters["hidden_ops"] = f.skipped;
    if (shots) eng::Screenshot::write(std::string(shots) + "/UsaTown.png");
  }
}

void BM_UsaTownFrame(benchmark::State& state) { runTown(state, false); }
void BM_UsaTownFrameDrawn(benchmark::State& state) { runTown(state, true); }

// PG_BENCH_ITERATIONS=N runs each benchmark N times exactly (for profiles and pixel comparisons).
const bool g_registered = [] {
  const char* fixed = std::getenv("PG_BENCH_ITERATIONS");
  const std::pair<const char*, void (*)(benchmark::State&)> all[] = {{"BM_UsaTownFrame", BM_UsaTownFrame},
                                                                    {"BM_UsaTownFrameDrawn", BM_UsaTownFrameDrawn}};
  for (const auto& [name, fn] : all) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMicrosecond);
    if (fixed) b->Iterations(std::atoi(fixed));
  }
  return true;
}();

}  // namespace
