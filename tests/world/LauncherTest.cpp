/*
 * Starts a launcher for one frame under chosen build scenes and saved flags, and reads which scene
 * it went to from a scene builder that notes the name and builds nothing. The build list and the
 * flags must be in place before the launcher exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "tests/support/EngineFixture.h"
#include "world/Launcher.h"

namespace {

class LauncherTest : public pgtest::EngineTest {
 protected:
  // Runs a launcher in a build with these scenes; returns the scene it loaded ("" for none).
  std::string launch(std::vector<std::string> scenes) {
    std::string loaded;
    engine->setBuildIndex(std::move(scenes));
    engine->setSceneBuilder([&](eng::Scene&, std::string_view name) {
      loaded = std::string(name);
      return true;
    });
    eng::CreateObject("Launcher")->addComponent<Launcher>();
    frames(1);
    return loaded;
  }
};

TEST_F(LauncherTest, ChoosesTheComicUntilItWasSeenAndThePrivacyNoticeAccepted) {
  struct Case {
    int comicSeen, privacyAccepted;
    const char* expected;
  } cases[] = {{0, 0, "Comics"}, {1, 0, "Comics"}, {0, 1, "Comics"}, {1, 1, "Usa"}};
  // A comic already seen is shown again while the notice is not accepted: row {1, 0} still gives
  // "Comics".
  for (const Case& c : cases) {
    eng::Prefs::reset();
    eng::Prefs::SetInt("isComicWasDisplay", c.comicSeen);
    eng::Prefs::SetInt("isPrivacyPolicyAccepted", c.privacyAccepted);
    EXPECT_EQ(launch({"Launcher", "Comics", "Usa"}), c.expected) << c.comicSeen << c.privacyAccepted;
    // Checked on each row, so the launcher itself marks the comic as displayed, even where the
    // flag began at 0.
    EXPECT_EQ(eng::Prefs::GetInt("isComicWasDisplay"), 1);
  }
}

TEST_F(LauncherTest, WithoutTheComicSceneANewPlayerGoesStraightToTheGame) {
  EXPECT_EQ(launch({"Launcher", "Usa"}), "Usa");
  EXPECT_EQ(eng::Prefs::GetInt("isComicWasDisplay"), 1);
}

TEST_F(LauncherTest, LoadsNothingWhenTheGameSceneIsNotShipped) {
  eng::LogCapture log;
  EXPECT_EQ(launch({"Launcher"}), "");
  EXPECT_TRUE(log.contains("Launcher: scene \"Usa\" is not in this build"));
}

}  // namespace
