// The hero in the game scene "Usa": his place in the start order, a promotion bought by the
// button with its bonus on the rows, the tap boost doubling every business and its stored factor
// taken out again at the next load, and the president's shoe thrown and put back on.
#include <gtest/gtest.h>

#include <string>

#include "economy/Character.h"
#include "economy/CurtainManager.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/HeroAnimation.h"
#include "economy/IncomeObject.h"
#include "economy/JobComponent.h"
#include "economy/JobInfo.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/GameScene.h"

namespace {

// Plays the hero through the scene's buttons and reads the effect on the business rows as a ratio
// to an income copied beforehand, so the tests do not depend on the grid's actual numbers. load()
// starts the scene from whatever the test has put in Prefs; reload() replaces it with a fresh one
// that reads back what the game itself stored. hero() and row() go through the singletons at each
// call and so follow that change.
class HeroScene : public pgtest::GameSceneTest {
 protected:
  void load() {
    ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
    frames(1);
    ASSERT_NE(Character::Instance, nullptr);
  }
  void reload() {
    engine->loadScene("Usa");
    // The frames let the new scene take over and start, so that hero() and row() no longer reach
    // the old one.
    frames(2);
  }
  Character& hero() { return *Character::Instance; }
  // A returned row belongs to the scene of that moment. Across a reload the tests keep copied
  // IdleFloat values and ask for the row again.
  IncomeObject& row(int type, int n) { return *ScrollObjectsManager::Instance->incomeObjects[type][n]; }
};

TEST_F(HeroScene, FifteenJobsAndTheHeroStartsAfterTheGrid) {
  load();
  ASSERT_EQ(hero().jobs.size(), 15u);
  for (int i = 1; i < 15; ++i) EXPECT_GT(hero().jobs[i]->prestigePrice, hero().jobs[i - 1]->prestigePrice) << i;
  const auto live = engine->liveComponents();
  int grid = -1, character = -1;
  for (std::size_t i = 0; i < live.size(); ++i) {
    // The position in liveComponents stands for the start order; the first grid found is compared
    // with the last Character.
    if (dynamic_cast<ScrollObjectsManager*>(live[i]) && grid < 0) grid = static_cast<int>(i);
    if (dynamic_cast<Character*>(live[i])) character = static_cast<int>(i);
  }
  EXPECT_LT(grid, character) << "the hero's start takes his stored factor out of started rows";
  EXPECT_EQ(at("Canvas/HeroStage/card/job").getComponent<eng::Text>()->text, "Intern");
}

TEST_F(HeroScene, ThePromotionButtonOpensWithThePriceAndGrantsTheJobsBonus) {
  load();
  eng::Button* button = at("Canvas/HeroStage/promote").getComponent<eng::Button>();
  EXPECT_FALSE(button->interactable);
  const float price = hero().jobs[1]->prestigePrice;
  const IdleFloat before = row(0, 0).incomePerLevel;
  GameWallet::totalPrestige(IdleFloat(price));
  // No frame runs between the payment and this check: the button follows the wallet's change
  // itself, not a later update.
  EXPECT_TRUE(button->interactable) << "exactly the price is enough";
  button->press();
  EXPECT_EQ(hero().level, 1);
  EXPECT_FLOAT_EQ(GameWallet::totalPrestige().toFloat(), 0);
  // The press spent the whole balance and the next job costs more, so the button closes again at
  // once.
  EXPECT_FALSE(button->interactable);
  // The first promotion doubles the first good business's revenue.
  EXPECT_FLOAT_EQ((row(0, 0).incomePerLevel / before).toFloat(), hero().jobs[1]->factor[0]);
  EXPECT_TRUE(HeroAnimation::Instance->curtain->isShow);
  frames(70, 1.0f / 60);  // 1.17 s: the new figure is out
  EXPECT_TRUE(at("Canvas/HeroStage/figures/job01").activeSelf());
  EXPECT_FALSE(at("Canvas/HeroStage/figures/job00").activeSelf());
  // The card shows the gain over the old income, so a factor of 2 reads as (2 - 1) x 100 = 100 %.
  EXPECT_EQ(at("Canvas/HeroStage/card/bonus0/text").getComponent<eng::Text>()->text, "+ 100% income");

  at("Canvas/HeroStage/info").getComponent<eng::Button>()->press();
  EXPECT_TRUE(at("Canvas/JobInfo/panel").activeSelf());
  EXPECT_EQ(at("Canvas/JobInfo/panel/box/next/job").getComponent<eng::Text>()->text, "NEXT: " + hero().jobs[2]->jobName);

  // The level and the doubled revenue were saved together: a reload keeps both, once.
  reload();
  EXPECT_EQ(hero().level, 1);
  // The ratio is still against the income before the promotion: a bonus lost in the reload would
  // give 1, one applied again at load would give 4.
  EXPECT_FLOAT_EQ((row(0, 0).incomePerLevel / before).toFloat(), hero().jobs[1]->factor[0]);
}

TEST_F(HeroScene, FullBoostDoublesEveryIncomeRowAndTheStoredFactorIsTakenOutAtTheNextLoad) {
  load();
  const IdleFloat good = row(0, 3).incomePerLevel, evil = row(1, 5).incomePerLevel;
  for (int i = 0; i < 100; ++i) at("Canvas/HeroStage/figures").getComponent<eng::Button>()->press();
  // 13 frames are 0.217 s; 12 would land right on the 0.2 s step, where rounding could decide
  // whether it has run.
  frames(13, 1.0f / 60);  // past one 0.2 s step of the business bonus
  EXPECT_FLOAT_EQ(hero().lastBusBonus, 2);
  EXPECT_FLOAT_EQ((row(0, 3).incomePerLevel / good).toFloat(), 2);
  EXPECT_FLOAT_EQ((row(1, 5).incomePerLevel / evil).toFloat(), 2);
  // Saves while the rows are doubled, so the store holds the raised incomes. The next load has to
  // divide them by the stored factor, 2 / 2 = 1; otherwise each save and load under boost would
  // leave the rows doubled for good.
  GameManager::Instance->triggerOnSave();
  reload();
  EXPECT_FLOAT_EQ((row(0, 3).incomePerLevel / good).toFloat(), 1) << "a new scene starts at boost 1";
  EXPECT_FLOAT_EQ(hero().jobBoost, 1);
}

TEST_F(HeroScene, ThePresidentThrowsHisShoeAndTheFlightsEndPutsItBackOn) {
  // Levels count from 0, so 14 is the last of the fifteen jobs. It is stored before load() because
  // the hero takes his level from the store when the scene starts.
  eng::Prefs::SetInt("character_level", 14);
  load();
  frames(1);
  EXPECT_TRUE(at("Canvas/HeroStage/figures/job14").activeSelf());
  eng::GameObject& button = at("Canvas/HeroStage/figures/job14/shoeButton");
  ASSERT_TRUE(button.activeSelf());
  EXPECT_FALSE(at("Canvas/HeroStage/promote").activeSelf()) << "no promotion past the last job";
  button.getComponent<eng::Button>()->press();
  // The shoe leaves the foot within the press itself, before any frame has run.
  EXPECT_FALSE(at("Canvas/HeroStage/figures/job14/footShoe").activeSelf());
  frames(30, 1.0f / 60);
  EXPECT_TRUE(at("Canvas/HeroStage/figures/job14/flight/shoe").activeSelf()) << "the shoe is in the air";
  // 0.5 s have passed and the shoe is still flying; one more second takes the run to 1.5 s, past
  // the landing.
  frames(60, 1.0f / 60);
  EXPECT_TRUE(at("Canvas/HeroStage/figures/job14/footShoe").activeSelf());
  // The button is back as well, so the shoe can be thrown again.
  EXPECT_TRUE(button.activeSelf());
}

}  // namespace
