// The game scene on screens of five shapes: the heads-up, the hero's buttons and the lists stay on
// screen, inside the column the fit lays out (side covers beyond it wider than 3:4), and clear of
// each other; a hidden list stays behind the bottom bar on a tall screen. A window that changes
// shape while the game runs is fitted again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/store/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameScene.h"
#include "tests/support/ReturningPlayer.h"
#include "world/ScreenAdjuster.h"

namespace {

// Loads the scene at a given window size, reads the screen rectangles of named interface objects,
// and compares them with each other and with the area that column() computes. The parameterised
// fixture runs its two tests once for each entry of kShapes, and a derived fixture reuses the
// helpers for one test that resizes the window after loading. The size has to be set before the
// scene loads, and frames have to run before rectangles are read.
struct Shape {
  const char* name;
  int w, h;
};
// googletest finds this overload through the argument's namespace and uses it to print the
// parameter of a failing case in place of the raw bytes of the struct.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name << " (" << s.w << " x " << s.h << ")"; }
// 9:16, 9:19.5, 9:21, 3:4 and 4:3.
const Shape kShapes[] = {{"9:16", 540, 960}, {"9:19.5", 443, 960}, {"9:21", 411, 960}, {"3:4", 720, 960}, {"4:3", 1280, 960}};

// Names relative to Canvas/TopBar, and kTabs to Canvas/BottomBar; the tests add the prefix.
// kHeroButtons holds full paths.
const char* const kTopBar[] = {"GoldCounter", "PrestigeCounter", "DiamondCounter", "SoundSwitch", "AccountBtn", "BuyAmount"};
const char* const kTabs[] = {"GoodTab", "EvilTab", "PrestigeTab", "UpgradeTab"};
const char* const kHeroButtons[] = {"Canvas/HeroStage/figures", "Canvas/HeroStage/promote", "Canvas/HeroStage/info",
                                    "Canvas/HeroStage/shares", "Canvas/HeroStage/card"};

bool overlap(const eng::Rect& a, const eng::Rect& b) {
  constexpr float slack = 0.5f;  // touching edges are not an overlap
  // Two boxes 100 wide at x 0 and x 99.8 share 0.2 and do not count; at x 99 they share 1 and do,
  // provided they also meet vertically.
  return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
         b.y + slack < a.y + a.height;
}

std::string str(const eng::Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
         std::to_string(r.height) + ")";
}

class ScreenFitScene : public pgtest::EngineTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    // Input is switched on because the list test opens its tab with an injected tap.
    pgtest::installGameScene(*engine, /*input=*/true);
  }
  void TearDown() override {
    // The size is static and outlives the engine, so the next test in the process would otherwise
    // start with this one's shape.
    eng::Screen::setSize(540, 960);
    pgtest::EngineTest::TearDown();
  }
  void load(int w, int h) {
    eng::Screen::setSize(w, h);
    // A returning player: every tab in its place, nothing of the tutorial over the screen.
    eng::Prefs::SetInt("tutorial_mission", pgtest::kTutorialMissions);
    // ASSERT_TRUE returns from the function it stands in, so load() has to return void.
    ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
    frames(90);  // the fade from black
  }
  eng::GameObject* at(const std::string& path) {
    eng::GameObject* g = engine->find(path);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. A missing
    // object is reported here and null goes back to the caller; rectOf() turns that into an empty
    // rectangle.
    EXPECT_NE(g, nullptr) << path;
    return g;
  }
  eng::Rect rectOf(const std::string& path) {
    eng::GameObject* g = at(path);
    return g ? eng::RectTransform::screenRect(g) : eng::Rect{};
  }
  // The part of the screen the fit leaves visible: all of it up to 3:4, the column between the
  // side covers beyond.
  eng::Rect column(int w, int h) const {
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    // For 1280 x 960 the aspect is 1.333, so the column is 0.75 * 960 = 720 wide and starts at
    // (1280 - 720) / 2 = 280. For 540 x 960 it is the full width from x 0.
    const float cw = aspect > 0.75f ? 0.75f * static_cast<float>(h) : static_cast<float>(w);
    return {(static_cast<float>(w) - cw) / 2, 0, cw, static_cast<float>(h)};
  }
  void expectInside(const std::string& path, const eng::Rect& area) {
    const eng::Rect r = rectOf(path);
    constexpr float slack = 1;
    // The size is checked separately because an empty rectangle at the origin could still count as
    // inside the area.
    EXPECT_TRUE(r.width > 0 && r.height > 0) << path;
    EXPECT_TRUE(r.x >= area.x - slack && r.y >= area.y - slack && r.x + r.width <= area.x + area.width + slack &&
                r.y + r.height <= area.y + area.height + slack)
        << path << " " << str(r) << " is not inside " << str(area);
  }
  void tap(const std::string& path) {
    const eng::Vec2 p = eng::RectTransform::screenCenter(at(path));
    eng::Input::injectTap(p.x, p.y);
  }
};

