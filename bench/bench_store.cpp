// Cost of a settings save: a few changed keys in a large store (the common case: the game clock
// and a wallet every second), beside rewriting every key, and a save with nothing changed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStoreKeys = 2000;

class StoreOnDisk {
 public:
  StoreOnDisk() {
    eng::Log::setConsole(false);
    dir_ = fs::temp_directory_path() / ("pg-bench-store-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    store.open(dir_ / "settings.db");
    for (int i = 0; i < kStoreKeys; ++i) {
      const std::string key = "key/" + std::to_string(i);
      switch (i % 3) {
        case 0: store.setInt(key, i); break;
        case 1: store.setFloat(key, static_cast<float>(i) * 0.5f); break;
        default: store.setString(key, "value of " + key);
      }
    }
    store.save();
  }
  ~StoreOnDisk() {
    store.close();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  eng::SettingsStore store;

 private:
  fs::path dir_;
};

void changeKeys(eng::SettingsStore& store, int count, int round) {
  for (int i = 0; i < count; ++i) store.setInt("key/" + std::to_string(i * (kStoreKeys / count)), round * 7 + i);
}

void BM_SaveTenChangedKeys(benchmark::State& state) {
  StoreOnDisk disk;
  int round = 0;
  for (auto _ : state) {
    changeKeys(disk.store, 10, ++round);
    if (!disk.store.save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveTenChangedKeys)->Unit(benchmark::kMicrosecond);

// The baseline: what a save costs when it writes every key instead of the changed ones.
void BM_SaveRewritingAllKeys(benchmark::State& state) {
  StoreOnDisk disk;
  int round = 0;
  for (auto _ : state) {
    changeKeys(disk.store, kStoreKeys, ++round);
    if (!disk.store.save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveRewritingAllKeys)->Unit(benchmark::kMicrosecond);

void BM_SaveWithNoChanges(benchmark::State& state) {
  StoreOnDisk disk;
  for (auto _ : state) benchmark::DoNotOptimize(disk.store.save());
}
BENCHMARK(BM_SaveWithNoChanges);

}  // namespace
