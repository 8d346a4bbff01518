/*
 * Hooks the animators into the frame loop and moves each live, enabled one forward by scaled or
 * unscaled time.
 */
#include "engine/anim/AnimationSystem.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

void AnimationSystem::install(Engine& engine) {
  engine.addSystem(FrameStage::Animation, [] { step(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void AnimationSystem::step(float scaledDelta, float unscaledDelta) {
  const auto& live = Animator::enabledAnimators();
  // Animators can join or leave the enabled list, or be destroyed, while one advances; iterating
  // over a copy of checked references keeps the loop valid.
  std::vector<Ref<Animator>> snapshot(live.begin(), live.end());
  for (const auto& ref : snapshot) {
    Animator* a = ref.get();
    if (!a || a->destroyRequested() || !a->isActiveAndEnabled()) continue;
    a->advance(a->unscaledTime ? unscaledDelta : scaledDelta);
  }
}

}  // namespace eng
