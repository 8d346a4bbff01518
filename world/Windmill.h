#pragma once
// A windmill's sails, turning at a steady speed about the viewing axis.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Windmill : public eng::Component {
 public:
  eng::Vec3 angle{};         // the Euler angles it started with, turned every frame
  float rotateSpeed = 20;    // degrees per second

  void start() override { angle = transform().localEulerAngles; }
  void update() override;
};
