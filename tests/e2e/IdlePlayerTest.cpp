// The headless idle player over the real "Usa": its moment texts, a few minutes of play whose
// purchases all show in the scene's state, and a claim that starts the next run.
#include <gtest/gtest.h>

#include "economy/Character.h"
#include "economy/ForSaleObject.h"
#include "economy/GameWallet.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/ShopManager.h"
#include "economy/UpgradeSegregater.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "tests/support/GameScene.h"
#include "tools/balance/IdlePlayer.h"

namespace {

TEST(IdlePlayerText, MomentsAreMinutesAndSecondsOrNever) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{0, "0:00"}, {59.9, "0:59"}, {250, "4:10"}, {3725, "62:05"}, {-1, "never"}};
  for (const auto& c : cases) EXPECT_EQ(balance::formatMoment(c.seconds), c.text) << c.seconds;

  balance::Pacing p;
  p.firstManager = 250;
  const auto lines = balance::pacingLines(p);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "first manager: 4:10"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "first claim: never"), lines.end());
}

class IdlePlayerRun : public pgtest::GameSceneTest {
 protected:
  void SetUp() override {
    pgtest::GameSceneTest::SetUp();
    ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
  }
};

TEST_F(IdlePlayerRun, AFewMinutesOpenBusinessesHireAManagerAndEveryPurchaseIsInTheScene) {
  balance::PlayerOptions options;
  options.gameSeconds = 6 * 60;
  const balance::Pacing p = balance::play(*engine, options);
  EXPECT_DOUBLE_EQ(p.played, 6 * 60);
  EXPECT_GT(p.secondGood, 0);
  EXPECT_LT(p.secondGood, 60);
  EXPECT_GT(p.firstManager, p.secondGood) << "the first manager needs a business and its gold";
  EXPECT_GE(GameWallet::tg.toDouble(), 0);

  // Every purchase the player counted is a level, an upgrade or a promotion the scene holds.
  long held = Character::Instance->level;
  for (const auto& list : ScrollObjectsManager::Instance->objects)
    for (const auto& row : list) held += row ? row->level : 0;
  for (const UpgradeObject& u : UpgradeSegregater::Instance->upgrades) held += u.isBought ? 1 : 0;
  EXPECT_EQ(held, p.purchases);
  EXPECT_GE(p.taps, p.purchases) << "each purchase is a tap, and so is each collect";
}

TEST_F(IdlePlayerRun, ItClaimsWhenTheSharesAreWorthItAndPlaysTheNewRunSpendingItsDiamonds) {
  // A run at the job that opens claiming with four shares waiting (16 × 50b earned): a claim
  // raises the start income by a fifth, so the player claims at its first look.
  eng::Prefs::SetInt("character_level", 7);
  IdleFloat::save(IdleFloat(800.0f, 6), "walletcashGold");
  ASSERT_TRUE(engine->loadSceneNow("Usa"));
  balance::PlayerOptions options;
  options.gameSeconds = 40;
  options.diamonds = 2100;
  const balance::Pacing p = balance::play(*engine, options);
  EXPECT_EQ(p.claims, 1);
  EXPECT_GE(p.firstClaim, 0);
  EXPECT_LT(Character::Instance->level, 7) << "the new run started over at the first job";
  EXPECT_LT(GameWallet::lifetimeGold, IdleFloat(50.0f, 6)) << "and with no gold earned";
  EXPECT_NEAR(IdleFloat::load("shares_fed_key", IdleFloat()).toFloat(), 4, 1e-3);
  EXPECT_GT(p.purchases, 0) << "the new run is played";
  EXPECT_EQ(p.shopItems, 2) << "the +20 income item, then the +2 one";
  EXPECT_FLOAT_EQ(ShopManager::Instance->totalIncome, 23);
  EXPECT_EQ(GameWallet::totalDiamonds(), 100);
}

}  // namespace
