/*
 * Draws one frame of the world: sorts the live components into cameras and drawables, clears the
 * target, then has each camera draw the whole sorted list.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

enum class Role : std::uint8_t { Other, Camera, Drawn };

// What a component's class is to the world's drawing, found out once per class: two failing
// dynamic casts for each of the scene's thousands of components took a tenth of a town frame.
Role roleOf(Component* c) {
  static std::unordered_map<const std::type_info*, Role> roles;
  auto [it, fresh] = roles.try_emplace(&typeid(*c), Role::Other);
  // Camera is tested first, so a class that is both counts as a camera only. The cached role is
  // also what makes the static_casts in draw() valid.
  if (fresh) it->second = dynamic_cast<Camera*>(c) ? Role::Camera : dynamic_cast<Renderable*>(c) ? Role::Drawn : Role::Other;
  return it->second;
}

}  // namespace

void WorldPass::draw(Renderer& renderer) {
  std::vector<Camera*> cameras;
  std::vector<Renderable*> items;
  if (Engine::exists()) {
    for (Component* c : Engine::current().liveComponents()) {
      const Role role = roleOf(c);
      if (role == Role::Other || !c->isActiveAndEnabled()) continue;
      if (role == Role::Camera)
        cameras.push_back(static_cast<Camera*>(c));
      else
        items.push_back(static_cast<Renderable*>(c));
    }
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  // The clear comes before the early return, so a scene without cameras still gives a black frame.
  renderer.clear(cameras.empty() ? Color::black() : cameras.front()->backgroundColor);
  if (cameras.empty() || items.empty()) return;
  struct Keyed {
    Renderable* r;
    int order;
    float z;
  };
  // Order and depth are read once per item here instead of in each comparison.
  std::vector<Keyed> sorted;
  sorted.reserve(items.size());
  for (Renderable* r : items) sorted.push_back({r, r->drawOrder(), r->gameObject()->position().z});
  // For example (order 0, z 5), (order 0, z 2), (order 1, z 9) is already in drawing order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Keyed& a, const Keyed& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.z > b.z;
  });
  for (Camera* cam : cameras)
    for (auto& k : sorted) k.r->draw(renderer, *cam);
}

}  // namespace eng
