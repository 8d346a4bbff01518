// The rating prompt: its play-time pacing from the back-end's record (every interval, at most
// `num` a run, never again after the player went to the store when the record says so), the
// dialog's stars and texts, and where "Go" sends the player.
#include "framework/shell/GuideView.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/net/UrlOpener.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/UiSystem.h"
#include "framework/shell/GameConfig.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/ui/RegisterFrameworkUi.h"
#include "framework/ui/SDialogManager.h"
#include "framework/util/Util.h"
#include "game/SdkBinding.h"
#include "tests/support/EngineFixture.h"

namespace {

class GuideTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    static const bool once = [] {
      eng::registerUiComponents();
      eng::registerAnimComponents();
      RegisterFrameworkUi();
      return true;
    }();
    (void)once;
    eng::UiSystem::install(*engine);
    eng::AnimationSystem::install(*engine);
    SdkBinding::Install();
    eng::UrlOpener::useRecorder(true);
    auto root = std::make_unique<eng::GameObject>("Login");
    startup = root->addComponent<UserLoginObj>();
    startup->gameConfig = GameConfig::Load("config/game_config.json");
    engine->adopt(std::move(root), nullptr);
    ASSERT_NE(eng::Instantiate("Prefab/UIRoot"), nullptr);
  }
  void TearDown() override {
    Util::GameDurationOpen = false;
    Util::GameDurationGuideConfigData.reset();
    Util::LevelGuideOpen = false;
    Util::LevelGuideConfigData.reset();
    pgtest::EngineTest::TearDown();
  }
  void durationRecord(int interval, int num, int jumpToClose) {
    Util::GameDurationOpen = true;
    GameDurationGuideConfigData d;
    d.IntervalDuration = interval;
    d.num = num;
    d.JumpToClose = jumpToClose;
    Util::GameDurationGuideConfigData = d;
  }
  std::shared_ptr<GuideView> dialog() { return SDialogManager::instance().GetDialog<GuideView>(); }
  bool isOpen() {
    auto d = dialog();
    return d && d->isOpen();
  }
  // Seconds of game time in frames of a quarter second.
  void run(double seconds) { frames(static_cast<int>(seconds * 4), 0.25f); }
  void tap(const std::string& path) {
    eng::GameObject* o = dialog()->panel->find(path);
    ASSERT_NE(o, nullptr) << path;
    o->getComponent<eng::Button>()->press();
  }
  bool shown(const std::string& path) { return dialog()->panel->find(path)->activeSelf(); }

  UserLoginObj* startup = nullptr;
};

TEST_F(GuideTest, APromptOpensTwoSecondsAfterEachIntervalUpToTheRunsLimit) {
  durationRecord(10, 2, 0);
  startup->OpenGameDurationGuideConTime();
  run(11.75);
  EXPECT_FALSE(isOpen());
  run(0.5);  // 10 s of play and 2 s more
  ASSERT_TRUE(isOpen());
  EXPECT_EQ(startup->_guideIntervalGameDurationGuide, 1);
  EXPECT_FALSE(Util::GetGameDurationFirstGuide());  // the first prompt is marked
  dialog()->Close();
  run(10);
  EXPECT_TRUE(isOpen());
  dialog()->Close();
  run(30);  // the limit of two is reached: no third
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(startup->_guideIntervalGameDurationGuide, 2);
}

TEST_F(GuideTest, NoPromptWhenSwitchedOffTooFrequentOrTheStoreWasVisited) {
  struct Case {
    const char* name;
    bool open;
    int interval, jumpToClose;
    bool durationJumped, levelJumped;
  };
  for (const Case c : {Case{"switched off", false, 10, 0, false, false}, Case{"interval 9", true, 9, 0, false, false},
                       Case{"went to the store, close on 2", true, 10, 2, true, false},
                       Case{"went to the store from a level prompt, close on 1", true, 10, 1, false, true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    durationRecord(c.interval, -1, c.jumpToClose);
    Util::GameDurationOpen = c.open;
    if (c.durationJumped) Util::UpdateGameDurationJumpToClose();
    if (c.levelJumped) Util::UpdateLevelJumpToClose();
    startup->OpenGameDurationGuideConTime();
    // The switch and the interval gate the countdown; the marks gate the prompt itself.
    if (c.durationJumped || c.levelJumped) startup->OpenGuide(UserLoginObj::GameDurationOpen, false);
    run(40);
    EXPECT_FALSE(isOpen());
  }
  // Went to the store but the record only closes on 2 for play-time prompts: still asked.
  TearDown();
  SetUp();
  durationRecord(10, -1, 1);
  Util::UpdateGameDurationJumpToClose();
  startup->OpenGameDurationGuideConTime();
  run(12.25);
  EXPECT_TRUE(isOpen());
}

TEST_F(GuideTest, StarsChooseTheTextAndTheSameStarAgainClearsTheChoice) {
  SDialogManager::instance().OpenDialog<GuideView>();
  ASSERT_TRUE(isOpen());
  EXPECT_TRUE(shown("bg/text1"));
  tap("bg/Image/star3");
  EXPECT_EQ(dialog()->currentSelectIndex, 3);
  EXPECT_TRUE(shown("bg/text3"));
  EXPECT_FALSE(shown("bg/text1"));
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(shown("bg/Image/star" + std::to_string(i) + "/clicked"), i <= 3) << i;
  tap("bg/Image/star3");
  EXPECT_EQ(dialog()->currentSelectIndex, 0);
  EXPECT_TRUE(shown("bg/text1"));
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(shown("bg/Image/star" + std::to_string(i) + "/clicked")) << i;
  tap("bg/Image/star5");
  EXPECT_TRUE(shown("bg/text2"));
  tap("close");
  EXPECT_FALSE(isOpen());
}

TEST_F(GuideTest, FiveStarsGoToTheStorePageAndEndThePromptsFewerToTheContactPage) {
  durationRecord(10, -1, 2);
  startup->OpenGuide(UserLoginObj::GameDurationOpen, false);
  run(2.25);
  ASSERT_TRUE(isOpen());
  tap("bg/Image/star4");
  tap("bg/gobtn/go");
  ASSERT_EQ(eng::UrlOpener::opened().size(), 1u);
  EXPECT_EQ(eng::UrlOpener::opened()[0], startup->gameConfig.contactUsUrl);
  EXPECT_TRUE(Util::GetGameDurationJumpToClose());  // no mark
  EXPECT_TRUE(isOpen());

  run(1);  // past the button's half-second guard
  tap("bg/Image/star5");
  tap("bg/gobtn/go");
  ASSERT_EQ(eng::UrlOpener::opened().size(), 2u);
  EXPECT_EQ(eng::UrlOpener::opened()[1], "https://store.plumegala.test/store/apps/details?id=com.plumegala.idle");
  EXPECT_FALSE(Util::GetGameDurationJumpToClose());
  EXPECT_TRUE(Util::GetLevelJumpToClose());
  // The mark ends the play-time prompts for good (the record closes on 2).
  dialog()->Close();
  run(30);
  EXPECT_FALSE(isOpen());
}

}  // namespace
