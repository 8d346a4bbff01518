/*
 * Drives STimer with chosen step lengths and checks after each step which callbacks ran and what
 * the keyed queries report. Every test builds its own timer, so no state passes between them;
 * callbacks write to locals captured by reference, and where they append to a list, its order
 * shows the order of the walk. The earlier tests cover intervals, run counts, carried-over time,
 * pausing and setting a key again. The later ones add, remove or clear timers from inside a
 * callback, while Update is still walking its list, and then check that nothing is skipped, called
 * twice or left behind.
 */
#include "framework/core/STimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(STimerTest, OneShotFiresOnceAfterItsIntervalAndIsGone) {
  STimer timer;
  int fired = 0;
  timer.SetTimer(1, [&] { ++fired; });
  EXPECT_EQ(timer.Count(), 1);
  timer.Update(0.5f);
  EXPECT_EQ(fired, 0);
  // The two halves add up to exactly 1, so reaching the interval is enough to fire; it need not be
  // exceeded.
  timer.Update(0.5f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timer.Count(), 0);
  timer.Update(5);
  EXPECT_EQ(fired, 1);
}

TEST(STimerTest, KeylessTimerIsNeverFoundByKey) {
  STimer timer;
  timer.SetTimer(1, [] {});
  EXPECT_FALSE(timer.HasTimer(""));
  EXPECT_FALSE(timer.HasTimer("x"));
  timer.SetTimer(1, [] {}, "x");
  EXPECT_TRUE(timer.HasTimer("x"));
  EXPECT_EQ(timer.Count(), 2);
}

TEST(STimerTest, NegativeRunCountRepeatsUntilRemoved) {
  STimer timer;
  int fired = 0;
  timer.SetTimer(5, [&] { ++fired; }, "WebRechargeTimer", -1);
  // Each step equals the interval, so 100 steps give 100 firings, and the run index counts the
  // same number.
  for (int i = 0; i < 100; ++i) timer.Update(5);
  EXPECT_EQ(fired, 100);
  EXPECT_EQ(timer.GetRunIndex("WebRechargeTimer"), 100);
  timer.RemoveTimer("WebRechargeTimer");
  EXPECT_FALSE(timer.HasTimer("WebRechargeTimer"));
  EXPECT_EQ(timer.Count(), 0);
  timer.Update(5);
  EXPECT_EQ(fired, 100);
}

TEST(STimerTest, RunCountLimitsFiringsAndTheLastFiringStillCalls) {
  STimer timer;
  int fired = 0;
  bool hadTimerInLastCall = true;
  // Each firing overwrites the flag, so after the loop it holds what the third and last call saw.
  // It starts as true so that a timer that never fired would fail the check.
  timer.SetTimer(1, [&] { ++fired; hadTimerInLastCall = timer.HasTimer("k"); }, "k", 3);
  for (int i = 0; i < 5; ++i) timer.Update(1);
  EXPECT_EQ(fired, 3);
  // The node is removed before its last call.
  EXPECT_FALSE(hadTimerInLastCall);
  EXPECT_EQ(timer.Count(), 0);
}

TEST(STimerTest, LongFrameFiresOnceAndCarriesTheRestIntoLaterSteps) {
  STimer timer;
  int fired = 0;
  timer.SetTimer(1, [&] { ++fired; }, "r", 0);
  // 3.5 covers three intervals, but one step calls back once at most: 3.5 - 1 leaves 2.5 for later
  // steps.
  timer.Update(3.5f);
  EXPECT_EQ(fired, 1);
  EXPECT_FLOAT_EQ(timer.GetPassTime("r"), 2.5f);
  const std::vector<float> expectedPass = {1.5f, 0.5f};
  for (float pass : expectedPass) {
    // A step of length zero adds no time but still uses up one carried interval, so the pass time
    // goes 2.5, 1.5, 0.5 with a firing each time.
    timer.Update(0);
    EXPECT_FLOAT_EQ(timer.GetPassTime("r"), pass);
  }
  EXPECT_EQ(fired, 3);
  timer.Update(0);  // 0.5 left: caught up, no firing
  EXPECT_EQ(fired, 3);
  EXPECT_FLOAT_EQ(timer.GetLeftTime("r"), 0.5f);
}

TEST(STimerTest, IntervalZeroFiresFromItsSecondStepOn) {
  STimer timer;
  int fired = 0;
  // With interval 0 the first step passes without a call and each later one fires once, so three
  // steps give two firings.
  timer.SetTimer(0, [&] { ++fired; }, "z", 0);
  timer.Update(0.016f);
  EXPECT_EQ(fired, 0);
  timer.Update(0.016f);
  EXPECT_EQ(fired, 1);
  timer.Update(0.016f);
  EXPECT_EQ(fired, 2);
}

TEST(STimerTest, IntervalZeroWithZeroStepsNeverFires) {
  STimer timer;
  int fired = 0;
  timer.SetTimer(0, [&] { ++fired; });
  // Zero steps can fire a timer that has time carried over, but here no time ever builds up.
  for (int i = 0; i < 3; ++i) timer.Update(0);
  EXPECT_EQ(fired, 0);
}

