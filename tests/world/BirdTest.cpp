// The bird event: launch pacing, the kinds of bird, the catch, the falling parcel, its opening and
// reward, and the hired old man who shoots birds down without a tap.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/GameWallet.h"
#include "economy/ShopManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "game/GameComponents.h"
#include "tests/support/EngineFixture.h"
#include "world/BirdControler.h"
#include "world/OldGuyController.h"
#include "world/Parcel.h"
#include "world/ParcelBoard.h"

namespace {

// A town of the shipped bird templates: a camera, solid ground whose top is at y -5.6, the
// carrier left of the view, the catch button and two boards on a canvas, the controller.
class Birds : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    registerGameComponents();
    eng::PhysicsSystem::install(*engine);
    eng::AnimationSystem::install(*engine);
    // A fixed seed makes the drawn delays, kinds of bird and rewards repeat from run to run.
    eng::Random::InitState(11);
    GameWallet::resetStatics();
  }

  // Assembles the scene but leaves the root inactive, so a test can still change the controller or
  // the stored keys before startScene() sets it going.
  void build(bool withGround = true) {
    eng::GameObject* camObj = engine->createObject("Main Camera");
    camObj->transform.localPosition = {0, 0, -10};
    camObj->addComponent<eng::Camera>()->orthographicSize = 10;
    if (withGround) {
      eng::GameObject* ground = engine->createObject("Ground");
      // The box is centred at -7.8 and 4.4 high, so its top is at -7.8 + 2.2 = -5.6.
      ground->transform.localPosition = {0, -7.8f, 0};
      ground->addComponent<eng::BoxCollider2D>()->size = {16, 4.4f};
    }
    eng::GameObject* canvas = engine->createObject("Canvas");
    canvas->transform.isRect = true;
    eng::GameObject* btnObj = engine->createObject("BirdButton", canvas);
    btnObj->transform.isRect = true;
    catchButton = btnObj->addComponent<eng::Button>();
    root = engine->createObject("Birds");
    root->setActive(false);
    tug = engine->createObject("tug", root);
    tug->transform.localPosition = {-6.6f, 5.2f, 0};
    bc = root->addComponent<BirdControler>();
    bc->birdTug = tug;
    bc->button = catchButton;
    // A press on the button and a direct call of onCatch() take the same path, so the tests use
    // either as a tap.
    catchButton->onClick.add([this] { bc->onCatch(); });
    for (const char* t : {"Prefab/birds/Bird", "Prefab/birds/BirdFast", "Prefab/birds/BirdAd"}) {
      const eng::Template* tmpl = eng::Resources::loadTemplate(t);
      ASSERT_NE(tmpl, nullptr) << t;
      bc->birds.push_back(tmpl);
    }
    // The order matters: curReward indexes the boards, 0 for gold and 1 for diamonds.
    for (const char* name : {"GoldBoard", "DiamondBoard"}) {
      eng::GameObject* b = engine->createObject(name, canvas);
      b->transform.isRect = true;
      b->setActive(false);
      bc->boards.emplace_back(b->addComponent<ParcelBoard>());
    }
  }
  void startScene() {
    root->setActive(true);
    frames(1);
  }
  // Runs until a bird flies (at most `limit` seconds of quarter-second frames); the seconds waited.
  float untilLaunch(float limit = 400) {
    float t = 0;
    while (!bc->isFlying && t < limit) {
      // Quarter-second steps keep a two-minute wait to about 480 frames. The result can be late by
      // up to one step, which is why the tests allow 0.3 seconds.
      frames(1, 0.25f);
      t += 0.25f;
    }
    return t;
  }
  // Builds the old man with his arm, pistol and cork, and stores the hired flag before activating
  // him, so he starts out on duty. `old` then points at the latest one built.
  void hireOldMan() {
    eng::GameObject* g = engine->createObject("OldGuy");
    g->setActive(false);
    g->transform.localPosition = {-5.6f, -4.75f, 0};
    eng::GameObject* man = engine->createObject("man", g);
    man->setActive(false);
    eng::GameObject* elbow = engine->createObject("elbow", man);
    eng::GameObject* muzzle = engine->createObject("muzzle", elbow);
    muzzle->transform.localPosition = {0.5f, 0, 0};
    eng::GameObject* cork = engine->createObject("cork", g);
    old = g->addComponent<OldGuyController>();
    old->oldGuy = man;
    old->elbow = elbow;
    old->pistol = muzzle;
    old->cork = cork;
    eng::Prefs::SetInt("old_guy_key", 1);
    g->setActive(true);
  }

  eng::GameObject* root = nullptr;
  eng::GameObject* tug = nullptr;
  eng::Button* catchButton = nullptr;
  BirdControler* bc = nullptr;
  OldGuyController* old = nullptr;
};

