/*
 * Checks widget geometry, gated button clicks, controller pages, name lookups and the top UI layer
 * against widgets placed on a live stage. Nearly all widgets come from the fixture's staged(),
 * which adds them to the UIRoot at a given position and size, so the expected numbers follow from
 * its four arguments. Time moves only when a test calls play(), which makes the click intervals
 * exact.
 */
#include <gtest/gtest.h>

#include "framework/ui/SNameTree.h"
#include "framework/ui/SPavoExtend.h"
#include "framework/ui/STopUILayer.h"
#include "tests/framework/ui/PkgUiFixture.h"

namespace {

using namespace eng::pkgui;

class PavoExtendTest : public pgtest::PkgUiTest {};

TEST_F(PavoExtendTest, GeometryCountsThePivotOnlyWhenItIsTheAnchor) {
  auto o = staged(10, 20, 100, 50);
  // The pivot is not the anchor yet, so x and y are the top-left corner: centre 10 + 100 / 2 = 60
  // and 20 + 50 / 2 = 45, right edge 10 + 100 = 110. GetToRightX answers the x that would put the
  // right edge at 200, which is 200 - 100 = 100.
  EXPECT_EQ(SPavoExtend::GetCenterX(o.get()), 60);
  EXPECT_EQ(SPavoExtend::GetCenterY(o.get()), 45);
  EXPECT_EQ(SPavoExtend::GetRightX(o.get()), 110);
  EXPECT_EQ(SPavoExtend::GetToRightX(o.get(), 200), 100);
  o->SetPivot(0.5f, 0.5f, true);
  // With the pivot as anchor the same x and y name the centre, so the left edge is 10 - 50 = -40
  // and the top 20 - 25 = -5.
  EXPECT_EQ(SPavoExtend::GetCenterX(o.get()), 10);
  EXPECT_EQ(SPavoExtend::GetLeftX(o.get()), -40);
  EXPECT_EQ(SPavoExtend::GetTopY(o.get()), -5);
  EXPECT_EQ(SPavoExtend::GetBottomY(o.get()), 45);
  EXPECT_EQ(SPavoExtend::GetFromBottomY(o.get(), 0), 25);
  o->SetScale(2, 1);
  SPavoExtend::SetToLeftTop(o.get(), 0, 0);
  // Scale counts too: the drawn width is 200, so a left edge at 0 needs x = 0.5 * 200 = 100, and a
  // right edge at 500 needs x = 400.
  EXPECT_EQ(o->xy(), (eng::Vec2{100, 25}));
  SPavoExtend::SetToRight(o.get(), 500);
  EXPECT_EQ(o->x(), 400);
  SPavoExtend::SetLocalCenterXY(o.get(), {7, 8});
  EXPECT_EQ(SPavoExtend::GetLocalCenterXY(o.get()), (eng::Vec2{7, 8}));
  auto other = staged(300, 300, 20, 20);
  SPavoExtend::SetToCenter(other.get(), o.get());
  EXPECT_EQ(SPavoExtend::GetLocalCenterXY(other.get()), (eng::Vec2{7, 8}));
}

TEST_F(PavoExtendTest, CentreOfOneObjectInAnothersCoordinates) {
  auto box = staged(100, 100, 200, 100);
  auto frame = staged(50, 50, 500, 500);
  // The centre of the box is (200, 150) on the stage; less the frame's corner (50, 50) that gives
  // (150, 100).
  EXPECT_EQ(SPavoExtend::ConvertToTargetXY(box.get(), frame.get()), (eng::Vec2{150, 100}));
  box->SetPivot(0.5f, 0.5f, true);  // the pivot is the position now: the centre is at (100, 100)
  EXPECT_EQ(SPavoExtend::ConvertToTargetXY(box.get(), frame.get()), (eng::Vec2{50, 50}));
}

TEST_F(PavoExtendTest, GatedButtonsDropClicksWithinTheInterval) {
  auto btn = staged<UIButton>(0, 0, 50, 50);
  int calls = 0;
  play(2);
  SPavoExtend::AddButtonClick(btn.get(), [&] { ++calls; }, 1);
  btn->FireClick();
  btn->FireClick();
  EXPECT_EQ(calls, 1);
  // 1.1 s is past the 1 s interval, so the next click is accepted again.
  play(1.1f);
  btn->FireClick();
  EXPECT_EQ(calls, 2);
  auto plain = staged<UIButton>(0, 0, 50, 50);
  // Without an interval both clicks count, taking the shared counter from 2 to 4.
  SPavoExtend::AddButtonClick(plain.get(), [&] { ++calls; });
  plain->FireClick();
  plain->FireClick();
  EXPECT_EQ(calls, 4);
  btn->Dispose();
  // The click times are keyed by the button's address, so disposing must drop the entry, or a
  // later button at that address could inherit its time.
  EXPECT_FALSE(SPavoExtend::btnLastClickTime().contains(btn.get()));
  eng::LogCapture log;
  EXPECT_EQ(SPavoExtend::AddButtonClick(nullptr, [] {}), nullptr);
  EXPECT_TRUE(log.contains("SPavoExtend:AddButtonClick Error"));
}

TEST_F(PavoExtendTest, ControllerPagesAndChildrenByAddress) {
  auto panel = staged(0, 0, 10, 10);
  panel->AddController("state", {"closed", "open"});
  EXPECT_EQ(SPavoExtend::ApplyControllerPage(panel.get(), "state", "open"), panel.get());
  EXPECT_TRUE(SPavoExtend::IsControllerPage(panel.get(), "state", "open"));
  EXPECT_FALSE(SPavoExtend::IsControllerPage(panel.get(), "none", "open"));
  // An unknown page name leaves the selected page as it was.
  SPavoExtend::ApplyControllerPage(panel.get(), "state", "nowhere");
  EXPECT_TRUE(SPavoExtend::IsControllerPage(panel.get(), "state", "open"));
  auto* item = SPavoExtend::AddChildWithURL<UIButton>(panel.get(), "ui://Common/listItem");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->parent(), panel.get());
}

