/*
 * Works out where UI objects lie by chaining frames downwards: frame() recurses to the parent
 * first, then childFrame places the object inside it. Sizes and rects are read from that frame and
 * computed afresh on each call, so a changed anchor or scale shows at once.
 */
#include "engine/ui/RectTransform.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng {

UiFrame RectTransform::canvasFrame(Vec2 size, Vec2 pivot) {
  UiFrame f;
  f.origin = {size.x * pivot.x, size.y * pivot.y};
  f.local = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  return f;
}

// Keeps climbing after a hit, so a nested canvas gives way to the outermost one.
Canvas* RectTransform::rootCanvas(const GameObject* g) {
  Canvas* found = nullptr;
  for (; g; g = g->parent())
    if (auto* c = g->getComponent<Canvas>()) found = c;
  return found;
}

UiFrame RectTransform::frame(const GameObject* g) {
  if (!g) return {};
  if (auto* c = g->getComponent<Canvas>(); c && c->isRootCanvas()) return canvasFrame(c->size(), g->transform.rect.pivot);
  if (!g->parent()) {
    UiFrame screen = canvasFrame({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, {0, 0});
    return childFrame(screen, g->transform);
  }
  return childFrame(frame(g->parent()), g->transform);
}

Vec2 RectTransform::size(const GameObject* g) {
  Rect r = rect(g);
  return {r.width, r.height};
}

Rect RectTransform::screenRect(const GameObject* g) {
  Rect w = worldRect(g);
  Canvas* c = rootCanvas(g);
  float s = c ? c->scaleFactor() : 1;
  return {w.x * s, w.y * s, w.width * s, w.height * s};
}

Vec2 RectTransform::screenCenter(const GameObject* g) {
  if (g && !g->transform.isRect && !rootCanvas(g)) {
    if (Camera* cam = Camera::main()) {
      Vec3 p = cam->worldToScreenPoint(g->position());
      return {p.x, p.y};
    }
  }
  Rect r = screenRect(g);
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

void RectTransform::setSize(GameObject* g, Vec2 size) {
  if (!g) return;
  Vec2 now = RectTransform::size(g);
  RectData& d = g->transform.rect;
  // Adding the difference works for stretched anchors too: a 300 wide span with sizeDelta -20 is
  // 280 wide, and asking for 200 gives -20 + (200 - 280) = -100.
  d.sizeDelta = d.sizeDelta + (size - now);
}

}  // namespace eng
