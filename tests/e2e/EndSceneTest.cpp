// The end of the story in the game scene "Usa": buying the last evil business from level 4499 to
// 4500 plays the end comic over the game, switches the music to the end track and opens the end
// screen, whose gift of 1500 diamonds is given once; the next start at that level shows the end
// screen again, with the gift already given.
#include <gtest/gtest.h>

#include <string>

#include "economy/ForSaleObject.h"
#include "economy/GameWallet.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "tests/support/GameScene.h"
#include "world/EndComic.h"
#include "world/EndScreen.h"
#include "world/MusicManager.h"

namespace {

class EndScene : public pgtest::GameSceneTest {
 protected:
  void SetUp() override {
    pgtest::GameSceneTest::SetUp();
    eng::Prefs::SetInt("BADincomeObject9", 4499);
  }
  void load() {
    ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
    frames(2);
    ASSERT_NE(EndComic::Instance, nullptr);
    ASSERT_NE(EndScreen::Instance, nullptr);
  }
  ForSaleObject& last() { return *ScrollObjectsManager::Instance->row(BussinesType::BAD, 9); }
};

TEST_F(EndScene, TheLastLevelPlaysTheComicOpensTheScreenAndGivesTheGiftOnce) {
  load();
  EXPECT_FALSE(at("Canvas/EndScreen/screen").activeSelf());
  ForSaleObject& armory = last();
  armory.setPrizes(BuyType::ONE);
  GameWallet::totalGold(armory.actualPrice * 2.0f);
  GameWallet::totalPrestige(armory.actualPrestige * 2.0f + IdleFloat(1.0f));
  armory.buyObject();
  ASSERT_EQ(armory.level, 4500);
  frames(1);
  ASSERT_TRUE(EndComic::Instance->isRun);
  EXPECT_TRUE(at("Canvas/EndComic/plane").activeInHierarchy());
  frames(150);  // 2.5 s
  EXPECT_EQ(MusicManager::Instance->curClip, static_cast<int>(MusicManager::ClipsTypes::END_COMIC));
  EXPECT_TRUE(at("Canvas/EndScreen/screen").activeInHierarchy());
  frames(60 * 14);  // the comic has faded away
  EXPECT_FALSE(EndComic::Instance->isRun);
  EXPECT_FALSE(at("Canvas/EndComic/plane").activeSelf());

  const std::int32_t before = GameWallet::totalDiamonds();
  at("Canvas/EndScreen/screen/card/claim").getComponent<eng::Button>()->press();
  frames(60 * 5 + 10);
  eng::GameObject& close = at("Canvas/EndScreen/screen/card/close");
  ASSERT_TRUE(close.activeInHierarchy());
  close.getComponent<eng::Button>()->press();
  EXPECT_EQ(GameWallet::totalDiamonds(), before + 1500);
  EXPECT_FALSE(at("Canvas/EndScreen/screen").activeSelf());

  engine->loadScene("Usa");
  frames(2);
  EXPECT_TRUE(at("Canvas/EndScreen/screen").activeInHierarchy()) << "the end level shows the end screen at every start";
  EXPECT_FALSE(at("Canvas/EndScreen/screen/card/claim").activeSelf()) << "the gift was given";
  frames(60 * 5 + 10);
  at("Canvas/EndScreen/screen/card/close").getComponent<eng::Button>()->press();
  EXPECT_EQ(GameWallet::totalDiamonds(), before + 1500) << "never a second time";
}

}  // namespace
