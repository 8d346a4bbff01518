// 1,000 running tweens on UI objects (moves, fades, scales and counters, as the tween layer starts
// them) stepped in one frame. Goal: at most 100 µs a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/pkgui/UIContainer.h"
#include "engine/pkgui/UIRoot.h"
#include "engine/pkgui/UITextField.h"
#include "engine/tween/Tweens.h"
#include "framework/tween/tw.h"

namespace {

void BM_ThousandUiTweensOneFrame(benchmark::State& state) {
  eng::Log::setConsole(false);
  auto engine = std::make_unique<eng::Engine>();
  std::vector<std::shared_ptr<eng::pkgui::UIObject>> objects;
  auto* root = eng::pkgui::UIRoot::inst();
  for (int i = 0; i < 1000; ++i) {
    std::shared_ptr<eng::pkgui::UIObject> o;
    if (i % 4 == 3) o = std::make_shared<eng::pkgui::UITextField>();
    else o = std::make_shared<eng::pkgui::UIContainer>();
    root->AddChild(o);
    objects.push_back(o);
    // Long endless tweens, so every one keeps running for the whole measurement.
    tw::Action a;
    switch (i % 4) {
      case 0: a = tw::MoveTo(10, 500, 900, eng::Ease::OutQuart); break;
      case 1: a = tw::AlphaTo(10, 0, eng::Ease::OutQuad); break;
      case 2: a = tw::ScaleTo(10, 2); break;
      default: a = tw::TextIntFromTo(10, 0, 1'000'000, tw::NumberMode::Normal); break;
    }
    tw::RunTween(o.get(), a->SetLoop(-1));
  }
  for (auto _ : state) eng::Tweens::update(1.0f / 60);
  state.counters["running"] = static_cast<double>(eng::Tweens::activeCount());
  tw::ClearAllTween();
  objects.clear();
  engine.reset();
}
BENCHMARK(BM_ThousandUiTweensOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
