// The hero alone: work cycles at boost 1 and 9, the tap boost's reservoir and decay, the whole
// cycles paid for time away, the bonus lines' texts, the stored keys, and the curtain's timing.
#include "economy/Character.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CurtainManager.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/HeroAnimation.h"
#include "economy/JobBar.h"
#include "economy/JobComponent.h"
#include "economy/JobInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

// Fixture for the hero without its animation. Tests usually run one frame after makeHero and then
// drive single methods such as boostRoute, jobRoute or onAwans by hand, so that the elapsed time
// is exact.
class CharacterTest : public pgtest::EngineTest {
 protected:
  // A save cycle, a wallet and a hero with 15 jobs paying 10 × (job + 1) gold and `job` tokens.
  Character* makeHero(bool withBar = false) {
    engine->createObject("Manager")->addComponent<GameManager>();
    engine->createObject("Wallet")->addComponent<GameWallet>();
    eng::GameObject* carrier = engine->createObject("Jobs");
    for (int i = 0; i < 15; ++i) {
      auto* job = carrier->addComponent<JobComponent>();
      job->jobName = "Job " + std::to_string(i);
      // The expected sums below come from these formulas: job 0 pays 10 gold, job 3 pays 40 gold
      // and 3 tokens, and promotion to job 1 costs 5 prestige, to job 2 another 10.
      job->revenue = 10.0f * (i + 1);
      job->tokenRevenue = i;
      job->prestigePrice = 5.0f * i;
    }
    eng::GameObject* heroObject = engine->createObject("Hero");
    heroObject->setActive(false);  // wakes once its references are set
    Character* hero = heroObject->addComponent<Character>();
    hero->jobComponents = carrier;
    if (withBar) {
      eng::GameObject* barObject = engine->createObject("Bar");
      bar = barObject->addComponent<JobBar>();
      // The label sits under the boost object and the level under the overflow object, so hiding
      // either parent hides its content too.
      eng::GameObject* boost = engine->createObject("boost", barObject);
      bar->bonus = boost;
      bar->multi = engine->createObject("multi", boost)->addComponent<eng::Text>();
      eng::GameObject* overflow = engine->createObject("overflow", barObject);
      bar->bufforObject = overflow;
      bar->buffor = engine->createObject("level", overflow);
      hero->jobBar = bar;
    }
    heroObject->setActive(true);
    return hero;
  }
  // Seconds of 1/60 s frames until the wallet's gold first rises.
  double secondsToFirstPay() {
    // The starting gold is kept as a value, and the loop gives up after 30 s with -1, so a hero
    // that does not pay fails the comparison instead of hanging the test.
    const IdleFloat before = GameWallet::totalGold();
    for (int i = 1; i < 60 * 30; ++i) {
      frames(1);
      if (GameWallet::totalGold() > before) return i / 60.0;
    }
    return -1;
  }
  JobBar* bar = nullptr;
};

TEST_F(CharacterTest, ACycleTakesFiveSecondsAtBoostOneAndFiveNinthsAtBoostNine) {
  Character* hero = makeHero();
  frames(1);
  // Gold and the progress of the running cycle are both zeroed, so that timing begins at the start
  // of a cycle. The tolerance is one and a half frames.
  GameWallet::totalGold(IdleFloat(0.0f));
  hero->jobBuf = 0;
  EXPECT_NEAR(secondsToFirstPay(), 5.0, 1.5 / 60);
  EXPECT_FLOAT_EQ(GameWallet::totalGold().toFloat(), 10) << "job 0 pays its salary once";
  EXPECT_FLOAT_EQ(hero->jobBoost, 1) << "without taps the boost stays at 1";

  // On desktop the full reservoir is 9 + 25 = 34 and loses 9 × 0.15 = 1.35 per second, so it stays
  // above 9 for about 18 s, far longer than the measured 5/9 s.
  hero->jobBoostBuf = hero->maxBoost + hero->maxBoostBuffor;  // full reservoir: boost 9 for seconds
  // Lets the hero turn the new reservoir into a boost of 9 before the cycle is restarted.
  frames(1);
  hero->jobBuf = 0;
  EXPECT_NEAR(secondsToFirstPay(), 5.0 / 9, 1.5 / 60);
  EXPECT_FLOAT_EQ(hero->jobBoost, 9);
}