TEST_F(Birds, TheFirstBirdComesAfter120SecondsAndLaterOnesADrawnDelayAfterTheFlightEnds) {
  eng::Prefs::SetInt("croissant_offer_key", 1);  // shortens the drawn delays only
  build();
  startScene();
  // The plain range of 120 to 160 seconds times 0.8 is 96 to 128.
  EXPECT_FLOAT_EQ(bc->minDelay, 96);
  EXPECT_FLOAT_EQ(bc->maxDelay, 128);
  const float first = untilLaunch();
  EXPECT_NEAR(first, 120, 0.3);
  EXPECT_GE(bc->nextBirdTime, 96);
  EXPECT_LE(bc->nextBirdTime, 128);
  // Read before the next launch, which draws a new delay over it.
  const float next = bc->nextBirdTime;
  EXPECT_EQ(bc->birdsSended, 1);
  ASSERT_TRUE(bc->curBird);
  EXPECT_EQ(bc->curBird->parent(), tug);
  // The bird faces its way; the carrier starts at the edge it flies from.
  EXPECT_FLOAT_EQ(bc->curBird->transform.localScale.x, -bc->curD);
  // With curD 1 the carrier starts at x -6.6 and the bird's x scale is -1; with curD -1 they are
  // 6.6 and 1.
  EXPECT_FLOAT_EQ(tug->transform.localPosition.x, -6.6f * bc->curD);
  EXPECT_TRUE(catchButton->interactable);
  // The wait does not run during the flight: the next launch is the drawn delay after it ended.
  float flight = 0;
  while (bc->isFlying) {
    frames(1, 0.25f);
    flight += 0.25f;
  }
  EXPECT_GT(flight, 6);
  EXPECT_FALSE(catchButton->interactable) << "a catch after the bird has gone has nothing to knock loose";
  frames(1);
  EXPECT_EQ(tug->childCount(), 0u) << "the bird is destroyed out of view";
  EXPECT_NEAR(untilLaunch(), next, 0.3);
  EXPECT_EQ(bc->birdsSended, 2);
}

TEST_F(Birds, TheBirdBiteHalvesTheDrawnDelaysButNotTheFirstAndShowsItsDecoration) {
  eng::Prefs::SetInt("bird_bite_key", 1);
  engine->createObject("Shop")->addComponent<ShopManager>();
  build();
  eng::GameObject* biteObj = engine->createObject("bite");
  biteObj->setActive(false);
  bc->bite = biteObj;
  startScene();
  EXPECT_TRUE(biteObj->activeSelf());
  EXPECT_NEAR(untilLaunch(), 120, 0.3);
  // Half of the plain 120 to 160 seconds; the first wait above keeps its full 120.
  EXPECT_GE(bc->nextBirdTime, 60);
  EXPECT_LE(bc->nextBirdTime, 80);
}

TEST_F(Birds, DelayModifiersMultiplyTheRangeAndLogIt) {
  build();
  startScene();
  eng::LogCapture log;
  bc->changeDelays(0.8f);
  EXPECT_TRUE(log.contains("MIN 96    MAX 128"));
  // The changes compound: 0.9 three times is 0.729, so the minimum ends at 96 x 0.729 = 69.98 and
  // the maximum at 128 x 0.729 = 93.31.
  for (int i = 0; i < 3; ++i) bc->changeDelays(0.9f);
  EXPECT_NEAR(bc->minDelay, 120 * 0.8 * 0.729, 1e-3);
  EXPECT_NEAR(bc->maxDelay, 160 * 0.8 * 0.729, 1e-3);
  // One factor raises both variable parts of the gold reward: the share of the gold on hand, and
  // the seconds of income, from 60 to 72.
  bc->changeGoldRevard(1.2f);
  EXPECT_FLOAT_EQ(bc->percentGold, 0.008f * 1.2f);
  EXPECT_FLOAT_EQ(bc->flatGoldTime, 72);
}

