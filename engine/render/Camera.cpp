#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"

namespace eng {

Camera* Camera::main() {
  if (!Engine::exists()) return nullptr;
  Camera* first = nullptr;
  for (Component* c : Engine::current().liveComponents()) {
    auto* cam = dynamic_cast<Camera*>(c);
    if (!cam || !cam->isActiveAndEnabled()) continue;
    if (cam->gameObject()->tag == "MainCamera") return cam;
    if (!first) first = cam;
  }
  return first;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

float Camera::pixelsPerUnit() const {
  float size = orthographicSize > 0 ? orthographicSize : 0.0001f;
  return static_cast<float>(Screen::height()) / (2 * size);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  Vec3 c = gameObject()->position();
  float ppu = pixelsPerUnit();
  return {Screen::width() * 0.5f + (world.x - c.x) * ppu, Screen::height() * 0.5f + (world.y - c.y) * ppu,
          world.z - c.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  Vec3 c = gameObject()->position();
  float ppu = pixelsPerUnit();
  return {c.x + (screen.x - Screen::width() * 0.5f) / ppu, c.y + (screen.y - Screen::height() * 0.5f) / ppu,
          c.z + screen.z};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
  Vec3 s = worldToScreenPoint(world);
  return {s.x / Screen::width(), s.y / Screen::height(), s.z};
}

}  // namespace eng
