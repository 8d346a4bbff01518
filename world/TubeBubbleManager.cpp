/*
 * Each update counts down a random pause and, when it ends, sends one bubble. The bubble list
 * works as a pool: a bubble that is not flying is reused, and the template is instantiated only
 * when all of them are in flight. Either way sendBubble picks the parent from the starting point's
 * y and then starts the flight.
 */
#include "world/TubeBubbleManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "world/TubeBubble.h"

eng::Vec2 TubeBubbleManager::getRandomPos() const {
  // x = 1 - cos(angle) gathers points around the middle of the long axis, and y is then limited by
  // the unit circle at that x. An angle of 60 degrees gives x = 0.5 and y up to 0.87, which the
  // default half axes scale to 10 and 5.2.
  const float a = std::cos(eng::Random::Range(0.0f, 3.14159265f / 2));
  float x = 1 - a;
  if (eng::Random::value() > 0.5f) x = -x;
  float y = eng::Random::Range(0.0f, std::sqrt(std::max(0.0f, 1 - x * x)));
  if (eng::Random::value() > 0.5f) y = -y;
  return {x * elipseA, y * elipseB};
}

void TubeBubbleManager::sendBubble(TubeBubble* b, eng::Vec2 at) {
  if (!b) return;
  eng::GameObject* parent = (at.y > 0 ? bubblesBack : bubblesFront).get();
  if (parent && b->gameObject()->parent() != parent) b->gameObject()->setParent(parent);
  b->Init(at.x, at.y);
}

void TubeBubbleManager::update() {
  buf -= eng::Time::deltaTime();
  if (buf > 0) return;
  // The next pause is drawn before a bubble is sought, so a missing template warns once per pause,
  // not every frame.
  buf = eng::Random::Range(0.0f, maxInterval);
  for (const auto& r : bubbles)
    if (TubeBubble* b = r.get(); b && !b->isFly) {
      sendBubble(b);
      return;
    }
  if (!bubbleTemplate) {
    eng::Log::warning("TubeBubbleManager on \"" + gameObject()->path() + "\" has no bubble template");
    return;
  }
  eng::GameObject* parent = bubblesBack ? bubblesBack.get() : gameObject();
  eng::GameObject* g = eng::Instantiate(*bubbleTemplate, parent);
  TubeBubble* b = g ? g->getComponent<TubeBubble>() : nullptr;
  if (!b) {
    eng::Log::warning("TubeBubbleManager: the bubble template has no TubeBubble");
    if (g) eng::Destroy(g);
    return;
  }
  bubbles.emplace_back(b);
  sendBubble(b);
}
