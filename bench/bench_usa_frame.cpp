// One frame of the game scene "Usa": headless without drawing (update, routines, animation and the
// UI's input stage), and drawn by the software renderer at 576 × 1024 as a player sees it, for a
// new game, with every business row bought and managed (also with the hero tapped at full boost,
// so his business bonus re-prices every income row), and with the bought list scrolled. The
// drawn frames are to be read beside BM_UiFrame_300Elements100Texts of bench_ui.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "economy/Character.h"
#include "economy/ForSaleObject.h"
#include "economy/IdleFloat.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "bench/GameSceneBench.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/store/Prefs.h"
#include "engine/ui/RectTransform.h"

namespace {

enum class Setup { NewGame, AllBought, AllBoughtScrolled, AllBoughtHeroTapped };

void runUsa(benchmark::State& state, Setup setup, bool drawn) {
  eng::Engine engine;
  eng::Renderer* renderer = nullptr;
  if (!bench::installGame(engine, state, drawn, renderer)) return;
  if (setup != Setup::NewGame) {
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
  // PG_BENCH_SHOT=DIR writes the last drawn frame to DIR/NAME.png; the scenery is then placed
  // from a fixed seed, so two builds can be compared pixel for pixel.
  const char* shots = std::getenv("PG_BENCH_SHOT");
  if (shots) eng::Random::InitState(1);
  if (!engine.loadSceneNow("Usa")) {
    state.SkipWithError("scene Usa failed to load");
    return;
  }
  for (int i = 0; i < 80; ++i) engine.frame(1.0f / 60);  // starts and the fade from black
  // The good list opens from its tab, as a player opens it, and slides in.
  if (eng::GameObject* tab = engine.find("Canvas/BottomBar/GoodTab")) {
    const eng::Vec2 at = eng::RectTransform::screenCenter(tab);
    eng::Input::injectTap(at.x, at.y);
  }
  for (int i = 0; i < 90; ++i) engine.frame(1.0f / 60);
  if (setup == Setup::AllBoughtScrolled) {
    // A drag of 450 pixels up the open list, then the list comes to rest.
    const float sx = 270.0f * 576 / 540, sy = 300.0f * 1024 / 960;
    eng::Input::injectPointerDown(sx, sy);
    engine.frame(1.0f / 60);
    for (int i = 1; i <= 9; ++i) {
      eng::Input::injectPointerMove(sx, sy + 50.0f * i);
      engine.frame(1.0f / 60);
    }
    eng::Input::injectPointerUp(sx, sy + 450);
    for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60);
  }
  const long textsBefore = renderer ? renderer->textRasterizations() : 0;
  if (setup == Setup::AllBoughtHeroTapped) {
    // A tap every sixth frame holds the boost near its top while it keeps moving, so the hero's
    // business bonus changes every 0.2 s step.
    int frame = 0;
    for (auto _ : state) {
      if (++frame % 6 == 0)
        if (Character* hero = Character::Instance) hero->speedUp();
      engine.frame(1.0f / 60);
    }
  } else {
    for (auto _ : state) engine.frame(1.0f / 60);
  }
  // What the frames ran on: the levels of all rows and how many income rows are managed.
  int levels = 0, managed = 0, open = 0;
  if (ScrollObjectsManager* grid = ScrollObjectsManager::Instance) {
    for (const auto& list : grid->objects)
      for (const auto& r : list) levels += r ? r->level : 0;
    for (const auto& list : grid->incomeObjects)
      for (const auto& r : list) managed += r && r->haveManager ? 1 : 0;
  }
  state.counters["levels"] = levels;
  state.counters["managed"] = managed;
  if (eng::GameObject* list = engine.find("Canvas/Panels/GoodPanel")) open = list->activeInHierarchy() ? 1 : 0;
  state.counters["good_list_open"] = open;
  if (renderer) {
    state.counters["text_rasterised_per_frame"] =
        static_cast<double>(renderer->textRasterizations() - textsBefore) / static_cast<double>(state.iterations());
    // The last frame's copies by path: scaled and colour-modulated copies are SDL's slow paths.
    const eng::Renderer::FrameStats& f = renderer->lastFrameStats();
    state.counters["copies"] = f.copies;
    state.counters["scaled"] = f.scaledCopies;
    state.counters["modulated"] = f.modulatedCopies;
    state.counters["fills"] = f.fills;
    state.counters["hidden_ops"] = f.skipped;
    if (shots) {
      const char* names[] = {"NewGame", "AllBought", "AllBoughtScrolled", "AllBoughtHeroTapped"};
      eng::Screenshot::write(std::string(shots) + "/Usa" + names[static_cast<int>(setup)] + ".png");
    }
    state.counters["cached_texts"] = static_cast<double>(renderer->cachedTexts());
    state.counters["cached_MB"] = static_cast<double>(renderer->cachedBytes()) / (1 << 20);
  }
  eng::Input::reset();
}

void BM_UsaFrameAllRowsBoughtAndManaged(benchmark::State& state) { runUsa(state, Setup::AllBought, false); }
void BM_UsaFrameHeroTapped(benchmark::State& state) { runUsa(state, Setup::AllBoughtHeroTapped, false); }
void BM_UsaFrameNewGame(benchmark::State& state) { runUsa(state, Setup::NewGame, false); }
void BM_UsaFrameDrawn_NewGame(benchmark::State& state) { runUsa(state, Setup::NewGame, true); }
void BM_UsaFrameDrawn_AllRowsBoughtAndManaged(benchmark::State& state) { runUsa(state, Setup::AllBought, true); }
void BM_UsaFrameDrawn_ListScrolled(benchmark::State& state) { runUsa(state, Setup::AllBoughtScrolled, true); }

// PG_BENCH_ITERATIONS=N runs each benchmark N times exactly (for instruction-count profiles).
const bool g_registered = [] {
  const char* fixed = std::getenv("PG_BENCH_ITERATIONS");
  const std::pair<const char*, void (*)(benchmark::State&)> all[] = {
      {"BM_UsaFrameAllRowsBoughtAndManaged", BM_UsaFrameAllRowsBoughtAndManaged},
      {"BM_UsaFrameHeroTapped", BM_UsaFrameHeroTapped},
      {"BM_UsaFrameNewGame", BM_UsaFrameNewGame},
      {"BM_UsaFrameDrawn_NewGame", BM_UsaFrameDrawn_NewGame},
      {"BM_UsaFrameDrawn_AllRowsBoughtAndManaged", BM_UsaFrameDrawn_AllRowsBoughtAndManaged},
      {"BM_UsaFrameDrawn_ListScrolled", BM_UsaFrameDrawn_ListScrolled}};
  for (const auto& [name, fn] : all) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMicrosecond);
    if (fixed)
      b->Iterations(std::atoi(fixed));
    else
      b->Repetitions(5)->ReportAggregatesOnly(true);
  }
  return true;
}();

}  // namespace
