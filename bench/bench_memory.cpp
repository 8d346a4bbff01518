// Resident memory over 100,000 drawn frames of a UI whose texts change as play changes them:
// countdown timers ticking every frame, amounts of gold rising every frame, texts that fade, and
// rows that come and go. Counters: resident size after a warm-up of 10,000 frames and at the end
// (growth_MB must stay within 1 MB), and what the renderer's caches hold at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "economy/IdleFloat.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// Resident set size in bytes, from /proc/self/statm.
double residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

std::string clockText(long tenths) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld.%ld", tenths / 600 % 60, tenths / 10 % 60, tenths % 10);
  return buf;
}

void BM_ResidentMemory100kFramesChangingTexts(benchmark::State& state) {
  eng::Log::setConsole(false);
  constexpr int kFrames = 100000, kWarmUp = 10000;
  double warm = 0, end = 0, peakAfterWarm = 0;
  std::size_t texts = 0, cachedBytes = 0;
  for (auto _ : state) {
    eng::Engine engine;
    eng::Renderer* renderer = eng::RenderSystem::install(engine, true, 288, 512);  // small: the caches, not the pixels, are measured
    eng::UiSystem::install(engine);
    eng::GameObject* canvas = engine.createObject("Canvas");
    canvas->transform.isRect = true;
    canvas->addComponent<eng::Canvas>();
    canvas->addComponent<eng::CanvasScaler>();
    std::vector<eng::Text*> timers, amounts;
    std::vector<eng::GameObject*> rows;
    for (int i = 0; i < 30; ++i) {
      eng::GameObject* row = engine.createObject("row" + std::to_string(i), canvas);
      row->transform.isRect = true;
      row->transform.rect.anchoredPosition = {0, 480.0f - i * 32.0f};
      row->transform.rect.sizeDelta = {560, 30};
      auto* card = row->addComponent<eng::Image>();
      card->sprite = "shape:roundbox";
      card->color = {0.9f, 0.85f, 0.7f, 1};
      eng::GameObject* label = engine.createObject("text", row);
      label->transform.isRect = true;
      label->transform.rect.sizeDelta = {540, 28};
      auto* t = label->addComponent<eng::Text>();
      t->fontSize = 20;
      (i % 3 == 0 ? timers : amounts).push_back(t);
      rows.push_back(row);
    }
    IdleFloat gold(1.0f);
    for (int f = 0; f < kFrames; ++f) {
      for (std::size_t i = 0; i < timers.size(); ++i) {
        timers[i]->text = clockText(36000 - (f / 6 + static_cast<long>(i) * 37) % 36000);
        timers[i]->color.a = 0.5f + 0.5f * static_cast<float>((f + i * 11) % 120) / 120.0f;  // fades
      }
      gold = gold * 1.0003f + IdleFloat(1.0f);
      amounts[static_cast<std::size_t>(f) % amounts.size()]->text = (gold * (f % 7 + 1)).ToString();
      rows[static_cast<std::size_t>(f / 7) % rows.size()]->setActive(f % 300 < 150);  // rows come and go
      engine.frame(1.0f / 60);
      if (f + 1 == kWarmUp) warm = residentBytes();
      if (f + 1 > kWarmUp && (f & 1023) == 0) peakAfterWarm = std::max(peakAfterWarm, residentBytes());
    }
    end = residentBytes();
    texts = renderer->cachedTexts();
    cachedBytes = renderer->cachedBytes();
  }
  state.counters["rss_warm_MB"] = warm / (1 << 20);
  state.counters["rss_end_MB"] = end / (1 << 20);
  state.counters["rss_peak_MB"] = std::max(peakAfterWarm, end) / (1 << 20);
  state.counters["growth_MB"] = (std::max(peakAfterWarm, end) - warm) / (1 << 20);
  state.counters["cached_texts"] = static_cast<double>(texts);
  state.counters["cached_MB"] = static_cast<double>(cachedBytes) / (1 << 20);
}

BENCHMARK(BM_ResidentMemory100kFramesChangingTexts)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