TEST_F(CharacterTest, TheReservoirFillsByHalfATapCapsAboveMaxAndDecaysWhileIdle) {
  // Chosen before the hero exists, because its reservoir size depends on the platform: 50 here
  // against 25 on desktop.
  eng::Platform::set(eng::Platform::Android);
  Character* hero = makeHero(true);
  frames(1);
  EXPECT_FLOAT_EQ(hero->maxBoostBuffor, 50);
  // More taps than the reservoir can hold: it stops at 59, while the click count still goes up
  // with each tap.
  for (int i = 0; i < 200; ++i) hero->speedUp();
  EXPECT_FLOAT_EQ(hero->jobBoostBuf, 59) << "the reservoir never passes 9 + 50";
  EXPECT_EQ(hero->clicks, 200);

  hero->jobBoostBuf = 11;
  // Zero elapsed time recomputes the boost and redraws the bar without any decay, so the reservoir
  // is still exactly 11 in the checks that follow.
  hero->boostRoute(0);
  EXPECT_FLOAT_EQ(hero->jobBoost, 9);
  EXPECT_TRUE(bar->bufforObject->activeSelf());
  EXPECT_NEAR(bar->buffor->transform.localScale.x, (11 - 9) / 50.0, 1e-6);
  // The label maps boost 1 to 9 onto x1 to x2, as 1 + (boost - 1) / 8.
  EXPECT_EQ(bar->multi->text, "x2.00");
  EXPECT_FLOAT_EQ(bar->transform().localScale.x, 2) << "the bar doubles at full boost";

  // On a phone the reservoir falls by boost × 0.35 per second: 9 × 0.35 × 1 s from 11.
  hero->boostRoute(1);
  EXPECT_NEAR(hero->jobBoostBuf, 11 - 9 * 0.35, 1e-4);
  // 11 - 3.15 = 7.85 is below the maximum boost of 9, so there is no overflow left to draw.
  EXPECT_FALSE(bar->bufforObject->activeSelf());
  // One minute without taps. The boost stops at 1, so the reservoir goes on losing 0.35 per second
  // and ends well below zero.
  for (int i = 0; i < 600; ++i) hero->boostRoute(0.1f);
  EXPECT_FLOAT_EQ(hero->jobBoost, 1);
  EXPECT_LT(hero->jobBoostBuf, 0) << "the reservoir keeps falling below minBoost while nobody taps";
  EXPECT_FALSE(bar->bonus->activeSelf()) << "no boost label at boost 1";
  hero->speedUp();
  EXPECT_FLOAT_EQ(hero->jobBoostBuf, 1) << "a tap after a long pause starts again from minBoost";
  // The platform is set through a static call and not on the hero, so the test puts it back
  // itself.
  eng::Platform::reset();
}

TEST_F(CharacterTest, DesktopDecayIsSlowerAndARaisedMinBoostMovesTheBusinessFactorNotTheLabel) {
  Character* hero = makeHero(true);
  frames(1);
  EXPECT_FLOAT_EQ(hero->maxBoostBuffor, 25);
  hero->jobBoostBuf = hero->jobBoost = 9;  // the fall uses the boost of the frame before
  hero->boostRoute(1);
  EXPECT_NEAR(hero->jobBoostBuf, 9 - 9 * 0.15, 1e-4);

  // With minBoost at 3 the business factor runs from 1 at boost 3 to 2 at boost 9, while the label
  // still gives 1 + (3 - 1) / 8 = 1.25.
  hero->changeMinBoost(3);
  hero->jobBoostBuf = 3;
  hero->boostRoute(0);
  // Called after boostRoute, which derives the boost from the reservoir; lastBusBonus is read once
  // both have run.
  hero->applyBoost();
  EXPECT_FLOAT_EQ(hero->lastBusBonus, 1) << "business factor 1 at minBoost";
  EXPECT_EQ(bar->multi->text, "x1.25") << "the label counts from 1, not from minBoost";
  hero->jobBoostBuf = 9;
  hero->boostRoute(0);
  hero->applyBoost();
  EXPECT_FLOAT_EQ(hero->lastBusBonus, 2);
}

