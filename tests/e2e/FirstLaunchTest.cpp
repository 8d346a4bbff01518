// A new player from the first launch, headless through the app as a player starts it: the comic
// plays, a tap skips to the next panel, the tap hint turns the page, the privacy notice is
// accepted and the game opens on the tutorial's welcome; the next launch goes straight to the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "tests/support/GameScene.h"

namespace {

// What a run showed, read every frame.
struct Seen {
  std::vector<std::string> scenes;  // each scene in the order it became active
  double coinAt = -1;               // when the second panel first showed (seconds of the run)
  double stallAt = -1;
  bool hintShown = false;
  bool noticeShown = false;
  bool acceptedWhileShown = false;  // the flag was set while the notice was merely on screen
  bool firstScreenHiddenOnNotice = false;
};

class FirstLaunch : public pgtest::GameRunTest {
 protected:
  int run(const std::string& script, Seen& seen) {
    return runApp(headless(20000, script), pgtest::watchedGameHooks([&seen](eng::Engine& engine) {
      const std::string& name = engine.activeScene().name;
      if (seen.scenes.empty() || seen.scenes.back() != name) seen.scenes.push_back(name);
      if (name != "Comics") return;
      auto on = [&](const char* path) {
        eng::GameObject* g = engine.find(path);
        return g && g->activeInHierarchy();
      };
      if (seen.coinAt < 0 && on("Canvas/Screen1/Coin")) seen.coinAt = eng::Time::time();
      if (seen.stallAt < 0 && on("Canvas/Screen1/Stall")) seen.stallAt = eng::Time::time();
      seen.hintShown = seen.hintShown || on("Canvas/TapHint");
      if (on("Canvas/PrivacyNotice")) {
        seen.noticeShown = true;
        seen.acceptedWhileShown = seen.acceptedWhileShown || eng::Prefs::HasKey("isPrivacyPolicyAccepted");
        seen.firstScreenHiddenOnNotice = !on("Canvas/Screen1/Dawn") && !on("Canvas/TapHint");
      }
    }));
  }
};

TEST_F(FirstLaunch, ComicThenPrivacyNoticeThenTheGameAndNextTimeStraightToTheGame) {
  Seen first;
  ASSERT_EQ(run("wait 0.6\n"
                "tap Canvas/Backdrop\n"  // skips the wait for the second panel (due at 1.8 s)
                "frames 2\n"
                "wait 4.5\n"             // the rest of the timetable: the hint shows at 4.5 s
                "tap Canvas/TapHint\n"
                "wait 4\n"               // the second page, ending on the notice
                "tap Canvas/PrivacyNotice/card/Accept\n"
                "wait 4\n"
                "expect Canvas/Tutorial/Welcome/cat\n"  // the welcome character opens the tutorial
                "quit\n",
                first),
            eng::App::kOk);
  // The launcher decides in its first frame, before anything is drawn.
  EXPECT_EQ(first.scenes, (std::vector<std::string>{"Comics", "Usa"}));
  EXPECT_GT(first.coinAt, 0.5);
  EXPECT_LT(first.coinAt, 1.0) << "the tap did not skip to the second panel";
  // The clock jumped to the second panel's time; the third follows on the timetable (1.5 s later).
  EXPECT_NEAR(first.stallAt - first.coinAt, 1.5, 0.1) << "one tap skipped more than one panel";
  EXPECT_TRUE(first.hintShown);
  EXPECT_TRUE(first.noticeShown);
  EXPECT_TRUE(first.firstScreenHiddenOnNotice);
  EXPECT_FALSE(first.acceptedWhileShown) << "acceptance recorded before the press";

  Seen second;
  ASSERT_EQ(run("frames 3\nquit\n", second), eng::App::kOk);
  EXPECT_EQ(second.scenes, (std::vector<std::string>{"Usa"}));
}

TEST_F(FirstLaunch, LeavingBeforeTheNoticeIsAcceptedShowsTheComicAgain) {
  Seen first;
  ASSERT_EQ(run("wait 2\nquit\n", first), eng::App::kOk);
  EXPECT_EQ(first.scenes, (std::vector<std::string>{"Comics"}));
  Seen second;
  ASSERT_EQ(run("frames 3\nquit\n", second), eng::App::kOk);
  EXPECT_EQ(second.scenes, (std::vector<std::string>{"Comics"}));
}

}  // namespace
