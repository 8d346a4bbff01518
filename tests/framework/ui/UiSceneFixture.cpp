/*
 * Builds the scene that the UI tests run in and puts the shared state back afterwards. Set-up
 * copies the shipped files into the test's own folder, points the resource root there, installs
 * the systems and only then instantiates the UI root, which is loaded through that root. Pages
 * written later go into the same folder, and time moves in fixed frames.
 */
#include "tests/framework/ui/UiSceneFixture.h"

#include <cmath>
#include <fstream>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Sprites.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/RegisterFrameworkUi.h"

namespace uitest {

void registerComponents() {
  // A function-local static is initialised on the first call only, so later tests skip the
  // registration.
  static const bool once = [] {
    eng::registerUiComponents();
    eng::registerAnimComponents();
    RegisterFrameworkUi();
    return true;
  }();
  (void)once;
}

void UiSceneTest::SetUp() {
  EngineTest::SetUp();
  registerComponents();
  // Kept because the resource root outlives the test; TearDown sets it back.
  previousRoot_ = eng::Resources::root();
  const auto shipped = pgtest::sourceDir() / "assets";
  for (const char* file : {"Prefab/UIRoot.json", "Prefab/Tips.json", "anim/Tips.json"}) {
    std::filesystem::create_directories((assets.path() / file).parent_path());
    std::filesystem::copy_file(shipped / file, assets.path() / file);
  }
  eng::Resources::setRoot(assets.path());
  eng::AnimatorController::clearCache();
  eng::UiSystem::install(*engine);
  eng::AnimationSystem::install(*engine);
  SPlayer::instance()->CheckInit();
  uiRoot = eng::Instantiate("Prefab/UIRoot");
  ASSERT_NE(uiRoot, nullptr);
}

void UiSceneTest::TearDown() {
  EngineTest::TearDown();
  eng::Resources::setRoot(previousRoot_);
  eng::AnimatorController::clearCache();
  eng::Sprites::clear();
}

void UiSceneTest::writeAsset(std::string_view relative, std::string_view text) {
  const auto file = assets.path() / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
  // Without clearing both caches, a test that overwrites a file already loaded could still get the
  // old content.
  eng::Resources::clearCache();
  eng::AnimatorController::clearCache();
}

void UiSceneTest::runSeconds(double seconds) {
  // Sixteenths of a second add up exactly in float, so timer edges land on known frames.
  const int n = static_cast<int>(std::lround(seconds * 16));
  // The time is rounded to whole frames: 0.3 s is 4.8 sixteenths, so 5 frames run, or 0.3125 s.
  frames(n, 1.0f / 16);
}

}  // namespace uitest
