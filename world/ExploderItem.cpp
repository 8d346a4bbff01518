/*
 * Flies a pool of icons in two phases, driven by update. awake builds the pool and the per-icon
 * arrays, which share one index; triggerExplosion arms the first curA entries; update smooths each
 * icon outwards and then towards its destination, with place turning canvas points into anchored
 * positions. The anchors change meaning between the phases, from an offset to a canvas point, and
 * firstState tells which one applies.
 */
#include "world/ExploderItem.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/Indicator.h"
#include "world/SmoothDamp.h"

namespace {
std::mt19937& random() {
  static std::mt19937 r(std::random_device{}());
  return r;
}
float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random()); }
// The standard distribution includes its upper bound, hence the minus one: (-100, 100) gives -100
// to 99.
int uniformInt(int lo, int hiExclusive) { return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(random()); }
float length(eng::Vec2 p) { return std::sqrt(p.x * p.x + p.y * p.y); }

constexpr float kBurstSpeedLimit = 1000;
constexpr float kBurstArrival = 2;    // first phase ends this close (by length) to its destination
constexpr float kFinalArrival = 10;   // an icon lands this close (by length) to the counter
}  // namespace

void ExploderItem::awake() {
  // Used when there is no container or it holds no Image.
  eng::Vec2 iconSize{50, 50};
  eng::Color tint = eng::Color::white();
  if (eng::GameObject* c = container.get())
    if (auto* tmpl = c->getComponentInChildren<eng::Image>(true)) {
      iconSize = eng::RectTransform::size(tmpl->gameObject());
      tint = tmpl->color;
    }
  spriteRects.clear();
  for (const auto& s : sprites) {
    const eng::Vec2 native = eng::Sprites::nativeSize(s);
    // A sprite without a usable native size takes the template's size, which keeps spriteRects
    // parallel to sprites.
    spriteRects.push_back(native.x > 0 && native.y > 0 ? native : iconSize);
  }
  images.clear();
  imageRects.clear();
  for (int i = 0; i < max; ++i) {
    eng::GameObject* g = eng::CreateObject("icon " + std::to_string(i), gameObject());
    g->transform.isRect = true;
    g->transform.localScale = {1, 1, 1};
    g->transform.rect.sizeDelta = iconSize;
    auto* img = g->addComponent<eng::Image>();
    img->color = tint;
    // Icons flying over the interface must not catch taps.
    img->raycastTarget = false;
    if (!sprites.empty()) img->sprite = sprites[0];
    g->setActive(false);
    images.emplace_back(img);
    imageRects.emplace_back(g);
  }
  // A negative max builds no icons, and must not turn into a huge unsigned size here.
  const std::size_t n = static_cast<std::size_t>(std::max(max, 0));
  v.assign(n, {});
  anchors.assign(n, {});
  dests.assign(n, {});
  timers.assign(n, 0);
  firstState.assign(n, false);
  if (eng::Canvas* canvas = eng::RectTransform::rootCanvas(gameObject())) {
    const eng::Vec2 size = canvas->size();
    // The fraction becomes a canvas point once, at creation: 0.5 on a canvas 1920 wide becomes
    // 960. A later change of canvas size is not followed.
    exPoint = {exPoint.x * size.x, exPoint.y * size.y};
  }
}

void ExploderItem::triggerExplosion(int sprite, int count) {
  if (sprite < 0 || sprite >= static_cast<int>(sprites.size())) {
    eng::Log::error("ExploderItem on \"" + gameObject()->path() + "\": no sprite " + std::to_string(sprite));
    return;
  }
  // The icon count is capped by the pool, but the spread of flight times below uses the count
  // asked for: 50 on a pool of 30 flies 30 icons, with maxT = 0.3 + 0.05 = 0.35. A count of 0
  // starts an effect that the next update ends.
  curA = std::clamp(count, 0, static_cast<int>(images.size()));
  curS = sprite;
  maxT = minT + 0.001f * static_cast<float>(count);
  isExploding = true;
  for (int i = 0; i < static_cast<int>(images.size()); ++i) {
    eng::Image* img = images[i].get();
    eng::GameObject* g = imageRects[i].get();
    if (!img || !g) continue;
    // Hides icons left over from a larger explosion that is still running.
    if (i >= curA) {
      g->setActive(false);
      continue;
    }
    img->sprite = sprites[sprite];
    eng::RectTransform::setSize(g, spriteRects[sprite]);
    g->setActive(true);
    v[i] = {};
    anchors[i] = {1, 1};
    dests[i] = {static_cast<float>(uniformInt(-100, 100)), 100};
    timers[i] = uniform(0.8f, 1.1f);
    firstState[i] = true;
    place(i, exPoint + anchors[i]);
  }
}

