/*
 * Moves buf, the fade position in seconds, between 0 and animTime and blends the two colours by
 * its fraction; reaching either end zeroes d, which stops further work.
 */
#include "world/ColorChanger.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void ColorChanger::awake() {
  if (!img) img = getComponent<eng::Image>();
}

void ColorChanger::update() {
  if (d == 0) return;
  buf += d * eng::Time::deltaTime();
  if (buf < 0) {
    buf = 0;
    d = 0;
  } else {
    buf = std::min(buf, animTime);
    // The colour is still written below on this frame, so the fade finishes exactly on its end
    // colour.
    if (buf == 0 || buf == animTime) d = 0;
  }
  const float t = animTime > 0 ? std::clamp(buf / animTime, 0.0f, 1.0f) : 1.0f;
  if (eng::Image* i = img.get())
    i->color = {hided.r + (showed.r - hided.r) * t, hided.g + (showed.g - hided.g) * t,
                hided.b + (showed.b - hided.b) * t, hided.a + (showed.a - hided.a) * t};
}
