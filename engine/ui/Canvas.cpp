/*
 * Keeps the list of enabled canvases and works out each canvas's size from the screen and an
 * optional scaler. scaleFactor() feeds size(), and syncRect() writes that size into the rect.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace eng {

namespace {
std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> list;
  return list;
}
}  // namespace

const std::vector<Canvas*>& Canvas::enabledCanvases() { return registry(); }

void Canvas::onEnable() { registry().push_back(this); }

void Canvas::onDisable() { std::erase(registry(), this); }

float Canvas::scaleFactor() const {
  const CanvasScaler* s = getComponent<CanvasScaler>();
  if (!s || !s->enabled()) return 1;
  float f = s->factorFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // A zero or negative factor becomes 1, because size() divides by the result.
  return f > 0 ? f : 1;
}

Vec2 Canvas::size() const {
  float f = scaleFactor();
  return {Screen::width() / f, Screen::height() / f};
}

bool Canvas::isRootCanvas() const {
  for (const GameObject* g = gameObject()->parent(); g; g = g->parent())
    if (g->getComponent<Canvas>()) return false;
  return true;
}

void Canvas::syncRect() {
  if (!isRootCanvas()) return;
  RectData& r = transform().rect;
  Vec2 s = size();
  r.anchorMin = r.anchorMax = {0, 0};
  r.sizeDelta = s;
  // With both anchors at the lower-left, this puts the rect's lower-left corner at the origin:
  // width 576 and pivot 0.5 give x 288.
  r.anchoredPosition = {s.x * r.pivot.x, s.y * r.pivot.y};
  transform().isRect = true;
}

}  // namespace eng
