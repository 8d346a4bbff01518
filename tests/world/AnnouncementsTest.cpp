// The announcement column, the limited-time croissant badge, the old man's offer panel and the
// not-enough-diamonds panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/PurchaseBroker.h"
#include "economy/ShopManager.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "tests/support/EngineFixture.h"
#include "world/Annoucements.h"
#include "world/CroissantOffer.h"
#include "world/DiamondRequest.h"
#include "world/LuckyAnnouncement.h"
#include "world/LuckyOffer.h"
#include "world/Settings.h"

namespace {

// Gives each test an engine with the game's components and animations. GameManager::activeTime and
// the wallet are statics that outlive an engine, so SetUp clears them; otherwise one test's play
// time or diamonds would leak into the next.
class Announcements : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    registerGameComponents();
    eng::AnimationSystem::install(*engine);
    GameManager::activeTime = 0;
    GameWallet::resetStatics();
  }
  void TearDown() override {
    GameManager::activeTime = 0;
    pgtest::EngineTest::TearDown();
  }

  // A column of four icons 80 units apart, each with a popup; times in minutes.
  Annoucements* column(std::vector<float> on = {0, 0, 0, 0}, std::vector<float> off = {600, 600, 600, 600}) {
    eng::GameObject* root = engine->createObject("Column");
    // The root stays inactive until its lists and timers are filled, so the component first runs
    // with them in place.
    root->setActive(false);
    root->transform.isRect = true;
    auto* a = root->addComponent<Annoucements>();
    for (int i = 0; i < 4; ++i) {
      eng::GameObject* icon = engine->createObject("icon" + std::to_string(i), root);
      icon->transform.isRect = true;
      // The four heights are -240, -320, -400 and -480; the tests below read a moved icon's new
      // slot off this ladder.
      icon->transform.rect.anchoredPosition = {52, -240.0f - 80 * i};
      a->icons.emplace_back(icon);
      eng::GameObject* pop = engine->createObject("popup" + std::to_string(i), root);
      pop->setActive(false);
      a->popUps.emplace_back(pop);
    }
    // Each icon appears at its time in `timers` and ends at its time in `timersOff`. These are
    // minutes of active play while activeTime counts seconds, so an end of 30 is reached at 1800.
    a->timers = on;
    a->timersOff = off;
    root->setActive(true);
    // One frame lets the column start and make its first check before the caller looks at it.
    frames(1);
    return a;
  }
  static float y(const Annoucements* a, int i) { return a->icons[static_cast<std::size_t>(i)]->transform.rect.anchoredPosition.y; }
  static bool shown(const Annoucements* a, int i) { return a->icons[static_cast<std::size_t>(i)]->activeSelf(); }
};

TEST_F(Announcements, ACompletedIconGoesTheOnesBelowMoveUpAndItStaysGoneAfterARestart) {
  Annoucements* a = column();
  a->open(1);
  EXPECT_TRUE(a->popUps[1]->activeSelf());
  a->complete(1);
  EXPECT_FALSE(a->popUps[1]->activeSelf()) << "its popup closes";
  EXPECT_FALSE(shown(a, 1));
  EXPECT_FLOAT_EQ(y(a, 2), -320) << "icon 2 takes icon 1's height";
  EXPECT_FLOAT_EQ(y(a, 3), -400);
  EXPECT_FLOAT_EQ(y(a, 0), -240);
  EXPECT_EQ(eng::Prefs::GetInt("announcement_completed1"), 1);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(eng::Prefs::GetInt("announcement_completed0", -1), 0) << "every flag is stored";
  // The next start shows the column without it, closed up.
  eng::Destroy(a->gameObject());
  // The frame lets the destruction take effect, so the second column has only the stored flags to
  // go by.
  frames(1);
  Annoucements* again = column();
  EXPECT_FALSE(shown(again, 1));
  EXPECT_TRUE(shown(again, 2));
  EXPECT_FLOAT_EQ(y(again, 2), -320);
}

