#include <gtest/gtest.h>

#include "tests/engine/anim/AnimTestSupport.h"

namespace {
using animtest::AnimTest;
using Calls = std::vector<std::string>;

// A counter's animator: idles in a loop, pops on "pop" from any state, returns when the pop ends.
const char* kCounter = R"({
  "clips": [ { "name": "Idle", "length": 1, "loop": true, "tracks": [ {"property": "scale", "keys": [[0, 1], [1, 1]]} ] },
             { "name": "Pop", "length": 0.2,
               "tracks": [ {"property": "scale", "keys": [[0, 1], [0.1, 1.5], [0.2, 1]]} ],
               "events": [ {"time": 0, "function": "Hit"} ] },
             { "name": "Hidden", "length": 0.5, "tracks": [ {"property": "alpha", "keys": [[0, 1], [0.5, 0]]} ] } ],
  "states": [ { "name": "Idle", "clip": "Idle" }, { "name": "Pop", "clip": "Pop", "speed": 2 },
              { "name": "Gone", "clip": "Hidden" } ],
  "defaultState": "Idle",
  "transitions": [ { "from": "any", "to": "Pop", "trigger": "pop" },
                   { "from": "Pop", "to": "Idle", "exitTime": 1 },
                   { "from": "Idle", "to": "Gone", "trigger": "hide" } ] })";

class AnimatorStatesTest : public AnimTest {};

TEST_F(AnimatorStatesTest, DefaultStatePlaysAsSoonAsTheAnimatorExists) {
  eng::Animator* a = animated(controller(R"({
    "clips": [ { "name": "Grow", "length": 1, "tracks": [ {"property": "scale", "keys": [[0, 0], [1, 2]]} ] } ],
    "states": [ { "name": "Empty" }, { "name": "Grow", "clip": "Grow" } ],
    "defaultState": "Grow" })"));
  EXPECT_TRUE(a->isInState("Grow"));
  EXPECT_TRUE(a->isPlaying());
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
  EXPECT_FLOAT_EQ(a->gameObject()->transform.localScale.x, 0);  // the first pose, before any frame
  frames(25, 0.02f);
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4);
  EXPECT_NEAR(a->gameObject()->transform.localScale.y, 1.0f, 1e-4);
  frames(30, 0.02f);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FLOAT_EQ(a->gameObject()->transform.localScale.x, 2);  // holds the last pose

  // Re-enabling starts the default state over.
  a->setEnabled(false);
  a->setEnabled(true);
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
  EXPECT_TRUE(a->isPlaying());
}

TEST_F(AnimatorStatesTest, TriggerSetTwiceBeforeItIsConsumedActsOnce) {
  eng::Animator* a = animated(controller(kCounter));
  a->SetTrigger("pop");
  a->SetTrigger("pop");
  frames(1, 0.02f);
  EXPECT_TRUE(a->isInState("Pop"));
  EXPECT_FALSE(a->isTriggerSet("pop"));
  frames(10, 0.02f);  // 0.2 s of a 0.2 s clip at speed 2: over after 0.1 s, then back
  EXPECT_TRUE(a->isInState("Idle"));
  frames(20, 0.02f);
  EXPECT_TRUE(a->isInState("Idle"));
  EXPECT_EQ(probe->calls, Calls({"Hit"}));

  // Set again on later frames, it pops again each time, restarting a running pop.
  a->SetTrigger(eng::Animator::StringToHash("pop"));
  frames(2, 0.02f);
  a->SetTrigger("pop");
  frames(1, 0.02f);
  EXPECT_TRUE(a->isInState("Pop"));
  EXPECT_NEAR(a->normalizedTime(), 0.2f, 1e-4);
  EXPECT_EQ(probe->calls, Calls({"Hit", "Hit", "Hit"}));
}

TEST_F(AnimatorStatesTest, TriggerWaitsForAStateThatUsesItAndResetClearsIt) {
  eng::Animator* a = animated(controller(kCounter));
  a->Play("Pop");
  a->SetTrigger("hide");  // only Idle goes to Gone
  frames(3, 0.02f);
  EXPECT_TRUE(a->isInState("Pop"));
  frames(5, 0.02f);
  frames(1, 0.02f);
  EXPECT_TRUE(a->isInState("Gone"));

  a->Play("Idle");
  a->SetTrigger("hide");
  a->ResetTrigger("hide");
  frames(5, 0.02f);
  EXPECT_TRUE(a->isInState("Idle"));
}

TEST_F(AnimatorStatesTest, PlaySwitchesAtOnceAndUnknownNamesWarnOnce) {
  eng::Animator* a = animated(controller(kCounter));
  a->Play("Gone", 0.5f);
  EXPECT_TRUE(a->isInState("Gone"));
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
  eng::LogCapture log;
  a->Play("Nowhere");
  a->Play("Nowhere");
  a->SetTrigger("nope");
  a->SetTrigger("nope");
  EXPECT_TRUE(a->isInState("Gone"));
  EXPECT_FALSE(a->isTriggerSet("nope"));
  EXPECT_EQ(log.countContaining("no state \"Nowhere\""), 1);
  EXPECT_EQ(log.countContaining("no trigger \"nope\""), 1);
}

TEST_F(AnimatorStatesTest, ClipLookupIsByExactNameAndSpeedScalesTime) {
  eng::Animator* a = animated(controller(kCounter));
  ASSERT_NE(a->getClip("Pop"), nullptr);
  EXPECT_FLOAT_EQ(a->getClip("Pop")->length, 0.2f);
  EXPECT_FLOAT_EQ(a->getClip("Hidden")->length, 0.5f);
  EXPECT_EQ(a->getClip("pop"), nullptr);
  EXPECT_EQ(a->getClip("Gone"), nullptr);  // a state's name is not a clip's

  a->Play("Gone");
  a->speed = 0.5f;
  frames(10, 0.05f);  // 0.5 s at half speed: half of the 0.5 s clip
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4);
}

TEST_F(AnimatorStatesTest, InactiveAnimatorDoesNotAdvance) {
  eng::Animator* a = animated(controller(kCounter));
  a->Play("Gone");
  a->gameObject()->setActive(false);
  frames(10, 0.1f);
  a->gameObject()->setActive(true);
  EXPECT_TRUE(a->isInState("Idle"));  // enabled again: from the default state
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
}

}  // namespace
