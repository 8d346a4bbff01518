/*
 * Checks two containers that keep callbacks per event under an owner pointer: a dispatcher keyed
 * by an enum, and a list that is locked while it is being walked. The dispatcher tests append
 * names to a shared vector, so one comparison shows both which listeners ran and in what order.
 * Many cases change the container from inside a running listener, or call it during a walk,
 * because that is where links and locks matter. The list tests use distinct return values, so a
 * sum tells which callbacks ran.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/SEventDispatch.h"
#include "framework/core/SLockList.h"

namespace {

// The gap before Far gives an event number well beyond those that get listeners.
enum class Ev { A = 0, B = 1, Far = 7 };

// Owners are only keys; distinct objects give distinct keys.
struct Owner {
  char tag = 0;
};

class EventListTest : public ::testing::Test {
 protected:
  SEventDispatch<Ev> dispatch;
  Owner o1, o2, o3;
  std::vector<std::string> calls;
  // Makes a listener that appends its name to calls. The name is copied into the closure, but the
  // fixture is captured by pointer, so the listener must not outlive the test.
  std::function<void()> record(std::string name) {
    return [this, name] { calls.push_back(name); };
  }
};

TEST_F(EventListTest, ListenersRunInRegistrationOrderPerEvent) {
  dispatch.Add(&o1, Ev::A, record("1a"));
  dispatch.Add(&o2, Ev::B, record("2b"));
  dispatch.Add(&o2, Ev::A, record("2a"));
  // A second registration by the same owner is kept and goes to the end, after o2's listener, so
  // order does not group by owner.
  dispatch.Add(&o1, Ev::A, record("1a-again"));
  dispatch.EmitEvent(Ev::A);
  EXPECT_EQ(calls, (std::vector<std::string>{"1a", "2a", "1a-again"}));
}

TEST_F(EventListTest, RemoveDropsEveryListenerOfTheOwnerOnly) {
  dispatch.Add(&o1, Ev::A, record("1a"));
  dispatch.Add(&o1, Ev::B, record("1b"));
  dispatch.Add(&o2, Ev::A, record("2a"));
  // A listener that takes arguments is held under the same owner key, so Remove has to drop this
  // kind too.
  dispatch.Add(&o1, Ev::A, SEventDispatch<Ev>::ArgsAction([this](const auto&) { calls.push_back("1args"); }));
  dispatch.Remove(&o1);
  dispatch.Remove(&o3);  // never registered: nothing
  dispatch.EmitEvent(Ev::A);
  dispatch.EmitEvent(Ev::B);
  // Would reach "1args" if it were still registered. The plain "2a" does not run for an emit with
  // arguments, so it appears just once in the result.
  dispatch.EmitEvent(Ev::A, {std::any(1)});
  EXPECT_EQ(calls, std::vector<std::string>{"2a"});
}

TEST_F(EventListTest, ArgumentArrayChoosesWhichListenersRun) {
  std::vector<int> seen;
  dispatch.Add(&o1, Ev::A, record("plain"));
  dispatch.Add(&o1, Ev::A, SEventDispatch<Ev>::ArgsAction([&](const std::vector<std::any>& args) {
    seen.push_back(std::any_cast<int>(args.at(0)));
  }));
  struct Case {
    std::vector<std::any> args;
    std::vector<std::string> plainCalls;
    std::vector<int> argCalls;
  };
  // An empty array runs the plain listeners only, and a non-empty one runs the argument listeners
  // only. In the last case two values are passed and the listener reads the first, 6.
  const std::vector<Case> cases = {
      {{}, {"plain"}, {}},
      {{std::any(5)}, {}, {5}},
      {{std::any(6), std::any(std::string("x"))}, {}, {6}},
  };
  for (const Case& c : cases) {
    calls.clear();
    seen.clear();
    dispatch.EmitEvent(Ev::A, c.args);
    EXPECT_EQ(calls, c.plainCalls) << c.args.size() << " arguments";
    EXPECT_EQ(seen, c.argCalls) << c.args.size() << " arguments";
  }
}

TEST_F(EventListTest, EmittingAnUnregisteredEventCallsNothing) {
  dispatch.Add(&o1, Ev::A, record("a"));
  dispatch.EmitEvent(Ev::Far);
  dispatch.EmitEvent(Ev::B, {std::any(1)});
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventListTest, ListenerRemovingItsOwnOwnerDuringAnEmit) {
  dispatch.Add(&o1, Ev::A, [this] {
    calls.push_back("1a");
    // The walk is standing on the listener being removed. It must skip o1's second listener and
    // still find its way to o2.
    dispatch.Remove(&o1);
  });
  dispatch.Add(&o1, Ev::A, record("1a-second"));
  dispatch.Add(&o2, Ev::A, record("2a"));
  dispatch.EmitEvent(Ev::A);
  EXPECT_EQ(calls, (std::vector<std::string>{"1a", "2a"}));
  calls.clear();
  // A second emit shows that the removal lasted beyond the walk in which it happened.
  dispatch.EmitEvent(Ev::A);
  EXPECT_EQ(calls, std::vector<std::string>{"2a"});
}

TEST_F(EventListTest, ListenerRemovingALaterOwnerAndTheOneAfterIt) {
  dispatch.Add(&o1, Ev::A, [this] {
    calls.push_back("1");
    // Both listeners directly ahead of the walk go at once, so it has to step over the two of them
    // to reach o3.
    dispatch.Remove(&o2);
  });
  dispatch.Add(&o2, Ev::A, record("2"));
  dispatch.Add(&o2, Ev::A, record("2-again"));
  dispatch.Add(&o3, Ev::A, record("3"));
  dispatch.EmitEvent(Ev::A);
  EXPECT_EQ(calls, (std::vector<std::string>{"1", "3"}));
}

TEST_F(EventListTest, ListenerAddedDuringAnEmitIsCalledInThatEmit) {
  dispatch.Add(&o1, Ev::A, [this] {
    calls.push_back("1");
    // The size check adds the listener on the first call only. The walk follows the list as it is
    // now, not a snapshot, so it meets the new entry at the end.
    if (calls.size() == 1) dispatch.Add(&o2, Ev::A, record("added"));
  });
  dispatch.EmitEvent(Ev::A);
  EXPECT_EQ(calls, (std::vector<std::string>{"1", "added"}));
}

TEST_F(EventListTest, WalkMissesAListenerAddedAfterTheLastPendingOneWasRemoved) {
  // The walk stands on the removed last listener, whose end link stays empty.
  dispatch.Add(&o1, Ev::A, [this] {
    calls.push_back("1");
    dispatch.Remove(&o2);
    dispatch.Add(&o3, Ev::A, record("3"));
  });
  dispatch.Add(&o2, Ev::A, record("2"));
  dispatch.EmitEvent(Ev::A);
  EXPECT_EQ(calls, std::vector<std::string>{"1"});
  calls.clear();
  // With o1 gone, nothing changes the list during this emit, and "3" runs: it was registered all
  // along and only the earlier walk missed it.
  dispatch.Remove(&o1);
  dispatch.EmitEvent(Ev::A);
  EXPECT_EQ(calls, std::vector<std::string>{"3"});
}

TEST_F(EventListTest, ListenerExceptionEndsTheEmitAndReachesTheRaiser) {
  dispatch.Add(&o1, Ev::A, [] { throw std::runtime_error("boom"); });
  dispatch.Add(&o2, Ev::A, record("after"));
  // The exception passes through EmitEvent unchanged, and the listener behind the throwing one is
  // not reached.
  EXPECT_THROW(dispatch.EmitEvent(Ev::A), std::runtime_error);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventListTest, DispatcherIsARemovableContainer) {
  dispatch.Add(&o1, Ev::A, record("1"));
  // Owners can be removed through the base interface, without knowing the event type.
  ISRemoveAbleContainer& container = dispatch;
  container.Remove(&o1);
  dispatch.EmitEvent(Ev::A);
  EXPECT_TRUE(calls.empty());
}

TEST(SLockListTest, IndexerWalksListenersAndUnlocksAtTheEnd) {
  SLockList<int, std::function<int()>> list;
  Owner o;
  list.Add(&o, 2, [] { return 20; });
  list.Add(&o, 2, [] { return 21; });
  std::vector<int> values;
  for (const auto& cb : list[2]) values.push_back(cb());
  EXPECT_EQ(values, (std::vector<int>{20, 21}));
  int outside = 0;
  // Covers a negative number, events below the one in use and events beyond it. All of them give
  // an empty walk.
  for (int slot : {-1, 0, 1, 3, 99})
    for (const auto& cb : list[slot]) outside += cb();
  EXPECT_EQ(outside, 0);
  // Unlocked: Call runs at once.
  int sum = 0;
  // On a list still locked this call would be queued and the sum would stay 0. Both callbacks run,
  // giving 20 + 21 = 41.
  list.Call(2, [&](const std::function<int()>& cb) { sum += cb(); });
  EXPECT_EQ(sum, 41);
}

TEST(SLockListTest, CallDuringAWalkIsQueuedUntilTheNextUnlockedCall) {
  SLockList<int, std::function<int()>> list;
  Owner o;
  list.Add(&o, 0, [] { return 1; });
  list.Add(&o, 1, [] { return 10; });
  int sum = 0;
  auto add = [&](const std::function<int()>& cb) { sum += cb(); };
  {
    auto walk = list[0];
    ASSERT_TRUE(walk.MoveNext());  // locked and not yet at the end
    // The lock covers the whole list, and the call is put off rather than dropped.
    list.Call(0, add);
    EXPECT_EQ(sum, 0);
    EXPECT_FALSE(walk.MoveNext());  // past the end: unlocked
  }
  // Event 1 adds 10 and the queued call adds 1, which makes 11.
  list.Call(1, add);  // runs, then drains the queued call of event 0
  EXPECT_EQ(sum, 11);
  list.Call(-1, add);
  list.Call(5, add);
  EXPECT_EQ(sum, 11);
}

TEST(SLockListTest, CallQueuedOnAListLeftLockedWaitsWithoutHanging) {
  SLockList<int, std::function<int()>> list;
  Owner o;
  list.Add(&o, 0, [] { return 1; });
  list.Add(&o, 1, [] { return 10; });
  int sum = 0;
  auto add = [&](const std::function<int()>& cb) { sum += cb(); };
  for (const auto& cb : list[0]) {
    (void)cb;
    break;  // ending a walk early leaves its list locked
  }
  list.Call(0, add);
  // The queued call for event 0 is tried and finds the list still locked, so it goes back in the
  // queue. Draining until the queue is empty would never end here.
  list.Call(1, add);  // drains the queue once; the locked call stays queued
  EXPECT_EQ(sum, 10);
  for (const auto& cb : list[0]) (void)cb;  // a full walk unlocks
  // Adds 10 for event 1 and 1 for the call that waited: 10 + 11 = 21.
  list.Call(1, add);
  EXPECT_EQ(sum, 21);
}

TEST(SLockListTest, CallSkipsListenersRemovedDuringIt) {
  SLockList<int, std::function<void()>> list;
  Owner o1, o2;
  std::vector<std::string> calls;
  // Call obeys the same rule as an emit: a listener removed before its turn does not run.
  list.Add(&o1, 0, [&] { calls.push_back("1"); list.Remove(&o2); });
  list.Add(&o2, 0, [&] { calls.push_back("2"); });
  list.Call(0, [](const std::function<void()>& cb) { cb(); });
  EXPECT_EQ(calls, std::vector<std::string>{"1"});
}

TEST(SLockListTest, ObjectEventsAreKeptApartByValue) {
  SLockList<std::string, std::function<int()>> list;
  Owner o;
  list.Add(&o, "open", [] { return 1; });
  list.Add(&o, "close", [] { return 2; });
  int open = 0, none = 0;
  // This string is a different object from the one used in Add, so the match has to be by content.
  for (const auto& cb : list["open"]) open += cb();
  for (const auto& cb : list["other"]) none += cb();
  EXPECT_EQ(open, 1);
  EXPECT_EQ(none, 0);
}

TEST(SLockListTest, NegativeEventNumberIsRefusedWithALogLine) {
  SLockList<int, std::function<void()>> list;
  Owner o;
  // Keeps the expected error out of the test output; the capture still receives it.
  eng::Log::setConsole(false);
  eng::LogCapture log;
  list.Add(&o, -3, [] {});
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
  eng::Log::setConsole(true);
  int called = 0;
  list.Call(-3, [&](const auto&) { ++called; });
  EXPECT_EQ(called, 0);
}

TEST(SLockListTest, DestroyingTheListDuringAWalkKeepsTheWalkSafe) {
  auto list = std::make_unique<SLockList<int, std::function<void()>>>();
  Owner o;
  int called = 0;
  // Destroys the list from inside one of its own callbacks, so the running callback must not
  // depend on the list staying alive.
  list->Add(&o, 0, [&] { ++called; list.reset(); });
  list->Add(&o, 0, [&] { ++called; });
  auto walk = (*list)[0];
  while (walk.MoveNext()) walk.Current()();
  // The walk holds what it still visits; the destroyed list's second listener still runs.
  EXPECT_EQ(called, 2);
}

}  // namespace
