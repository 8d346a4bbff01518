/*
 * Follows the toasts that BigTips::ShowTips puts on STopUILayer through popping in, rising and
 * fading. bigTipsList keeps them oldest first, and a toast leaves that list before its object
 * goes, so the list and the layer's children are checked separately.
 */
#include <gtest/gtest.h>

#include "framework/ui/BigTips.h"
#include "framework/ui/STopUILayer.h"
#include "tests/framework/ui/PkgUiFixture.h"

namespace {

class BigTipsTest : public pgtest::PkgUiTest {
 protected:
  // Needs a toast on the list, since back() of an empty list is undefined; call it right after
  // ShowTips.
  BigTips* newest() { return BigTips::bigTipsList().back(); }
};

TEST_F(BigTipsTest, AToastPopsInMiddleAndRisesByATenthOfTheScreen) {
  BigTips::ShowTips("Saved");
  ASSERT_EQ(BigTips::bigTipsList().size(), 1u);
  BigTips* t = newest();
  // Tells when the toast is gone, after which t must not be used.
  eng::Ref<eng::pkgui::UIObject> ref(t);
  EXPECT_EQ(t->text(), "Saved");
  EXPECT_EQ(t->parent(), STopUILayer::instance());
  EXPECT_FALSE(t->touchable());
  // The middle of a 1080 × 1920 screen; the rise checked below is a tenth of that height, 192.
  EXPECT_EQ(t->xy(), (eng::Vec2{540, 960}));
  EXPECT_EQ(t->alpha(), 0);
  EXPECT_FLOAT_EQ(t->scaleY(), 0.1f);
  play(0.3f);
  EXPECT_EQ(t->alpha(), 1);
  EXPECT_FLOAT_EQ(t->scaleY(), 1);
  EXPECT_NEAR(t->y(), 960, 1e-3);
  play(1.2f);
  EXPECT_NEAR(t->y(), 960 - 192, 1e-2);
  EXPECT_TRUE(BigTips::bigTipsList().empty());  // off the list after 1 s
  play(0.3f);
  EXPECT_FALSE(ref);  // faded and gone after 1.7 s
}

TEST_F(BigTipsTest, OlderToastsRiseTwentyUnitsLessAndAThirdReplacesTheSecond) {
  BigTips::ShowTips("one");
  play(0.1f);
  BigTips::ShowTips("two");
  BigTips* second = newest();
  eng::Ref<eng::pkgui::UIObject> secondRef(second);
  play(0.1f);
  BigTips::ShowTips("three");
  BigTips* third = newest();
  ASSERT_EQ(BigTips::bigTipsList().size(), 2u);
  EXPECT_EQ(BigTips::bigTipsList()[0]->text(), "one");
  EXPECT_EQ(third->text(), "three");
  EXPECT_TRUE(second->isCostCount());
  play(0.15f);
  // "two" was replaced 0.15 s ago, far short of the 1.7 s a toast normally lasts.
  EXPECT_FALSE(secondRef);  // the second fades out quickly and goes
  play(1.4f);
  // 1.55 s after it was shown the third toast still exists, so the pointer is good. It rests at
  // 788 instead of 768.
  EXPECT_NEAR(third->y(), 960 - 192 + 20, 1e-2);  // in the second's place of the stack
}

TEST_F(BigTipsTest, CodesShowTheirTextOrTheirNameAndClearRemovesEveryToast) {
  BigTips::ShowTips(2);
  EXPECT_EQ(newest()->text(), "Invalid");
  int handler = BigTips::onTextNeeded.add([](const std::string& key, std::string* text) {
    if (key == "Error") *text = "Something went wrong";
  });
  // Code 1 has the name "Error", the one key the handler answers; code 2 above had no handler and
  // fell back to its name.
  BigTips::ShowTips(1);
  EXPECT_EQ(newest()->text(), "Something went wrong");
  // The event is shared by the whole class, so a handler left on it would reach into later tests.
  BigTips::onTextNeeded.remove(handler);
  EXPECT_EQ(ResultCodeName(43), "Unknown");
  EXPECT_EQ(STopUILayer::instance()->numChildren(), 2u);
  BigTips::ClearBigTips();
  EXPECT_EQ(STopUILayer::instance()->numChildren(), 0u);
  EXPECT_TRUE(BigTips::bigTipsList().empty());
}

}  // namespace