TEST_P(ScreenFitScene, TheHeadsUpAndTheHeroStayOnScreenAndApart) {
  const Shape s = GetParam();
  load(s.w, s.h);
  const eng::Rect col = column(s.w, s.h);
  std::vector<std::pair<std::string, eng::Rect>> hud;
  for (const char* n : kTopBar) hud.push_back({std::string("Canvas/TopBar/") + n, {}});
  for (const char* n : kTabs) hud.push_back({std::string("Canvas/BottomBar/") + n, {}});
  hud.push_back({"Canvas/SettingsBtn", {}});
  // Bound by reference, so the rectangles left empty above are filled in place for the pairwise
  // check below.
  for (auto& [path, r] : hud) {
    expectInside(path, col);
    r = rectOf(path);
  }
  for (std::size_t i = 0; i < hud.size(); ++i)
    for (std::size_t j = i + 1; j < hud.size(); ++j)
      EXPECT_FALSE(overlap(hud[i].second, hud[j].second)) << hud[i].first << " overlaps " << hud[j].first;

  const eng::Rect top = rectOf("Canvas/TopBar"), bottom = rectOf("Canvas/BottomBar");
  // y grows upwards, so the free space runs from the bottom bar's upper edge (y + height) to the
  // top bar's lower edge (y).
  const eng::Rect middle{col.x, bottom.y + bottom.height, col.width, top.y - (bottom.y + bottom.height)};
  for (const char* b : kHeroButtons) expectInside(b, middle);
  EXPECT_FALSE(overlap(rectOf("Canvas/HeroStage/card"), rectOf("Canvas/HeroStage/promote")));
  EXPECT_FALSE(overlap(rectOf("Canvas/HeroStage/card"), rectOf("Canvas/HeroStage/figures")));

  // Same threshold as column(): 720 x 960 is exactly 0.75 and has no covers, so 4:3 is the one
  // shape here that shows them.
  const bool covers = static_cast<float>(s.w) / static_cast<float>(s.h) > 0.75f;
  EXPECT_EQ(at("Canvas/SideCovers/left")->activeInHierarchy(), covers);
  if (covers) {
    const eng::Rect left = rectOf("Canvas/SideCovers/left"), right = rectOf("Canvas/SideCovers/right");
    EXPECT_NEAR(left.x + left.width, col.x, 1.5f) << "the left cover reaches the column";
    EXPECT_NEAR(right.x, col.x + col.width, 1.5f) << "the right cover starts at the column";
  }
}

TEST_P(ScreenFitScene, AnOpenListFillsTheSpaceBetweenTheBarsAndAHiddenOneStaysBehindTheBottomBar) {
  const Shape s = GetParam();
  load(s.w, s.h);
  const eng::Rect top = rectOf("Canvas/TopBar"), bottom = rectOf("Canvas/BottomBar");
  for (const char* panel : {"Canvas/Panels/GoodPanel", "Canvas/Panels/EvilPanel", "Canvas/Panels/UpgradePanel"})
    EXPECT_LE(rectOf(panel).y + rectOf(panel).height, bottom.y + bottom.height + 1) << panel << " shows while hidden";

  tap("Canvas/BottomBar/GoodTab");
  frames(90);
  const eng::Rect list = rectOf("Canvas/Panels/GoodPanel");
  EXPECT_NEAR(list.y + list.height, top.y, 1.5f) << "the open list meets the top bar";
  EXPECT_LE(list.y, bottom.y + bottom.height) << "and reaches under the bottom bar";
  expectInside("Canvas/Panels/GoodPanel", column(s.w, s.h));
  eng::GameObject* content = at("Canvas/Panels/GoodPanel/Content");
  ASSERT_NE(content, nullptr);
  // Stops the test before child(0) is read from an empty list.
  ASSERT_GT(content->childCount(), 0u);
  const eng::Rect firstRow = eng::RectTransform::screenRect(content->child(0));
  EXPECT_GE(firstRow.x, list.x - 1);
  EXPECT_LE(firstRow.x + firstRow.width, list.x + list.width + 1) << "a row card is cut at the side";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFitScene, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& i) {
                           // googletest accepts only letters, digits and underscores in a test
                           // name, so "9:19.5" becomes "Aspect9_19_5".
                           std::string n = i.param.name;
                           for (char& c : n)
                             if (c == ':' || c == '.') c = '_';
                           return "Aspect" + n;
                         });

// Its test is a TEST_F and has no parameter, so GetParam() must not be called there; sizes are
// passed to the helpers directly.
class ScreenRefitScene : public ScreenFitScene {};

TEST_F(ScreenRefitScene, AWindowThatChangesShapeIsFittedAgain) {
  load(540, 960);
  EXPECT_FLOAT_EQ(ScreenAdjusterManager::dRatio, 1);
  eng::Screen::setSize(1280, 960);
  frames(3);
  // The expected ratio stops at 3:4 against 9:16, 0.75 / 0.5625 = 1.333, although the window's own
  // aspect of 1.333 would give about 2.37.
  EXPECT_NEAR(ScreenAdjusterManager::dRatio, 0.75f / 0.5625f, 1e-4f);
  EXPECT_TRUE(at("Canvas/SideCovers/left")->activeInHierarchy());
  const eng::Rect col = column(1280, 960);
  for (const char* n : kTopBar) expectInside(std::string("Canvas/TopBar/") + n, col);

  eng::Screen::setSize(411, 960);
  frames(3);
  EXPECT_FALSE(at("Canvas/SideCovers/left")->activeInHierarchy());
  // At a width of 411 a 9:16 screen would be about 731 high; 960 is 1.31 times that, above the
  // bound of 1.2.
  EXPECT_GT(ScreenAdjusterManager::dYRatio, 1.2f);
  for (const char* n : kTabs) expectInside(std::string("Canvas/BottomBar/") + n, column(411, 960));
  const eng::Rect bottom = rectOf("Canvas/BottomBar");
  frames(60);
  // No tab is tapped in this test, so the list must still be hidden after both changes of shape.
  EXPECT_LE(rectOf("Canvas/Panels/GoodPanel").y + rectOf("Canvas/Panels/GoodPanel").height, bottom.y + bottom.height + 1);
}

}  // namespace
