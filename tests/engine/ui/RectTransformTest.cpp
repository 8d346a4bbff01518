/*
 * Checks the arithmetic that turns anchors, pivot, offset and size into a rect. The first part
 * calls canvasFrame and childFrame on bare Transforms, without an engine; the second builds
 * objects in a running scene and reads their rects through RectTransform's static functions. There
 * the canvas scaler sets the canvas size, 576 × 1024 units on the 540 × 960 screen, and canvas
 * positions times 0.9375 give pixels.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

using eng::Rect;
using eng::RectData;
using eng::Transform;
using eng::UiFrame;
using eng::Vec2;

// The size is added to the span between the anchors, so it is the final size only where the
// anchors coincide. The pivot point lands at its own fraction of the way between the anchors,
// moved by pos, and the rect is laid around it.
struct LayoutCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, pos, size;
  Rect expected;  // inside a parent rect of (0, 0, 400, 200)
};

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, WorldRectFollowsAnchorsPivotAndOffsets) {
  const LayoutCase& c = GetParam();
  UiFrame parent = eng::RectTransform::canvasFrame({400, 200}, {0.5f, 0.5f});
  Transform t;
  t.isRect = true;
  t.rect = RectData{c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size};
  Rect r = eng::RectTransform::childFrame(parent, t).world();
  EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.what;
  EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.what;
  EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.what;
  EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.what;
}

// Along x, the moved, centred case puts the pivot point at 400 × 0.5 + 10 = 210 and the left edge
// at 210 - 0.5 × 100 = 160. The margin case is 400 - 20 = 380 wide, with its left edge at 200 -
// 190 = 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
        LayoutCase{"centred and moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {160, 55, 100, 50}},
        LayoutCase{"lower-left anchor and pivot", {0, 0}, {0, 0}, {0, 0}, {5, 6}, {30, 40}, {5, 6, 30, 40}},
        LayoutCase{"top-right anchor, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 20}, {340, 170, 50, 20}},
        LayoutCase{"pivot at the left edge", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {100, 50}, {200, 75, 100, 50}},
        LayoutCase{"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 400, 200}},
        LayoutCase{"stretched with a 10-unit margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 380, 180}},
        LayoutCase{"stretched across, fixed height at the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 30}, {0, 0, 400, 30}},
        LayoutCase{"stretched, pivot off-centre, moved", {0, 0}, {1, 1}, {0, 0}, {15, 5}, {-30, -10}, {15, 5, 370, 190}}));

TEST(RectTransformFrames, ChildOfAScaledParentScalesAroundThePivot) {
  UiFrame root = eng::RectTransform::canvasFrame({400, 200}, {0.5f, 0.5f});
  Transform parent;
  parent.rect.sizeDelta = {100, 100};  // centred at (200, 100)
  parent.localScale = {2, 2, 1};
  UiFrame pf = eng::RectTransform::childFrame(root, parent);
  Rect pr = pf.world();
  EXPECT_EQ(pr, (Rect{100, 0, 200, 200}));

  Transform child;
  // The parent's corner is at (300, 200). 10 units become 20 under its scale, so the centred rect
  // starts at (290, 190).
  child.rect.anchorMin = child.rect.anchorMax = {1, 1};
  child.rect.sizeDelta = {10, 10};
  Rect cr = eng::RectTransform::childFrame(pf, child).world();
  // The child sits on the parent's top-right corner and is scaled with it.
  EXPECT_EQ(cr, (Rect{290, 190, 20, 20}));
}

TEST(RectTransformFrames, LocalPositionMovesARectObject) {
  UiFrame root = eng::RectTransform::canvasFrame({400, 200}, {0.5f, 0.5f});
  Transform t;
  t.rect.sizeDelta = {10, 10};
  t.localPosition = {7, -3, 0};
  // localPosition is added to the anchored place: the centre goes from (200, 100) to (207, 97),
  // and half the size of 10 comes off.
  EXPECT_EQ(eng::RectTransform::childFrame(root, t).world(), (Rect{202, 92, 10, 10}));
}

class RectTransformInScene : public uitest::UiTest {};

TEST_F(RectTransformInScene, CanvasCoversTheScreenInReferenceUnitsAndSizesFollowAnchors) {
  eng::GameObject* c = canvas();
  frames(1);
  EXPECT_FLOAT_EQ(eng::RectTransform::size(c).x, 576);
  EXPECT_FLOAT_EQ(eng::RectTransform::size(c).y, 1024);
  // The canvas's own rect fields report its size too (other code reads them).
  EXPECT_FLOAT_EQ(c->transform.rect.sizeDelta.x, 576);

  eng::GameObject* panel = rect(c, "panel", {0, 0}, {-76, -24});
  panel->transform.rect.anchorMin = {0, 0};
  panel->transform.rect.anchorMax = {1, 1};
  // No frame is run after the anchors change: the rect is worked out from the current fields. It
  // is 576 - 76 = 500 wide with 38 on either side, and 1024 - 24 = 1000 high with 12 above and
  // below.
  EXPECT_EQ(eng::RectTransform::worldRect(panel), (Rect{38, 12, 500, 1000}));
  // On screen: 960 / 1024 pixels per unit.
  Rect s = eng::RectTransform::screenRect(panel);
  EXPECT_FLOAT_EQ(s.x, 38 * 0.9375f);
  EXPECT_FLOAT_EQ(s.height, 1000 * 0.9375f);

  // setSize takes the final size; a sizeDelta of 200 under the stretched anchors would give 576 +
  // 200 = 776.
  eng::RectTransform::setSize(panel, {200, 100});
  EXPECT_EQ(eng::RectTransform::worldRect(panel), (Rect{188, 462, 200, 100}));
}

TEST_F(RectTransformInScene, WiderScreenWidensTheCanvasAtTheSameHeight) {
  eng::GameObject* c = canvas();
  eng::Screen::setSize(768, 1024);  // 3:4
  frames(2);  // a size set by hand outlives the frames of a fixed offscreen surface
  EXPECT_FLOAT_EQ(eng::RectTransform::size(c).x, 768);
  EXPECT_FLOAT_EQ(eng::RectTransform::size(c).y, 1024);
  // Matched on width instead of height, the scale goes from 1024 / 1024 = 1 to 768 / 576 = 4/3,
  // and the height becomes 1024 / (4/3) = 768 units.
  c->getComponent<eng::CanvasScaler>()->matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(eng::RectTransform::size(c).x, 576);
  EXPECT_FLOAT_EQ(eng::RectTransform::size(c).y, 768);
}

TEST_F(RectTransformInScene, ScreenCentreOfAWorldObjectIsWhereTheCameraShowsIt) {
  engine->createObject("cam")->addComponent<eng::Camera>();  // 48 px per unit at 540 x 960
  eng::GameObject* bird = engine->createObject("bird");
  bird->transform.localPosition = {1, 2, 0};
  // A world object goes through the camera: 1 × 48 and 2 × 48 pixels from the screen's centre. The
  // button below goes by its canvas, where (288, 512) × 0.9375 = (270, 480).
  EXPECT_EQ(eng::RectTransform::screenCenter(bird), (Vec2{270 + 48, 480 + 96}));
  eng::GameObject* c = canvas();
  eng::GameObject* button = rect(c, "b", {0, 0}, {100, 100});
  EXPECT_EQ(eng::RectTransform::screenCenter(button), (Vec2{270, 480}));
}

}  // namespace