TEST_F(CharacterTest, TimeAwayPaysWholeCyclesAtBoostOneAndTokensTruncated) {
  Character* hero = makeHero();
  frames(1);
  hero->jobBoost = 9;  // the tap boost does not count away
  struct Case {
    float seconds;
    float gold;
  } cases[] = {{14.9f, 20}, {4.9f, 0}, {5.0f, 10}, {3600, 7200}, {-100, 0}, {0, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(hero->jobRoute(c.seconds).toFloat(), c.gold) << c.seconds << " s";
  hero->level = 3;
  // The level was written directly, so setLevel has to bring the hero's job in line with it before
  // tokens and income are asked for.
  hero->setLevel();
  EXPECT_EQ(hero->getTokens(12.5f), 7) << "12.5 / 5 × 3 = 7.5, truncated";
  EXPECT_EQ(hero->getTokens(1e30f), 2147483647) << "saturates";
  // Unlike the pay for time away, the income per second includes the tap boost: 40 / 5 × 9 = 72.
  EXPECT_NEAR(hero->getCPS().toFloat(), 40 / 5.0f * 9, 1e-3);
  // Valid indexes are 0 to 14 with 15 jobs; one past the end gives null rather than the last job.
  EXPECT_EQ(hero->getJob(15), nullptr);
  EXPECT_NE(hero->getJob(14), nullptr);
}

TEST_F(CharacterTest, PromotionPaysPrestigeSavesTheLevelAndAClaimForgetsTheRun) {
  Character* hero = makeHero();
  std::vector<int> levels;
  hero->OnLevelUp.add([&](int l) { levels.push_back(l); });
  frames(1);
  // 12 prestige covers the price of 5 for job 1 and leaves 7, which is less than the 10 that job 2
  // costs.
  GameWallet::totalPrestige(IdleFloat(12.0f));
  EXPECT_FLOAT_EQ(hero->nextLevelPrestige.toFloat(), 5);
  hero->onAwans();
  EXPECT_EQ(hero->level, 1);
  EXPECT_FLOAT_EQ(GameWallet::totalPrestige().toFloat(), 7);
  EXPECT_FLOAT_EQ(hero->nextLevelPrestige.toFloat(), 10);
  EXPECT_EQ(levels, std::vector<int>{1});
  // Read before triggerOnSave is called, so the value can only come from the promotion itself. The
  // click count below is checked after the save.
  EXPECT_EQ(eng::Prefs::GetInt("character_level"), 1) << "the promotion is saved with its bonuses at once";
  hero->speedUp();
  GameManager::Instance->triggerOnSave();
  EXPECT_EQ(eng::Prefs::GetInt("click_key"), 1);
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("click_business_bonus", 0), hero->lastBusBonus);
  GameManager::Instance->triggerOnClaim();
  EXPECT_FALSE(eng::Prefs::HasKey("character_level"));
  EXPECT_FALSE(eng::Prefs::HasKey("click_business_bonus"));
  EXPECT_TRUE(eng::Prefs::HasKey("click_key")) << "taps count across runs";
}

TEST_F(CharacterTest, ADamagedStoredJobStartsAtTheFirst) {
  // Stored before the hero is made, since it reads its level on waking. 99 lies outside the 15
  // jobs and is replaced by 0, not by the nearest valid job.
  eng::Prefs::SetInt("character_level", 99);
  Character* hero = makeHero();
  EXPECT_EQ(hero->level, 0);
}

TEST_F(CharacterTest, BonusLinesReadIncomeAndCostPercentagesAndNoneForNoBonus) {
  eng::GameObject* infoObject = engine->createObject("Info");
  JobInfo* info = infoObject->addComponent<JobInfo>();
  std::vector<eng::Ref<eng::Image>> lines;
  std::vector<eng::Text*> texts;
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* line = engine->createObject("line", infoObject);
    // setBonuses is given the images only; the text it fills is a child of each image's object.
    lines.push_back(line->addComponent<eng::Image>());
    texts.push_back(engine->createObject("text", line)->addComponent<eng::Text>());
  }
  // The four lists run in parallel: entry i of each describes bonus i. A factor of 1.5 reads as +
  // 50% and 0.9 as - 10%.
  JobComponent job;
  job.bonus = {JobBonusType::REVENUE, JobBonusType::ALLREDUCE};
  job.type = {BussinesType::GOOD, BussinesType::BAD};
  job.bussinesNumber = {2, 0};
  job.factor = {1.5f, 0.9f};
  info->setBonuses(job, lines);
  EXPECT_EQ(texts[0]->text, "+ 50% income");
  EXPECT_EQ(texts[1]->text, "- 10% business cost");
  EXPECT_FALSE(lines[2]->gameObject()->activeSelf()) << "a line past the job's bonuses is hidden";

  job.bonus = {JobBonusType::NONE};
  info->setBonuses(job, lines);
  EXPECT_EQ(texts[0]->text, "none");
  // For NONE just the image is switched off. The object stays active, because its child text has
  // to show the word "none".
  EXPECT_FALSE(lines[0]->enabled());
  EXPECT_TRUE(lines[0]->gameObject()->activeSelf());
  EXPECT_FALSE(lines[1]->gameObject()->activeSelf());

  job.bonus = {JobBonusType::ALLREVENUE};
  job.factor = {2.125f};  // 112.5 %: halves round to the even neighbour
  info->setBonuses(job, lines);
  EXPECT_EQ(texts[0]->text, "+ 112% income");
  // The same lines are reused for job after job, so a real bonus must switch back on the image
  // that NONE switched off.
  EXPECT_TRUE(lines[0]->enabled());
}

