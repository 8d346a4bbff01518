#include "engine/ui/CanvasTraversal.h"

#include "engine/core/Engine.h"

namespace eng {

std::vector<Canvas*> CanvasTraversal::rootCanvases() {
  std::vector<Canvas*> out;
  if (!Engine::exists()) return out;
  for (Component* c : Engine::current().liveComponents()) {
    auto* canvas = dynamic_cast<Canvas*>(c);
    if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) out.push_back(canvas);
  }
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

}  // namespace eng
