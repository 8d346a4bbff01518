/*
 * Checks dragging, clamping, spring-back, inertia, the wheel and the masking of a scroll view. The
 * viewport spans y 362 to 662 on the canvas and the content is 1000 units high, so it can travel
 * 1000 - 300 = 700 units. The content's top edge is the usual measure: 662 at the start, 1362 at
 * the far end, rising as lower rows come into view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

// A 300-unit-high masked viewport at the canvas centre holding ten 100-unit rows (buttons),
// row 0 at the top.
class ScrollRectTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    eng::GameObject* c = canvas();
    eng::Image* view = image(c, "view", {0, 0}, {400, 300}, {0.2f, 0.2f, 0.2f, 1});
    view->gameObject()->addComponent<eng::Mask>();
    scroll = view->gameObject()->addComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    content = rect(view->gameObject(), "content", {0, 0}, {400, 1000}, {0.5f, 1});
    content->transform.rect.pivot = {0.5f, 1};
    scroll->content = content;
    // Sized before the loop, because the buttons are given pointers to its elements; growing it
    // later could leave them dangling.
    clicks.assign(10, 0);
    for (int i = 0; i < 10; ++i) {
      eng::Button* b = button(content, "row" + std::to_string(i), {0, -50.0f - 100 * i}, {400, 90}, &clicks[i]);
      b->gameObject()->transform.rect.anchorMin = b->gameObject()->transform.rect.anchorMax = {0.5f, 1};
      b->getComponent<eng::Image>()->color = {0, 1, 0, 1};
    }
    frames(1);
  }
  // The rect's y is its bottom edge, so the fixed height is added to reach the top.
  float contentTop() { return eng::RectTransform::worldRect(content).y + 1000; }
  // A drag by dy canvas units at the viewport's centre, over several frames.
  void drag(float dy, int steps = 5) {
    const float s = 960.0f / 1024.0f;
    eng::Input::injectPointerDown(288 * s, 512 * s);
    // The moves divide the way evenly: drag(250) goes up 50 units per move. With press and release
    // that makes steps + 2 events, and one frame more than that is run.
    for (int i = 1; i <= steps; ++i) eng::Input::injectPointerMove(288 * s, (512 + dy * i / steps) * s);
    eng::Input::injectPointerUp(288 * s, (512 + dy) * s);
    frames(steps + 3);
  }
  eng::ScrollRect* scroll = nullptr;
  eng::GameObject* content = nullptr;
  std::vector<int> clicks;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndDoesNotClickTheRow) {
  // Without inertia the content stops where the pointer lets go, so its place can be foretold.
  scroll->inertia = false;
  EXPECT_FLOAT_EQ(contentTop(), 662);  // the viewport's top
  drag(250);
  EXPECT_NEAR(contentTop(), 662 + 250, 1);
  EXPECT_EQ(clicks, std::vector<int>(10, 0)) << "a drag is not a click";
  // Row 3 (its centre 350 below the content's top) is now 100 below the viewport's top.
  tapCanvas(288, 662 - 100);
  EXPECT_EQ(clicks[3], 1);
}

TEST_F(ScrollRectTest, RowsOutsideTheViewportAreHiddenAndUntappable) {
  // Row 4 lies below the viewport (centre 450 below the top, the viewport ends at 300).
  tapCanvas(288, 662 - 450);
  // Row 4's centre is at y 212, under the viewport's lower edge at 362. The row is active, so it
  // is the mask that stops the tap.
  EXPECT_EQ(clicks[4], 0);
  SDL_Color below = pixelAtCanvas(288, 662 - 450);
  EXPECT_LT(below.g, 100) << "masked rows are not drawn";
  SDL_Color inside = pixelAtCanvas(288, 662 - 50);
  EXPECT_GT(inside.g, 200);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEndsElasticSpringsBack) {
  scroll->inertia = false;
  scroll->movementType = eng::ScrollRect::MovementType::Clamped;
  drag(-200);  // pulling down at the top
  EXPECT_NEAR(contentTop(), 662, 0.5f);
  // The pointer goes far past the top of the screen, yet the content stops after its 700 units.
  drag(2000, 10);
  EXPECT_NEAR(contentTop(), 662 + 700, 0.5f) << "the last row's bottom meets the viewport's bottom";

  scroll->movementType = eng::ScrollRect::MovementType::Elastic;
  drag(300);
  frames(1);
  EXPECT_GT(contentTop(), 662 + 700 + 1) << "elastic stretches past the end";
  frames(60);
  EXPECT_NEAR(contentTop(), 662 + 700, 0.5f) << "and springs back";
}

TEST_F(ScrollRectTest, FlickCarriesOnAndSlowsDown) {
  scroll->movementType = eng::ScrollRect::MovementType::Clamped;
  drag(150, 3);
  float afterDrag = contentTop();
  frames(10);
  float later = contentTop();
  EXPECT_GT(later, afterDrag + 5) << "inertia keeps it moving";
  frames(300);
  float rest = contentTop();
  frames(10);
  EXPECT_FLOAT_EQ(contentTop(), rest) << "and it comes to rest";
  EXPECT_LE(rest, 662 + 700 + 0.5f);
}

TEST_F(ScrollRectTest, WheelScrollsAndNormalisedPositionFollows) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  const float s = 960.0f / 1024.0f;
  // Puts the pointer over the viewport first, so that the wheel has a target.
  eng::Input::injectPointerMove(288 * s, 512 * s);
  eng::Input::injectScroll(0, -2);  // towards the user: further down the list
  frames(2);
  EXPECT_NEAR(contentTop(), 662 + 2 * scroll->scrollSensitivity, 0.5f);
  // 1 is the top of the travel and 0 the bottom, so 0.5 below stands for 350 of the 700 units.
  scroll->setVerticalNormalizedPosition(0);
  EXPECT_NEAR(contentTop(), 662 + 700, 0.5f);
  scroll->setVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
}

}  // namespace
