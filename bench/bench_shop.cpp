// Client-side cost of the shop configuration: caching a 100-row reply text in parts with its
// version, then parsing the cache into the shop rows (in memory, and with the store on disk).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/Prefs.h"
#include "framework/util/Util.h"

namespace {

std::string hundredRows() {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < 100; ++i)
    rows.push_back({{"ProductId", i}, {"ProductTitle", "Gem Pack " + std::to_string(i)}, {"IapProductId", "pg.gem" + std::to_string(i)},
                    {"Price", 4.99}, {"PriceType", "$"}, {"propCount", 3000 + i}, {"ProductDescribe", "Buy diamonds"},
                    {"FGuiItemUrl", "shop_g_" + std::to_string(i)}, {"ItemImageName", "Gem1"}, {"itemType", 1}});
  return rows.dump();
}

void BM_ShopConfigCacheAndParse100Rows(benchmark::State& state) {
  Util::IsLog = false;
  const std::string text = hundredRows();
  std::filesystem::path dir;
  if (state.range(0)) {
    dir = std::filesystem::temp_directory_path() / ("pg_bench_shop_" + std::to_string(::getpid()));
    eng::Prefs::open(dir);
  }
  int version = 0;
  for (auto _ : state) {
    Util::CacheShopConfig(++version, text);
    Util::ShopItemInit();
    benchmark::DoNotOptimize(Util::ShopItemCfg->size());
  }
  state.SetLabel(state.range(0) ? "store on disk" : "store in memory");
  if (state.range(0)) {
    eng::Prefs::reset();
    std::filesystem::remove_all(dir);
  }
}
BENCHMARK(BM_ShopConfigCacheAndParse100Rows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
