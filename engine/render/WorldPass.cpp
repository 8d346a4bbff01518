#include "engine/render/WorldPass.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"

namespace eng {

void WorldPass::draw(Renderer& renderer) {
  std::vector<Camera*> cameras;
  std::vector<Renderable*> items;
  if (Engine::exists()) {
    for (Component* c : Engine::current().liveComponents()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* cam = dynamic_cast<Camera*>(c))
        cameras.push_back(cam);
      else if (auto* r = dynamic_cast<Renderable*>(c))
        items.push_back(r);
    }
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  renderer.clear(cameras.empty() ? Color::black() : cameras.front()->backgroundColor);
  if (cameras.empty() || items.empty()) return;
  struct Keyed {
    Renderable* r;
    int order;
    float z;
  };
  std::vector<Keyed> sorted;
  sorted.reserve(items.size());
  for (Renderable* r : items) sorted.push_back({r, r->drawOrder(), r->gameObject()->position().z});
  std::stable_sort(sorted.begin(), sorted.end(), [](const Keyed& a, const Keyed& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.z > b.z;
  });
  for (Camera* cam : cameras)
    for (auto& k : sorted) k.r->draw(renderer, *cam);
}

}  // namespace eng
