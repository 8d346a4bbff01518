// The end of the story on a small grid: only the purchase that takes BAD row 9 across level 4500
// plays the end comic; the comic's plane and panels follow its timetable, switch the music and
// open the end screen; a later start at the end level shows the screen at once; the gift of 1500
// diamonds is given once and stored with the balance.
#include "world/EndScreen.h"

#include <gtest/gtest.h>

#include "economy/GameWallet.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "tests/economy/SmallGrid.h"
#include "tests/support/EngineFixture.h"
#include "world/EndComic.h"
#include "world/MusicManager.h"

namespace {

// Puts the grid, music, comic and end screen together by hand, with short comic times so that a
// whole run takes 84 frames of an eighth of a second.
class EndScreenTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    registerGameComponents();
  }
  // The grid (BAD row 9 at `lastLevel`), the music, the comic with two panels and the end screen.
  void build(int lastLevel = 0) {
    // Stored before the grid is built, so that the row starts at this level; 0 leaves the setting
    // absent.
    if (lastLevel > 0) eng::Prefs::SetInt("BADincomeObject9", lastLevel);
    scene.build(*engine);
    eng::GameObject* m = engine->createObject("Music");
    // The sources are added first, so they are already on the object when the manager joins it.
    for (int i = 0; i < 3; ++i) m->addComponent<eng::AudioSource>();
    music = m->addComponent<MusicManager>();

    eng::GameObject* c = engine->createObject("Comic");
    // Kept inactive until every field is set, so the component does not start with empty
    // references. The end screen below is built the same way.
    c->setActive(false);
    comic = c->addComponent<EndComic>();
    comic->fader = engine->createObject("plane", c)->addComponent<eng::Image>();
    for (int i = 0; i < 2; ++i) comic->frames.emplace_back(engine->createObject("panel", c)->addComponent<eng::Image>());
    for (auto& f : comic->frames) f->gameObject()->setActive(false);
    comic->fader->gameObject()->setActive(false);
    // Panel i starts to appear at timers[i] and takes one second to become opaque; the plane
    // starts at 0 and gains a quarter each second. The music changes at 1 s and everything begins
    // to fade out from 6 s.
    comic->timers = {0.5f, 2};
    comic->musicStart = 1;
    comic->fadeOut = 6;
    c->setActive(true);

    eng::GameObject* e = engine->createObject("End");
    e->setActive(false);
    end = e->addComponent<EndScreen>();
    end->screen = engine->createObject("screen", e);
    end->claimButton = engine->createObject("claim", end->screen.get());
    end->closeButton = engine->createObject("close", end->screen.get());
    end->screen->setActive(false);
    end->closeButton->setActive(false);
    e->setActive(true);
    frames(1);
  }
  ForSaleObject* row(BussinesType t, int n) const { return scene.grid->row(t, n); }

  pgtest::SmallGrid scene;
  MusicManager* music = nullptr;
  EndComic* comic = nullptr;
  EndScreen* end = nullptr;
};

// A purchase crosses when the level before it is below 4500 and the level after it is at least
// 4500. So 4499 + 1 and 4400 + 250 play, 4000 + 499 stops one short, and 4500 + 10 was already
// there.
TEST_F(EndScreenTest, OnlyThePurchaseCrossingLevel4500OnBadRow9PlaysTheComic) {
  build();
  struct Case {
    BussinesType type;
    int number, level, added;
    bool plays;
  } cases[] = {
      {BussinesType::BAD, 9, 4499, 1, true},
      {BussinesType::BAD, 9, 4400, 250, true},
      {BussinesType::BAD, 9, 4500, 10, false},
      {BussinesType::BAD, 9, 4000, 499, false},
      {BussinesType::GOOD, 9, 4499, 1, false},
      {BussinesType::BAD, 8, 4499, 1, false},
  };
  for (const Case& c : cases) {
    // Cleared for each case, or a comic started by an earlier one would still read as running.
    comic->isRun = false;
    scene.grid->TriggerOnObjectBuy(row(c.type, c.number), c.level, c.added);
    EXPECT_EQ(comic->isRun, c.plays) << static_cast<int>(c.type) << " row " << c.number << " from " << c.level << " by " << c.added;
  }
}