TEST(STimerTest, SettingAKeyAgainRestartsItInPlaceWithTheNewCallback) {
  STimer timer;
  std::vector<std::string> calls;
  timer.SetTimer(1, [&] { calls.push_back("a-old"); }, "a", 0);
  timer.SetTimer(1, [&] { calls.push_back("b"); }, "b", 0);
  timer.Update(0.5f);
  // The second call for "a" swaps in the new interval and callback and drops the 0.5 already
  // passed, while the entry keeps its place ahead of "b".
  timer.SetTimer(2, [&] { calls.push_back("a-new"); }, "a", 0);
  EXPECT_EQ(timer.Count(), 2);
  EXPECT_FLOAT_EQ(timer.GetPassTime("a"), 0);
  timer.Update(0.5f);  // b fires; a was restarted
  EXPECT_EQ(calls, std::vector<std::string>{"b"});
  // "a" reaches 0.5 + 1.5 = 2, its new interval. "b" fired at the previous step and started from
  // 0, so it holds 1.5 and is due as well; the order of the two calls shows the order in the list.
  timer.Update(1.5f);  // a (still first in the list) fires before b
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a-new", "b"}));
}

TEST(STimerTest, SettingAPausedKeyAgainKeepsItPaused) {
  STimer timer;
  int fired = 0;
  timer.SetTimer(1, [&] { ++fired; }, "p");
  timer.PauseTimerByKey("p");
  // Setting the key again does not lift the pause, so the step of 2 below passes without a call
  // until ResumeTimerByKey is used.
  timer.SetTimer(1, [&] { ++fired; }, "p");
  timer.Update(2);
  EXPECT_EQ(fired, 0);
  timer.ResumeTimerByKey("p");
  timer.Update(1);
  EXPECT_EQ(fired, 1);
}

TEST(STimerTest, PauseKeepsPassTimeAndKeyedSettersAdjustTheTimer) {
  STimer timer;
  int fired = 0;
  timer.SetTimer(4, [&] { ++fired; }, "k", 0);
  timer.Update(1);
  timer.PauseTimerByKey("k");
  timer.Update(10);
  EXPECT_FLOAT_EQ(timer.GetPassTime("k"), 1);
  timer.ResumeTimerByKey("k");
  // The shorter interval applies to the time already passed: 2 - 1 leaves 1, so the next step of 1
  // fires.
  timer.SetInterval("k", 2);
  EXPECT_FLOAT_EQ(timer.GetLeftTime("k"), 1);
  timer.Update(1);
  EXPECT_EQ(fired, 1);
  // Gives ReClock a pass time other than 0 to reset, since the firing above left it at 0.
  timer.SetPassTime("k", 1.5f);
  timer.ReClock("k");
  EXPECT_FLOAT_EQ(timer.GetPassTime("k"), 0);
  // Unknown keys read as 0 and change nothing.
  EXPECT_EQ(timer.GetPassTime("none"), 0);
  EXPECT_EQ(timer.GetLeftTime("none"), 0);
  EXPECT_EQ(timer.GetRunIndex("none"), 0);
  timer.CallTimer("none");
  timer.RemoveTimer("none");
  EXPECT_EQ(timer.Count(), 1);
}

TEST(STimerTest, CallTimerFiresOnTheNextStep) {
  STimer timer;
  int fired = 0;
  timer.SetTimer(2, [&] { ++fired; }, "c");
  timer.CallTimer("c");
  // 0.01 is far short of the interval of 2, so without CallTimer this step would call nothing.
  timer.Update(0.01f);
  EXPECT_EQ(fired, 1);
}

TEST(STimerTest, CallbackRemovingItselfOrALaterTimerDuringAStep) {
  STimer timer;
  std::vector<std::string> calls;
  timer.SetTimer(1, [&] { calls.push_back("a"); timer.RemoveTimer("a"); }, "a", 0);
  // "c" is due in the same step but comes after "b", so removing it here must keep it from being
  // called. In the second step the key is already gone and the removal does nothing.
  timer.SetTimer(1, [&] { calls.push_back("b"); timer.RemoveTimer("c"); }, "b", 0);
  timer.SetTimer(1, [&] { calls.push_back("c"); }, "c", 0);
  timer.SetTimer(1, [&] { calls.push_back("d"); }, "d", 0);
  timer.Update(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(timer.Count(), 2);
  calls.clear();
  timer.Update(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "d"}));
}

TEST(STimerTest, CallbackRemovingItselfAndItsSuccessorKeepsTheWalkGoing) {
  STimer timer;
  std::vector<std::string> calls;
  // A next pointer taken before the call would point at the removed "b", so the walk has to find
  // its way to "c" after both nodes are gone.
  timer.SetTimer(1, [&] { calls.push_back("a"); timer.RemoveTimer("a"); timer.RemoveTimer("b"); }, "a", 0);
  timer.SetTimer(1, [&] { calls.push_back("b"); }, "b", 0);
  timer.SetTimer(1, [&] { calls.push_back("c"); }, "c", 0);
  timer.Update(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(timer.Count(), 1);
}

TEST(STimerTest, TimerCreatedInACallbackWaitsForTheNextStep) {
  STimer timer;
  std::vector<std::string> calls;
  timer.SetTimer(0.5f, [&] {
    calls.push_back("first");
    // 0.1 is shorter than the running step of 1, yet the new timer neither fires nor gains pass
    // time in the step that creates it.
    timer.SetTimer(0.1f, [&] { calls.push_back("created"); }, "created");
  });
  timer.Update(1);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_EQ(timer.Count(), 1);
  EXPECT_TRUE(timer.HasTimer("created"));
  EXPECT_FLOAT_EQ(timer.GetPassTime("created"), 0);
  timer.Update(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "created"}));
  EXPECT_EQ(timer.Count(), 0);
}

