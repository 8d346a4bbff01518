// Screen fitting: the published ratios for each shape of screen, the side covers, and the
// adjusters applying them once on their first frame.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/support/EngineFixture.h"
#include "world/ScreenAdjuster.h"

namespace {

// Checks how a canvas's shape becomes a set of static ratios and offsets, and how the adjusters
// then use them. The helper below builds a canvas and a ScreenAdjusterManager, whose activation
// publishes the values; fit() can publish them again for another shape. The adjusters read these
// statics on their first frame, so they have to be right before frames run. Because the statics
// outlive the objects, a test that fits several screens resets them in between. The comic's
// adjuster is tested without a manager and takes its shape from the screen size.
class ScreenAdjusterTest : public pgtest::EngineTest {
 protected:
  ScreenAdjusterManager* manager(float width, float height, eng::GameObject* hider = nullptr) {
    eng::GameObject* canvas = eng::CreateObject("Canvas");
    canvas->transform.rect.sizeDelta = {width, height};
    eng::GameObject* m = eng::CreateObject("Fitting");
    // Kept inactive until the canvas and covers are set: the fit happens on activation, and
    // callers read the results without running a frame.
    m->setActive(false);
    auto* fitting = m->addComponent<ScreenAdjusterManager>();
    fitting->canvas = eng::Ref<eng::GameObject>(canvas);
    if (hider) fitting->hiders.emplace_back(hider);
    m->setActive(true);
    return fitting;
  }
};

TEST_F(ScreenAdjusterTest, EachShapeOfScreenGetsItsRatiosAndCovers) {
  // The ratio is the aspect over 9:16, with the aspect held between 6:11 and 3:4, so 0.8 gives the
  // same 1.3333 as 0.75. The side offsets follow from it: 0.3333 × 288 = 96 UI units and 0.3333 ×
  // 5.625 = 1.875 world units. Below 6:11 the width stops shrinking and the height ratio grows
  // instead: 0.5455 / 0.4615 = 1.1818.
  struct Case {
    float aspect, dRatio, dwUI, dw2D, dYRatio;
    bool hiders;
  } cases[] = {
      {0.5625f, 1, 0, 0, 1, false},
      {0.75f, 1.3333f, 96, 1.875f, 1, false},  // exactly 3:4: no covers (strictly wider only)
      {0.8f, 1.3333f, 96, 1.875f, 1, true},
      {6.0f / 11, 0.9697f, -8.727f, -0.1705f, 1, false},
      {0.4615f, 0.9697f, -8.727f, -0.1705f, 1.1818f, false},
  };
  for (const Case& c : cases) {
    ScreenAdjusterManager::resetStatics();
    eng::GameObject* cover = eng::CreateObject("cover");
    cover->setActive(false);
    ScreenAdjusterManager* m = manager(1000 * c.aspect, 1000, cover);
    EXPECT_EQ(ScreenAdjusterManager::Instance, m);
    EXPECT_NEAR(ScreenAdjusterManager::dRatio, c.dRatio, 1e-3) << c.aspect;
    EXPECT_NEAR(ScreenAdjusterManager::dwUI, c.dwUI, 1e-2) << c.aspect;
    EXPECT_NEAR(ScreenAdjusterManager::dw2D, c.dw2D, 1e-3) << c.aspect;
    EXPECT_NEAR(ScreenAdjusterManager::dYRatio, c.dYRatio, 1e-3) << c.aspect;
    EXPECT_EQ(cover->activeSelf(), c.hiders) << c.aspect;
  }
}

TEST_F(ScreenAdjusterTest, TheSafeAreaShortensTheExtraHeightAndAShorterScreenDropsIt) {
  ScreenAdjusterManager* m = manager(461.5f, 1000);
  // The second argument is the safe share of the height: 1.1818 × 0.95 = 1.1227. Each offset is
  // the part above 1 times 512, so 0.1227 gives 62.8 and 0.1818 gives 93.1.
  m->fit(0.4615f, 0.95f);
  EXPECT_NEAR(ScreenAdjusterManager::dsYRatio, 1.1227f, 1e-3);
  EXPECT_NEAR(ScreenAdjusterManager::dshUI, 62.8f, 0.2f);
  EXPECT_NEAR(ScreenAdjusterManager::dhUI, 93.1f, 0.2f);
  // A later fit on a 9:16 screen (a resized window, then a reload) has no extra height left.
  m->fit(0.5625f, 1);
  EXPECT_FLOAT_EQ(ScreenAdjusterManager::dYRatio, 1);
  EXPECT_FLOAT_EQ(ScreenAdjusterManager::dshUI, 0);
  EXPECT_FLOAT_EQ(ScreenAdjusterManager::chUI, 0);
}

TEST_F(ScreenAdjusterTest, AdjustersApplyOnceOnTheirFirstFrame) {
  manager(750, 1000);  // 3:4: 96 UI units and 1.875 world units more on each side
  // Written after the manager was activated, since its fit would overwrite them.
  ScreenAdjusterManager::dshUI = 40;  // as a tall phone would give
  ScreenAdjusterManager::dYRatio = 1.5f;
  eng::GameObject* left = eng::CreateObject("left");
  left->transform.rect.anchoredPosition = {30, 10};
  left->addComponent<ScreenAdjuster2D>()->dirFactor = -1;
  // Two adjusters share one object: the first moves x and the second y, so neither may disturb the
  // other's axis.
  left->addComponent<ScreenAdjusterSHui>()->dirFactor = 1;
  eng::GameObject* tree = eng::CreateObject("tree");
  tree->transform.localPosition = {2, 0, 0};
  tree->addComponent<ScreenAdjusterSpace>()->dirFactor = 1;
  eng::GameObject* camObj = eng::CreateObject("cam");
  auto* cam = camObj->addComponent<eng::Camera>();
  camObj->addComponent<ScreenAdjusterCamera>()->cam = eng::Ref<eng::Camera>(cam);
  auto* scaler = eng::CreateObject("scaler")->addComponent<eng::CanvasScaler>();
  eng::CreateObject("fit")->addComponent<ScreenAdjusterCanvas>()->canvasScaler = eng::Ref<eng::CanvasScaler>(scaler);
  eng::GameObject* row = eng::CreateObject("row");
  row->transform.rect.anchoredPosition = {100, 5};
  row->transform.rect.sizeDelta = {300, 50};
  auto* panel = eng::CreateObject("panel")->addComponent<PanelXAdjuster>();
  panel->pos.emplace_back(row);
  panel->widths.emplace_back(row);

  // Three frames would expose a repeated adjustment: x would end at 30 - 3 × 96 = -258 instead of
  // -66.
  frames(3);
  EXPECT_FLOAT_EQ(left->transform.rect.anchoredPosition.x, 30 - 96);
  EXPECT_FLOAT_EQ(left->transform.rect.anchoredPosition.y, 50);
  EXPECT_FLOAT_EQ(tree->transform.localPosition.x, 2 + 1.875f);
  // 15 is 10 × 1.5, and the 1536 below is 1024 × 1.5. The reference width stays at 576, so only
  // the height is stretched.
  EXPECT_FLOAT_EQ(cam->orthographicSize, 15);
  EXPECT_FLOAT_EQ(scaler->referenceResolution.y, 1536);
  EXPECT_FLOAT_EQ(scaler->referenceResolution.x, 576);
  // Panel rows are scaled rather than shifted: position 100 and width 300 are both multiplied by
  // 1.3333.
  EXPECT_NEAR(row->transform.rect.anchoredPosition.x, 133.33f, 0.01f);
  EXPECT_NEAR(row->transform.rect.sizeDelta.x, 400, 0.01f);
  // The one-shot adjusters removed themselves.
  EXPECT_EQ(left->getComponent<ScreenAdjuster2D>(), nullptr);
  EXPECT_EQ(left->getComponent<ScreenAdjusterSHui>(), nullptr);
  EXPECT_EQ(tree->getComponent<ScreenAdjusterSpace>(), nullptr);
}

TEST_F(ScreenAdjusterTest, TheComicGivesATallScreenMoreHeight) {
  // Height is added below an aspect of 6:11. 600 × 1300 is 0.4615, so 1024 × 0.5455 / 0.4615 gives
  // about 1210; the 9:16 and 3:4 screens keep 1024.
  struct Case {
    int w, h;
    float refHeight;
  } cases[] = {{576, 1024, 1024}, {600, 1300, 1024 * (6.0f / 11) / (600.0f / 1300)}, {768, 1024, 1024}};
  for (const Case& c : cases) {
    // Set before the adjuster exists, because it reads the screen on the single frame run below.
    eng::Screen::setSize(c.w, c.h);
    auto* scaler = eng::CreateObject("scaler")->addComponent<eng::CanvasScaler>();
    eng::CreateObject("comic")->addComponent<ComicAdjuster>()->canvasScaler = eng::Ref<eng::CanvasScaler>(scaler);
    frames(1);
    EXPECT_NEAR(scaler->referenceResolution.y, c.refHeight, 0.5f) << c.w << "x" << c.h;
  }
}

}  // namespace
