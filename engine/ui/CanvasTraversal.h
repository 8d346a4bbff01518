#pragma once
// Walks the UI in draw order: root canvases by sortingOrder (then scene order), each tree depth
// first, parents before children, earlier siblings before later ones. Inactive objects and their
// children are skipped. Drawing and touch routing both use it, so "on top" means "drawn last".
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace eng {

class CanvasTraversal {
 public:
  static std::vector<Canvas*> rootCanvases();

  // visit(GameObject&, const UiFrame&, const Rect* clip) returns whether to enter the object's
  // children; `clip` is the area that masks above the object leave visible (nullptr: no mask).
  template <class Visit>
  static void walk(Canvas& canvas, Visit&& visit) {
    GameObject* g = canvas.gameObject();
    UiFrame f = RectTransform::canvasFrame(canvas.size(), g->transform.rect.pivot);
    walkFrom(*g, f, nullptr, visit);
  }

  // The overlap of two rects (zero-sized when they do not meet).
  static Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }

 private:
  template <class Visit>
  static void walkFrom(GameObject& g, const UiFrame& f, const Rect* clip, Visit& visit) {
    if (!visit(g, f, clip)) return;
    Rect inner;
    if (RectMask2D::clips(&g)) {
      inner = clip ? intersect(*clip, f.world()) : f.world();
      clip = &inner;
    }
    for (const auto& child : g.children()) {
      if (!child->activeInHierarchy()) continue;
      walkFrom(*child, RectTransform::childFrame(f, child->transform), clip, visit);
    }
  }
};

}  // namespace eng
