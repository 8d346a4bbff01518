/*
 * Collects the root canvases in drawing order.
 */
#include "engine/ui/CanvasTraversal.h"


namespace eng {

std::vector<Canvas*> CanvasTraversal::rootCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* canvas : Canvas::enabledCanvases())
    if (!canvas->destroyRequested() && canvas->isRootCanvas()) out.push_back(canvas);
  // The stable sort leaves canvases of equal sortingOrder in the order they were enabled.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

}  // namespace eng
