// A frame of the game scene "Usa" with the town in full view while the bird event runs: a bird in
// flight and the parcel it dropped falling slowly through the view (light gravity, so it stays on
// screen), on top of the town and its scenery. A new bird is sent as soon as one leaves, and
// caught at once. Drawn by the software renderer at 576 × 1024, and updated without drawing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameSceneBench.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"
#include "world/BirdControler.h"
#include "world/Parcel.h"

namespace {

// Keeps a bird in the air and its parcel falling; true while both are there.
bool keepBirdsGoing(BirdControler& bc) {
  if (!bc.isFlying) bc.buf = bc.nextBirdTime + 1;  // the next bird at once
  Parcel* p = bc.parcel.get();
  if (p && !p->isReleased && !p->isOpened) {
    bc.onCatch();
    if (eng::Rigidbody2D* r = p->rig.get()) r->gravityScale = 0.02f;
  }
  return bc.isFlying && p;
}

void runBirds(benchmark::State& state, bool drawn) {
  eng::Engine engine;
  eng::Renderer* renderer = nullptr;
  if (!bench::installGame(engine, state, drawn, renderer, /*physics=*/true)) return;
  bench::storeTownLevels();
  if (!engine.loadSceneNow("Usa")) {
    state.SkipWithError("scene Usa failed to load");
    return;
  }
  for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60);
  BirdControler* bc = BirdControler::Instance;
  if (!bc) {
    state.SkipWithError("no bird controler in the scene");
    return;
  }
  keepBirdsGoing(*bc);
  for (int i = 0; i < 60; ++i) {
    engine.frame(1.0f / 60);
    keepBirdsGoing(*bc);
  }
  int withBoth = 0, frames = 0;
  for (auto _ : state) {
    engine.frame(1.0f / 60);
    withBoth += keepBirdsGoing(*bc) ? 1 : 0;
    ++frames;
  }
  state.counters["bird_and_parcel_share"] = frames ? static_cast<double>(withBoth) / frames : 0;
}

void BM_UsaBirdFrame(benchmark::State& state) { runBirds(state, false); }
void BM_UsaBirdFrameDrawn(benchmark::State& state) { runBirds(state, true); }

BENCHMARK(BM_UsaBirdFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UsaBirdFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