void ExploderItem::triggerExplosion(int sprite, int count, Indicator* indicator) {
  triggerExplosion(sprite, count);
  if (!isExploding) return;
  // Bound after the start, since the shorter overload does not touch the counter.
  indi = indicator;
  isIndi = indicator != nullptr;
}

void ExploderItem::update() {
  if (!isExploding) return;
  const float dt = eng::Time::deltaTime();
  bool running = false;
  for (int i = 0; i < curA; ++i) {
    eng::GameObject* g = imageRects[i].get();
    if (!g) continue;
    if (firstState[i]) {
      running = true;
      anchors[i] = SmoothDamp::toward(anchors[i], dests[i], v[i], timers[i], kBurstSpeedLimit, dt);
      place(i, exPoint + anchors[i]);
      // These are offsets, so their lengths are distances from the start point: the phase ends
      // once the icon is about as far out as its destination.
      if (std::fabs(length(anchors[i]) - length(dests[i])) < kBurstArrival) {
        firstState[i] = false;
        // Random flight times make the icons land one by one. The max keeps the range valid, as
        // the distribution needs its lower bound not to exceed the upper.
        timers[i] = uniform(minT, std::max(minT, maxT));
        // Same spot on the canvas as the place call above, and v is kept, so the icon turns
        // towards the counter without a jump.
        anchors[i] = exPoint + anchors[i];  // from here on a canvas point
      }
    } else if (g->activeSelf()) {
      // Looked up anew each frame, so a destination that moves is followed.
      const eng::Vec2 target = destinationOf(curS);
      anchors[i] = SmoothDamp::toward(anchors[i], target, v[i], timers[i] / 2, SmoothDamp::kNoSpeedLimit, dt);
      place(i, anchors[i]);
      if (std::fabs(length(anchors[i]) - length(target)) < kFinalArrival) {
        g->setActive(false);
        if (Indicator* counter = indi.get(); isIndi && counter) counter->onDelivered();
      } else {
        running = true;
      }
    }
  }
  // No icon is still flying. Dropping the counter keeps a later explosion started without one from
  // reporting to it.
  if (!running) {
    isExploding = false;
    indi.reset();
    isIndi = false;
  }
}

eng::Vec2 ExploderItem::destinationOf(int sprite) {
  eng::GameObject* d = sprite >= 0 && sprite < static_cast<int>(finalDests.size()) ? finalDests[sprite].get() : nullptr;
  if (!d) {
    // Runs per icon and frame, so the flag limits the log to one warning per effect.
    if (!warnedDest_) {
      warnedDest_ = true;
      eng::Log::warning("ExploderItem on \"" + gameObject()->path() + "\": no destination for sprite " +
                        std::to_string(sprite) + "; its icons return to the start point");
    }
    return exPoint;
  }
  const eng::Rect r = eng::RectTransform::worldRect(d);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

void ExploderItem::place(int i, eng::Vec2 canvasPoint) {
  eng::GameObject* g = imageRects[i].get();
  if (!g) return;
  // The icons hang from the centre of this object's rect: canvas point to anchored position.
  const eng::UiFrame f = eng::RectTransform::frame(gameObject());
  g->transform.rect.anchorMin = g->transform.rect.anchorMax = {0.5f, 0.5f};
  const eng::Vec2 centre{f.local.x + f.local.width / 2, f.local.y + f.local.height / 2};
  // A zero scale counts as 1 to avoid dividing by zero. Example for x: point 960, origin 100,
  // scale 2 and centre 30 give 860 / 2 - 30 = 400.
  const float sx = f.scale.x != 0 ? f.scale.x : 1, sy = f.scale.y != 0 ? f.scale.y : 1;
  g->transform.rect.anchoredPosition = {(canvasPoint.x - f.origin.x) / sx - centre.x,
                                        (canvasPoint.y - f.origin.y) / sy - centre.y};
}
