#include <gtest/gtest.h>

#include "engine/pkgui/UIPackage.h"
#include "engine/pkgui/UIRenderer.h"
#include "engine/pkgui/UIRoot.h"
#include "engine/pkgui/UIWidgets.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace eng::pkgui;

class UIPackageTest : public pgtest::EngineTest {};

TEST_F(UIPackageTest, ItemsAreBuiltByAddressWithTheirChildren) {
  UIObjectPtr o = UIPackage::CreateObjectFromURL("ui://Common/新通用提示");
  // A borrowed pointer: the label lives as long as the shared pointer o does.
  auto* label = dynamic_cast<UILabel*>(o.get());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->name, "新通用提示");
  EXPECT_EQ(label->resourceURL, "ui://Common/新通用提示");
  ASSERT_NE(label->titleField(), nullptr);
  label->setTitle("Saved!");
  EXPECT_EQ(label->titleField()->text(), "Saved!");
  EXPECT_EQ(UIPackage::GetByName("Common")->name(), "Common");
  // The account package's toast is an instance of the shared one.
  auto login = UIPackage::CreateObjectFromURL("ui://UserLogin/新通用提示");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->width(), 1080);
}

TEST_F(UIPackageTest, UnknownAddressesGiveNothingAndALine) {
  eng::LogCapture log;
  EXPECT_EQ(UIPackage::CreateObjectFromURL("ui://Common/none"), nullptr);
  EXPECT_EQ(UIPackage::CreateObjectFromURL("ui://Missing/x"), nullptr);
  EXPECT_EQ(UIPackage::CreateObjectFromURL("not an address"), nullptr);
  // There may be more than one line for an address, so three is the lower limit.
  EXPECT_GE(log.count(eng::LogLevel::Error), 3);
}

TEST_F(UIPackageTest, DescriptionsSetEveryKindsState) {
  const auto d = nlohmann::json::parse(R"({"type":"Component","name":"panel","width":400,"height":300,
    "controllers":[{"name":"tab","pages":["a","b"],"selected":1}],
    "children":[{"type":"ComboBox","name":"combo","items":["One","Two"],"values":["1","2"]},
                {"type":"Slider","name":"slider","min":0,"max":10,"value":4},
                {"type":"List","name":"list","defaultItem":"ui://Common/listItem"},
                {"type":"Loader","name":"icon","icon":"ui://Common/coin"}]})");
  UIObjectPtr o = UIPackage::Build(d);
  auto* panel = dynamic_cast<UIContainer*>(o.get());
  ASSERT_NE(panel, nullptr);
  // Pages count from zero, so a selected value of 1 means the second page, "b".
  EXPECT_EQ(panel->GetController("tab")->selectedPage(), "b");
  auto* combo = dynamic_cast<UIComboBox*>(panel->GetChild("combo"));
  // The description names no selection, and the combo box then shows its first item.
  EXPECT_EQ(combo->text(), "One");
  combo->setSelectedIndex(1);
  // Items and values run side by side: index 1 shows "Two" and stands for "2".
  EXPECT_EQ(combo->value(), "2");
  auto* slider = dynamic_cast<UISlider*>(panel->GetChild("slider"));
  int changes = 0;
  slider->onChanged.Add([&](UIEventContext&) { ++changes; });
  // 99 is cut to the maximum of 10, and the jump from 4 to 10 counts as a single change.
  slider->setValueByPlayer(99);
  EXPECT_EQ(slider->value(), 10);
  EXPECT_EQ(changes, 1);
  auto* list = dynamic_cast<UIList*>(panel->GetChild("list"));
  // The list makes its rows itself from defaultItem; a smaller number takes rows away again.
  list->setNumItems(3);
  EXPECT_EQ(list->numItems(), 3);
  list->setNumItems(1);
  EXPECT_EQ(list->numItems(), 1);
  auto* loader = dynamic_cast<UILoader*>(panel->GetChild("icon"));
  ASSERT_NE(loader->content(), nullptr);
  EXPECT_EQ(loader->component(), nullptr);  // a coin is a shape, not a component
  EXPECT_EQ(loader->icon(), "ui://Common/coin");
}

