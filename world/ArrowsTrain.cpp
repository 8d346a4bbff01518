#include "world/ArrowsTrain.h"

#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"

void ArrowsTrain::Go() {
  if (initialized) return;
  initialized = true;
  if (eng::GameObject* f = fill.get()) f->setActive(false);
  eng::RawImage* t = train.get();
  if (!t) return;
  t->texture = image;
  t->color = color;
  static std::mt19937 random(std::random_device{}());
  t->uvRect.x = std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
}

void ArrowsTrain::update() {
  if (!initialized) return;
  eng::RawImage* t = train.get();
  if (!t) return;
  // The picture repeats every uv unit, so the offset is kept within one turn: after hours of
  // play a growing offset would lose the float precision that smooth scrolling needs.
  t->uvRect.x = std::fmod(t->uvRect.x - speed * eng::Time::deltaTime(), 1.0f);
}
