/*
 * Reuses a pool of circle images for each burst. play() tops up the pool, gives each piece a fresh
 * velocity at the origin and resets the shared age; update() then moves and fades the pieces until
 * that age reaches life, when they are deactivated and kept for the next call.
 */
#include "world/CroissantCrumbs.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void CroissantCrumbs::play() {
  // The pieces of the last burst are used again; more are made only when the count grew.
  while (static_cast<int>(pieces_.size()) < count) {
    eng::GameObject* g = eng::CreateObject("crumb", gameObject());
    g->transform.isRect = true;
    g->transform.rect.sizeDelta = {size, size};
    auto* img = g->addComponent<eng::Image>();
    img->sprite = "shape:circle";
    // Keeps the crumbs from taking taps aimed at what lies beneath them.
    img->raycastTarget = false;
    pieces_.push_back({g, {}});
  }
  for (Piece& p : pieces_) {
    eng::GameObject* g = p.obj.get();
    if (!g) continue;
    const float a = eng::Random::Range(0.0f, 6.2831853f);
    const float v = speed * eng::Random::Range(0.5f, 1.0f);
    // With speed 260 the random part is 130 to 260 long, and the extra 130 upward lifts the burst
    // before gravity pulls it down.
    p.vel = {std::cos(a) * v, std::sin(a) * v + speed * 0.5f};
    g->transform.rect.anchoredPosition = {};
    if (auto* img = g->getComponent<eng::Image>()) img->color = color;
    g->setActive(true);
  }
  age_ = 0;
}

void CroissantCrumbs::update() {
  if (pieces_.empty() || age_ >= life) return;
  const float dt = eng::Time::deltaTime();
  age_ += dt;
  // Exactly 0 on the last step, so the pieces are deactivated below before the early return takes
  // over on later frames.
  const float alpha = age_ >= life ? 0 : 1 - age_ / life;
  for (Piece& p : pieces_) {
    eng::GameObject* g = p.obj.get();
    if (!g) continue;
    p.vel.y -= gravity * dt;
    g->transform.rect.anchoredPosition = g->transform.rect.anchoredPosition + p.vel * dt;
    if (auto* img = g->getComponent<eng::Image>()) img->color.a = alpha;
    if (alpha <= 0) g->setActive(false);
  }
}
