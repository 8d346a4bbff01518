// The token skill tree's rules on a small grid: statuses, buying in order, pending until the claim,
// the business bonuses after a claim, the bird branch at every start, the progress line and its
// last price, the unlock, and the reset for diamonds.
#include "economy/GeneticImprovements.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/PrestigeObject.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "tests/economy/SmallGrid.h"
#include "tests/support/EngineFixture.h"
#include "world/BirdControler.h"
#include "world/TextCenterer.h"

namespace {

// Keeps the grid and the tree of one test. Stored keys are seeded first and build() follows, since
// the tree takes its levels from the prefs as it starts.
class GeneticImprovementsTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    registerGameComponents();
  }
  // The small grid (every row at level 1) and the tree with its texts and panels, then the first
  // frame. Stored branch levels are set by the caller before.
  void build(std::vector<std::int32_t> prices = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400,
                                                 1500, 1600, 1700, 1800}) {
    // Seeds the saved levels of the twenty GOOD and BAD rows under keys such as GOODincomeObject0,
    // before the grid is built, so that the rows load them as they start. The PRESTIGE rows get no
    // key here.
    for (const char* t : {"GOOD", "BAD"})
      for (int n = 0; n < 10; ++n) eng::Prefs::SetInt(std::string(t) + "incomeObject" + std::to_string(n), 1);
    scene.build(*engine);
    eng::GameObject* o = engine->createObject("Tree");
    // Kept inactive while its fields are filled, so the component does not start on empty
    // references; it is switched on below, and the one frame after that lets it start.
    o->setActive(false);
    gi = o->addComponent<GeneticImprovements>();
    // Entry i is the price of skill number i + 1 counted over the whole tree, whatever the branch:
    // with four skills bought the next one costs entry 4, 500 by default. The eighteen default
    // prices cover three branches of six.
    gi->tokenReq = std::move(prices);
    gi->content = engine->createObject("content", o);
    gi->beforeTokens = engine->createObject("before", o);
    gi->improvements = engine->createObject("improvements", o);
    eng::GameObject* tokensLine = engine->createObject("tokensLine", o);
    tokensLine->setActive(false);
    gi->totalTokens = engine->createObject("count", tokensLine)->addComponent<eng::Text>();
    gi->progressFill = engine->createObject("fill", o)->addComponent<eng::Image>();
    gi->progressText = engine->createObject("progress", o)->addComponent<eng::Text>();
    gi->requestResetPanel = engine->createObject("request", o);
    gi->requestResetPanel->setActive(false);
    gi->infoResetPanel = engine->createObject("info", o);
    gi->infoResetPanel->setActive(false);
    eng::GameObject* refund = engine->createObject("refund", o);
    refund->addComponent<eng::Text>();
    gi->resepossessText = refund->addComponent<TextCenterer>();
    o->setActive(true);
    frames(1);
  }
  std::string progress() const { return gi->progressText->text; }
  // List t is 0 for GOOD and 1 for BAD. Untouched rows of the small grid read 666 here, which the
  // bonus tests multiply.
  float income(int t, int n) const { return scene.row(t, n)->incomePerLevel.toFloat(); }
  // Writes one branch's level under the prefix followed by the branch number, so branch 0 of the
  // applied levels lands in applied_skills0.
  static void store(const std::string& key, int b, int v) { eng::Prefs::SetInt(key + std::to_string(b), v); }

  pgtest::SmallGrid scene;
  GeneticImprovements* gi = nullptr;
};