TEST_F(Birds, AdvertisementBirdsComeOnlyWithTheOldManAfterTwoCatches) {
  build();
  startScene();
  struct Case {
    bool hired;
    int catches;
    double ad, fast;
  } cases[] = {{false, 5, 0, 0.2}, {true, 1, 0, 0.2}, {true, 2, 0.2, 0.2}};
  // Both conditions are needed: five catches without the old man, or the old man with one catch,
  // bring no advertisement bird.
  for (const Case& c : cases) {
    OldGuyController* o = nullptr;
    if (c.hired) {
      hireOldMan();
      o = old;
    }
    bc->catchCount = c.catches;
    int counts[3] = {0, 0, 0};
    // At a true share of 0.2 the standard deviation over 4000 draws is about 0.0063, so the
    // tolerance of 0.025 is some four deviations wide.
    const int n = 4000;
    for (int i = 0; i < n; ++i) ++counts[bc->chooseBirdType()];
    EXPECT_NEAR(counts[BirdControler::AD] / double(n), c.ad, 0.025) << c.hired << " " << c.catches;
    EXPECT_NEAR(counts[BirdControler::FAST] / double(n), c.fast, 0.025) << c.hired << " " << c.catches;
    // Each hired case builds its own old man, so this one goes before the next case.
    if (o) eng::Destroy(o->gameObject());
    frames(1);
  }
}

TEST_F(Birds, ACaughtParcelFallsRestsOnTheGroundOpensAndPaysOnce) {
  build();
  startScene();
  untilLaunch();
  Parcel* p = bc->parcel.get();
  ASSERT_NE(p, nullptr);
  frames(60);  // a second of flight, so the bird has a movement to pass on
  const float carriedY = p->gameObject()->position().y;
  EXPECT_FALSE(p->isReleased);
  catchButton->press();
  EXPECT_TRUE(p->isReleased);
  EXPECT_EQ(p->gameObject()->parent(), nullptr) << "the parcel leaves the bird for the world";
  EXPECT_EQ(bc->catchCount, 1);
  EXPECT_FALSE(catchButton->interactable);
  catchButton->press();  // a second tap (or a cork) knocks nothing more loose
  bc->onCatch();
  EXPECT_EQ(bc->catchCount, 1);
  // A Ref turns false once its object is destroyed, so the test can follow the parcel to its end,
  // where a raw pointer would dangle.
  eng::Ref<Parcel> ref = p;
  float t = 0;
  while (ref && !ref->isOpened && t < 20) {
    frames(1);
    t += 1.0f / 60;
  }
  ASSERT_TRUE(ref);
  EXPECT_TRUE(ref->isOpened);
  EXPECT_LT(t, 14) << "it opened at rest on the ground, not at the 15-second limit";
  EXPECT_LT(ref->gameObject()->position().y, carriedY - 8);
  EXPECT_GT(ref->gameObject()->position().y, -6) << "it lies on the ground";
  // The kind of reward is drawn, so the expected amount follows curReward: diamonds pay the bird's
  // multiplier itself, gold pays 50 times it, since the wallet was empty and there is no income.
  const bool diamonds = bc->curReward == 1;
  const int gotDiamonds = GameWallet::totalDiamonds();
  const float gotGold = GameWallet::totalGold().toFloat();
  const float multi = bc->rewardMultis[static_cast<std::size_t>(ref->birdType)];
  if (diamonds) EXPECT_EQ(gotDiamonds, static_cast<int>(multi));
  else EXPECT_NEAR(gotGold, 50 * multi, 1e-3);
  ParcelBoard* board = bc->boards[static_cast<std::size_t>(bc->curReward)].get();
  EXPECT_TRUE(board->gameObject()->activeSelf());
  EXPECT_EQ(ref->board.get(), board);
  // Shown for three seconds, then faded in two thirds of a second and gone; never paid again.
  frames(60 * 3 + 20);
  // 200 frames are 3.33 s, inside the fade that runs from 3 to about 3.67 s; 60 frames more are
  // well past its end.
  ASSERT_TRUE(ref);
  EXPECT_TRUE(ref->isFading);
  frames(60);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(board->gameObject()->activeSelf());
  // Twenty more seconds also pass the 15-second limit counted from the catch, which must not pay a
  // second time.
  frames(60 * 20);
  EXPECT_EQ(GameWallet::totalDiamonds(), gotDiamonds);
  EXPECT_FLOAT_EQ(GameWallet::totalGold().toFloat(), gotGold);
}

