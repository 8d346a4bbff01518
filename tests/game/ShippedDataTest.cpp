// Every scene and template that ships loads with the game's registered components, and the
// program starts headless from the first scene, runs, saves and exits cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/SettingsStore.h"
#include "game/GameComponents.h"
#include "game/GameSystems.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(ShippedData, EverySceneAndTemplateLoads) {
  registerGameComponents();
  const std::vector<std::string> errors = eng::SceneLoader::checkAll({"scenes", "Prefab"});
  for (const auto& e : errors) ADD_FAILURE() << e;
}

TEST(ShippedData, BuildIndexNamesSceneFilesThatExist) {
  std::string error;
  const auto names = eng::SceneLoader::readBuildIndex(error);
  ASSERT_FALSE(names.empty()) << error;
  for (const auto& n : names)
    EXPECT_TRUE(std::filesystem::exists(pgtest::sourceDir() / "assets/scenes" / (n + ".json"))) << n;
}

TEST(HeadlessRun, StartsRunsFramesSavesAndExits) {
  pgtest::TempDir dir;
  const std::string frames = "120";
  const std::string dataDir = dir.str();
  const char* argv[] = {"plume-gala", "--headless", "--frames", frames.c_str(), "--data-dir", dataDir.c_str()};
  ASSERT_EQ(eng::App::main(6, argv, makeGameHooks()), eng::App::kOk);

  eng::SettingsStore store;
  ASSERT_TRUE(store.open(dir.path() / "settings.db"));
  // The game clock writes its record once it ticks; the store on disk holds what was saved.
  EXPECT_TRUE(store.hasKey("S_GameTimeData"));
}

}  // namespace
