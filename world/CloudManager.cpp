/*
 * Treats the object's children as a queue running from right to left: firstCloud is held outside
 * the deque and is the one tested, the rest wait behind it. start() fills the queue and the
 * renderer list once, update() shifts the clouds and reapplies the tint, and each move ends in the
 * wrap check.
 */
#include "world/CloudManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "world/BuildingsManager.h"

void CloudManager::start() {
  clouds.clear();
  sr.clear();
  for (const auto& c : gameObject()->children()) {
    clouds.emplace_back(c.get());
    BuildingsManager::getRenderersTree(c.get(), sr);
  }
  if (clouds.empty()) return;
  firstCloud = clouds.front();
  clouds.pop_front();
  moveClouds(eng::Random::Range(0.0f, 50.0f));
}

void CloudManager::update() {
  moveClouds(flySpeed * eng::Time::deltaTime());
  for (const auto& r : sr)
    if (eng::SpriteRenderer* s = r.get()) s->color = color;
}

void CloudManager::moveClouds(float dx) {
  auto move = [dx](eng::GameObject* o) {
    if (!o) return;
    eng::Vec3 p = o->position();
    p.x += dx;
    o->setPosition(p);
  };
  for (const auto& c : clouds) move(c.get());
  move(firstCloud.get());
  checkFirst();
}

void CloudManager::checkFirst() {
  // Bounded by the number of clouds: a band shorter than its own movement cannot spin forever.
  for (std::size_t guard = 0; guard <= clouds.size(); ++guard) {
    eng::GameObject* first = firstCloud.get();
    if (!first || first->transform.localPosition.x <= xBorder) return;
    // With xBorder 15 and width 50, a cloud at local x 15.2 goes to -34.8 and joins the back of
    // the queue.
    first->transform.localPosition.x -= width;
    // Pushing before popping keeps front() valid when firstCloud is the only cloud.
    clouds.push_back(firstCloud);
    firstCloud = clouds.front();
    clouds.pop_front();
  }
}
