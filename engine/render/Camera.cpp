/*
 * Converts between world units and screen pixels for an orthographic view and picks the camera to
 * use. Both conversions work on the offset from the camera's position, scaled by pixelsPerUnit and
 * turned by roll, so one undoes the other.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <numbers>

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
    // Only a fallback: the loop goes on, because a tagged camera later in the list still wins.
    if (!first) first = cam;
  }
  return first;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

float Camera::pixelsPerUnit() const {
  // Keeps the division below from meeting zero; size 10 on a screen 1920 pixels high gives 96
  // pixels per unit.
  float size = orthographicSize > 0 ? orthographicSize : 0.0001f;
  return static_cast<float>(Screen::height()) / (2 * size);
}

float Camera::roll() const {
  float a = 0;
  for (const GameObject* g = gameObject(); g; g = g->parent()) a += g->transform.localEulerAngles.z;
  return a;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  Vec3 c = gameObject()->position();
  float ppu = pixelsPerUnit();
  float dx = world.x - c.x, dy = world.y - c.y;
  if (float r = roll(); r != 0) {
    // The view turns against the camera: at a roll of 90, a point one unit above the centre lands
    // one unit to its right.
    float a = -r * std::numbers::pi_v<float> / 180, cs = std::cos(a), sn = std::sin(a);
    float x = dx * cs - dy * sn, y = dx * sn + dy * cs;
    dx = x;
    dy = y;
  }
  return {Screen::width() * 0.5f + dx * ppu, Screen::height() * 0.5f + dy * ppu, world.z - c.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  Vec3 c = gameObject()->position();
  float ppu = pixelsPerUnit();
  float dx = (screen.x - Screen::width() * 0.5f) / ppu, dy = (screen.y - Screen::height() * 0.5f) / ppu;
  if (float r = roll(); r != 0) {
    float a = r * std::numbers::pi_v<float> / 180, cs = std::cos(a), sn = std::sin(a);
    float x = dx * cs - dy * sn, y = dx * sn + dy * cs;
    dx = x;
    dy = y;
  }
  return {c.x + dx, c.y + dy, c.z + screen.z};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
  Vec3 s = worldToScreenPoint(world);
  return {s.x / Screen::width(), s.y / Screen::height(), s.z};
}

}  // namespace eng
