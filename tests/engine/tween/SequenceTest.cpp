/*
 * Checks how a sequence schedules tweens, intervals and callbacks on one timeline. Each test
 * builds a sequence, advances the engine by fixed frame steps and compares the driven variable or
 * the callback record with the time passed. Once appended, a tween is stepped by its sequence and
 * no longer counts as active by itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Tweens;

class SequenceTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tweens::install(*engine);
  }
  // The tween reads and writes v by reference, so v must outlive every frame that steps it.
  std::shared_ptr<eng::FloatTween> to(float& v, float end, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
  }
};

TEST_F(SequenceTest, PlaysItsPartsOneAfterTheOtherEachFromWhereThePreviousEnded) {
  float v = 0;
  auto seq = Tweens::NewSequence();
  seq->append(to(v, 10, 1)).append(to(v, 20, 1));
  EXPECT_EQ(Tweens::activeCount(), 1u);  // the parts belong to the sequence now
  frames(5, 0.1f);
  EXPECT_NEAR(v, 5, 1e-3);
  frames(10, 0.1f);
  EXPECT_NEAR(v, 15, 1e-3);  // the second part started from 10
  // Brings the total to 2.1 s, just past the two one-second parts.
  frames(6, 0.1f);
  EXPECT_EQ(v, 20);
  EXPECT_FALSE(seq->isActive());
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(SequenceTest, IntervalThenCallbackRunsTheCallbackAfterTheIntervalAndTheSequenceDelay) {
  float elapsed = 0;
  double calledAt = -1;
  auto seq = Tweens::NewSequence();
  seq->appendInterval(0.5f).appendCallback([&] { calledAt = elapsed; });
  seq->setDelay(0.2f);
  for (int i = 0; i < 100 && calledAt < 0; ++i) {
    frames(1, 0.01f);
    elapsed += 0.01f;
  }
  // Delay 0.2 plus interval 0.5 gives 0.7. elapsed grows only after each frame, so the callback
  // sees a time one step (0.01) behind, which the tolerance covers.
  EXPECT_NEAR(calledAt, 0.7, 0.011);
}

TEST_F(SequenceTest, CallbacksRunOncePerCycleAndInOrder) {
  std::string log;
  auto seq = Tweens::NewSequence();
  seq->appendCallback([&] { log += "a"; }).appendInterval(0.3f).appendCallback([&] { log += "b"; });
  seq->setLoops(2);
  // Two cycles of 0.3 s end at 0.6 s; the remaining frames show that no third cycle runs.
  frames(10, 0.1f);
  EXPECT_EQ(log, "abab");
}

TEST_F(SequenceTest, AnInnerTweensDelayTakesTimeInTheSequence) {
  float v = 0;
  auto inner = to(v, 1, 1);
  inner->setDelay(0.5f);
  auto seq = Tweens::NewSequence();
  seq->append(inner);
  EXPECT_FLOAT_EQ(seq->duration(), 1.5f);
  // After 1.0 s the inner delay has used 0.5 s, leaving the one-second tween half done.
  frames(10, 0.1f);
  EXPECT_NEAR(v, 0.5f, 1e-3);
}

TEST_F(SequenceTest, KilledSequenceStopsItsPartsWithoutCompletingThem) {
  float v = 0;
  int completes = 0;
  auto part = to(v, 1, 1);
  part->onComplete([&] { ++completes; });
  auto seq = Tweens::NewSequence();
  seq->append(part);
  seq->onComplete([&] { ++completes; });
  frames(3, 0.1f);
  seq->kill();
  const float held = v;
  frames(20, 0.1f);
  EXPECT_EQ(v, held);
  EXPECT_EQ(completes, 0);
}

}  // namespace