TEST(STimerTest, WaitingTimerRemovedBeforeTheWalkEndsIsNeverLinked) {
  STimer timer;
  int fired = 0;
  timer.SetTimer(1, [&] {
    timer.SetTimer(1, [&] { ++fired; }, "w", 0);
    // The new timer is still waiting to be linked here, so the removal has to cancel the waiting
    // entry too; otherwise the second Update would fire it.
    timer.RemoveTimer("w");
  });
  timer.Update(1);
  EXPECT_FALSE(timer.HasTimer("w"));
  EXPECT_EQ(timer.Count(), 0);
  timer.Update(1);
  EXPECT_EQ(fired, 0);
}

TEST(STimerTest, CallbackRestartingItsOwnKeyKeepsRunning) {
  STimer timer;
  int fired = 0;
  // A std::function rather than an auto lambda, because a lambda cannot name itself in its own
  // initializer.
  std::function<void()> again = [&] {
    ++fired;
    timer.SetTimer(1, again, "self");  // the one-shot re-arms itself from its last firing
  };
  timer.SetTimer(1, again, "self");
  for (int i = 0; i < 4; ++i) timer.Update(1);
  // Each re-armed timer is linked at the end of the walk that made it and fires on the next.
  EXPECT_EQ(fired, 4);
  // The one left is the timer armed by the fourth firing, which no step has reached yet.
  EXPECT_EQ(timer.Count(), 1);
  EXPECT_TRUE(timer.HasTimer("self"));
}

TEST(STimerTest, ClearRemovesLinkedTimersAndTheTimerStaysUsable) {
  STimer timer;
  int fired = 0;
  timer.SetTimer(1, [&] { ++fired; }, "a", 0);
  timer.SetTimer(1, [&] { ++fired; }, "b", 0);
  timer.Clear();
  EXPECT_EQ(timer.Count(), 0);
  EXPECT_FALSE(timer.HasTimer("a"));
  timer.Update(1);
  EXPECT_EQ(fired, 0);
  timer.SetTimer(1, [&] { ++fired; }, "a");
  timer.Update(1);
  EXPECT_EQ(fired, 1);
}

TEST(STimerTest, ClearInsideACallbackEndsTheWalkButKeepsWaitingTimers) {
  STimer timer;
  std::vector<std::string> calls;
  timer.SetTimer(1, [&] {
    calls.push_back("a");
    timer.SetTimer(1, [&] { calls.push_back("late"); }, "late");
    // "a" and "b" are linked and go, so "b" is not called although it is due in this step; "late"
    // is not linked yet and survives.
    timer.Clear();
  }, "a", 0);
  timer.SetTimer(1, [&] { calls.push_back("b"); }, "b", 0);
  timer.Update(1);
  EXPECT_EQ(calls, std::vector<std::string>{"a"});
  EXPECT_EQ(timer.Count(), 1);  // the waiting one was linked after the walk
  timer.Update(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

TEST(STimerTest, LastFiringOfAClearedKeyDoesNotDropTheNewTimerOfThatKey) {
  STimer timer;
  std::vector<std::string> calls;
  timer.SetTimer(1, [&] {
    timer.SetTimer(1, [&] { calls.push_back("old"); }, "k");
    timer.Clear();  // "k" leaves the key map but its waiting timer is still linked
  });
  timer.Update(1);
  // The key map no longer knows the old timer, so this adds a second one instead of restarting the
  // first.
  timer.SetTimer(1, [&] { calls.push_back("new"); }, "k", 0);
  EXPECT_EQ(timer.Count(), 2);
  // The old one-shot is removed as it fires, and that must not erase the map entry for "k", which
  // now belongs to the new timer.
  timer.Update(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"old", "new"}));
  EXPECT_TRUE(timer.HasTimer("k"));
  timer.Update(1);
  EXPECT_EQ(calls.back(), "new");
  EXPECT_EQ(calls.size(), 3u);
}

TEST(STimerTest, RemovedNodesAreReusedWithoutStaleState) {
  STimer timer;
  int a = 0, b = 0;
  timer.SetTimer(1, [&] { ++a; }, "a", 0);
  // Paused before removal so that a pause flag left in a reused node would show up as "b" not
  // firing.
  timer.PauseTimerByKey("a");
  timer.RemoveTimer("a");
  timer.SetTimer(1, [&] { ++b; }, "b");  // may take the pooled node of "a"
  timer.Update(1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(timer.HasTimer("a"));
}

}  // namespace
