/*
 * Tracks which floor positions hold their tall building and switches on filler floors beneath
 * them. change marks positions as owned and passes on to setFloors; setPropertyBlock tints the
 * fillers through the renderers that awake collected.
 */
#include "world/FloorControler.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "world/BuildingsManager.h"

void FloorControler::awake() {
  owned.assign(business.size(), false);
  renderers.assign(empty.size(), {});
  for (std::size_t i = 0; i < empty.size(); ++i) BuildingsManager::getRenderersTree(empty[i].get(), renderers[i]);
}

void FloorControler::change(int t, int b, bool animate) {
  if (t != tier) return;
  // Keeps flags that are already set and only fits the size, so the loop below can index owned by
  // business position.
  if (owned.size() != business.size()) owned.resize(business.size(), false);
  for (std::size_t i = 0; i < business.size(); ++i)
    if (business[i] == b) owned[i] = true;
  setFloors(animate);
}

void FloorControler::setFloors(bool animate) {
  // Position 0 has nothing below it. With only position 2 owned, fillers 0 and 1 are switched on;
  // a filler already active is skipped, so its "show" is not fired again.
  for (std::size_t i = 1; i < owned.size(); ++i) {
    if (!owned[i]) continue;
    for (std::size_t j = 0; j < i && j < empty.size(); ++j) {
      eng::GameObject* floor = empty[j].get();
      if (owned[j] || !floor || floor->activeSelf()) continue;
      floor->setActive(true);
      if (animate)
        if (auto* anim = floor->getComponent<eng::Animator>()) anim->SetTrigger("show");
    }
  }
}

void FloorControler::setPropertyBlock(const TintBlock& block) {
  for (std::size_t i = 0; i < empty.size() && i < renderers.size(); ++i) {
    eng::GameObject* floor = empty[i].get();
    if (!floor || !floor->activeSelf()) continue;
    for (const auto& r : renderers[i])
      if (eng::SpriteRenderer* sr = r.get()) block.applyTo(*sr);
  }
}
