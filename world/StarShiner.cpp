/*
 * Runs a pool of stars that grow, shrink and then wait for reuse. The vectors star and dir are
 * parallel: addStar extends both together, so one index names the same star in each. On each
 * update the busy stars advance, and when buf runs below zero setNextStar wakes an idle star.
 */
#include "world/StarShiner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"

void StarShiner::start() {
  addStar();
  setNextStar();
}

void StarShiner::addStar() {
  if (!starTemplate) {
    eng::Log::warning("StarShiner on \"" + gameObject()->path() + "\" has no star template");
    return;
  }
  eng::GameObject* s = eng::Instantiate(*starTemplate, gameObject());
  if (!s) return;
  const float w = s->transform.rect.sizeDelta.x;
  s->transform.rect.sizeDelta = {w * eng::Random::Range(1 - dSize, 1 + dSize), w * eng::Random::Range(1 - dSize, 1 + dSize)};
  s->transform.localScale = {0, 0, 0};
  star.emplace_back(s);
  dir.push_back(0);
}

void StarShiner::setNextStar() {
  std::size_t i = 0;
  while (i < star.size() && dir[i] != 0) ++i;
  // A star added now lands at index i, the old size; if the size is still i, nothing was created.
  if (i == star.size()) {
    addStar();
    if (i == star.size()) return;  // no template: nothing to show
  }
  eng::GameObject* s = star[i].get();
  if (!s) return;
  s->transform.localScale = {0, 0, 0};
  dir[i] = 1;
  // The square root keeps the density even over the disc: at radius 40 a random value of 0.25
  // gives r = 20, half the radius, which encloses a quarter of the area.
  const float r = std::sqrt(eng::Random::value() * radius * radius);
  const float a = eng::Random::value() * 2 * 3.14159265f;
  s->transform.rect.anchoredPosition = {r * std::cos(a), r * std::sin(a)};
  s->transform.localEulerAngles = {0, 0, 0};
}

void StarShiner::update() {
  const float dt = eng::Time::deltaTime();
  for (std::size_t i = 0; i < star.size(); ++i) {
    eng::GameObject* s = star[i].get();
    if (!s || dir[i] == 0) continue;
    eng::Vec3& scale = s->transform.localScale;
    // The sign of dir turns growth into shrinking; at fadeSpeed 2 each takes about half a second.
    const float step = dt * fadeSpeed * dir[i];
    const float x = scale.x + step;
    if (dir[i] > 0 && x >= 1) {
      scale = {1, 1, 1};
      dir[i] = -1;
    } else if (dir[i] < 0 && x <= 0) {
      scale = {0, 0, 0};
      dir[i] = 0;
    } else {
      scale = {x, scale.y + step, 1};
    }
  }
  buf -= dt;
  if (buf < 0) {
    setNextStar();
    buf = eng::Random::Range(0.02f, maxDT);
  }
}