TEST_F(Birds, AParcelThatNeverRestsOpensFifteenSecondsAfterTheCatchAndOutlivesItsBird) {
  build(false);  // no ground: it falls on and on
  startScene();
  untilLaunch();
  bc->curBirdType = BirdControler::FAST;  // a short flight: the bird leaves long before
  eng::Ref<Parcel> p = bc->parcel;
  frames(1);
  bc->onCatch();
  float t = 0;
  while (p && !p->isOpened && t < 20) {
    frames(1, 0.1f);
    t += 0.1f;
  }
  ASSERT_TRUE(p) << "the bird's leaving does not take the parcel it dropped";
  EXPECT_FALSE(bc->isFlying);
  EXPECT_NEAR(t, 15, 0.15);
  // Either reward may be drawn, so it is enough that one of the two balances has grown.
  EXPECT_EQ(GameWallet::totalDiamonds() > 0 || GameWallet::totalGold() > IdleFloat(0.0f), true);
}

TEST_F(Birds, AnUncaughtBirdTakesItsParcelAlongAndPaysNothing) {
  build();
  startScene();
  untilLaunch();
  // Held as a Ref because the parcel is destroyed along with the bird that still carries it.
  eng::Ref<Parcel> p = bc->parcel;
  while (bc->isFlying) frames(1, 0.25f);
  frames(1);
  EXPECT_FALSE(p);
  bc->onCatch();  // a late tap on the button finds nothing
  frames(60);
  EXPECT_EQ(bc->catchCount, 0);
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
}

TEST_F(Birds, ADestroyedParcelOrControllerEndsThePaymentSilently) {
  build();
  startScene();
  untilLaunch();
  frames(30);
  bc->onCatch();
  // Taken while the controller still exists; bc must not be used once the root is destroyed.
  eng::Ref<Parcel> p = bc->parcel;
  ASSERT_TRUE(p);
  eng::Destroy(root);  // the controller goes while the parcel falls
  frames(60 * 3);
  ASSERT_TRUE(p) << "the fallen parcel is the world's, not the controller's";
  EXPECT_TRUE(p->isOpened);
  frames(60 * 5);
  EXPECT_FALSE(p) << "it still fades and goes";
  // The parcel opens by itself, but the payment is made by the controller's setBoard(), so without
  // a controller nothing reaches the wallet.
  EXPECT_EQ(GameWallet::totalDiamonds(), 0);
  EXPECT_FLOAT_EQ(GameWallet::totalGold().toFloat(), 0);
}

TEST_F(Birds, RewardsPerKindOfBird) {
  build();
  startScene();
  GameWallet::totalGold(IdleFloat(10000.0f));
  bc->rewardChances = {0, 1};  // diamonds every time
  struct Case {
    int kind;
    bool distortion;
    int diamonds;
  } cases[] = {{BirdControler::NORMAL, false, 1}, {BirdControler::FAST, false, 2}, {BirdControler::AD, false, 5},
               {BirdControler::NORMAL, true, 2}};
  for (const Case& c : cases) {
    // The distortion stays on for the gold checks below, where FAST still pays double and AD five
    // times: it raises only the NORMAL multiplier, from 1 to 2.
    if (c.distortion) bc->setDistortion();
    eng::GameObject* g = engine->createObject("parcel");
    Parcel* p = g->addComponent<Parcel>();
    p->birdType = c.kind;
    // The wallet carries over from case to case, so each one is measured by its difference.
    const int before = GameWallet::totalDiamonds();
    bc->setBoard(*p);
    EXPECT_EQ(GameWallet::totalDiamonds() - before, c.diamonds) << c.kind;
    EXPECT_EQ(bc->boards[1]->holder.get(), p);
  }
  // Gold: 50, plus the income of flatGoldTime seconds (none here), plus 0.8 % of the gold on hand,
  // times the kind's multiplier.
  bc->rewardChances = {1, 0};
  // 0.8 % of 10000 is 80, so FAST gives (50 + 80) x 2 = 260. goldReward() only works the sum out;
  // the wallet still holds 10000 afterwards.
  EXPECT_NEAR(bc->goldReward(BirdControler::FAST).toFloat(), (50 + 10000 * 0.008f) * 2, 1e-2);
  eng::GameObject* g = engine->createObject("parcel");
  Parcel* p = g->addComponent<Parcel>();
  p->birdType = BirdControler::AD;
  bc->setBoard(*p);
  // setBoard() does pay: 130 x 5 = 650, which makes 10650.
  EXPECT_NEAR(GameWallet::totalGold().toFloat(), 10000 + (50 + 80) * 5, 1e-1);
}

