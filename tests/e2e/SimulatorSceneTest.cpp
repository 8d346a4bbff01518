// The balancing simulator placed in the game scene "Usa": a run started by its switch plays the
// economy forward one step a frame (levels, upgrades and promotions bought at a growing price
// point), plots its graphs, keeps the grid from re-pricing meanwhile and writes the graphs when
// it ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "economy/Character.h"
#include "economy/ConstantReceiver.h"
#include "economy/ForSaleObject.h"
#include "economy/GameVisualisation.h"
#include "economy/GameWallet.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/UpgradeSegregater.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/DebugGui.h"
#include "engine/render/DebugPlot.h"
#include "tests/support/GameScene.h"

namespace {

// These tests drive the simulator through its public switch and read the outcome from shared
// state: the static run flag, the plotted graphs and the economy singletons. Setup loads the scene
// and lets two frames pass before it takes the simulator's instance. A run advances once per
// engine frame, so the frame counts in the tests are exact step counts. The output folder and the
// quit flag are static and outlive a scene, so teardown resets both.
class SimulatorScene : public pgtest::GameSceneTest {
 protected:
  void SetUp() override {
    pgtest::GameSceneTest::SetUp();
    ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
    frames(2);
    sim = GameVisualisation::Instance;
    ASSERT_NE(sim, nullptr) << "the simulator stands in the game scene";
  }
  void TearDown() override {
    GameVisualisation::outputDir.clear();
    GameVisualisation::quitWhenDone = false;
    pgtest::GameSceneTest::TearDown();
  }
  // Adds up the levels of the rows in all the grid's lists, skipping empty references, so one
  // number tells whether anything was bought anywhere.
  int levelSum() const {
    int sum = 0;
    for (const auto& list : ScrollObjectsManager::Instance->objects)
      for (const auto& r : list)
        if (r) sum += r->level;
    return sum;
  }
  GameVisualisation* sim = nullptr;
};

TEST_F(SimulatorScene, IdleUntilItsSwitchIsSet) {
  frames(30);
  EXPECT_FALSE(GameVisualisation::iterate);
  EXPECT_EQ(sim->i, 0);
  EXPECT_TRUE(eng::DebugPlot::graphs().empty());
  EXPECT_EQ(levelSum(), 0);
}

TEST_F(SimulatorScene, ARunBuysAtTheGrowingPricePointAndPlotsEachStep) {
  // Size 121 means 120 steps. The single frame below takes the first and the 119 frames after it
  // take the rest, so the counter ends at 120.
  sim->size = 121;
  sim->calculate = true;
  frames(1);
  EXPECT_TRUE(GameVisualisation::iterate);
  EXPECT_FALSE(sim->calculate);
  // Ten good businesses followed by ten bad ones; the prestige list has no names here. INCOMES has
  // the same count, 20 series.
  ASSERT_EQ(sim->names.size(), 20u);
  EXPECT_EQ(sim->names.front(), ConstantReceiver::Instance->getBussinesName(BussinesType::GOOD, 0));
  EXPECT_EQ(sim->names.back(), ConstantReceiver::Instance->getBussinesName(BussinesType::BAD, 9));
  frames(119);
  EXPECT_FALSE(GameVisualisation::iterate) << "a run of size n takes n - 1 steps";
  EXPECT_EQ(sim->i, 120);
  frames(5);
  EXPECT_EQ(sim->i, 120) << "nothing more after the run";

  // 1.2 ^ 120 × 10 is about 3.2e10: exponent 3 in thousands.
  EXPECT_EQ(sim->pricePoint.m, 3);
  EXPECT_GT(levelSum(), 200);
  // Adds a flag per upgrade, so the sum is the number of upgrades bought.
  int bought = 0;
  for (const auto& u : UpgradeSegregater::Instance->upgrades) bought += u.isBought;
  EXPECT_GT(bought, 0);
  EXPECT_GE(Character::Instance->level, 3) << "promoted at price exponents 0, 2 and 3";

  for (const char* name : {"UPGRADES", "MONEY", "AWANS", "INCOMES"}) {
    const eng::PlotGraph* g = eng::DebugPlot::find(name);
    ASSERT_NE(g, nullptr) << name;
    EXPECT_EQ(g->series.front().points.size(), 120u) << name;
  }
  // Minutes to earn 30 price points: plotted once there is income, and finite.
  ASSERT_NE(eng::DebugPlot::find("TIME"), nullptr);
  for (const eng::Vec2 p : eng::DebugPlot::find("TIME")->series.front().points) EXPECT_GT(p.y, 0);
  EXPECT_EQ(eng::DebugPlot::find("INCOMES")->series.size(), 20u);
  const auto& money = eng::DebugPlot::find("MONEY")->series.front().points;
  // Steps are plotted from 0, so the last of 120 points lies at x = 119. Its y is the price
  // point's exponent in thousands, not an amount: 10 × 1.2^119 is about 2.6e10, or 26 × 1000^3,
  // which gives 3.
  EXPECT_EQ(money.back(), (eng::Vec2{119, 3}));
  for (const auto& s : eng::DebugPlot::find("INCOMES")->series)
    for (const eng::Vec2 p : s.points) ASSERT_TRUE(p.y >= 0 && p.y <= 1) << s.name;
}

TEST_F(SimulatorScene, TheDebugButtonStartsARunThatWritesItsGraphsAndQuitsWhenAsked) {
  pgtest::TempDir dir;
  // Both statics are set before the scene is loaded again, so the new simulator finds them from
  // its first frame.
  GameVisualisation::outputDir = dir.str();
  GameVisualisation::quitWhenDone = true;  // as headless --simulate sets it
  ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
  frames(2);
  // The load replaced the simulator that setup found, so the pointer has to be taken again before
  // it is used.
  sim = GameVisualisation::Instance;
  sim->size = 31;
  EXPECT_GE(eng::DebugGui::windowCount(), 1u);
  // Size 31 needs 30 steps; 40 rounds leave some to spare for the start and the end of the run.
  for (int f = 0; f < 40; ++f) {
    eng::DebugGui::runWindows();  // the render stage's debug pass: no renderer in this test
    frames(1);
  }
  EXPECT_FALSE(GameVisualisation::iterate);
  EXPECT_EQ(sim->i, 30);
  EXPECT_TRUE(engine->quitRequested());
  for (const char* name : {"UPGRADES", "MONEY", "AWANS", "TIME", "INCOMES"}) {
    EXPECT_TRUE(std::filesystem::exists(dir.path() / (std::string(name) + ".csv"))) << name;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / (std::string(name) + ".png"))) << name;
  }
}

TEST_F(SimulatorScene, ASceneReloadEndsTheRun) {
  sim->calculate = true;
  frames(3);
  ASSERT_TRUE(GameVisualisation::iterate);
  // The old simulator goes away with its scene, so from here on the test reads only the static
  // flag and not the sim pointer.
  engine->loadScene("Usa");
  frames(2);
  EXPECT_FALSE(GameVisualisation::iterate) << "the grid re-prices again once the run's scene is gone";
}

}  // namespace
