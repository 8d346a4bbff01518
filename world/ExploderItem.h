#pragma once
// A flying-icon effect meant to deliver a reward into a counter: up to `max` icons burst out of a
// start point, drift apart, then fly into the counter's icon one by one, each arrival reported to
// the bound counter. The game never starts it; it is complete for scenes that do.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRef.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng
class Indicator;

class ExploderItem : public eng::Component {
 public:
  eng::Vec2 exPoint{};                         // start point as a fraction of the canvas
  eng::Ref<eng::GameObject> container;         // its Image (if any) is the icons' template look
  std::vector<eng::SpriteRef> sprites;         // icon pictures
  std::vector<eng::Ref<eng::GameObject>> finalDests;  // destination rect per sprite
  bool isExploding = false;

  // Pools built when the effect is created.
  std::vector<eng::Ref<eng::Image>> images;
  std::vector<eng::Vec2> spriteRects;          // size of each sprite's icon
  std::vector<eng::Ref<eng::GameObject>> imageRects;
  std::vector<eng::Vec2> v;                    // smoothing velocity per icon
  std::vector<eng::Vec2> anchors;              // per icon: offset from the start (first phase), then canvas point
  std::vector<eng::Vec2> dests;                // per icon: first-phase destination offset
  std::vector<float> timers;                   // per icon: smoothing time
  std::vector<bool> firstState;                // per icon: still in the first phase
  int curA = 0;                                // icons in flight
  int curS = 0;                                // sprite index
  int max = 30;
  eng::Ref<Indicator> indi;
  bool isIndi = false;
  float minT = 0.3f;
  float maxT = 0.3f;

  // Starts `count` icons of sprite `sprite` (at most `max`; the rest stay hidden).
  void triggerExplosion(int sprite, int count);
  // The same, reporting every arrival to `indicator`.
  void triggerExplosion(int sprite, int count, Indicator* indicator);

  void awake() override;
  void update() override;

 private:
  void place(int i, eng::Vec2 canvasPoint);
  eng::Vec2 destinationOf(int sprite);
  bool warnedDest_ = false;
};
