// The envelope button of the game scene reaches the reward history's gate.
#include <gtest/gtest.h>

#include "account/RegisterGuideDialog.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/SDialogManager.h"
#include "payment/MailDialog.h"
#include "tests/support/GameScene.h"

namespace {

// Loads the real scene with no login made in the test, presses the envelope button through its
// component, and checks which dialog the manager holds two frames later.
class MailButton : public pgtest::GameSceneTest {};

TEST_F(MailButton, LoggedOutItOpensTheSignUpGuideInsteadOfTheHistory) {
  SPlayer::instance()->CheckInit();
  ASSERT_NE(eng::Instantiate("Prefab/UIRoot"), nullptr);
  ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
  frames(2);
  eng::GameObject* button = engine->find("Canvas/MailBtn");
  ASSERT_NE(button, nullptr);
  button->getComponent<eng::Button>()->press();
  frames(2);
  EXPECT_TRUE(SDialogManager::instance().HasDialog<RegisterGuideDialog>());
  // Checked as well, because the guide's presence alone would also pass with the history open
  // beside it.
  EXPECT_FALSE(SDialogManager::instance().HasDialog<MailDialog>());
}

}  // namespace
