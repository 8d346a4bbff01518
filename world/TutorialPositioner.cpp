/*
 * Remembers the element's design place on waking, moves it to the hidden place, and eases its y
 * back each frame once isShowing is set.
 */
#include "world/TutorialPositioner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "world/SmoothDamp.h"

namespace {
constexpr float kSmoothTime = 0.2f;
constexpr float kMaxSpeed = 50;
}  // namespace

void TutorialPositioner::awake() {
  eng::RectData& rect = gameObject()->transform.rect;
  // Must be read before the offset is applied: a design y of 40 with the default delta starts at
  // -160 and returns to 40.
  showPositon = rect.anchoredPosition;
  rect.anchoredPosition = showPositon + hideDelta;
}

void TutorialPositioner::setPos(float, float y, float) { gameObject()->transform.rect.anchoredPosition.y = y; }

void TutorialPositioner::update() {
  if (!isShowing) return;
  const eng::Vec2 cur = gameObject()->transform.rect.anchoredPosition;
  const eng::Vec2 next = SmoothDamp::toward(cur, showPositon, v, kSmoothTime, kMaxSpeed, eng::Time::deltaTime());
  setPos(next.x, next.y, 0);
}
