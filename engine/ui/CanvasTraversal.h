#pragma once
// Walks the UI in draw order: root canvases by sortingOrder (then scene order), each tree depth
// first, parents before children, earlier siblings before later ones. Inactive objects and their
// children are skipped. Drawing and touch routing both use it, so "on top" means "drawn last".
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace eng {

class CanvasTraversal {
 public:
  static std::vector<Canvas*> rootCanvases();

  // visit(GameObject&, const UiFrame&) returns whether to enter the object's children.
  template <class Visit>
  static void walk(Canvas& canvas, Visit&& visit) {
    GameObject* g = canvas.gameObject();
    UiFrame f = RectTransform::canvasFrame(canvas.size(), g->transform.rect.pivot);
    walkFrom(*g, f, visit);
  }

 private:
  template <class Visit>
  static void walkFrom(GameObject& g, const UiFrame& f, Visit& visit) {
    if (!visit(g, f)) return;
    for (const auto& child : g.children()) {
      if (!child->activeInHierarchy()) continue;
      walkFrom(*child, RectTransform::childFrame(f, child->transform), visit);
    }
  }
};

}  // namespace eng
