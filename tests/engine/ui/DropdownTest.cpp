/*
 * Drives a dropdown through its methods and through simulated taps on a canvas. The fixture gives
 * it a caption text and records each change notification in a list, so tests can check the
 * selected value, the displayed label and the number of notifications separately. Tap positions
 * are worked out from the layout set in the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

class DropdownTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    eng::GameObject* c = canvas();
    eng::Image* bg = image(c, "dropdown", {0, 200}, {300, 60});
    dd = bg->gameObject()->addComponent<eng::Dropdown>();
    caption = rect(bg->gameObject(), "Label", {0, 0}, {280, 60})->addComponent<eng::Text>();
    dd->captionText = caption;
    dd->onValueChanged.add([this](int v) { changes.push_back(v); });
  }
  eng::Dropdown* dd = nullptr;
  eng::Text* caption = nullptr;
  std::vector<int> changes;
};

TEST_F(DropdownTest, ValueIsClampedAndChangesFireOnlyOnChange) {
  dd->addOptions({"+1", "+44", "+86"});
  frames(1);
  EXPECT_EQ(dd->value(), 0);
  EXPECT_EQ(caption->text, "+1");
  dd->setValue(0);
  dd->setValue(2);
  dd->setValue(9);
  // Only setValue(2) notifies: 0 was already selected, and 9 is clamped to 2, which is by then the
  // current value.
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_EQ(caption->text, "+86");
  dd->setValueWithoutNotify(1);
  EXPECT_EQ(caption->text, "+44");
  dd->clearOptions();
  // With no options left there is nothing to select, shown by -1.
  EXPECT_EQ(dd->value(), -1);
  EXPECT_EQ(caption->text, "");
}

TEST_F(DropdownTest, TapOpensTheListAndTappingAnOptionPicksIt) {
  dd->addOptions({"+1", "+44", "+86"});
  frames(1);
  // The dropdown is centred at (288, 712), 60 high; its list opens below it, 56 per option.
  tapCanvas(288, 712);
  ASSERT_TRUE(dd->isExpanded());
  // The list starts at 712 - 30 = 682; going down one 56-high row and half of the next gives 598,
  // the middle of the second option.
  tapCanvas(288, 712 - 30 - 56 - 28);  // the second option
  EXPECT_FALSE(dd->isExpanded());
  EXPECT_EQ(dd->value(), 1);
  EXPECT_EQ(changes, (std::vector<int>{1}));
  EXPECT_EQ(caption->text, "+44");

  tapCanvas(288, 712);
  ASSERT_TRUE(dd->isExpanded());
  tapCanvas(20, 1000);  // outside the list
  EXPECT_FALSE(dd->isExpanded());
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(DropdownTest, LongListScrollsByDragging) {
  std::vector<std::string> codes;
  for (int i = 0; i < 212; ++i) codes.push_back("+" + std::to_string(i));
  dd->addOptions(codes);
  frames(1);
  tapCanvas(288, 712);
  ASSERT_TRUE(dd->isExpanded());
  EXPECT_EQ(dd->firstShown(), 0);
  // 560 units are ten rows of 56, so row 10 comes first.
  dd->scrollBy(56 * 10);
  EXPECT_EQ(dd->firstShown(), 10);
  dd->scrollBy(56 * 1000);
  // Scrolling far too much stops where the last option fills the bottom row.
  EXPECT_EQ(dd->firstShown(), 212 - dd->visibleItems);
  tapCanvas(288, 712 - 30 - 28);  // first shown row
  // The tap must pick the option scrolled into the first row, not option 0.
  EXPECT_EQ(dd->value(), 212 - dd->visibleItems);
}

}  // namespace