// Fixture for the job change behind the curtain. The hero object stays inactive until the curtain,
// the 15 job objects and the fog are wired, and setAnim(0) then gives every test the first job as
// its starting picture.
class CurtainTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    eng::GameObject* root = engine->createObject("Hero");
    root->setActive(false);
    anim = root->addComponent<HeroAnimation>();
    eng::GameObject* c = engine->createObject("curtain", root);
    curtain = c->addComponent<CurtainManager>();
    curtain->parts.push_back(engine->createObject("left", c));
    anim->curtain = curtain;
    for (int i = 0; i < 15; ++i) anim->animObjects.push_back(engine->createObject("job" + std::to_string(i), root));
    fog = engine->createObject("fog", root);
    // Starts hidden, so that the test of the last job can see changeAnim turn it on.
    fog->setActive(false);
    anim->evilFog = fog;
    root->setActive(true);
    anim->setAnim(0);
  }
  // Index of the first active job object, or -1 if none is active.
  int shown() const {
    for (std::size_t i = 0; i < anim->animObjects.size(); ++i)
      if (anim->animObjects[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
  // Runs in steps of 0.01 s. Adding 0.5 rounds to the nearest frame count, so a product that lands
  // just under a whole number does not lose a frame.
  void seconds(double s) { frames(static_cast<int>(s * 100 + 0.5), 0.01f); }
  HeroAnimation* anim = nullptr;
  CurtainManager* curtain = nullptr;
  eng::GameObject* fog = nullptr;
};

TEST_F(CurtainTest, ThePromotionSwitchesBehindTheCurtainAt1point1AndItOpensAt2point2) {
  anim->changeAnim(1);
  EXPECT_TRUE(curtain->isShow);
  seconds(0.5);
  // The second call neither restarts the clock nor asks for a rerun: at 1.05 s job 0 is still
  // shown, at 1.15 s job 2, and at 2.25 s the curtain is open again.
  anim->changeAnim(2);  // within the first 1.1 s: only the job to show changes
  seconds(0.55);
  EXPECT_EQ(shown(), 0);
  seconds(0.1);
  EXPECT_EQ(shown(), 2);
  seconds(1.1);
  EXPECT_FALSE(curtain->isShow);
  EXPECT_FALSE(curtain->repeat);
}

TEST_F(CurtainTest, APromotionWhileTheCurtainClosesRunsItOnceMore) {
  anim->changeAnim(1);
  seconds(1.5);
  EXPECT_EQ(shown(), 1);
  // At 1.5 s the switch at 1.1 s is already past, so this change cannot join the running pass and
  // is kept for a second one.
  anim->changeAnim(2);
  EXPECT_TRUE(curtain->repeat);
  seconds(0.75);  // 2.25 s: the curtain closed and started again
  EXPECT_TRUE(curtain->isShow);
  EXPECT_EQ(shown(), 1);
  // The second pass starts at about 2.2 s, so its switch falls at about 3.3 s, just before this
  // check at 3.35 s, and it ends at about 4.4 s.
  seconds(1.1);
  EXPECT_EQ(shown(), 2) << "the rerun switches 1.1 s into it";
  seconds(1.2);
  EXPECT_FALSE(curtain->isShow);
}

TEST_F(CurtainTest, TheLastJobSwitchesAtOnceInTheFog) {
  // No time is run after this call, so the checks prove that the last job bypasses the curtain's
  // delay.
  anim->changeAnim(14);
  EXPECT_EQ(shown(), 14);
  EXPECT_TRUE(fog->activeSelf());
  EXPECT_FALSE(curtain->isShow);
}

}  // namespace
