// Loading a 500-object scene file: parse, build, resolve references, adopt and wake.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"

namespace {

// Times how long the engine takes to turn scene JSON into live objects, for 500 objects spelled
// out one by one and for the same number made from a row template. String builders produce the
// JSON, Assets writes it into a temporary resource folder, and loadScene then loads the chosen
// scene by name over and over. The component here gives the loader one field of each kind to fill:
// numbers, text, a colour, an object reference and a bound event. It must be registered under the
// type name used in the JSON before a scene is loaded, which the Assets constructor does.
struct BenchItem : eng::Component {
  int number = 0;
  float speed = 0;
  std::string label;
  eng::Color color;
  eng::Ref<eng::GameObject> target;
  eng::BoundEvent<> onClick;
  int awakes = 0;
  void awake() override { ++awakes; }
  // Empty because the onClick entries only need a registered method of this name to bind to; no
  // click is sent here.
  void Ping() {}
};

class Assets {
 public:
  Assets() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("pg-bench-" + std::to_string(rd()));
    // Both folders must exist before write() is called, since an ofstream does not create missing
    // directories.
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "Prefab");
    eng::Resources::setRoot(root_);
    eng::Registry::instance()
        .add<BenchItem>("BenchItem")
        .field("number", &BenchItem::number)
        .field("speed", &BenchItem::speed)
        .field("label", &BenchItem::label)
        .field("color", &BenchItem::color)
        .field("target", &BenchItem::target)
        .field("onClick", &BenchItem::onClick)
        .method("Ping", &BenchItem::Ping);
  }
  ~Assets() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::filesystem::remove_all(root_, ec);
  }
  // The temporary stream is destroyed at the end of the statement, so the file is flushed and
  // closed before a load reads it.
  void write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }

 private:
  std::filesystem::path root_;
};

// Both the reference and the click target get targetPath, which goes into the JSON unescaped, so
// it must hold no quotes or backslashes. Item 3 is placed at y = -30.
std::string item(int i, const std::string& targetPath) {
  std::ostringstream o;
  o << R"({ "name": "Item)" << i << R"(", "rect": { "pos": [0, )" << -i * 10 << R"(], "size": [500, 80] },
    "components": [ { "type": "BenchItem", "number": )" << i << R"(, "speed": 1.5, "label": "row )" << i
    << R"(", "color": "#20202080", "target": ")" << targetPath << R"(",
      "onClick": [ { "target": ")" << targetPath << R"(", "method": "Ping" } ] } ] })";
  return o.str();
}

// 10 panels of 49 rows each plus the panels and the canvas: 500 objects.
std::string plainScene() {
  std::ostringstream o;
  o << R"({ "objects": [ { "name": "Canvas", "children": [)";
  int n = 0;
  for (int p = 0; p < 10; ++p) {
    o << (p ? "," : "") << R"({ "name": "Panel)" << p << R"(", "children": [)";
    // n runs on across panels while r restarts, so names stay unique and each row's path leads to
    // itself: panel 1, row 0 gives Canvas/Panel1/Item49.
    for (int r = 0; r < 49; ++r, ++n)
      o << (r ? "," : "") << item(n, "Canvas/Panel" + std::to_string(p) + "/Item" + std::to_string(n));
    o << "] }";
  }
  o << "] } ] }";
  return o.str();
}

// The same size written as 100 instances of a 5-object row template with overrides.
std::string templatedScene() {
  std::ostringstream o;
  o << R"({ "objects": [ { "name": "Canvas", "children": [)";
  for (int i = 0; i < 100; ++i)
    o << (i ? "," : "") << R"({ "template": "Prefab/BenchRow", "name": "Row)" << i << R"(",
      "rect": { "pos": [0, )" << -i * 80 << R"(] }, "set": { "title:BenchItem.label": "Row )" << i << R"(" } })";
  o << "] } ] }";
  return o.str();
}

// One root and four children, each with a BenchItem. The override in templatedScene relies on the
// child name "title".
std::string rowTemplate() {
  return R"({ "name": "Row", "rect": { "size": [576, 73] },
    "components": [ { "type": "BenchItem", "target": "title", "onClick": [ { "target": ".", "method": "Ping" } ] } ],
    "children": [ { "name": "icon", "components": [ { "type": "BenchItem", "color": "#ff8000" } ] },
                  { "name": "title", "components": [ { "type": "BenchItem", "label": "t" } ] },
                  { "name": "price", "components": [ { "type": "BenchItem", "label": "1.5K" } ] },
                  { "name": "buy", "components": [ { "type": "BenchItem", "target": "price" } ] } ] })";
}

void loadScene(benchmark::State& state, const char* name, bool cold) {
  eng::Log::setConsole(std::getenv("PG_BENCH_LOG") != nullptr);
  // Declared before the engine, so the folder is removed only after the engine is destroyed.
  Assets assets;
  assets.write("scenes/BenchPlain.json", plainScene());
  assets.write("scenes/BenchTemplated.json", templatedScene());
  assets.write("Prefab/BenchRow.json", rowTemplate());
  assets.write("scenes/index.json", R"(["BenchPlain", "BenchTemplated"])");
  eng::Engine engine;
  eng::SceneLoader::install(engine);
  for (auto _ : state) {
    if (cold) eng::Resources::clearCache();  // parse the file (and its templates) again
    if (!engine.loadSceneNow(name)) state.SkipWithError("scene failed to load");
    benchmark::DoNotOptimize(engine.activeScene().roots().size());
  }
  // A fixed figure, not counted from the loaded scene; change it together with the scene builders.
  state.counters["objects"] = 500;
}

// Each iteration also tears down the previous copy of the scene: an upper bound on the load.
// Cold: the first load of the file (parsed); warm: a load of a file already parsed once.
void BM_LoadScene500Cold(benchmark::State& state) { loadScene(state, "BenchPlain", true); }
void BM_LoadScene500Warm(benchmark::State& state) { loadScene(state, "BenchPlain", false); }
void BM_LoadScene500FromTemplatesCold(benchmark::State& state) { loadScene(state, "BenchTemplated", true); }
void BM_LoadScene500FromTemplatesWarm(benchmark::State& state) { loadScene(state, "BenchTemplated", false); }
BENCHMARK(BM_LoadScene500Cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScene500Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScene500FromTemplatesCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScene500FromTemplatesWarm)->Unit(benchmark::kMillisecond);

}  // namespace
