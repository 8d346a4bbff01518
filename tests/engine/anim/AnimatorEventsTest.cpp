/*
 * Drives animators over short JSON clips and checks which clip events reach a component's methods,
 * in what order and how often. Most tests build a controller, attach it through the fixture, step
 * frames of a chosen length and compare the strings that the probe has gathered in its calls list.
 * Because that list keeps growing, a test either clears it between steps or expects the earlier
 * calls again.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimTestSupport.h"

namespace {
using animtest::AnimTest;
using Calls = std::vector<std::string>;

// Five events over a one-second clip, each carrying its index.
const char* kTimeline = R"({
  "clips": [ { "name": "Line", "length": 1, "loop": LOOP,
               "events": [ {"time": 0, "function": "Num", "arg": 0}, {"time": 0.25, "function": "Num", "arg": 1},
                           {"time": 0.5, "function": "Num", "arg": 2}, {"time": 0.75, "function": "Num", "arg": 3},
                           {"time": 1, "function": "Num", "arg": 4} ] } ],
  "states": [ { "name": "Run", "clip": "Line" } ] })";

// The template is not valid JSON until LOOP is replaced. The search is case-sensitive, so it skips
// the "loop" key and finds the value.
std::string timeline(bool loop) {
  std::string s = kTimeline;
  s.replace(s.find("LOOP"), 4, loop ? "true" : "false");
  return s;
}

class AnimatorEventsTest : public AnimTest {};

TEST_F(AnimatorEventsTest, EachEventFiresOnceInOrderWhateverTheFrameLength) {
  const Calls all = {"Num 0", "Num 1", "Num 2", "Num 3", "Num 4"};
  struct Case {
    const char* label;
    float frame;
    int count;
  };
  // The cases run for 1.5, 1.8, 5 and 2 seconds, so each passes the end of the clip. With steps of
  // 0.25 the frames end exactly on event times, where an event could be fired by both neighbouring
  // frames or by neither.
  const Case cases[] = {{"60 fps", 1.0f / 60, 90}, {"long frames", 0.3f, 6}, {"one stalled frame", 5.0f, 1},
                        {"exact steps", 0.25f, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    animated(controller(timeline(false)));
    frames(c.count, c.frame);
    EXPECT_EQ(probe->calls, all);
    frames(30, 0.1f);  // past the end: nothing fires again
    EXPECT_EQ(probe->calls, all);
    eng::Destroy(probe->gameObject());
    // A frame of no length lets the engine run once after the destroy without moving time, before
    // the next case builds its own object.
    frames(1, 0);
  }
}

TEST_F(AnimatorEventsTest, LoopingClipFiresTheWrappedPartOfEachPass) {
  animated(controller(timeline(true)));
  frames(1, 1.6f);  // passes 0 and 1 (up to 0.6 of it)
  // At the wrap both the event at time 1 and the one at time 0 fire, so "Num 4" comes directly
  // before the second "Num 0".
  EXPECT_EQ(probe->calls, Calls({"Num 0", "Num 1", "Num 2", "Num 3", "Num 4", "Num 0", "Num 1", "Num 2"}));
  probe->calls.clear();
  frames(1, 0.5f);  // 1.6 .. 2.1: end of pass 1, start of pass 2
  EXPECT_EQ(probe->calls, Calls({"Num 3", "Num 4", "Num 0"}));
}

TEST_F(AnimatorEventsTest, ArgumentsReachTheMethodsOfTheAnimatorsObject) {
  animated(controller(R"({
    "clips": [ { "name": "C", "length": 0.5,
                 "events": [ {"time": 0.1, "function": "Hit"}, {"time": 0.2, "function": "Say", "arg": "hello"},
                             {"time": 0.3, "function": "Num", "arg": 7} ] } ],
    "states": [ { "name": "S", "clip": "C" } ] })"));
  frames(10, 0.05f);
  EXPECT_EQ(probe->calls, Calls({"Hit", "Say hello", "Num 7"}));
}

TEST_F(AnimatorEventsTest, ComponentsAddedInCodeReceiveByTheirRegisteredType) {
  eng::GameObject* obj = engine->createObject("coded");
  auto* p = obj->addComponent<animtest::EventProbe>();  // no type name set
  obj->addComponent<eng::Animator>()->setController(controller(R"({
    "clips": [ { "name": "C", "length": 0.2, "events": [ {"time": 0.1, "function": "Hit"} ] } ],
    "states": [ { "name": "S", "clip": "C" } ] })"));
  frames(5, 0.05f);
  EXPECT_EQ(p->calls, Calls({"Hit"}));
}

TEST_F(AnimatorEventsTest, AHandlerThatSwitchesOrHidesCutsTheRestOfThePass) {
  const char* ctrl = R"({
    "clips": [ { "name": "C", "length": 1,
                 "events": [ {"time": 0.1, "function": "Hit"}, {"time": 0.2, "function": "Num", "arg": 1} ] },
               { "name": "D", "length": 1, "events": [ {"time": 0.5, "function": "Num", "arg": 2} ] } ],
    "states": [ { "name": "S", "clip": "C" }, { "name": "Other", "clip": "D" } ] })";
  eng::Animator* a = animated(controller(ctrl));
  probe->switchTo = "Other";
  // This one frame spans both events of C, at 0.1 and 0.2. Hit changes the state, so "Num 1" must
  // not follow.
  frames(1, 0.3f);
  EXPECT_EQ(probe->calls, Calls({"Hit"}));
  EXPECT_TRUE(a->isInState("Other"));
  frames(1, 0.6f);
  EXPECT_EQ(probe->calls, Calls({"Hit", "Num 2"}));

  a = animated(controller(ctrl), "hiding");
  probe->hideOnHit = true;
  frames(1, 0.3f);
  EXPECT_EQ(probe->calls, Calls({"Hit"}));
}

TEST_F(AnimatorEventsTest, EventWithoutReceiverWarnsOnceForAllAnimatorsOfTheController) {
  auto ctrl = controller(R"({
    "clips": [ { "name": "C", "length": 0.2, "loop": true, "events": [ {"time": 0.1, "function": "Nobody"} ] } ],
    "states": [ { "name": "S", "clip": "C" } ] })");
  eng::LogCapture log;
  animated(ctrl, "one");
  animated(ctrl, "two");
  // One second is about five passes of the clip on each of two animators, yet one warning is
  // expected.
  frames(10, 0.1f);
  EXPECT_EQ(log.countContaining("\"Nobody\""), 1);
  EXPECT_TRUE(log.contains("has no receiver"));
}

}  // namespace
