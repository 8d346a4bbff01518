/*
 * Pins down the order in which the engine calls components, ends objects, resumes routines, drains
 * the main-thread queue and raises events. Probe components append each callback to one shared
 * list, and tests compare that list after stepping a set number of frames. Changes made between
 * frames mostly show at a definite point of the next one, so the number of frames stepped is part
 * of each expectation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "tests/support/EngineFixture.h"

namespace {

// Shared by all probes, so it shows the order between components too. The fixture empties it
// before each test.
std::vector<std::string> g_calls;

struct Probe : eng::Component {
  std::string id;
  // The default id lets a derived probe be built without arguments.
  explicit Probe(std::string i = "p") : id(std::move(i)) {}
  void awake() override { g_calls.push_back(id + ".awake"); }
  void onEnable() override { g_calls.push_back(id + ".enable"); }
  void start() override { g_calls.push_back(id + ".start"); }
  void update() override { g_calls.push_back(id + ".update"); }
  void lateUpdate() override { g_calls.push_back(id + ".late"); }
  void onDisable() override { g_calls.push_back(id + ".disable"); }
  void onDestroy() override { g_calls.push_back(id + ".destroy"); }
};

class LifecycleTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_calls.clear();
  }
};

TEST_F(LifecycleTest, AwakeEnableThenStartBeforeFirstUpdate) {
  auto* go = eng::CreateObject("a");
  go->addComponent<Probe>("a");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.awake", "a.enable"}));
  // Start comes once, in the first frame and ahead of its update; the second frame adds only
  // update and late.
  frames(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.late", "a.update",
                                               "a.late"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivation) {
  auto* parent = eng::CreateObject("parent");
  parent->setActive(false);
  auto* child = eng::CreateObject("child", parent);
  child->addComponent<Probe>("c");
  frames(1);
  EXPECT_TRUE(g_calls.empty());
  // Activating the parent runs the child's awake and enable before the call returns; start still
  // waits for a frame.
  parent->setActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.awake", "c.enable"}));
  g_calls.clear();
  frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.start", "c.update", "c.late"}));
  g_calls.clear();
  parent->setActive(false);
  frames(1);
  // Deactivation gives a disable alone: the frame that follows adds no update and no destroy.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.disable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndRefsGoNull) {
  auto* go = eng::CreateObject("a");
  auto* probe = go->addComponent<Probe>("a");
  eng::Ref<Probe> ref(probe);
  frames(1);
  g_calls.clear();
  eng::Destroy(go);
  EXPECT_TRUE(ref);  // still there until the frame ends
  frames(1);
  EXPECT_FALSE(ref);
  // The destroyed object still takes part in the frame in which Destroy was called.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.update", "a.late", "a.disable", "a.destroy"}));
}

// Destroys spread over frames, each after the list of live components closed up: only the
// destroyed ones stop, the others keep their updates in awake order.
TEST_F(LifecycleTest, DestroysOverSeveralFramesStopOnlyTheirOwnComponents) {
  std::vector<eng::GameObject*> objects;
  for (const char* id : {"a", "b", "c", "d", "e"}) {
    objects.push_back(eng::CreateObject(id));
    objects.back()->addComponent<Probe>(id);
  }
  frames(1);
  // Steps one frame and joins the ids that were updated, in call order: "a.update" and "c.update"
  // give "ac".
  const auto updatesOfNextFrame = [&] {
    g_calls.clear();
    frames(1);
    std::string out;
    for (const auto& c : g_calls)
      if (c.ends_with(".update")) out += c.substr(0, c.find('.'));
    return out;
  };
  // Entries of destroyed objects stay in the vector, so the indices keep their meaning: 1 is b, 3
  // is d, 5 will be f. Those old pointers are not used again.
  eng::Destroy(objects[1]);
  frames(1);
  EXPECT_EQ(updatesOfNextFrame(), "acde");
  // Only the component goes this time; object d itself lives on.
  eng::Destroy(objects[3]->getComponent<Probe>());
  frames(1);
  EXPECT_EQ(updatesOfNextFrame(), "ace");
  // Added in the same step in which a is destroyed: f must join at the end and not take a's place.
  objects.push_back(eng::CreateObject("f"));
  objects.back()->addComponent<Probe>("f");
  eng::Destroy(objects[0]);
  frames(1);
  EXPECT_EQ(updatesOfNextFrame(), "cef");
  // Two destroys in one frame, asked for against the awake order; e alone remains.
  eng::Destroy(objects[5]);
  eng::Destroy(objects[2]);
  frames(1);
  EXPECT_EQ(updatesOfNextFrame(), "e");
}

// The first is unrelated to Probe and the second derives from it, so a checked conversion has one
// type to refuse and one to accept.
struct OtherProbe : eng::Component {};
struct SubProbe : Probe {};

TEST_F(LifecycleTest, RefConversionsChecksTheTypeAndFollowsLiveness) {
  auto* go = eng::CreateObject("a");
  eng::Ref<eng::Component> probe(go->addComponent<SubProbe>());
  eng::Ref<eng::Component> other(go->addComponent<OtherProbe>());
  EXPECT_EQ(eng::Ref<Probe>(probe).get(), probe.get());     // a base handle to a Probe (a SubProbe)
  EXPECT_EQ(eng::Ref<SubProbe>(probe).get(), probe.get());  // and to its own type
  EXPECT_FALSE(eng::Ref<Probe>(other));                     // a base handle to something else: empty
  EXPECT_FALSE(eng::Ref<SubProbe>(eng::Ref<Probe>(other)));
  EXPECT_FALSE(eng::Ref<Probe>(eng::Ref<eng::Component>()));
  const eng::Ref<eng::Component> up{eng::Ref<SubProbe>(probe)};  // a derived handle up: always
  EXPECT_EQ(up.get(), probe.get());

  // Made while the component lives; after the destroy this handle is empty, and so is one
  // converted from it.
  eng::Ref<Probe> down(probe);
  eng::Destroy(go);
  frames(1);
  EXPECT_FALSE(down);
  EXPECT_FALSE(eng::Ref<SubProbe>(down));
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjects) {
  // Accepts any scene name and builds nothing, so what is found afterwards survived from before.
  engine->setSceneBuilder([](eng::Scene&, std::string_view) { return true; });
  auto* keep = eng::CreateObject("keep");
  keep->addComponent<Probe>("k");
  eng::DontDestroyOnLoad(keep);
  auto* drop = eng::CreateObject("drop");
  eng::Ref<Probe> dropped(drop->addComponent<Probe>("d"));
  engine->loadScene("Next");
  // loadScene only asks for the change; the old scene's objects last until the next frame.
  EXPECT_TRUE(dropped);
  frames(1);
  EXPECT_FALSE(dropped);
  EXPECT_EQ(engine->activeScene().name, "Next");
  EXPECT_EQ(engine->find("keep"), keep);
}

// Counts before it waits, so the total is one for the start plus one for each resume. The counter
// is a local of the test and must outlive the routine.
eng::Routine countFrames(int* n) {
  for (;;) {
    ++*n;
    co_await eng::nextFrame();
  }
}

eng::Routine waitThenSet(bool* flag, double s) {
  co_await eng::seconds(s);
  *flag = true;
}

TEST_F(LifecycleTest, RoutinesResumeOnLaterFramesAndEndWithTheirComponent) {
  auto* go = eng::CreateObject("a");
  auto* probe = go->addComponent<Probe>("a");
  int n = 0;
  probe->startRoutine(countFrames(&n));
  EXPECT_EQ(n, 1);  // runs at once up to its first wait
  frames(3);
  EXPECT_EQ(n, 4);
  eng::Destroy(go);
  frames(3);
  // 1 at the start, 3 from the first three frames, 1 from the frame that ends with the destroy.
  EXPECT_EQ(n, 5);  // resumed once more in the frame the destroy waited for
  EXPECT_EQ(engine->routineCount(), 0u);
}

// Stops every routine of its owner after its first wait, then tries to go on.
eng::Routine stopOwnerThenCount(eng::Component* owner, int* n) {
  // The wait puts the stop into a later resume, while the engine is going through the routines.
  co_await eng::nextFrame();
  owner->stopAllRoutines();
  for (;;) {
    ++*n;
    co_await eng::nextFrame();
  }
}

// Stops the routines during its first run, while startRoutine is still under way. The second
// increment must never happen.
eng::Routine stopOwnerAtOnce(eng::Component* owner, int* n) {
  owner->stopAllRoutines();
  ++*n;
  co_await eng::nextFrame();
  ++*n;
}

TEST_F(LifecycleTest, RoutineThatStopsItsOwnersRoutinesStopsToo) {
  auto* probe = eng::CreateObject("a")->addComponent<Probe>("a");
  int counted = 0, other = 0, atOnce = 0;
  probe->startRoutine(countFrames(&other));
  probe->startRoutine(stopOwnerThenCount(probe, &counted));
  frames(1);
  EXPECT_EQ(counted, 1);  // runs on to its next wait, then ends
  frames(3);
  EXPECT_EQ(counted, 1);
  // It was started first, so in that frame it is resumed before the other routine stops them all:
  // 1 + 1 = 2.
  EXPECT_EQ(other, 2);  // started, then resumed once before the stop
  probe->startRoutine(stopOwnerAtOnce(probe, &atOnce));
  frames(2);
  EXPECT_EQ(atOnce, 1);
  EXPECT_EQ(engine->routineCount(), 0u);
}

TEST_F(LifecycleTest, TimedWaitFollowsScaledTime) {
  auto* probe = eng::CreateObject("a")->addComponent<Probe>("a");
  bool done = false;
  probe->startRoutine(waitThenSet(&done, 1.0));
  // 0.02f lies slightly below 0.02, so fifty such steps sum to a hair under 1 s; the wait ends on
  // the 51st frame.
  frames(50, 0.02f);
  EXPECT_FALSE(done);
  frames(1, 0.02f);
  EXPECT_TRUE(done);
}

TEST_F(LifecycleTest, MainThreadQueueRunsPostingOrderAndDefersStepsPostedWhileDraining) {
  std::vector<int> order;
  eng::MainThreadQueue::post([&] {
    order.push_back(1);
    // Posted while the queue is draining, so it waits for the next frame; a step that keeps
    // reposting itself cannot hold up a frame.
    eng::MainThreadQueue::post([&] { order.push_back(3); });
  });
  eng::MainThreadQueue::post([&] { order.push_back(2); });
  frames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  frames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(LifecycleTest, EventHandlersRemovedDuringRaiseAreSafe) {
  eng::Event<int> ev;
  std::vector<int> seen;
  // Declared ahead and captured by reference, because the id exists only after the second add.
  int second = 0;
  ev.add([&](int v) {
    seen.push_back(v);
    ev.remove(second);
  });
  second = ev.add([&](int v) { seen.push_back(v * 10); });
  ev(1);
  ev(2);
  // The second handler is skipped even in the raise that removes it, or 10 would appear. The raise
  // of 2 removes the same id again, which does nothing.
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

}  // namespace
