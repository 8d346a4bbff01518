/*
 * Checks single tweens: timing, delay, loops, easing, killing and manual stepping. Each test ties
 * a local variable to a tween through a getter and a setter, advances the engine by fixed frame
 * steps and compares the variable with the value worked out for that time. Tweens not set to
 * manual update are driven by the engine's scaled frame time, and the expected values assume
 * linear motion unless an ease is set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Tweens;
using eng::Vec2;
using eng::Vec3;

class TweenTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tweens::install(*engine);
  }
};

TEST_F(TweenTest, FloatTweenMovesWithTheFrameAndLandsOnItsEnd) {
  float v = 10;
  int completes = 0, kills = 0;
  auto t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 20.0f, 1.0f);
  t->onComplete([&] { ++completes; }).onKill([&] { ++kills; });
  frames(5, 0.1f);
  EXPECT_NEAR(v, 15, 1e-4);
  frames(10, 0.1f);
  EXPECT_EQ(v, 20);
  EXPECT_EQ(completes, 1);
  // The kill callback also runs when a tween ends by itself, not just after an explicit kill.
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(t->isActive());
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheValueAndTheStartIsReadWhenTheDelayEnds) {
  float v = 0;
  auto t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f);
  t->setDelay(0.5f);
  // 0.4 s have passed, still inside the 0.5 s delay.
  frames(4, 0.1f);
  EXPECT_EQ(v, 0);
  v = 5;  // changed during the delay: the tween starts from here
  frames(2, 0.1f);
  frames(5, 0.1f);
  // Total time is 1.1 s, so 0.6 s after the delay: 5 + (10 - 5) * 0.6 = 8. Had the start been read
  // at creation, the result would be 6.
  EXPECT_NEAR(v, 5 + 5 * 0.6f, 1e-3);
}

TEST_F(TweenTest, RelativeModeAddsTheEndToTheStart) {
  std::int64_t n = 100;
  auto t = Tweens::To([&] { return n; }, [&](std::int64_t x) { n = x; }, std::int64_t{50}, 1.0f);
  // The end becomes 100 + 50 = 150, so half way gives 125; without this call the value would move
  // down to 50.
  t->setRelative();
  frames(5, 0.1f);
  EXPECT_EQ(n, 125);
  frames(6, 0.1f);
  EXPECT_EQ(n, 150);
}

TEST_F(TweenTest, LoopsRestartEachCycleAndCompleteAfterTheLast) {
  float v = 0;
  int completes = 0;
  auto t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  t->setLoops(3).onComplete([&] { ++completes; });
  frames(15, 0.1f);  // half way through the second cycle
  EXPECT_NEAR(v, 0.5f, 1e-3);
  EXPECT_TRUE(t->isActive());
  // 3.1 s in total, just past three one-second cycles; completion fires once and not per cycle.
  frames(16, 0.1f);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  float v = 0;
  auto t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f);
  t->setLoops(eng::Tween::kInfiniteLoops);
  // Ten seconds are twenty cycles of 0.5 s.
  frames(100, 0.1f);
  EXPECT_TRUE(t->isActive());
  EXPECT_FALSE(t->isComplete());
}

TEST_F(TweenTest, EaseShapesTheValue) {
  float v = 0;
  auto t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  t->setEase(eng::Ease::OutQuad);
  frames(5, 0.1f);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where linear motion would give 0.5.
  EXPECT_NEAR(v, 0.75f, 1e-3);
}

TEST_F(TweenTest, AxisConstraintMovesOneComponentAndSnappingRounds) {
  Vec3 p{1, 2, 3};
  auto t = Tweens::To([&] { return p; }, [&](Vec3 x) { p = x; }, Vec3{100, 100, 100}, 1.0f);
  t->setAxisConstraint(eng::AxisConstraint::Y).setSnapping();
  frames(3, 0.1f);  // y = 2 + 98 * 0.3 = 31.4
  // Only y moves, and 31.4 is rounded to 31; x and z keep their starting values.
  EXPECT_EQ(p, (Vec3{1, 31, 3}));
  Vec2 q{0, 0};
  Tweens::To([&] { return q; }, [&](Vec2 x) { q = x; }, Vec2{10, 20}, 1.0f);
  frames(10, 0.1f);
  EXPECT_NEAR(q.x, 10, 1e-4);
  EXPECT_NEAR(q.y, 20, 1e-4);
}

TEST_F(TweenTest, KillDoesNotCompleteButRunsTheKillCallback) {
  float v = 0;
  int completes = 0, kills = 0;
  auto t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  // The target serves as a tag by which countByTarget and killByTarget find the tween; here it is
  // the variable's address.
  t->setTarget(&v).onComplete([&] { ++completes; }).onKill([&] { ++kills; });
  frames(2, 0.1f);
  EXPECT_EQ(Tweens::countByTarget(&v), 1);
  EXPECT_EQ(Tweens::killByTarget(&v), 1);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  const float held = v;
  frames(20, 0.1f);
  EXPECT_EQ(v, held);
  // Killing an already dead tween does nothing, so the callback count stays at 1.
  t->kill();
  EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  float v = 0;
  int completes = 0;
  auto t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 8.0f, 1.0f);
  t->onComplete([&] { ++completes; });
  // No frame has run yet, so the jump to 8 and the completion both come from kill(true) itself.
  t->kill(true);
  EXPECT_EQ(v, 8);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ManualTweenMovesOnlyThroughGotoPosition) {
  float v = 0;
  auto t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  t->setManualUpdate();
  frames(20, 0.1f);
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(t->isActive());
  t->gotoPosition(t->position() + 0.25f);
  EXPECT_NEAR(v, 0.25f, 1e-5);
  // Goes to 1.25, past the duration of 1, which completes the tween and deactivates it without any
  // engine frame.
  t->gotoPosition(t->position() + 1.0f);
  EXPECT_TRUE(t->isComplete());
  EXPECT_FALSE(t->isActive());
}

TEST_F(TweenTest, ZeroDurationEndsOnItsFirstStep) {
  float v = 0;
  int completes = 0;
  Tweens::To([&] { return v; }, [&](float x) { v = x; }, 3.0f, 0.0f)->onComplete([&] { ++completes; });
  // With no duration there is no fraction of time to work out; the first step must land on the end
  // and complete.
  frames(1, 0.01f);
  EXPECT_EQ(v, 3);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ScaledFrameTimeDrivesTheTweens) {
  float v = 0;
  Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  eng::Time::setTimeScale(0.5f);
  // Four frames of 0.1 s at half speed give 0.2 s of tween time.
  frames(4, 0.1f);
  // The scale is global state, so it is put back to 1.
  eng::Time::setTimeScale(1);
  EXPECT_NEAR(v, 0.2f, 1e-4);
}

}  // namespace
