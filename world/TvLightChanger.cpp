/*
 * While lit, each update computes a colour in c and copies it to the sprite. stopLight blanks only
 * the sprite, so c and the timer keep their values and the next startLight carries on from them.
 */
#include "world/TvLightChanger.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void TvLightChanger::start() { sprite = getComponent<eng::SpriteRenderer>(); }

void TvLightChanger::stopLight() {
  islighting = false;
  if (eng::SpriteRenderer* s = sprite.get()) s->color = {1, 1, 1, 0};
}

void TvLightChanger::update() {
  if (!islighting) return;
  const float dt = eng::Time::deltaTime();
  buf += dt;
  // The sine of the frame's own duration: the flicker follows the frame rate.
  c.a = 0.9f + 0.1f * std::sin(dt * 1440);
  if (buf > change) {
    buf = 0;
    const float k = 0.5f * eng::Random::value() + 1;
    // k lies between 1 and 1.5, so the wait runs from 0.2 to about 2.6 seconds. Cubing favours
    // short waits: a middle draw of 0.5 gives 1.25 cubed less 0.8, about 1.15 seconds.
    change = k * k * k - 0.8f;
    c.r = eng::Random::Range(0.7f, 1.0f);
    c.g = eng::Random::Range(0.7f, 1.0f);
    c.b = eng::Random::Range(0.7f, 1.0f);
  }
  if (eng::SpriteRenderer* s = sprite.get()) s->color = c;
}
