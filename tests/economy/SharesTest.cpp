// Prestige shares on their own: the claimable count from the run's gold, the job that opens the
// claim, the preview of the income factor, and the multiplier the rows read.
#include "economy/Shares.h"

#include <gtest/gtest.h>

#include "economy/Character.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/JobComponent.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

class SharesTest : public pgtest::EngineTest {
 protected:
  // A save cycle, a wallet, a hero at `level` with 15 jobs, and the shares with their button.
  void build(int level) {
    eng::Prefs::SetInt("character_level", level);
    engine->createObject("Manager")->addComponent<GameManager>();
    engine->createObject("Wallet")->addComponent<GameWallet>();
    eng::GameObject* jobs = engine->createObject("Jobs");
    for (int i = 0; i < 15; ++i) jobs->addComponent<JobComponent>()->prestigePrice = static_cast<float>(i);
    eng::GameObject* h = engine->createObject("Hero");
    h->setActive(false);
    hero = h->addComponent<Character>();
    hero->jobComponents = jobs;
    h->setActive(true);
    eng::GameObject* s = engine->createObject("Shares");
    s->setActive(false);
    shares = s->addComponent<Shares>();
    button = engine->createObject("claim", s)->addComponent<eng::Button>();
    button->interactable = false;
    shares->agreeButton = button;
    eng::GameObject* popup = engine->createObject("popup", s);
    shares->popup = popup;
    shares->multiInfo = engine->createObject("info", popup)->addComponent<eng::Text>();
    s->setActive(true);
    frames(1);
  }
  Character* hero = nullptr;
  Shares* shares = nullptr;
  eng::Button* button = nullptr;
};

TEST_F(SharesTest, ClaimableSharesAreTheSquareRootOfAllGoldIn50bLessThoseOwned) {
  struct Case {
    float owned;
    IdleFloat lifetime;
    float claimable;
  } cases[] = {
      {0, IdleFloat(50.0f, 6), 1},       // the first share
      {4, IdleFloat(450.0f, 6), 1},      // sqrt(16 + 9) − 4
      {0, IdleFloat(200.0f, 6), 2},
      {0, IdleFloat(25.0f, 6), 0.70710677f},
      {0, IdleFloat(0.0f), 0},
  };
  for (const Case& c : cases) {
    IdleFloat::save(IdleFloat(c.owned), "shares_fed_key");
    build(0);
    GameWallet::lifetimeGold = c.lifetime;
    shares->calculateShares();
    EXPECT_NEAR(shares->curShares.toFloat(), c.claimable, 1e-4) << c.owned << " owned";
    EXPECT_NEAR(Shares::multi.toFloat(), 1 + 0.05f * c.owned, 1e-6);
    engine = std::make_unique<eng::Engine>();
  }
}

TEST_F(SharesTest, TheClaimOpensOnlyFromJob7WithAWholeShareWaiting) {
  build(6);
  GameWallet::lifetimeGold = IdleFloat(60.0f, 6);
  frames(70);  // a second: the share routine ran again
  EXPECT_FALSE(button->interactable) << "one share waits, but the hero is at job 6";
  hero->level = 6;
  GameWallet::totalPrestige(IdleFloat(100.0f));
  hero->setLevel();
  hero->onAwans();  // to job 7, with the share already waiting: opens in the same frame
  EXPECT_TRUE(button->interactable);
}

TEST_F(SharesTest, AHeroAlreadyAtJob7OpensTheClaimOnceTheGoldReachesAShare) {
  build(7);
  GameWallet::lifetimeGold = IdleFloat(40.0f, 6);
  frames(70);
  EXPECT_FALSE(button->interactable);
  GameWallet::lifetimeGold = IdleFloat(50.0f, 6);
  frames(70);
  EXPECT_TRUE(button->interactable);
}

TEST_F(SharesTest, ThePreviewCountsWholeSharesAndBlendsRedToOrangeToGreen) {
  build(0);
  struct Case {
    float owned, cur;
    const char* text;
    eng::Color color;
  } cases[] = {
      {0, 3.7f, "x1.15 INCOME", {1, 0.15f, 0, 1}},    // 3 whole shares: 1 + 3/20, t = 0.3 red→orange
      {0, 15, "x1.75 INCOME", {0.5f, 0.75f, 0, 1}},   // orange→green at t = 0.5
      {0, 40, "x3.00 INCOME", {0, 1, 0, 1}},
      {10, 600, "x21.0 INCOME", {0, 1, 0, 1}},
      {0, 5000, "x251 INCOME", {0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    shares->shares = IdleFloat(c.owned);
    shares->curShares = IdleFloat(c.cur);
    shares->checkFuture();
    EXPECT_EQ(shares->multiInfo->text, c.text);
    const eng::Color got = shares->multiInfo->color;
    EXPECT_NEAR(got.r, c.color.r, 1e-4) << c.text;
    EXPECT_NEAR(got.g, c.color.g, 1e-4) << c.text;
    EXPECT_NEAR(got.b, c.color.b, 1e-4) << c.text;
  }
}

}  // namespace
