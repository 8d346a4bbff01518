/*
 * Checks asynchronous scene loading against an engine whose scene builder just notes the names it
 * is asked for. The tests start loads through SceneHelper, advance frames and look at `built`,
 * which gains a name when the switch to a scene happens, not when its loading starts. The switch
 * waits for the operation's progress and for allowSceneActivation, and a callback's answer at the
 * end decides whether the helper or the callback gives that permission. The static isSceneLoading
 * admits one load at a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/loading/SceneHelper.h"
#include "framework/loading/SimpleSceneCallbackImpl.h"
#include "framework/util/Util.h"
#include "tests/support/EngineFixture.h"

namespace {

class SceneHelperTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setSceneBuilder([this](eng::Scene&, std::string_view name) {
      built.emplace_back(name);
      return true;
    });
    // Names outside this list count as unknown scenes, which the "Nowhere" case relies on.
    engine->setBuildIndex({"Comics", "Usa"});
  }
  std::vector<std::string> built;
};

// Counts the reports and gives the answers set in startAnswer and endAnswer. `op` is not owned;
// tests keep it to move the load on by hand after the callback has returned.
struct Recorder : SceneCallback {
  std::vector<std::string> failures;
  bool startAnswer = false, endAnswer = false;
  int starts = 0, ends = 0;
  eng::AsyncOperation* op = nullptr;
  void OnSceneLoadFailed(const std::string& log) override { failures.push_back(log); }
  bool OnSceneLoadStart(eng::AsyncOperation& o) override {
    ++starts;
    op = &o;
    return startAnswer;
  }
  bool OnSceneLoadEnd(eng::AsyncOperation& o) override {
    ++ends;
    op = &o;
    return endAnswer;
  }
};

TEST_F(SceneHelperTest, WithoutACallbackTheSceneSwitchesOnceLoadingPassesTheMark) {
  EXPECT_TRUE(SceneHelper::LoadSceneAsync("Usa", "test"));
  frames(2);
  EXPECT_EQ(built, std::vector<std::string>{"Usa"});
  EXPECT_FALSE(SceneHelper::isSceneLoading);
  EXPECT_NE(engine->find("[SceneHelper]"), nullptr);  // kept across the load
}

TEST_F(SceneHelperTest, ASecondLoadWhileOneRunsReturnsFalseAndLoadsNothing) {
  auto holder = std::make_shared<Recorder>();
  holder->endAnswer = true;  // keeps the switch for itself
  // A callback that holds the load open across frames.
  struct Slow : Recorder {
    bool OnSceneLoadStart(eng::AsyncOperation& o) override {
      // Progress has to be lowered at the start: left alone, a load finishes within two frames and
      // there would be no running load to collide with.
      o.progress = 0.5f;
      return Recorder::OnSceneLoadStart(o);
    }
  };
  auto slow = std::make_shared<Slow>();
  EXPECT_TRUE(SceneHelper::LoadSceneAsync("Usa", "first", slow));
  EXPECT_TRUE(SceneHelper::isSceneLoading);
  EXPECT_FALSE(SceneHelper::LoadSceneAsync("Comics", "second", holder));
  EXPECT_EQ(holder->starts, 0);
  frames(3);
  EXPECT_TRUE(built.empty());
  // 0.9 is enough to count as loaded. `slow` leaves endAnswer false, so the helper then makes the
  // switch itself.
  slow->op->progress = 0.9f;
  frames(2);
  EXPECT_EQ(built, std::vector<std::string>{"Usa"});
}

TEST_F(SceneHelperTest, EmptyNameAndUnknownSceneReportThroughTheCallback) {
  auto cb = std::make_shared<Recorder>();
  EXPECT_FALSE(SceneHelper::LoadSceneAsync("", "test", cb));
  EXPECT_EQ(cb->failures, std::vector<std::string>{"Can not empty SceneName!!"});
  EXPECT_FALSE(SceneHelper::isSceneLoading);
  // Unlike the empty name, an unknown scene returns true; the failure shows in the callback alone,
  // and the loading flag is down again by the time the call returns.
  EXPECT_TRUE(SceneHelper::LoadSceneAsync("Nowhere", "test", cb));
  EXPECT_EQ(cb->failures.back(), "Can not AsyncScene Nowhere");
  EXPECT_FALSE(SceneHelper::isSceneLoading);
}

TEST_F(SceneHelperTest, ACallbackThatKeepsTheSwitchHoldsTheNewScene) {
  auto cb = std::make_shared<Recorder>();
  cb->endAnswer = true;
  EXPECT_TRUE(SceneHelper::LoadSceneAsync("Usa", "test", cb));
  frames(3);
  EXPECT_EQ(cb->starts, 1);
  EXPECT_EQ(cb->ends, 1);
  EXPECT_TRUE(built.empty());  // held back at the start, and the end callback keeps it
  EXPECT_FALSE(SceneHelper::isSceneLoading);
  // The helper is already done with this load, so the permission has to come from whoever kept the
  // operation.
  cb->op->allowSceneActivation = true;
  frames(1);
  EXPECT_EQ(built, std::vector<std::string>{"Usa"});
}

TEST_F(SceneHelperTest, ASimpleCallbackWithoutCallbacksBehavesAsNoCallbackAtTheEnd) {
  auto simple = std::make_shared<SimpleSceneCallbackImpl>();
  EXPECT_TRUE(SceneHelper::LoadSceneAsync("Usa", "test", simple));
  frames(2);
  EXPECT_EQ(built, std::vector<std::string>{"Usa"});

  int starts = 0, ends = 0;
  auto full = std::make_shared<SimpleSceneCallbackImpl>();
  full->sceneLoadStart = [&](eng::AsyncOperation&) { ++starts; };
  // This function returns no answer; it permits the switch by setting the flag on the operation.
  full->sceneLoadEnd = [&](eng::AsyncOperation& op) {
    ++ends;
    op.allowSceneActivation = true;
  };
  EXPECT_TRUE(SceneHelper::LoadSceneAsync("Comics", "test", full));
  frames(2);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(built.back(), "Comics");
}

TEST_F(SceneHelperTest, TheSimpleCallbackLogsFailuresWithItsTag) {
  Util::IsLog = true;
  eng::LogCapture log;
  SimpleSceneCallbackImpl().OnSceneLoadFailed("boom");
  EXPECT_TRUE(log.contains("SceneHelper->CallbackImpl, boom"));
}

}  // namespace
