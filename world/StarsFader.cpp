/*
 * Builds the star field once in start, then writes color to the collected renderers on each
 * update, so a changed color shows from the next update on. The first child serves as the model
 * for the copies and is itself scattered by randomize like them.
 */
#include "world/StarsFader.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

void StarsFader::start() {
  if (gameObject()->childCount() == 0) {
    eng::Log::warning("StarsFader on \"" + gameObject()->path() + "\" has no star to copy");
    return;
  }
  eng::GameObject* first = gameObject()->child(0);
  const eng::SpriteRenderer* model = first->getComponent<eng::SpriteRenderer>();
  // Must be taken before randomize(first), which adds to the z rotation; copies made afterwards
  // would start with the first star's turn as well as their own.
  const eng::Transform original = first->transform;  // copies start from the star as authored
  randomize(first);
  for (int i = 0; i < amount; ++i) {
    eng::GameObject* star = eng::Engine::current().createObject(first->name, gameObject());
    star->transform = original;
    if (model) {
      auto* r = star->addComponent<eng::SpriteRenderer>();
      r->sprite = model->sprite;
      r->color = model->color;
      r->sortingOrder = model->sortingOrder;
      r->size = model->size;
      r->effect = model->effect;
    }
    randomize(star);
  }
  sprites.clear();
  // Gathered from the children rather than in the loop above, so the first star is included.
  for (const auto& c : gameObject()->children())
    if (auto* r = c->getComponent<eng::SpriteRenderer>()) sprites.emplace_back(r);
}

void StarsFader::randomize(eng::GameObject* star) {
  if (!star) return;
  if (star->parent() != gameObject()) star->setParent(gameObject());
  const float s = eng::Random::Range(0.3f, 1.0f);
  star->transform.localScale = {s, s, s};
  // The 1.6 keeps the centre empty: a random value of 0.25 gives 10 * 0.5 + 1.6 = 6.6.
  const float radius = 10 * std::sqrt(eng::Random::value()) + 1.6f;
  const float deg = static_cast<float>(eng::Random::Range(0, 360));
  const float a = deg * 3.14159265f / 180;
  // (0, radius) turned about the component's position around the viewing axis.
  star->transform.localPosition = {-radius * std::sin(a), radius * std::cos(a), 0};
  // Turning the star by its own orbit angle keeps its orientation relative to the centre.
  star->transform.localEulerAngles.z += deg;
}

void StarsFader::update() {
  for (const auto& r : sprites)
    if (eng::SpriteRenderer* s = r.get()) s->color = color;
}
