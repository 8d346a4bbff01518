/*
 * Keeps the town's buildings in step with the levels of the GOOD business rows. start() collects
 * the buildings of each tier and shows the one each row has reached; after that, the grid's
 * purchase event drives onLevelChange(), which animates the change when a tier's border is
 * crossed. Each frame update() reads the town's own tint and derives one for each tier from it.
 * The lists of buildings and renderers share their indexes, first the tier and then the row
 * number, and must stay parallel.
 */
#include "world/BuildingsManager.h"

#include <algorithm>
#include <string>

#include "economy/BussinesType.h"
#include "economy/ForSaleObject.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "world/AnimationEventBroker.h"
#include "world/FloorControler.h"
#include "world/ScreenAdjuster.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&BuildingsManager::resetStatics), true);

constexpr float kBaseWidth2D = 11.25f;

// Moves each channel, alpha included, the fraction s of its way to 1: 0.4 with s = 0.5 becomes
// 0.7.
eng::Color towardWhite(eng::Color c, float s) {
  return {c.r + (1 - c.r) * s, c.g + (1 - c.g) * s, c.b + (1 - c.b) * s, c.a + (1 - c.a) * s};
}

// Lets a per-tier list from the scene be shorter than the number of tiers: an index outside it,
// negative ones included, yields the fallback.
template <class V>
auto at(const V& v, int i, decltype(v[0]) fallback) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : fallback;
}
}  // namespace

void BuildingsManager::awake() { Instance = this; }

void BuildingsManager::onDestroy() {
  if (ScrollObjectsManager* g = grid_.get()) g->OnObjectBuy.remove(buyHandler_);
  if (Instance == this) Instance = nullptr;
}

// Parents come before their children, so the first entry is the object's own renderer when it has
// one.
void BuildingsManager::getRenderersTree(eng::GameObject* t, std::vector<eng::Ref<eng::SpriteRenderer>>& list) {
  if (!t) return;
  if (auto* r = t->getComponent<eng::SpriteRenderer>()) list.emplace_back(r);
  for (const auto& c : t->children()) getRenderersTree(c.get(), list);
}

float BuildingsManager::screenExtraWidth() {
  if (ScreenAdjusterManager::Instance) return ScreenAdjusterManager::dw2D;
  // A scene without the fitting (tests of the town alone) works the same sum out itself.
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  if (w <= 0 || h <= 0) return 0;
  // A 9:16 screen gives ratio 1 and no extra width. At 3:4 or wider the ratio is 4/3, so the width
  // is 15 and each side gains 1.875; screens narrower than 9:16 give a small negative value.
  const float ratio = std::clamp(w / h, 6.0f / 11.0f, 0.75f) / 0.5625f;
  return (kBaseWidth2D * ratio - kBaseWidth2D) / 2;
}

void BuildingsManager::start() {
  if (ScrollObjectsManager* g = ScrollObjectsManager::Instance) {
    grid_ = g;
    const eng::Ref<BuildingsManager> self(this);
    buyHandler_ = g->OnObjectBuy.add([self](ForSaleObject* row, int level, int added) {
      if (BuildingsManager* m = self.get()) m->onLevelChange(row, level, added);
    });
  } else {
    eng::Log::warning("BuildingsManager: no business grid; the town will not grow");
  }
  if (eng::GameObject* t = town.get()) townRenderer_ = t->getComponent<eng::SpriteRenderer>();
  if (!townRenderer_) eng::Log::warning("BuildingsManager: the town has no sprite renderer; buildings keep their tint");

  buildings.assign(static_cast<std::size_t>(tiers), {});
  renderers.assign(static_cast<std::size_t>(tiers), {});
  for (int t = 0; t < tiers; ++t) {
    eng::GameObject* parent = at(buildingParent, t, eng::Ref<eng::GameObject>()).get();
    if (!parent) {
      eng::Log::warning("BuildingsManager: tier " + std::to_string(t) + " has no building parent");
      continue;
    }
    for (const auto& child : parent->children()) {
      // Each child gets an entry in both lists, even one without a sprite, so that index b means
      // the same building in both. The order of the children therefore has to match the row
      // numbers.
      buildings[t].emplace_back(child.get());
      renderers[t].emplace_back();
      getRenderersTree(child.get(), renderers[t].back());
    }
  }

  if (ScrollObjectsManager* g = grid_.get()) {
    for (int b = 0; b < ScrollObjectsManager::rowsPerType; ++b) {
      IncomeObject* row = g->incomeRow(BussinesType::GOOD, b);
      if (!row) continue;
      // Searched from the highest tier down, stopping at the first border reached, so a row shows
      // one building at most. With borders 1, 25 and 50, level 30 shows tier 1.
      for (int t = tiers - 1; t >= 0; --t) {
        if (row->level < at(borders, t, 0)) continue;
        if (eng::GameObject* o = at(buildings[t], b, eng::Ref<eng::GameObject>()).get()) o->setActive(true);
        if (FloorControler* f = floors.get()) f->change(t, b, false);
        break;
      }
    }
  }

  // A tier whose first building has no renderer keeps a default block; setBlock() later overwrites
  // the colours and heights in either case.
  blocks.assign(static_cast<std::size_t>(tiers), {});
  for (int t = 0; t < tiers; ++t)
    if (!renderers[t].empty() && !renderers[t][0].empty())
      if (eng::SpriteRenderer* first = renderers[t][0][0].get()) blocks[t] = TintBlock::read(*first);

  // Shifts the current positions, so it runs once, after the buildings have been collected; a
  // second call would spread them further.
  relocateBuildings(screenExtraWidth());
}

