/*
 * Drives draggable widgets with simulated touches and checks where they settle, what is stored
 * under their key and how they are moved under the UIRoot. A drag is sent through UIRenderer as
 * begin, two moves and end; the snap to the side that follows is a tween, so play() has to run
 * before the position is read.
 */
#include <gtest/gtest.h>

#include "engine/pkgui/UIRenderer.h"
#include "engine/store/Prefs.h"
#include "framework/ui/ScreenDragTools.h"
#include "tests/framework/ui/PkgUiFixture.h"

namespace {

using namespace eng::pkgui;

class ScreenDragToolsTest : public pgtest::PkgUiTest {
 protected:
  // Presses the widget at its middle, drags by (dx, dy) and lets go.
  void drag(UIObject* w, float dx, float dy) {
    // Touches use stage coordinates, so the widget's middle is converted first.
    const eng::Vec2 at = w->LocalToGlobal({w->width() / 2, w->height() / 2});
    UIRenderer::TouchBegin(0, at.x, at.y);
    UIRenderer::TouchMove(0, at.x + dx / 2, at.y + dy / 2);
    UIRenderer::TouchMove(0, at.x + dx, at.y + dy);
    UIRenderer::TouchEnd(0, at.x + dx, at.y + dy);
  }
};

TEST_F(ScreenDragToolsTest, ReleasedWidgetsSnapToTheNearerSide) {
  auto w = staged(500, 800, 100, 100);
  auto tool = ScreenDragTools::Drag(w.get(), nullptr, "");
  drag(w.get(), -100, 50);  // centre at 450: left of the middle
  EXPECT_FALSE(tool->isDragging());
  play(0.6f);
  EXPECT_EQ(w->xy(), (eng::Vec2{10, 850}));
  drag(w.get(), 600, 0);  // centre at 660: right of the middle
  play(0.6f);
  // x went from 10 to 610, so the centre is 660, past the middle at 540. The widget stops 10 short
  // of the right edge, at 970.
  EXPECT_EQ(w->xy(), (eng::Vec2{1080 - 100 - 10, 850}));
  drag(w.get(), 0, 5000);  // kept inside the stage
  play(0.6f);
  EXPECT_EQ(w->y(), 1920 - 100);
}

TEST_F(ScreenDragToolsTest, AKeyedWidgetComesBackWhereItWasInTheNextRun) {
  pgtest::TempDir data;
  ASSERT_TRUE(eng::Prefs::open(data.path()));
  {
    auto w = staged(500, 800, 100, 100);
    auto tool = ScreenDragTools::GetBuilder().SaveKey("gift").Drag(w.get());
    // The starting place is stored on attaching, under keys of its own; ResetPosition goes back to
    // it below.
    EXPECT_EQ(eng::Prefs::GetFloat("ScreenDrag_ini_x" + std::string("gift")), 500);
    drag(w.get(), -200, 100);
    play(0.6f);
    // The snapped place is what gets saved: the drag ended at x = 300, but 10 is stored.
    EXPECT_EQ(eng::Prefs::GetFloat("ScreenDrag_xgift"), 10);
    EXPECT_EQ(eng::Prefs::GetFloat("ScreenDrag_ygift"), 900);
  }
  engine = std::make_unique<eng::Engine>();  // a later run
  // The fixture installed the tweens on the engine just replaced, so the new one needs them too.
  eng::Tweens::install(*engine);
  ASSERT_TRUE(eng::Prefs::open(data.path()));
  auto w = staged(500, 800, 100, 100);
  auto tool = ScreenDragTools::GetBuilder().SaveKey("gift").Drag(w.get());
  EXPECT_EQ(w->xy(), (eng::Vec2{10, 900}));
  tool->ResetPosition();
  EXPECT_EQ(w->xy(), (eng::Vec2{500, 800}));
  EXPECT_EQ(eng::Prefs::GetFloat("ScreenDrag_xgift"), 10);  // nothing saved by the reset
}

TEST_F(ScreenDragToolsTest, AWidgetOutsideTheRootMovesUnderItKeepingItsPlace) {
  auto holder = staged(100, 100, 400, 400);
  auto w = std::make_shared<UIContainer>();
  w->SetXY(20, 30);
  w->SetSize(50, 50);
  holder->AddChild(w);
  int updates = 0, attached = 0;
  int h = ScreenDragTools::onAttached.add([&](UIObject*) { ++attached; });
  ScreenDragTools::Drag(w.get(), nullptr, "", [&] { ++updates; });
  // onAttached is shared by all the tools, and the handler refers to a local variable, so it must
  // not stay registered after the test.
  ScreenDragTools::onAttached.remove(h);
  EXPECT_EQ(w->parent(), UIRoot::inst());
  // The holder's (100, 100) plus the local (20, 30) gives the same spot under the root.
  EXPECT_EQ(w->xy(), (eng::Vec2{120, 130}));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(attached, 1);
  EXPECT_TRUE(w->pivotAsAnchor());
}

}  // namespace
