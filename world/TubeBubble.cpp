/*
 * Init resets the bubble and starts its flight; update then grows and lifts it until it passes
 * yFinish.
 */
#include "world/TubeBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void TubeBubble::Init(float x, float y) {
  eng::Transform& t = gameObject()->transform;
  t.rect.anchoredPosition = {x, y};
  t.localScale = {0, 0, 0};
  rSize = eng::Random::Range(minSize, maxSize);
  isFly = true;
  state = 0;
}

void TubeBubble::update() {
  if (!isFly) return;
  const float dt = eng::Time::deltaTime();
  eng::Transform& t = gameObject()->transform;
  // Share of the final size reached, which also scales the speed: scale 0.25 with rSize 0.5 rises
  // at half of maxSpeed.
  const float a = rSize > 0 ? t.localScale.x / rSize : 1;
  if (a < 1) t.localScale = t.localScale + eng::Vec3{growSpeed * dt, growSpeed * dt, growSpeed * dt};
  t.rect.anchoredPosition.y += a * maxSpeed * dt;
  if (t.rect.anchoredPosition.y > yFinish) isFly = false;
}