TEST_F(PavoExtendTest, NameTreeLooksUpByNameAndListIndexAndCaches) {
  auto list = staged<UIList>(0, 0, 10, 10);
  list->defaultItem = "ui://Common/listItem";
  list->setNumItems(5);
  // Name and index disagree on purpose: the child at index 1 is called "3", which shows that a
  // name wins over a list index.
  list->GetChildAt(1)->name = "3";
  auto root = std::make_shared<UIContainer>();
  root->name = "root";
  root->AddChild(list);
  list->name = "rows";
  SNameTree tree(root.get());
  SNameTree* rows = tree["rows"];
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->asList(), list.get());
  EXPECT_EQ((*rows)["3"]->owner(), list->GetChildAt(1));  // a child named "3" comes first
  EXPECT_EQ((*rows)["4"]->owner(), list->GetChildAt(4));
  // An index past the five items still gives a node, but one without an owner; callers must check
  // owner() and not just the pointer.
  EXPECT_EQ((*rows)["9"]->owner(), nullptr);
  // Asking twice gives the same node object, so pointers to nodes can be kept and compared.
  EXPECT_EQ(tree["rows"], rows);
  (*rows)["4"]->setText("fifth");
  EXPECT_EQ(list->GetChildAt(4)->text(), "fifth");
  EXPECT_EQ((*rows)["4"]->asButton(), list->GetChildAt(4));
  EXPECT_EQ((*rows)["4"]->asTextField(), nullptr);
  eng::LogCapture log;
  SNameTree* leaf = (*(*rows)["4"])["title"];
  ASSERT_NE(leaf, nullptr);
  // Unlike a missing list index, a lookup below something that holds no children gives a null node
  // and logs one error.
  EXPECT_EQ((*leaf)["deeper"], nullptr);  // a text is not a container
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
  EXPECT_NE((*rows)["4"]->RunTween(tw::MoveTo(1, 5, 5)), nullptr);
  (*rows)["4"]->StopAllTween();
  SNameTree empty;
  EXPECT_EQ(empty.RunTween(tw::MoveTo(1, 5, 5)), nullptr);
  tree.setOwner(list.get());
  EXPECT_EQ(tree["3"]->owner(), list->GetChildAt(1));
}

TEST_F(PavoExtendTest, TopLayerSitsAboveTheStageAndMakesNamedLayers) {
  STopUILayer* top = STopUILayer::instance();
  EXPECT_EQ(STopUILayer::instance(), top);
  EXPECT_EQ(top->name, "UITopLayer");
  EXPECT_EQ(top->sortingOrder(), 1000);
  EXPECT_FALSE(top->opaque);
  EXPECT_EQ(top->parent(), UIRoot::inst());
  EXPECT_EQ(top->width(), UIRoot::inst()->width());
  UIRoot::inst()->SetSize(720, 1280);
  // The layer follows the root when the stage is resized.
  EXPECT_EQ(top->height(), 1280);
  // Indexing makes the layer at the size of the stage; GetLayer then finds that same one.
  UIContainer* layer = (*top)["dialogs"];
  EXPECT_EQ(top->GetLayer("dialogs"), layer);
  EXPECT_EQ(layer->width(), 720);
  EXPECT_EQ(top->SetLayerOrder("dialogs", 5)->sortingOrder(), 5);
}

}  // namespace