TEST_F(Announcements, ActivePlayEndsAnAnnouncementAndBringsOneWhoseTimeHasCome) {
  GameManager::activeTime = 31 * 60;
  // With 31 minutes played, icon 1 is past its end at 30 and icon 2 is still short of its start at
  // 40.
  Annoucements* a = column({0, 0, 40, 0}, {600, 30, 600, 600});
  // The first check runs at once: thirty minutes of play are over for icon 1.
  EXPECT_FALSE(shown(a, 1));
  EXPECT_EQ(eng::Prefs::GetInt("announcement_completed1"), 1);
  // Icon 2 waits for forty minutes of play, hidden; icon 3 closes up meanwhile.
  EXPECT_FALSE(shown(a, 2));
  // Only icon 0 is shown above it, so icon 3 takes the second slot: -240 - 80 = -320.
  EXPECT_FLOAT_EQ(y(a, 3), -320);
  GameManager::activeTime = 40 * 60;
  // 70 frames are about 1.17 seconds, time for a later check to see the forty minutes. Icon 2 then
  // takes the second slot and pushes icon 3 down to the third, -240 - 160 = -400.
  frames(70);
  EXPECT_TRUE(shown(a, 2));
  EXPECT_FLOAT_EQ(y(a, 2), -320);
  EXPECT_FLOAT_EQ(y(a, 3), -400);
}

TEST_F(Announcements, TheOldMansAnnouncementEndsWhenHeIsHiredAndClosesHisPanelAMomentLater) {
  eng::GameObject* offerObj = eng::Instantiate("Prefab/birds/OldManOffer", engine->createObject("Canvas"));
  ASSERT_NE(offerObj, nullptr);
  LuckyOffer* offer = offerObj->getComponent<LuckyOffer>();
  offer->openLuckyPanel();
  // A 1 under this key means the old man is hired. It is set before the column starts and with the
  // panel already open, so the first check ends icon 0 while there is still a panel to close.
  eng::Prefs::SetInt("old_guy_key", 1);
  Annoucements* a = column();
  EXPECT_FALSE(shown(a, 0));
  EXPECT_FLOAT_EQ(y(a, 1), -240);
  EXPECT_TRUE(offer->luckyPanel->activeSelf());
  frames(12);  // 0.2 s
  EXPECT_FALSE(offer->luckyPanel->activeSelf());
  EXPECT_FALSE(offer->luckyScene->activeSelf());
}

TEST_F(Announcements, EitherFollowButtonEndsTheFollowAnnouncement) {
  Annoucements* a = column();
  auto* s = engine->createObject("Settings")->addComponent<Settings>();
  frames(1);
  s->onTwitter();
  EXPECT_FALSE(shown(a, Annoucements::FOLLOW));
  // The wallet was cleared in SetUp, so 25 is the whole reward of this one press.
  EXPECT_EQ(GameWallet::totalDiamonds(), 25);
}

TEST_F(Announcements, IconsWiggleEveryTenToSeventeenSeconds) {
  Annoucements* a = column();
  eng::GameObject* g = engine->createObject("wiggler", a->icons[0].get());
  // Inactive until the controller is named, so the animator does not start without one.
  g->setActive(false);
  auto* anim = g->addComponent<eng::Animator>();
  anim->controller = "anim/Bait.json";
  g->setActive(true);
  a->anim = {anim};
  // Half a second runs out within the 70 frames (1.17 s), so by the checks the wiggle has begun
  // and a new delay has been drawn.
  a->animTimers[0] = 0.5f;
  frames(70);
  EXPECT_TRUE(anim->isInState("Throb"));
  // Up to about 0.67 s of the new delay has already run off: a drawn 10 may read 9.33 here, hence
  // a lower bound of 9 and not 10.
  EXPECT_GE(a->animTimers[0], 9);
  EXPECT_LE(a->animTimers[0], 17);
}

TEST_F(Announcements, TheOldMansOfferLoopsAShotAndGoesOnDutyOnceHired) {
  eng::GameObject* offerObj = eng::Instantiate("Prefab/birds/OldManOffer", engine->createObject("Canvas"));
  LuckyOffer* offer = offerObj->getComponent<LuckyOffer>();
  frames(1);
  offer->openLuckyPanel();
  eng::Animator* man = offer->anim.get();
  ASSERT_NE(man, nullptr);
  // The frame counts bracket the shot: 170 frames are 2.83 s, short of the three-second mark; 190
  // are 3.17 s, just past it; 265 are 4.42 s, past 3 + 1.2 = 4.2 s.
  frames(170);  // 2.8 s
  EXPECT_TRUE(man->isInState("Rest"));
  frames(20);
  EXPECT_TRUE(man->isInState("Shoot")) << "the first shot comes three seconds after the panel opens";
  frames(75);
  EXPECT_TRUE(man->isInState("Rest")) << "1.2 s later he puts the pistol away";
  EXPECT_GE(offer->buf, 7);
  offer->onDuty();
  EXPECT_FALSE(offer->offerText->activeSelf());
  EXPECT_TRUE(offer->dutyText->activeSelf());
  EXPECT_FALSE(offer->button->interactable);
}