TEST_F(Birds, TheLidTurnsToOpenUpwardWhicheverSideTheParcelLies) {
  // The rotation is brought into 0 to 360, rounded to a quarter turn and negated; a mirrored
  // parcel keeps the positive sign. So -90 counts as 270 and gives -270. Halves go to the even
  // quarter: 45 is 0.5 turns and gives 0, while 135 (1.5) and 225 (2.5) both give 2, that is -180.
  struct Case {
    float rotation, scaleX, lid;
  } cases[] = {{0, 1, 0},       {90, 1, -90},    {180, 1, -180}, {180, -1, 180},  {-90, 1, -270},
               {45, 1, 0},      {135, 1, -180},  {225, 1, -180}, {359, 1, -360},  {720 + 90, 1, -90}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Parcel::lidAngle(c.rotation, c.scaleX), c.lid) << c.rotation;
}

TEST_F(Birds, TheCatchCountIsSavedUnderItsKey) {
  // Stored before the scene starts, because the controller loads its count then.
  eng::Prefs::SetInt("catch_key", 4);
  build();
  startScene();
  EXPECT_EQ(bc->catchCount, 4);
  bc->catchCount = 7;
  bc->save();
  EXPECT_EQ(eng::Prefs::GetInt("catch_key"), 7);
}

TEST_F(Birds, TheHiredOldManShootsTheBirdDownWithoutATap) {
  build();
  hireOldMan();
  startScene();
  // The bounds are his own x of -5.6 and its mirror image.
  EXPECT_FLOAT_EQ(old->leftBound, -5.6f);
  EXPECT_FLOAT_EQ(old->rightBound, 5.6f);
  untilLaunch();
  ASSERT_TRUE(old->isFlying) << "he tracks the launched bird";
  eng::Ref<Parcel> p = bc->parcel;
  eng::LogCapture log;
  float t = 0;
  // Nothing here presses the button, so a catch within these 15 seconds can only come from his
  // shot.
  while (bc->catchCount == 0 && t < 15) {
    frames(1);
    t += 1.0f / 60;
  }
  EXPECT_EQ(bc->catchCount, 1);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->isReleased);
  EXPECT_TRUE(log.contains("gun out"));
  // By the time the catch is counted, the pistol is away again.
  EXPECT_FALSE(old->gunOut);
}

TEST_F(Birds, TheOldManIgnoresBirdsUntilHiredAndAShotAtACaughtBirdDoesNothing) {
  build();
  startScene();
  eng::GameObject* b = engine->createObject("bird");
  // Not hired: no old man in the scene shown, no tracking.
  hireOldMan();
  // hireOldMan() leaves him hired, so the flag and his figure are turned back by hand;
  // birdSended() then stands in for a launch.
  eng::Prefs::SetInt("old_guy_key", 0);
  old->oldGuy->setActive(false);
  old->birdSended(b);
  EXPECT_FALSE(old->isFlying);
  // Hired, a bird already caught by a tap: the shot comes, and its hit catches nothing more.
  old->slide();
  untilLaunch();
  frames(10);
  bc->onCatch();
  ASSERT_EQ(bc->catchCount, 1);
  // Four seconds leave time for the shot and its hit, which must not raise the count above 1.
  frames(60 * 4);
  EXPECT_FALSE(old->isFlying);
  EXPECT_EQ(bc->catchCount, 1);
}

TEST_F(Birds, OutsideTheFiringRangeTheOldMansClockPauses) {
  build();
  hireOldMan();
  startScene();
  eng::GameObject* b = engine->createObject("bird");
  // x -6.5 lies left of his bound of -5.6, so the 120 frames, two seconds of tracking, must leave
  // his clock at zero.
  b->transform.localPosition = {-6.5f, 5, 0};
  old->birdSended(b);
  frames(120);
  EXPECT_FLOAT_EQ(old->buf, 0);
  EXPECT_FALSE(old->gunOut);
  b->transform.localPosition = {0, 5, 0};
  // Back within the bounds the clock runs, and half a second is enough for him to draw the pistol.
  frames(30);
  EXPECT_TRUE(old->gunOut);
  // The bird goes before the shot: the tracking ends and the pistol is put away.
  eng::Destroy(b);
  frames(2);
  EXPECT_FALSE(old->isFlying);
  EXPECT_FALSE(old->gunOut);
}

}  // namespace
