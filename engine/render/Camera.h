#pragma once
// The orthographic camera that draws the world: the view is 2 × orthographicSize units tall,
// centred on the camera's object (10 gives the 11.25-unit-wide view of a 9:16 screen) and rolled
// by its rotation about z.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Camera : public Component {
 public:
  float orthographicSize = 10;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  // Cameras draw in ascending depth; the lowest one clears the screen.
  float depth = -1;
  // Kept for components that adapt it; the orthographic view does not use it.
  float fieldOfView = 60;

  // The camera tagged "MainCamera", else the first active camera; nullptr when there is none.
  static Camera* main();

  // Screen pixels from the lower-left corner, on the current screen size.
  Vec3 worldToScreenPoint(Vec3 world) const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
  // 0..1 across the view, (0, 0) at the lower left.
  Vec3 worldToViewportPoint(Vec3 world) const;
  float aspect() const;
  // The camera's roll in degrees (its object's z rotation, parents included).
  float roll() const;
  float pixelsPerUnit() const;
};

}  // namespace eng
