/*
 * Checks that a text's preferred size follows its string and font size, measured on request
 * without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

class TextTest : public uitest::UiTest {};

TEST_F(TextTest, PreferredWidthIsMeasuredWithTheFont) {
  ASSERT_FALSE(eng::Fonts::path().empty()) << "the UI font must be installed";
  eng::GameObject* c = canvas();
  auto* t = rect(c, "t", {0, 0}, {100, 40})->addComponent<eng::Text>();
  t->fontSize = 26;
  t->text = "";
  EXPECT_FLOAT_EQ(t->preferredWidth(), 0);
  t->text = "1";
  float one = t->preferredWidth();
  t->text = "1000";
  float four = t->preferredWidth();
  t->text = "1000000";
  float seven = t->preferredWidth();
  EXPECT_GT(one, 5);
  // The bounds are loose, since glyph widths depend on the installed font.
  EXPECT_GT(four, one * 3);
  EXPECT_GT(seven, four);
  t->fontSize = 52;
  EXPECT_NEAR(t->preferredWidth(), seven * 2, seven * 0.1f) << "twice the size, about twice as wide";
  t->text = "1000000\n1";
  EXPECT_NEAR(t->preferredWidth(), seven * 2, seven * 0.1f) << "the widest line counts";
  // Asks for more than 78 units, as a sign that the line break adds to the height.
  EXPECT_GT(t->preferredHeight(), 52 * 1.5f);
}

}  // namespace
