// The settings popup and the exit panel in the game scene, played headless through the app: the
// volume steps reach the sound sources' mixer channels, a follow reward is paid once, three quick
// back presses ask to quit, and a restart on the same data folder brings every switch back.
#include <gtest/gtest.h>

#include <string>

#include "economy/GameWallet.h"
#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/UrlOpener.h"
#include "engine/ui/Text.h"
#include "tests/support/GameScene.h"
#include "tests/support/ReturningPlayer.h"
#include "world/ExitPanel.h"
#include "world/MusicManager.h"
#include "world/Settings.h"
#include "world/SoundsManager.h"

namespace {

// What the scene shows on the last frame of a run.
struct Seen {
  int soundVol = -1, musicVol = -1;
  bool rounding = false, popupOpen = false, exitOpen = false, followUsed = false;
  float soundMixer = -1, musicVolume = -1;
  int diamonds = -1;
  std::string soundLabel;
  bool quit = false;
};

class SettingsScene : public pgtest::GameRunTest {
 protected:
  int run(const std::string& script, Seen& seen) {
    eng::AppOptions options = headless(2000, script);
    options.scene = "Usa";
    const auto watch = [&seen](eng::Engine& engine) {
      Settings* s = Settings::Instance;
      if (!s) return;
      seen.soundVol = s->soundVol;
      seen.musicVol = s->musicVol;
      seen.rounding = s->isRounding;
      seen.followUsed = s->wasTweeter;
      seen.popupOpen = s->popup->activeSelf();
      seen.soundLabel = s->soundText->text;
      if (ExitPanel::Instance) seen.exitOpen = ExitPanel::Instance->panel->activeSelf();
      if (SoundsManager::Instance && !SoundsManager::Instance->sources.empty())
        seen.soundMixer = SoundsManager::Instance->sources[0]->mixerVolume();
      if (MusicManager::Instance) seen.musicVolume = MusicManager::Instance->volume;
      seen.diamonds = GameWallet::totalDiamonds();
      seen.quit = engine.quitRequested();
    };
    const auto recordUrls = [](eng::Engine&) { eng::UrlOpener::useRecorder(true); };
    return runApp(options, pgtest::watchedGameHooks(watch, recordUrls));
  }
};

TEST_F(SettingsScene, TheButtonsReachTheMixerPayOnceAndSurviveARestart) {
  const std::string card = "Canvas/Settings/popup/card/";
  Seen first;
  ASSERT_EQ(run("wait 1.2\n" + std::string(pgtest::kStartRequestsDone) +
                "tap Canvas/SettingsBtn\n" "frames 2\n"
                "tap " + card + "sound\n" "frames 2\n"  // MEDIUM
                "tap " + card + "sound\n" "frames 2\n"  // LOW
                "frames 2\n"
                "tap " + card + "music\n" "frames 2\n"  // LOW
                "tap " + card + "rounding\n" "frames 2\n"
                "tap " + card + "followB\n" "frames 2\n"  // pays and closes the popup
                "tap Canvas/SettingsBtn\n" "frames 2\n"
                "tap " + card + "followB\n" "frames 2\n"  // only opens the page
                "frames 2\n"
                "quit\n",
                first),
            eng::App::kOk);
  EXPECT_EQ(first.soundVol, 1);
  EXPECT_EQ(first.soundLabel, "Sounds:\nLOW");
  EXPECT_FLOAT_EQ(first.soundMixer, 0.33f) << "the level reached the sound's mixer channel";
  EXPECT_FLOAT_EQ(first.musicVolume, 0.33f);
  EXPECT_TRUE(first.rounding);
  EXPECT_TRUE(first.followUsed);
  EXPECT_EQ(first.diamonds, 25) << "paid once";
  EXPECT_TRUE(first.popupOpen) << "the second tap leaves the popup open";

  Seen again;
  ASSERT_EQ(run("wait 1.2\n" + std::string(pgtest::kStartRequestsDone) +
                "tap Canvas/SettingsBtn\n" "frames 2\n"
                "tap " + card + "followB\n" "frames 2\n"  // used before the restart: no second reward
                "key escape\n"
                "wait 0.4\n"
                "key escape\n"
                "wait 0.4\n"
                "frames 2\n"
                "quit\n",
                again),
            eng::App::kOk);
  EXPECT_EQ(again.soundVol, 1);
  EXPECT_EQ(again.musicVol, 1);
  EXPECT_FLOAT_EQ(again.soundMixer, 0.33f) << "the stored level is applied on start";
  EXPECT_TRUE(again.rounding);
  EXPECT_TRUE(again.followUsed);
  // The diamonds come back from the wallet's slot; the used button must not pay again.
  EXPECT_EQ(again.diamonds, 25) << "kept, and no second reward after a restart";
  EXPECT_TRUE(again.popupOpen) << "a used button leaves the popup open";
  EXPECT_FALSE(again.exitOpen) << "two presses do nothing";

  Seen third;
  ASSERT_EQ(run("wait 1.2\n" + std::string(pgtest::kStartRequestsDone) +
                "key escape\n"
                "wait 0.4\n"
                "key escape\n"
                "wait 0.4\n"
                "key escape\n"
                "frames 2\n"
                "tap Canvas/ExitPanel/panel/card/yes\n" "frames 2\n"
                "frames 2\n",
                third),
            eng::App::kOk);
  EXPECT_TRUE(third.exitOpen) << "the third quick press asks to quit";
  EXPECT_TRUE(third.quit) << "and yes ends the game";
}

}  // namespace