TEST_F(UIPackageTest, StageEventsAndTouchesReachTheTopmostObject) {
  UIRoot* root = UIRoot::inst();
  auto panel = std::make_shared<UIContainer>();
  panel->SetSize(200, 200);
  auto button = std::make_shared<UIButton>();
  button->SetXY(50, 50);
  button->SetSize(100, 100);
  panel->AddChild(button);
  int added = 0, removed = 0, clicks = 0, panelBegins = 0;
  // Joining the panel came earlier and was off stage. The event is due when the panel goes under
  // the root, and it must reach the child as well.
  button->onAddedToStage.Add([&](UIEventContext&) { ++added; });
  button->onRemovedFromStage.Add([&](UIEventContext&) { ++removed; });
  button->onClick.Add([&](UIEventContext&) { ++clicks; });
  panel->onTouchBegin.Add([&](UIEventContext&) { ++panelBegins; });
  root->AddChild(panel);
  EXPECT_EQ(added, 1);
  // The button covers 50 to 150 both ways inside a panel of 0 to 200. At (60, 60) both lie under
  // the point and the child wins; at (500, 500) the root does not count as a hit.
  EXPECT_EQ(UIRenderer::HitTest(60, 60), button.get());
  EXPECT_EQ(UIRenderer::HitTest(10, 10), panel.get());
  EXPECT_EQ(UIRenderer::HitTest(500, 500), nullptr);
  UIRenderer::TouchBegin(0, 60, 60);
  // A finger that slips by one pixel still clicks.
  UIRenderer::TouchEnd(0, 61, 61);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(panelBegins, 1);  // the press bubbles up
  UIRenderer::TouchBegin(0, 60, 60);
  UIRenderer::TouchMove(0, 120, 60);
  // (120, 60) is still on the button, so it is the 60 pixels travelled that cancel the click, not
  // leaving the button.
  UIRenderer::TouchEnd(0, 120, 60);
  EXPECT_EQ(clicks, 1);  // a drag is no click
  // Disposing the panel takes its child along. The test's own pointer keeps the button's memory
  // alive for the checks.
  panel->Dispose();
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(button->isDisposed());
}

TEST_F(UIPackageTest, PointsConvertBetweenObjectsWithPivotsAndScales) {
  UIRoot* root = UIRoot::inst();
  auto a = std::make_shared<UIContainer>();
  a->SetXY(100, 200);
  a->SetSize(50, 50);
  a->SetScale(2, 2);
  root->AddChild(a);
  // Local lengths are scaled before the position is added: 100 + 10·2 = 120 and 200 + 10·2 = 220.
  EXPECT_EQ(a->LocalToGlobal({10, 10}), (eng::Vec2{120, 220}));
  auto b = std::make_shared<UIContainer>();
  b->SetSize(40, 40);
  // With the last argument true, SetXY places the pivot instead of the top left corner. That
  // corner is then at 300 - 0.5·40 = 280.
  b->SetPivot(0.5f, 0.5f, true);
  b->SetXY(300, 300);  // the pivot lies here
  root->AddChild(b);
  EXPECT_EQ(b->LocalToGlobal({20, 20}), (eng::Vec2{300, 300}));
  EXPECT_EQ(b->GlobalToLocal({280, 280}), (eng::Vec2{0, 0}));
  // Goes through global space: a's origin (100, 200) minus b's corner (280, 280) is (-180, -80).
  EXPECT_EQ(a->TransformPoint({0, 0}, b.get()), (eng::Vec2{-180, -80}));
}

TEST_F(UIPackageTest, TemplateVariablesFillTheirMarkers) {
  UITextField t;
  t.setText("Gold {n=0} of {max}");
  // A marker with a default shows it until the variable is set; one without stays as written.
  EXPECT_EQ(t.text(), "Gold 0 of {max}");
  t.SetVar("n", "7");
  t.SetVar("max", "9");
  // The text is read after FlushVars, which applies the variables set above.
  t.FlushVars();
  EXPECT_EQ(t.text(), "Gold 7 of 9");
}

}  // namespace