// The limited offer on a badge object, with the croissant offer it closes.
class Lucky : public Announcements {
 protected:
  // Builds the offer inactive, so its badge and text are set before it starts. It takes its wait
  // and show times from Prefs, so a test stores those before calling this.
  LuckyAnnouncement* badge() {
    eng::GameObject* root = engine->createObject("Lucky");
    root->setActive(false);
    eng::GameObject* ann = engine->createObject("badge", root);
    ann->setActive(false);
    eng::GameObject* t = engine->createObject("time", ann);
    t->transform.isRect = true;
    auto* l = root->addComponent<LuckyAnnouncement>();
    l->ann = ann;
    l->annTimer = t->addComponent<eng::Text>();
    root->setActive(true);
    return l;
  }
  // Seconds of one-second ticks (the first comes a second after the start).
  void ticks(int n) { frames(n * 10, 0.1f); }
};

TEST_F(Lucky, TheBadgeShowsAfterTheWaitCountsDownAndExpiresForGood) {
  eng::Prefs::SetFloat("shop_total_speed", 2);  // a shop multiplier was bought
  engine->createObject("Shop")->addComponent<ShopManager>();
  // With a wait of 3 and a show time of 2, tick 1 goes from WAITING to COUNTING, ticks 2 to 4
  // bring the wait down to 0, tick 5 shows the badge, tick 6 leaves one second on its text, and by
  // tick 8 it has expired.
  eng::Prefs::SetFloat("lucky_ann_wait_time", 3);
  eng::Prefs::SetFloat("lucky_ann_show_time", 2);
  LuckyAnnouncement* l = badge();
  frames(1);
  EXPECT_EQ(l->state, LuckyAnnouncement::WAITING);
  ticks(1);
  EXPECT_EQ(l->state, LuckyAnnouncement::COUNTING);
  ticks(3);
  EXPECT_FLOAT_EQ(l->waitTime, 0);
  EXPECT_FALSE(l->ann->activeSelf());
  ticks(1);
  EXPECT_EQ(l->state, LuckyAnnouncement::SHOWN);
  EXPECT_TRUE(l->ann->activeSelf());
  ticks(1);
  EXPECT_EQ(l->annTimer->text, "00:00:01");
  eng::LogCapture log;
  ticks(2);
  EXPECT_TRUE(log.contains("LC hide"));
  EXPECT_EQ(l->state, LuckyAnnouncement::EXPIRED);
  EXPECT_FALSE(l->ann->activeSelf());
  // EXPIRED is stored as 3; BOUGHT, in the purchase test below, as 4.
  EXPECT_EQ(eng::Prefs::GetInt("lucky_ann_state"), 3) << "kept at once, not only at the next save";
  // A later start leaves it hidden and no longer listens.
  eng::Destroy(l->gameObject());
  frames(1);
  LuckyAnnouncement* again = badge();
  ticks(3);
  EXPECT_FALSE(again->ann->activeSelf());
  // Buying the croissant turns a live offer to BOUGHT, so a state that stays EXPIRED shows that
  // this one no longer reacts.
  again->onPurchaseSomething(LuckyAnnouncement::CROISSANT);
  EXPECT_EQ(again->state, LuckyAnnouncement::EXPIRED);
}

