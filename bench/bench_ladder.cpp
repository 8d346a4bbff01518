// The business rows' price ladders: building all 30 at scene start (time, and the bytes they
// hold as the "ladder_bytes" counter), beside the same geometric series in plain doubles; and
// the first frame of MAX on a row at level 0 with gold for the whole ladder.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "economy/BussinesCostMultiplier.h"
#include "economy/BuyAmount.h"
#include "economy/ConstantReceiver.h"
#include "economy/DownPanelControler.h"
#include "economy/ForSaleObject.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/StartPrices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// Cost multipliers in the shape the tables aim for: 1.07 to 1.15, long ladders on the evil list.
float multiplierOf(BussinesType t, int n) {
  switch (t) {
    case BussinesType::GOOD: return 1.07f + 0.008f * static_cast<float>(n);
    case BussinesType::BAD: return 1.07f;
    case BussinesType::PRESTIGE: return 1.15f;
  }
  return 1.1f;
}
IdleFloat startOf(BussinesType, int n) { return IdleFloat(4.0f) * std::pow(12.0f, static_cast<float>(n)); }

// The scene's tables: start prices and cost multipliers of every list, as the rows read them.
void addTables(eng::Engine& engine, float (*multiplier)(BussinesType, int)) {
  eng::GameObject* carrier = engine.createObject("Tables");
  for (int t = 0; t < 3; ++t) {
    auto* prices = carrier->addComponent<StartPrices>();
    auto* mults = carrier->addComponent<BussinesCostMultiplier>();
    prices->type = mults->type = static_cast<BussinesType>(t);
    for (int n = 0; n < 10; ++n) {
      prices->prices.push_back(startOf(prices->type, n).ToString());
      mults->multipliers.push_back(multiplier(mults->type, n));
    }
  }
  eng::GameObject* holder = engine.createObject("ConstantReceiver");
  holder->setActive(false);
  auto* receiver = holder->addComponent<ConstantReceiver>();
  receiver->startPrices = carrier;
  receiver->multipliers = carrier;
  holder->setActive(true);
}

struct Scene {
  std::unique_ptr<eng::Engine> engine;
  std::vector<ForSaleObject*> rows;
  explicit Scene(bool withRows = true, float (*multiplier)(BussinesType, int) = multiplierOf) {
    eng::Log::setConsole(false);
    engine = std::make_unique<eng::Engine>();
    addTables(*engine, multiplier);
    engine->createObject("Manager")->addComponent<GameManager>();
    engine->createObject("Wallet")->addComponent<GameWallet>();
    engine->createObject("BuyAmount")->addComponent<BuyAmount>();
    if (!withRows) return;
    for (int t = 0; t < 3; ++t)
      for (int n = 0; n < 10; ++n) {
        auto* row = engine->createObject("Row")->addComponent<ForSaleObject>();
        row->bussinesType = static_cast<BussinesType>(t);
        row->bussinesNumber = n;
        rows.push_back(row);
      }
  }
  ~Scene() { engine.reset(); }
};

void BuildThirtyLadders(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    state.ResumeTiming();
    for (ForSaleObject* row : scene->rows) row->Init();
    state.PauseTiming();
    bytes = 0;
    for (ForSaleObject* row : scene->rows) bytes += row->prizes.capacity() * sizeof(IdleFloat);
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["ladder_bytes"] = static_cast<double>(bytes);
}

void BuildThirtyLadders_doubleBaseline(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::vector<double>> ladders(30);
    for (int t = 0; t < 3; ++t)
      for (int n = 0; n < 10; ++n) {
        auto& p = ladders[t * 10 + n];
        const double f = multiplierOf(static_cast<BussinesType>(t), n);
        p.push_back(startOf(static_cast<BussinesType>(t), n).toDouble());
        for (std::size_t k = 0;; ++k) {
          if ((k + 1) % 1000 == 0 && p[k] > 1e300) break;
          p.push_back(p[k] * f);
        }
      }
    benchmark::DoNotOptimize(ladders.data());
  }
}

// MAX on a PRESTIGE row at level 0 (rows of the other lists buy one level at level 0), with the
// longest ladder and gold for all of it: the whole ladder is walked on the first frame.
void MaxFirstFrameWholeLadder(benchmark::State& state) {
  Scene scene(false, [](BussinesType, int) { return 1.07f; });
  DownPanelControler::curPanel = 4;
  auto* row = scene.engine->createObject("Row")->addComponent<ForSaleObject>();
  row->bussinesType = BussinesType::PRESTIGE;
  BuyAmount::curAmount = BuyType::MAX;
  row->Init();
  GameWallet::totalGold(IdleFloat::largest());
  for (auto _ : state) {
    row->refreshPrice();  // what opening the list does: MAX starts again from one level
    row->baseUpdate();
    benchmark::DoNotOptimize(row->LevelsToBuy);
  }
  state.counters["levels"] = row->LevelsToBuy;
}

BENCHMARK(BuildThirtyLadders)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildThirtyLadders_doubleBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(MaxFirstFrameWholeLadder)->Unit(benchmark::kMicrosecond);

}  // namespace
