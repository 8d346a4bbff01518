#pragma once
// The engine of a benchmark that runs the game scene, set up as the game sets itself up.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "game/GameComponents.h"

namespace bench {

// Installs the game's components and systems on `engine` (the physics too when asked); a drawn
// run draws through the offscreen software renderer at 576 × 1024, kept in `renderer`. False
// (and the benchmark skipped) when that renderer cannot be made.
inline bool installGame(eng::Engine& engine, benchmark::State& state, bool drawn, eng::Renderer*& renderer,
                        bool physics = false) {
  eng::Log::setConsole(false);
  registerGameComponents();
  renderer = drawn ? eng::RenderSystem::install(engine, true, 576, 1024) : nullptr;
  if (drawn && !renderer) {
    state.SkipWithError("no offscreen renderer");
    return false;
  }
  eng::InputSystem::install(engine);
  eng::UiSystem::install(engine);
  eng::AnimationSystem::install(engine);
  if (physics) eng::PhysicsSystem::install(engine);
  eng::SceneLoader::install(engine);
  return true;
}

// Good businesses at levels that put up every tier of the town.
inline void storeTownLevels() {
  const int levels[] = {1000, 1200, 100, 1000, 150, 1, 1000, 300, 1, 5};
  for (int n = 0; n < 10; ++n) eng::Prefs::SetInt("GOODincomeObject" + std::to_string(n), levels[n]);
}

}  // namespace bench
