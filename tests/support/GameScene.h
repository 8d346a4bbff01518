#pragma once
// The game's scenes under test: in-process on a test's own engine (the game's components and the
// systems a scene needs, installed as the app does), or the game program run headless through
// the app on a data folder of the test's own. Header only: it stands on game/, which the engine's
// tests do not link.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/GameComponents.h"
#include "game/GameSystems.h"
#include "tests/support/EngineFixture.h"

namespace pgtest {

// Registers the game's components and installs the systems a scene needs without a window: the
// UI, animations and scene loading; with `input`, the input system before the UI (taps injected
// by the test then reach the UI in the same frame).
inline void installGameScene(eng::Engine& engine, bool input = false) {
  registerGameComponents();
  if (input) eng::InputSystem::install(engine);
  eng::UiSystem::install(engine);
  eng::AnimationSystem::install(engine);
  eng::SceneLoader::install(engine);
}

// A fresh engine per test, ready to load the game's scenes.
class GameSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    installGameScene(*engine);
  }
  // The object at `path` of the active scene; a missing one fails the test.
  eng::GameObject& at(const std::string& path) {
    eng::GameObject* g = engine->find(path);
    EXPECT_NE(g, nullptr) << path;
    return *g;
  }
  bool shown(const std::string& path) const {
    const eng::GameObject* g = engine->find(path);
    return g && g->activeInHierarchy();
  }
  // Presses the button at `path`, as a tap on it does.
  void press(const std::string& path) {
    eng::GameObject* g = engine->find(path);
    ASSERT_NE(g, nullptr) << path;
    g->getComponent<eng::Button>()->press();
  }
};

// The game's own hooks, with `watch` added to every frame's render stage once the game is set up
// (after `alsoSetUp`, when given).
inline eng::AppHooks watchedGameHooks(std::function<void(eng::Engine&)> watch,
                                      std::function<void(eng::Engine&)> alsoSetUp = {}) {
  eng::AppHooks hooks = makeGameHooks();
  hooks.setup = [setup = hooks.setup, watch = std::move(watch), alsoSetUp = std::move(alsoSetUp)](eng::Engine& engine) {
    setup(engine);
    if (alsoSetUp) alsoSetUp(engine);
    engine.addSystem(eng::FrameStage::Render, [&engine, watch] { watch(engine); });
  };
  return hooks;
}

// Runs of the game program headless through the app, on the test's own data folder. The console
// stays quiet unless PG_LOG is set.
class GameRunTest : public AppRunTest {
 protected:
  void SetUp() override { eng::Log::setConsole(std::getenv("PG_LOG") != nullptr); }
  void TearDown() override { eng::Log::setConsole(true); }

  // Runs the app; returns its exit code.
  static int runApp(const eng::AppOptions& options, const eng::AppHooks& hooks) {
    eng::App app(options, hooks);
    return app.run();
  }
};

}  // namespace pgtest