TEST_F(EndScreenTest, TheComicFadesInOnItsTimetableSwitchesTheMusicAndFadesAway) {
  build(4500);
  end->screen->setActive(false);  // closed at the start; the comic opens it again
  comic->run();
  EXPECT_TRUE(comic->fader->gameObject()->activeSelf());
  EXPECT_TRUE(comic->frames[1]->gameObject()->activeSelf());
  // An eighth of a second is exact in binary, so the summed time lands exactly on the values
  // below.
  frames(6, 0.125f);  // 0.75 s
  EXPECT_FLOAT_EQ(comic->fader->color.a, 0.75f * 0.25f);
  // Panel 0 began at 0.5 s, so a quarter of a second has given it a quarter of its alpha; panel 1
  // waits until 2 s.
  EXPECT_FLOAT_EQ(comic->frames[0]->color.a, 0.25f);
  EXPECT_FLOAT_EQ(comic->frames[1]->color.a, 0);
  EXPECT_FALSE(end->screen->activeSelf());
  frames(4, 0.125f);  // 1.25 s: the music start has passed
  EXPECT_EQ(music->curClip, static_cast<int>(MusicManager::ClipsTypes::END_COMIC));
  EXPECT_TRUE(end->screen->activeSelf()) << "the end screen opens as the end music starts";
  // 48 frames in all. The plane has been full since 4 s and panel 1 since 3 s.
  frames(38, 0.125f);  // 6 s
  EXPECT_FLOAT_EQ(comic->fader->color.a, 1);
  EXPECT_FLOAT_EQ(comic->frames[1]->color.a, 1);
  frames(4, 0.125f);  // 6.5 s: fading away
  // Half a second past fadeOut, and panels lose their alpha at one per second.
  EXPECT_FLOAT_EQ(comic->frames[0]->color.a, 0.5f);
  EXPECT_FLOAT_EQ(comic->fader->color.a, 1) << "the plane goes three seconds after the fade starts";
  frames(16, 0.125f);  // 8.5 s
  // The plane outlasts the panels: it is still half opaque here, when they have been clear since 7
  // s.
  EXPECT_FLOAT_EQ(comic->fader->color.a, 0.5f);
  EXPECT_FLOAT_EQ(comic->frames[1]->color.a, 0);
  EXPECT_TRUE(comic->isRun);
  // 84 frames in all. The run ends at 10 s, which also hides the plane and panels whose alpha had
  // already reached zero.
  frames(16, 0.125f);  // 10.5 s: past fadeOut + 4
  EXPECT_FALSE(comic->isRun);
  EXPECT_FALSE(comic->fader->gameObject()->activeSelf());
  EXPECT_FALSE(comic->frames[0]->gameObject()->activeSelf());
}

TEST_F(EndScreenTest, AStartAtTheEndLevelShowsTheScreenAndTheGiftIsGivenOnce) {
  build(4500);
  ASSERT_TRUE(end->screen->activeSelf());
  EXPECT_TRUE(end->claimButton->activeSelf());
  // A known balance set after the build, so that the gift must give 20 + 1500 = 1520.
  GameWallet::totalDiamonds(20);
  end->onClaim();
  EXPECT_FALSE(end->claimButton->activeSelf());
  // 290 frames at 60 a second are about 4.8 s, just short of the five-second wait; the 20 after
  // them pass it.
  frames(4 * 60 + 50);
  EXPECT_FALSE(end->closeButton->activeSelf());
  frames(20);
  EXPECT_TRUE(end->closeButton->activeSelf()) << "five seconds after the claim";
  end->onClose();
  EXPECT_FALSE(end->screen->activeSelf());
  EXPECT_EQ(GameWallet::totalDiamonds(), 1520);
  EXPECT_EQ(eng::Prefs::GetInt("usa_diamonds_claimed"), 1);
  end->onClose();
  EXPECT_EQ(GameWallet::totalDiamonds(), 1520) << "a second close gives nothing";
}

TEST_F(EndScreenTest, AfterTheGiftALaterStartGoesStraightToTheClose) {
  eng::Prefs::SetInt("usa_diamonds_claimed", 1);
  build(4600);
  ASSERT_TRUE(end->screen->activeSelf());
  EXPECT_FALSE(end->claimButton->activeSelf());
  // With no claim to press, the wait runs from the start, and 310 frames are about 5.2 s.
  frames(5 * 60 + 10);
  EXPECT_TRUE(end->closeButton->activeSelf());
  // From a zero balance, a gift paid a second time would show at once.
  GameWallet::totalDiamonds(0);
  end->onClose();
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
}

TEST_F(EndScreenTest, BelowTheEndLevelTheScreenStaysClosed) {
  // One level below the threshold, the closest start that must not open the screen.
  build(4499);
  EXPECT_FALSE(end->screen->activeSelf());
}

}  // namespace
