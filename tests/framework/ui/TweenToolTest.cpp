/*
 * Steps the tween helpers frame by frame and checks number counters, flying coins and icons, and a
 * delayed fade at chosen moments. Times add up over the play() calls of a test, and play() rounds
 * to whole frames of 10 ms, so checks in mid-flight need tolerances. Finish callbacks and the
 * number of children left on the parent show when an effect has ended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "framework/ui/STopUILayer.h"
#include "framework/ui/TweenTool.h"
#include "framework/util/Util.h"
#include "tests/framework/ui/PkgUiFixture.h"

namespace {

using namespace eng::pkgui;

class TweenToolTest : public pgtest::PkgUiTest {
 protected:
  void SetUp() override {
    PkgUiTest::SetUp();
    // A fixed seed makes the random burst points the same on every run.
    eng::Random::InitState(11);
  }
};

TEST_F(TweenToolTest, RunNumberShowsTheStartThenCountsInThreeStretchesWithAPop) {
  auto field = staged<UITextField>(0, 0, 100, 40);
  TweenTool::RunNumber(field.get(), 0, 1000, tw::NumberMode::Normal, "", "", 1);
  // The start value is written within the call, before any frame has run.
  EXPECT_EQ(field->text(), "0");
  play(0.06f);
  EXPECT_GT(field->scaleX(), 1);  // the pop has begun
  // 0.057 s rounds to 6 frames, so 0.12 s have passed in all, slightly beyond the end of the first
  // stretch. The tolerance of 10 covers the difference.
  play(0.057f);  // 0.117 s: the first stretch ends at 200
  EXPECT_NEAR(std::stoll(field->text()), 200, 10);
  play(0.181f);  // 0.298 s: the second ends at 800
  EXPECT_NEAR(std::stoll(field->text()), 800, 20);
  EXPECT_FLOAT_EQ(field->scaleX(), 1);  // popped to 1.2 and back by 0.25 s
  play(0.2f);  // OutQuart runs ahead of a straight line
  // The last stretch covers 200 in 0.702 s. A straight line would stand near 857 after 0.2 s, and
  // the eased count must be beyond that.
  EXPECT_GT(std::stoll(field->text()), 800 + 200 * 0.2 / 0.702);
  play(0.6f);
  EXPECT_EQ(field->text(), "1000");
  // A null field is accepted; the call just has to return.
  TweenTool::RunNumber(nullptr, 0, 1, tw::NumberMode::Normal, "", "", 1);
}

TEST_F(TweenToolTest, RunNumberFormatsTheStartWithPrefixAndSuffix) {
  auto field = staged<UITextField>(0, 0, 100, 40);
  TweenTool::RunNumber(field.get(), 1234567, 2000000, tw::NumberMode::Thousand, "$", "!", 1);
  EXPECT_EQ(field->text(), "$1,234,567!");
  TweenTool::RunNumber(field.get(), 1500, 3000, tw::NumberMode::KMBT, "", "", 1);
  EXPECT_EQ(field->text(), "1.50k");
  Util::SetMoneyFormatter([](double v, bool trim) { return "€" + Util::NumberToString(v, 2, trim); });
  TweenTool::RunNumber(field.get(), 125000, 250000, tw::NumberMode::Currency, "", "", 1);
  // The text shows the amount divided by 10,000: 125000 becomes 12.5, with the second decimal
  // trimmed.
  EXPECT_EQ(field->text(), "€12.5");  // the start value trims its zeros
  // The formatter is global, so it is put back for the tests that follow.
  Util::SetMoneyFormatter(nullptr);
}

TEST_F(TweenToolTest, RunTemplateValueCountsTheNamedVariable) {
  auto field = staged<UITextField>(0, 0, 100, 40);
  // The placeholder names the variable; the counter replaces it and leaves the text around it
  // alone.
  field->setText("Coins: {coins=?}");
  TweenTool::RunTemplateValue(field.get(), 10, 110, "coins", 1);
  EXPECT_EQ(field->text(), "Coins: 10");
  play(1.1f);
  EXPECT_EQ(field->text(), "Coins: 110");
}

TEST_F(TweenToolTest, ABezierJumpLandsAfterPointNineTwoSecondsAndGoesAtOnePointOneTwo) {
  auto icon = staged(100, 100, 50, 50);
  eng::Ref<UIObject> ref(icon.get());
  double landed = -1, now = 0;
  TweenTool::RunBezierJump(icon.get(), 1, 600, 300, [&] { landed = now; });
  // Gives up the test's own hold on the icon, so that the Ref turns empty as soon as the effect
  // lets go of it.
  icon.reset();
  double goneAt = -1;
  for (int i = 0; i < 150; ++i) {
    frames(1, 0.01f);
    now += 0.01;
    if (goneAt < 0 && !ref) goneAt = now;
    if (landed >= 0 && std::fabs(landed - now) < 1e-9) {
      EXPECT_NEAR(ref->x(), 600, 1e-3);
      EXPECT_NEAR(ref->y(), 300, 1e-3);
    }
  }
  // Both tolerances are a little over two frames of 10 ms.
  EXPECT_NEAR(landed, 0.92, 0.021);
  EXPECT_NEAR(goneAt, 1.12, 0.021);
}

TEST_F(TweenToolTest, CoinsBurstWithinTheirBoundsAndFlyToTheTarget) {
  // The points are random, so the bounds are tried on 5000 of them rather than on one.
  for (int i = 0; i < 5000; ++i) {
    const eng::Vec2 p = TweenTool::BurstPoint(0, 0);
    EXPECT_TRUE(p.x >= -260 && p.x <= 260) << p.x;
    EXPECT_TRUE(p.y >= -152 && p.y <= 154) << p.y;
  }
  auto parent = staged(0, 0, 1080, 1920);
  auto target = staged(900, 100, 100, 100);
  int finished = 0;
  TweenTool::ShowFlyAni("ui://Common/coin", parent.get(), target.get(), 0, 540, 960, 40);
  play(0.2f);
  // A count of 0 creates nothing.
  EXPECT_EQ(parent->numChildren(), 0u);
  TweenTool::ShowFlyAni("ui://Common/coin", parent.get(), target.get(), 3, 540, 960, 40, [&] { ++finished; });
  play(0.1f);
  ASSERT_EQ(parent->numChildren(), 3u);
  // Each coin is a wrapper on the parent with the actual icon as its first child, so the size has
  // to be read one level down.
  UIObject* icon = dynamic_cast<UIContainer*>(parent->GetChildAt(0))->GetChildAt(0);
  EXPECT_EQ(icon->width(), 40);
  EXPECT_TRUE(icon->pivotAsAnchor());
  play(1.3f);
  // The callback runs once per coin, not once for the whole burst. The wrappers go later, within
  // the next 0.4 s.
  EXPECT_EQ(finished, 3);
  play(0.4f);
  EXPECT_EQ(parent->numChildren(), 0u);
  EXPECT_EQ(TweenTool::CreateFlyCoin("", parent.get(), target.get(), 0, 0, 0, 0), nullptr);
}

TEST_F(TweenToolTest, ArcCoinsAndIconsJumpToTheirTargets) {
  auto parent = staged(0, 0, 1080, 1920);
  auto target = staged(900, 100, 100, 100);
  int finished = 0;
  TweenTool::ShowFlyAni2("ui://Common/coin", parent.get(), target.get(), 2, 540, 960, 0, [&] { ++finished; });
  play(2.5f);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(parent->numChildren(), 0u);

  auto holder = staged(100, 100, 300, 300);
  auto icon = std::make_shared<UIContainer>();
  icon->SetSize(40, 40);
  holder->AddChild(icon);
  bool done = false;
  TweenTool::ShowIconFlyToEffect(icon.get(), target.get(), 1, [&] { done = true; });
  EXPECT_EQ(icon->parent(), STopUILayer::instance());
  // The holder's (100, 100) plus half of the 40 × 40 icon gives (120, 120).
  EXPECT_EQ(icon->xy(), (eng::Vec2{120, 120}));  // its centre, now its pivot
  play(0.9f);
  EXPECT_FALSE(done);
  play(0.05f);  // lands 0.92 s in, give or take the frame on which each stage starts
  EXPECT_TRUE(done);
  // The icon's pivot lands on the target's centre, 900 + 100 / 2 = 950.
  EXPECT_NEAR(icon->x(), 950, 1e-3);
}

TEST_F(TweenToolTest, DelayShowHidesThenFadesIn) {
  auto node = staged(0, 0, 10, 10);
  TweenTool::DelayShow(node.get(), 0.5f);
  EXPECT_FALSE(node->visible());
  EXPECT_EQ(node->alpha(), 0);
  // 0.45 s is still inside the 0.5 s delay. The next 0.1 s crosses it, and the fade is complete by
  // 0.9 s.
  play(0.45f);
  EXPECT_FALSE(node->visible());
  play(0.1f);
  EXPECT_TRUE(node->visible());
  play(0.35f);
  EXPECT_EQ(node->alpha(), 1);
}

}  // namespace