void BuildingsManager::onLevelChange(ForSaleObject* row, int level, int added) {
  if (!row || row->bussinesType != BussinesType::GOOD) return;
  for (int t = tiers - 1; t >= 0; --t) {
    const int border = at(borders, t, 0);
    // The level is taken as the one before the purchase. With a border of 25, going from 20 by 10
    // crosses it, while a purchase starting at 25 does not. When a bulk purchase crosses several
    // borders, only the highest tier is animated.
    if (level < border && border <= level + added) {
      animate(t, row->bussinesNumber);
      return;
    }
  }
}

void BuildingsManager::trigger(const std::vector<eng::Ref<eng::SpriteRenderer>>& list, const char* name) {
  for (const auto& r : list)
    if (eng::SpriteRenderer* sr = r.get())
      if (auto* anim = sr->getComponent<eng::Animator>()) anim->SetTrigger(name);
}

void BuildingsManager::animate(int t, int b) {
  if (t < 0 || t >= tiers) return;
  if (FloorControler* f = floors.get()) f->change(t, b, true);
  eng::GameObject* shown = at(buildings[t], b, eng::Ref<eng::GameObject>()).get();
  if (!shown) return;
  shown->setActive(true);
  trigger(renderers[t][b], "show");
  // Looks back two tiers because a bulk purchase can skip one, leaving the building on show two
  // steps behind. Only the nearest active one is told to hide.
  for (int back = 1; back <= 2 && t - back >= 0; ++back) {
    eng::GameObject* old = at(buildings[t - back], b, eng::Ref<eng::GameObject>()).get();
    if (old && old->activeSelf()) {
      trigger(renderers[t - back][b], "hide");
      break;
    }
  }
}

// This is where a building's object is switched off; animate() only sets the "hide" trigger and
// leaves it active.
void BuildingsManager::onAnimationEvent(AnimationEventBroker& broker) { broker.gameObject()->setActive(false); }

// Worked out afresh from the town's values each time, so the whitening and the height offsets do
// not build up from frame to frame. Hidden buildings are skipped and pick up the tint in the first
// update after they are shown.
void BuildingsManager::setBlock(int t, const TintBlock& townBlock) {
  const float s = std::clamp(at(satur, t, 0.0f), 0.0f, 1.0f);
  TintBlock& block = blocks[t];
  block.nearColor = towardWhite(townBlock.nearColor, s);
  block.farColor = towardWhite(townBlock.farColor, s);
  block.nearY = townBlock.nearY + at(yDN, t, 0.0f);
  block.farY = townBlock.farY + at(yDF, t, 0.0f);
  for (std::size_t b = 0; b < buildings[t].size(); ++b) {
    eng::GameObject* o = buildings[t][b].get();
    if (!o || !o->activeSelf()) continue;
    for (const auto& r : renderers[t][b])
      if (eng::SpriteRenderer* sr = r.get()) block.applyTo(*sr);
  }
  // The floor takes its tint from the tier it currently shows and ignores the others.
  if (FloorControler* f = floors.get(); f && f->tier == t) f->setPropertyBlock(block);
}

void BuildingsManager::update() {
  eng::SpriteRenderer* townR = townRenderer_.get();
  if (!townR) return;
  const TintBlock townBlock = TintBlock::read(*townR);
  for (int t = 0; t < tiers && t < static_cast<int>(blocks.size()); ++t) setBlock(t, townBlock);
}

// The shift grows with the distance from the centre: with dw = 1.875, a building at 2.8125, half
// way to the edge, moves by 0.5 * 0.6 * 1.875 = 0.5625. One at 0 stays put, and a negative dw
// draws the buildings together.
void BuildingsManager::relocateBuildings(float dw) {
  auto spread = [dw](eng::GameObject* o) {
    if (o) o->transform.localPosition.x += o->transform.localPosition.x / (kBaseWidth2D * 0.5f) * 0.6f * dw;
  };
  for (const auto& tier : buildings)
    for (const auto& b : tier) spread(b.get());
  if (FloorControler* f = floors.get()) spread(f->gameObject());
}