TEST_F(Lucky, OnOrBeforeTheReviewDateTheBadgeShowsAtTheSecondTick) {
  // Setting the device clock back before the badge starts makes it skip the usual wait: this test
  // stores no wait time, yet the second tick shows the badge.
  eng::DeviceClock::set(static_cast<double>(eng::DeviceClock::fromLocal({2018, 12, 3, 18, 0, 0})));
  LuckyAnnouncement* l = badge();
  frames(1);
  ticks(1);
  EXPECT_EQ(l->state, LuckyAnnouncement::COUNTING);
  EXPECT_FALSE(l->ann->activeSelf());
  ticks(1);
  EXPECT_EQ(l->state, LuckyAnnouncement::SHOWN);
  EXPECT_TRUE(l->ann->activeSelf());
  l->save();
  // The wait is saved below zero on this path, so no seconds are left to count down.
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("lucky_ann_wait_time"), -2);
}

TEST_F(Lucky, PurchasesDelayTheBadgeAndTheCroissantEndsTheOffer) {
  eng::GameObject* offerObj = eng::Instantiate("Prefab/birds/CroissantOffer", engine->createObject("Canvas"));
  CroissantOffer* offer = offerObj->getComponent<CroissantOffer>();
  auto* broker = engine->createObject("PurchaseBroker")->addComponent<PurchaseBroker>();
  LuckyAnnouncement* l = badge();
  frames(1);
  // Opened first, so that the closed panel at the end can only be the purchase's work.
  offer->openOffer();
  // The badge hears of purchases through the broker; the test never calls it directly. These two
  // come before it has shown, so they only lengthen its wait.
  broker->onPurchaseSuccessful(1);
  broker->onPurchaseSuccessful(0);
  EXPECT_FLOAT_EQ(l->waitTime, 7200 + 7.2f);
  broker->onPurchaseSuccessful(LuckyAnnouncement::CROISSANT);
  EXPECT_EQ(l->state, LuckyAnnouncement::BOUGHT);
  EXPECT_FALSE(l->ann->activeSelf());
  EXPECT_FALSE(offer->panel->activeSelf()) << "the offer closes once the croissant is bought";
  EXPECT_EQ(eng::Prefs::GetInt("lucky_ann_state"), 4);
}

TEST(LuckyTime, CountdownTexts) {
  // Fractions are dropped (59.9 gives 59), negative times read as zero, and the text stops at
  // 999999 seconds: 277 hours are 997200, and the remaining 2799 are 46 minutes and 39 seconds.
  // 1e9 gives the same text.
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{72000, "20:00:00"}, {3599, "00:59:59"}, {999999, "277:46:39"}, {1e9f, "277:46:39"},
               {59.9f, "00:00:59"}, {-3, "00:00:00"},    {36000, "10:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(LuckyAnnouncement::timeText(c.seconds), c.text) << c.seconds;
}

TEST_F(Announcements, TheDiamondRequestSuggestsTheSmallestPackThatCovers) {
  eng::GameObject* obj = eng::Instantiate("Prefab/birds/DiamondRequest", engine->createObject("Canvas"));
  DiamondRequest* r = obj->getComponent<DiamondRequest>();
  ASSERT_EQ(r->buttons.size(), 4u);
  engine->createObject("PurchaseBroker")->addComponent<PurchaseBroker>();  // packs of 1000, 2200, 4400, 13000
  frames(1);
  GameWallet::totalDiamonds(40);
  eng::LogCapture log;
  // A request is a negative amount, as a price taken from the wallet. For 1500 with 40 on hand the
  // pack of 1000 is too small and 2200 is the first that covers it, so the index is 1.
  r->setRequest(-1500);
  EXPECT_TRUE(r->panel->activeSelf());
  EXPECT_EQ(r->curE, 1);
  EXPECT_EQ(r->eDiamonds->text, "2200");
  EXPECT_TRUE(log.contains("-1500  40"));
  // -1 stands for no press; each button records its own index, so the test sees which one
  // onEnought() pressed.
  int pressed = -1;
  for (int i = 0; i < 4; ++i) r->buttons[static_cast<std::size_t>(i)]->onClick.add([&pressed, i] { pressed = i; });
  r->onEnought();
  EXPECT_EQ(pressed, 1);
  // A pack equal to the request still covers it, so the first one is enough.
  r->setRequest(-1000);
  EXPECT_EQ(r->curE, 0);
  r->setRequest(-20000);  // more than any pack: the largest
  EXPECT_EQ(r->curE, 3);
  r->hideRequest();
  EXPECT_FALSE(r->panel->activeSelf());
}

}  // namespace
