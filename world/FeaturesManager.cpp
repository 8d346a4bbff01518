/*
 * Sets the flying object's visibility once, at start; a multiplier of exactly 1 hides it.
 */
#include "world/FeaturesManager.h"

#include "economy/Shares.h"
#include "engine/core/GameObject.h"

void FeaturesManager::start() {
  if (eng::GameObject* f = flying.get()) f->setActive(Shares::multi > IdleFloat(1.0f));
}
