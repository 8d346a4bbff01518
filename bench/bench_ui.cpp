// The UI's two hot paths, each beside a baseline from the same run:
//   one offscreen 576 × 1024 frame of 300 UI elements and 100 texts, against an empty frame
//   (counter text_rasterised_per_frame: must be 0, unchanged texts are reused), and
//   routing one touch (press and release) through those 300 elements, against a UI of 1 element.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

struct UiWorld {
  std::unique_ptr<eng::Engine> engine;
  eng::Renderer* renderer = nullptr;
  int clicks = 0;

  UiWorld(int elements, int texts) {
    eng::Log::setConsole(false);
    engine = std::make_unique<eng::Engine>();
    renderer = eng::RenderSystem::install(*engine, true, 576, 1024);
    eng::UiSystem::install(*engine);
    eng::GameObject* canvas = engine->createObject("Canvas");
    canvas->transform.isRect = true;
    canvas->addComponent<eng::Canvas>();
    canvas->addComponent<eng::CanvasScaler>();
    // Rows of ten, like the business list: a row panel holding its elements.
    const char* shapes[] = {"shape:box", "shape:roundbox", "shape:circle"};
    eng::GameObject* row = nullptr;
    for (int i = 0; i < elements; ++i) {
      if (i % 10 == 0) {
        row = rect(canvas, "row", {0, 480.0f - (i / 10) * 32.0f}, {560, 30});
      }
      eng::GameObject* g = rect(row, "e" + std::to_string(i), {-250.0f + (i % 10) * 55.0f, 0}, {50, 28});
      auto* img = g->addComponent<eng::Image>();
      img->sprite = shapes[i % 3];
      img->color = {0.2f + 0.1f * (i % 7), 0.5f, 0.8f, 1};
      if (i % 10 == 9) g->addComponent<eng::Button>()->onClick.add([this] { ++clicks; });
    }
    for (int i = 0; i < texts; ++i) {
      eng::GameObject* g = rect(canvas, "t" + std::to_string(i), {-200.0f + (i % 4) * 130.0f, 480.0f - (i / 4) * 38.0f},
                                {120, 30});
      auto* t = g->addComponent<eng::Text>();
      t->text = "Shop " + std::to_string(i) + ": " + std::to_string(1 + i * 37 % 999) + ".5K";
      t->fontSize = 18;
      t->raycastTarget = false;
    }
    engine->frame(1.0f / 60);  // first frame: starts run, textures are made
  }

  eng::GameObject* rect(eng::GameObject* parent, std::string name, eng::Vec2 pos, eng::Vec2 size) {
    eng::GameObject* g = engine->createObject(std::move(name), parent);
    g->transform.isRect = true;
    g->transform.rect.anchoredPosition = pos;
    g->transform.rect.sizeDelta = size;
    return g;
  }
};

void runFrame(benchmark::State& state, int elements, int texts) {
  UiWorld world(elements, texts);
  const long before = world.renderer->textRasterizations();
  long frames = 0;
  for (auto _ : state) {
    world.engine->frame(1.0f / 60);
    ++frames;
  }
  state.counters["text_rasterised_per_frame"] =
      frames ? static_cast<double>(world.renderer->textRasterizations() - before) / frames : 0;
}

void BM_UiFrame_300Elements100Texts(benchmark::State& state) { runFrame(state, 300, 100); }
void BM_UiFrame_Empty(benchmark::State& state) { runFrame(state, 0, 0); }

void routeTouch(benchmark::State& state, int elements) {
  UiWorld world(elements, 0);
  // Over the last element (a button) of the bottom row: the hit test walks everything above it.
  const float s = 1024.0f / 1024.0f;
  const int last = elements - 1;
  const float x = 288 + (-250.0f + (last % 10) * 55.0f), y = 512 + 480.0f - (last / 10) * 32.0f;
  eng::EventSystem* es = eng::EventSystem::current();
  for (auto _ : state) {
    eng::Input::injectTap(x * s, y * s);
    eng::Input::beginFrame();
    es->process();
    eng::Input::beginFrame();
    es->process();
  }
  if (elements >= 10 && world.clicks != static_cast<int>(state.iterations())) state.SkipWithError("touch missed the button");
  eng::Input::reset();
}

void BM_RouteTouch_300Elements(benchmark::State& state) { routeTouch(state, 300); }
void BM_RouteTouch_1Element(benchmark::State& state) { routeTouch(state, 1); }

}  // namespace

BENCHMARK(BM_UiFrame_Empty)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UiFrame_300Elements100Texts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RouteTouch_1Element)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RouteTouch_300Elements)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