// A skill number is ten times the branch plus its place from 1 to 6, so 13 is the third skill of
// branch 1. Status 1 means applied, 2 bought but pending, 0 next to buy and 3 still behind an
// earlier skill. Pending holds the level reached, not an amount on top: with applied 2 and pending
// 4, skills 3 and 4 are pending and 5 is next.
TEST_F(GeneticImprovementsTest, StatusFollowsTheAppliedAndPendingLevelsOfTheBranch) {
  store("applied_skills", 0, 2);
  store("pending_skills", 0, 4);
  store("pending_skills", 1, 1);
  build();
  struct Case {
    int skill, status;
  } cases[] = {
      {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 0}, {6, 3},   // applied 2, pending 4
      {11, 2}, {12, 0}, {13, 3}, {16, 3},               // pending 1
      {21, 0}, {22, 3}, {26, 3},                        // fresh
  };
  for (const Case& c : cases) EXPECT_EQ(gi->getStatus(c.skill), c.status) << "skill " << c.skill;
  // Each branch counts with the higher of its two levels, 4 and 1, which makes 5; adding applied
  // and pending would give 7.
  EXPECT_EQ(gi->level, 4 + 1);
}

TEST_F(GeneticImprovementsTest, BuyingIsPendingPricedByTheTotalAndWrittenAtOnce) {
  build();
  GameWallet::totalTokens(1000);
  gi->onSkillUP(1);
  gi->onSkillUP(1);
  gi->onSkillUP(2);
  // onSkillUP takes the branch, so two calls for branch 1 and one for branch 2 leave 0, 2 and 1.
  EXPECT_EQ(gi->pending, (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(gi->applied, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(gi->level, 3);
  EXPECT_EQ(GameWallet::totalTokens(), 1000 - 100 - 200 - 300) << "prices follow the skills bought in total";
  EXPECT_FLOAT_EQ(income(0, 0), 666) << "the rows are unchanged until the claim";
  EXPECT_FLOAT_EQ(income(1, 0), 666);
  // A kill right after the purchase keeps it, and keeps the tokens paid for it.
  EXPECT_EQ(eng::Prefs::GetInt("pending_skills1"), 2);
  EXPECT_EQ(eng::Prefs::GetInt("pending_skills2"), 1);
  EXPECT_EQ(eng::Prefs::GetString("wallettokens"), "400");
}

TEST_F(GeneticImprovementsTest, AFullBranchOrATreeWithoutAPriceBuysNothing) {
  store("applied_skills", 0, 6);
  // Six applied skills and seven prices leave just one purchase, at entry 6, which is 700. Branch
  // 0 is full at six, so the first call must not spend it.
  build({100, 200, 300, 400, 500, 600, 700});
  GameWallet::totalTokens(5000);
  gi->onSkillUP(0);
  EXPECT_EQ(gi->pending[0], 0);
  EXPECT_EQ(GameWallet::totalTokens(), 5000);
  gi->onSkillUP(1);  // the seventh and last price
  EXPECT_EQ(gi->level, 7);
  EXPECT_FALSE(gi->getActualPrice().has_value());
  gi->onSkillUP(1);  // no entry past the table is read
  EXPECT_EQ(gi->pending[1], 1);
  EXPECT_EQ(GameWallet::totalTokens(), 5000 - 700);
  EXPECT_EQ(progress(), "MAX");
  EXPECT_FLOAT_EQ(gi->progressFill->fillAmount, 1);
  EXPECT_FALSE(GeneticImprovements::lighted);
}

TEST_F(GeneticImprovementsTest, AClaimFoldsPendingIntoAppliedAndRaisesTheFreshRows) {
  store("applied_skills", 1, 1);
  store("pending_skills", 1, 2);
  eng::Prefs::SetInt("after_claim", 1);
  build();
  // Pending 2 replaces applied 1 and is not added to it, so the result is 2 and not 3.
  EXPECT_EQ(gi->applied[1], 2);
  EXPECT_EQ(gi->pending[1], 0);
  EXPECT_EQ(eng::Prefs::GetInt("applied_skills1"), 2) << "written at once, so a kill cannot fold it twice";
  EXPECT_EQ(eng::Prefs::GetInt("pending_skills1"), 0);
  EXPECT_FLOAT_EQ(income(0, 3), 666 * 1.5f);
  EXPECT_FLOAT_EQ(income(1, 3), 666 * 1.5f);
}

TEST_F(GeneticImprovementsTest, BusinessBonusesAddUpAlongTheBranchAfterAClaimOnly) {
  struct Case {
    int applied;
    bool afterClaim;
    float good, evil, prestigePrice;
  } cases[] = {
      {3, true, 1.5f, 1.5f, 0.3f},
      {6, true, 1.5f * 1.5f * 1.8f, 1.5f * 1.5f * 1.8f, 0.3f},
      {6, false, 1, 1, 1},  // the rows still carry what they were saved with
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "applied " << c.applied << (c.afterClaim ? " after a claim" : ""));
    // Each case needs a fresh engine, so the fixture is restarted by hand; the framework's own
    // SetUp before the loop and TearDown after it keep the calls paired.
    TearDown();
    SetUp();
    store("applied_skills", 1, c.applied);
    eng::Prefs::SetInt("after_claim", c.afterClaim ? 1 : 0);
    build();
    // For applied 6 the factors multiply to 1.5 * 1.5 * 1.8 = 4.05, so a row of 666 reads about
    // 2697.3.
    EXPECT_NEAR(income(0, 9), 666 * c.good, 0.01f);
    EXPECT_NEAR(income(1, 9), 666 * c.evil, 0.01f);
    const ForSaleObject* pres = scene.grid->row(BussinesType::PRESTIGE, 4);
    ASSERT_FALSE(pres->prizes.empty());
    EXPECT_NEAR(pres->prizes[0].toFloat(), c.prestigePrice, 1e-4f);
  }
}

TEST_F(GeneticImprovementsTest, TheBirdBranchActsAtEveryStartOnTheAppliedLevels) {
  // The bird exists before build(), since the tree changes the bird's values while it starts. No
  // claim flag is set here, and the bonuses still act: 100 * 0.81 gives a least delay of 81.
  eng::GameObject* o = engine->createObject("Bird");
  o->setActive(false);
  BirdControler* bird = o->addComponent<BirdControler>();
  bird->minDelay = 100;
  bird->maxDelay = 200;
  bird->percentGold = 0.01f;
  bird->flatGoldTime = 50;
  bird->rewardMultis = {1, 2, 5};
  o->setActive(true);
  store("applied_skills", 0, 5);
  store("pending_skills", 0, 6);
  build();
  EXPECT_FLOAT_EQ(bird->minDelay, 100 * 0.9f * 0.9f) << "levels 1 and 3; the pending sixth waits for the claim";
  EXPECT_FLOAT_EQ(bird->maxDelay, 200 * 0.9f * 0.9f);
  EXPECT_FLOAT_EQ(bird->percentGold, 0.01f * 1.2f * 1.2f);
  EXPECT_FLOAT_EQ(bird->flatGoldTime, 50 * 1.2f * 1.2f);
  EXPECT_FLOAT_EQ(bird->rewardMultis[0], 2);
}

TEST_F(GeneticImprovementsTest, TheProgressLineAndTheBuyLightFollowTheTokens) {
  build();
  GameWallet::totalTokens(99);
  // Checked without a frame in between: the line, the fill and the light react to the balance
  // change itself.
  EXPECT_EQ(progress(), "99 / 100");
  EXPECT_FALSE(GeneticImprovements::lighted);
  EXPECT_FLOAT_EQ(gi->progressFill->fillAmount, 0.99f);
  GameWallet::totalTokens(100);
  EXPECT_EQ(progress(), "100 / 100");
  EXPECT_TRUE(GeneticImprovements::lighted);
  GameWallet::totalTokens(250);
  EXPECT_EQ(progress(), "100 / 100") << "more than the price reads as the price";
  EXPECT_FLOAT_EQ(gi->progressFill->fillAmount, 1);
  EXPECT_EQ(gi->totalTokens->text, "250");
}

TEST_F(GeneticImprovementsTest, TheFirstTokenUnlocksTheTreeForGood) {
  build();
  EXPECT_TRUE(gi->beforeTokens->activeSelf());
  EXPECT_FALSE(gi->improvements->activeSelf());
  EXPECT_FLOAT_EQ(gi->content->transform.rect.sizeDelta.y, gi->giOff);
  EXPECT_FALSE(gi->totalTokens->gameObject()->parent()->activeSelf());
  GameWallet::totalTokens(1);
  EXPECT_FALSE(gi->beforeTokens->activeSelf());
  EXPECT_TRUE(gi->improvements->activeSelf());
  EXPECT_FLOAT_EQ(gi->content->transform.rect.sizeDelta.y, gi->giOn);
  EXPECT_TRUE(gi->totalTokens->gameObject()->parent()->activeSelf());
  EXPECT_EQ(eng::Prefs::GetInt("improvements_unlocked"), 1);
  GameWallet::totalTokens(0);
  EXPECT_TRUE(gi->improvements->activeSelf()) << "spending every token keeps the tree open";
}

TEST_F(GeneticImprovementsTest, AResetRefundsEveryTokenSpentForOneHundredDiamonds) {
  store("applied_skills", 1, 2);
  store("pending_skills", 2, 1);
  build();
  GameWallet::totalTokens(50);
  GameWallet::totalDiamonds(99);
  gi->requestReset();
  ASSERT_TRUE(gi->requestResetPanel->activeSelf());
  // At 99 diamonds the reset is one short of its price, so it changes nothing but the request
  // panel.
  gi->onResetImprovements();
  EXPECT_FALSE(gi->requestResetPanel->activeSelf()) << "without the diamonds the request just closes";
  EXPECT_FALSE(gi->infoResetPanel->activeSelf());
  EXPECT_EQ(gi->level, 3);
  EXPECT_EQ(GameWallet::totalTokens(), 50);
  EXPECT_EQ(GameWallet::totalDiamonds(), 99);

  GameWallet::totalDiamonds(130);
  gi->requestReset();
  gi->onResetImprovements();
  EXPECT_EQ(GameWallet::totalDiamonds(), 30);
  // Three skills were bought, two applied and one pending, so the first three prices come back:
  // 600 on top of the 50 held.
  EXPECT_EQ(GameWallet::totalTokens(), 50 + 100 + 200 + 300);
  EXPECT_EQ(gi->level, 0);
  EXPECT_EQ(gi->applied, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(gi->pending, (std::vector<int>{0, 0, 0}));
  for (int b = 0; b < 3; ++b) {
    // The default of -1 tells a stored 0 from a missing key, so the emptied levels must really be
    // written.
    EXPECT_EQ(eng::Prefs::GetInt("applied_skills" + std::to_string(b), -1), 0);
    EXPECT_EQ(eng::Prefs::GetInt("pending_skills" + std::to_string(b), -1), 0);
  }
  EXPECT_EQ(eng::Prefs::GetString("wallettokens"), "650") << "the refund is saved with the emptied tree";
  EXPECT_FALSE(gi->requestResetPanel->activeSelf());
  EXPECT_TRUE(gi->infoResetPanel->activeSelf());
  EXPECT_EQ(gi->resepossessText->getText(), "600");
  gi->requestReset();
  EXPECT_FALSE(gi->requestResetPanel->activeSelf()) << "an empty tree has nothing to reset";
}

TEST_F(GeneticImprovementsTest, DamagedStoredLevelsAreReadWithinTheBranch) {
  store("applied_skills", 0, 9);
  store("pending_skills", 1, -3);
  build();
  // Levels are clamped to the range 0 to 6: 9 reads as 6 and -3 as 0, which makes the total 6 + 0
  // + 0.
  EXPECT_EQ(gi->applied[0], 6);
  EXPECT_EQ(gi->pending[1], 0);
  EXPECT_EQ(gi->level, 6);
}

}  // namespace
