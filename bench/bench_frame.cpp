// One headless frame of a scene with 1,000 updating components, against the same scene whose
// components do no work.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"

namespace {

// Running total of what the updates compute; handing it to DoNotOptimize after the run keeps the
// compiler from dropping their work.
float g_sink = 0;

// A typical small update: read the frame time, move a value, touch the transform.
struct BenchMover : eng::Component {
  float speed = 1;
  float value = 0;
  void update() override {
    value += speed * eng::Time::deltaTime();
    // Keeps the position bounded on long runs: at speed 1 and 1/60 s a frame it starts over after
    // about 6,000 frames.
    if (value > 100) value = 0;
    transform().localPosition.x = value;
    g_sink += value;
  }
};

struct BenchIdle : eng::Component {};

void runFrames(benchmark::State& state, const char* type) {
  eng::Log::setConsole(false);
  eng::Registry::instance().add<BenchMover>("BenchMover").field("speed", &BenchMover::speed);
  eng::Registry::instance().add<BenchIdle>("BenchIdle");
  std::random_device rd;
  const auto root = std::filesystem::temp_directory_path() / ("pg-bench-" + std::to_string(rd()));
  std::filesystem::create_directories(root / "scenes");
  std::ostringstream o;
  o << R"({ "objects": [)";
  // Twenty groups of 50 children with one component each make the 1,000; the groups themselves
  // carry none. The components counter below is a fixed number, so change both together.
  for (int p = 0; p < 20; ++p) {
    o << (p ? "," : "") << R"({ "name": "Group)" << p << R"(", "children": [)";
    for (int i = 0; i < 50; ++i)
      o << (i ? "," : "") << R"({ "name": "O)" << i << R"(", "components": [ { "type": ")" << type << R"(" } ] })";
    o << "] }";
  }
  o << "] }";
  // The temporary stream closes at the end of this statement, so the file is written out before
  // the scene loads.
  std::ofstream(root / "scenes" / "Frame.json") << o.str();
  eng::Resources::setRoot(root);
  {
    // The inner scope destroys the engine before its scene folder is deleted.
    eng::Engine engine;
    eng::SceneLoader::install(engine);
    if (!engine.loadSceneNow("Frame")) state.SkipWithError("scene failed to load");
    engine.frame(1.0f / 60);  // starts run once
    for (auto _ : state) engine.frame(1.0f / 60);
  }
  benchmark::DoNotOptimize(g_sink);
  // With an error code, a failed clean-up is ignored instead of throwing.
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  state.counters["components"] = 1000;
}

void BM_Frame1000Updating(benchmark::State& state) { runFrames(state, "BenchMover"); }
void BM_Frame1000Idle(benchmark::State& state) { runFrames(state, "BenchIdle"); }
BENCHMARK(BM_Frame1000Updating)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Frame1000Idle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
