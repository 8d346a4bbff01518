// Heads-up counters, label helpers, bars, the arrows, the fade plane and the two-colour fade.
#include <gtest/gtest.h>

#include <string>

#include "economy/GameWallet.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "world/ArrowsTrain.h"
#include "world/CoinIndicator.h"
#include "world/ColorChanger.h"
#include "world/DiamondIndicator.h"
#include "world/EpicActiveSetter.h"
#include "world/ExploderItem.h"
#include "world/Fader.h"
#include "world/ProgresSetter.h"
#include "world/SmoothDamp.h"
#include "world/TextCenterer.h"
#include "world/TextWidthMover.h"

namespace {

class HudTest : public pgtest::EngineTest {
 protected:
  // An inactive UI object: components added to it wake when it is activated, after the test has
  // set their fields (as scene data would).
  eng::GameObject* uiObject(const std::string& name, eng::GameObject* parent = nullptr) {
    eng::GameObject* g = engine->createObject(name, parent);
    g->transform.isRect = true;
    // Parents made here are inactive as well, so a child wakes once both it and its parents have
    // been activated. Tests therefore activate each object of a small tree.
    g->setActive(false);
    return g;
  }
};

// --- smooth damping ------------------------------------------------------------------------

TEST(SmoothDampTest, ApproachesWithoutPassingTheTargetAndIgnoresEmptySteps) {
  struct Case {
    float from, to, smoothTime, maxSpeed;
  };
  // The rows cover a rising, a strongly negative and a falling start, then a capped one. At 100
  // units a second the last needs at least ten seconds for its 1000 units, so arrival is not asked
  // of it.
  const Case cases[] = {{0, 100, 0.5f, SmoothDamp::kNoSpeedLimit},
                        {-740, 40, 0.08f, SmoothDamp::kNoSpeedLimit},
                        {79, -73, 0.5f, SmoothDamp::kNoSpeedLimit},
                        {0, 1000, 1.0f, 100}};
  for (const Case& c : cases) {
    float v = 0, x = c.from;
    float prev = x;
    // 600 steps of 1/60 s are ten seconds.
    for (int i = 0; i < 600; ++i) {
      x = SmoothDamp::toward(x, c.to, v, c.smoothTime, c.maxSpeed, 1.0f / 60);
      const bool rising = c.to > c.from;
      // Both halves matter: no step may go backwards, and none may pass the target even for one
      // frame. The comparisons swap with the direction of travel.
      EXPECT_TRUE(rising ? x >= prev && x <= c.to : x <= prev && x >= c.to) << c.from << " -> " << c.to;
      if (c.maxSpeed < SmoothDamp::kNoSpeedLimit) {
        // The cap is per second, so one step may cover 100 / 60, about 1.67 units, plus a little
        // for rounding.
        EXPECT_LE(std::fabs(x - prev), c.maxSpeed / 60 + 1e-3f);
      }
      prev = x;
    }
    if (c.maxSpeed == SmoothDamp::kNoSpeedLimit) {
      EXPECT_NEAR(x, c.to, 0.01f) << "arrives within ten seconds";
    }
    // A velocity other than 0, so that a step of no time which cleared or changed it would be
    // noticed.
    float v2 = 3;
    EXPECT_EQ(SmoothDamp::toward(c.from, c.to, v2, c.smoothTime, c.maxSpeed, 0), c.from);
    EXPECT_EQ(v2, 3) << "a step of no time keeps the velocity";
  }
}

TEST(SmoothDampTest, FollowsTheCriticallyDampedCurveFromRest) {
  // Critically damped: from rest, 1 − (1 + t·2/T)·e^(−t·2/T) of the way after t seconds.
  float v = 0, x = 0;
  // 30 steps of 0.01 s make the 0.3 s used below. With T = 0.5 the exponent is 1.2 and the curve
  // gives 1 - 2.2 x 0.301, about 33.7 of 100; the tolerance of 1 leaves room for stepping.
  for (int i = 0; i < 30; ++i) x = SmoothDamp::toward(x, 100, v, 0.5f, SmoothDamp::kNoSpeedLimit, 0.01f);
  const float t = 0.3f * 2 / 0.5f;
  EXPECT_NEAR(x, 100 * (1 - (1 + t) * std::exp(-t)), 1.0f);
}

// --- counters -----------------------------------------------------------------------------

TEST_F(HudTest, GoldCounterShowsTheWalletsGoldEveryFrame) {
  engine->createObject("Wallet")->addComponent<GameWallet>();
  eng::GameObject* g = uiObject("Gold");
  auto* label = g->addComponent<eng::Text>();
  auto* coin = g->addComponent<CoinIndicator>();
  coin->text = label;
  coin->test = true;  // the empty delivery must not change what is shown
  g->setActive(true);
  EXPECT_EQ(CoinIndicator::Instance, coin);
  GameWallet::totalGold(IdleFloat(2.5f, 1));
  frames(1);
  EXPECT_EQ(label->text, IdleFloat(2.5f, 1).ToString());
  EXPECT_FALSE(coin->test);
  // A second balance, with no delivery flag set this time, shows that the label keeps following
  // after the first redraw.
  GameWallet::totalGold(IdleFloat(7.0f));
  frames(1);
  EXPECT_EQ(label->text, IdleFloat(7.0f).ToString());
}

TEST_F(HudTest, PopFiresTheCountersTriggerAndAMissingAnimatorIsReportedOnce) {
  eng::AnimationSystem::install(*engine);
  eng::GameObject* g = uiObject("Gold");
  auto* anim = g->addComponent<eng::Animator>();
  anim->controller = "anim/Counter.json";
  auto* coin = g->addComponent<CoinIndicator>();
  g->setActive(true);
  // Opened after the object woke, so the count below covers the two pops: the first reports the
  // missing animator and the second stays quiet.
  eng::LogCapture log;
  coin->pop();
  coin->pop();
  EXPECT_EQ(log.countContaining("no animator to pop"), 1);

  // Assigned after waking: pop() looks at the field on each call, so the earlier report does not
  // switch the counter off.
  coin->anim = anim;
  coin->pop();
  EXPECT_TRUE(anim->isTriggerSet("pop"));
  // The trigger waits for the animation step of this frame. 0.07 s lands inside the bounce, and
  // the half second that follows is long enough to return to idle at scale 1.
  frames(1, 0.07f);
  EXPECT_TRUE(anim->isInState("Pop"));
  EXPECT_GT(g->transform.localScale.x, 1.1f) << "the counter bounces";
  frames(10, 0.05f);
  EXPECT_TRUE(anim->isInState("Idle"));
  EXPECT_FLOAT_EQ(g->transform.localScale.x, 1);
  EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
}

TEST_F(HudTest, DiamondCounterFollowsTheWalletAndSlidesOutOnlyWhileADeliveryRuns) {
  engine->createObject("Wallet")->addComponent<GameWallet>();
  eng::GameObject* g = uiObject("Diamonds");
  // x -73 is the resting place that the counter must come back to; slid out it stands at 79. The
  // height of 30 takes no part in the slide.
  g->transform.rect.anchoredPosition = {-73, 30};
  auto* label = g->addComponent<eng::Text>();
  auto* d = g->addComponent<DiamondIndicator>();
  d->text = label;
  g->setActive(true);
  GameWallet::totalDiamonds(12);
  frames(1);
  EXPECT_EQ(label->text, "12");
  GameWallet::totalDiamonds(40);
  EXPECT_EQ(label->text, "40") << "redrawn on the change, not on the next frame";

  // At rest the counter stays put; nothing in the game starts a delivery.
  frames(30);
  EXPECT_EQ(g->transform.rect.anchoredPosition, (eng::Vec2{-73, 30}));

  d->setExplosion(0);  // slid out for 50 s
  frames(120, 0.05f);  // 6 s
  EXPECT_NEAR(g->transform.rect.anchoredPosition.x, 79, 0.5f);
  EXPECT_EQ(g->transform.rect.anchoredPosition.y, 30);
  // A leftover amount, so that the clearing done by endDeliver() can be seen.
  d->intBuf = 5;
  d->endDeliver();  // buffers cleared, out for 4 more seconds
  EXPECT_EQ(d->intBuf, 0);
  frames(70, 0.05f);  // 3.5 s: still out
  EXPECT_NEAR(g->transform.rect.anchoredPosition.x, 79, 0.5f);
  // Six more seconds on top of the 3.5: the 4 seconds run out and the rest is the slide home. The
  // damped motion comes near its place without having to hit it exactly, hence the tolerance.
  frames(120, 0.05f);
  EXPECT_NEAR(g->transform.rect.anchoredPosition.x, -73, 0.11f);

  engine->destroy(g);
  // Destruction takes effect within a frame. The balance is changed after it, so a listener left
  // behind would be called for a counter that no longer exists.
  frames(1);
  GameWallet::totalDiamonds(3);  // a destroyed counter no longer listens
  EXPECT_EQ(DiamondIndicator::Instance, nullptr);
}

TEST_F(HudTest, DeliveryBookkeepingCountsIconsOffAndEndsAfterTheLast) {
  engine->createObject("Wallet")->addComponent<GameWallet>();
  GameWallet::totalDiamonds(100);
  eng::GameObject* g = uiObject("Diamonds");
  auto* label = g->addComponent<eng::Text>();
  auto* d = g->addComponent<DiamondIndicator>();
  d->text = label;
  g->setActive(true);
  // The delivery is written in by hand, without an effect object: three icons worth 10 each, 30 in
  // flight. The label shows the balance less what is in flight, so after the first arrival it
  // reads 100 - 20 = 80.
  d->exploderItem = 1;
  d->count = 3;
  d->intPiece = 10;
  d->intBuf = 30;
  d->onDelivered();
  EXPECT_EQ(d->intBuf, 20);
  EXPECT_EQ(label->text, "80") << "the icons still in flight are not shown yet";
  d->onDelivered();
  d->onDelivered();
  EXPECT_EQ(d->count, 0);
  EXPECT_EQ(d->intBuf, 0);
  // The same 4 seconds for which endDeliver() keeps the counter out before it slides home.
  EXPECT_EQ(d->buf, 4) << "the last icon ends the delivery";
  EXPECT_EQ(label->text, "100");
}

TEST_F(HudTest, DeliveryEffectFliesEveryIconIntoTheCounterAndStops) {
  eng::GameObject* canvas = engine->createObject("Canvas");
  canvas->transform.isRect = true;
  canvas->addComponent<eng::Canvas>();
  eng::GameObject* counter = uiObject("Diamonds", canvas);
  // The counter is anchored to a corner while the effect stretches over the whole canvas, so their
  // anchored positions are not measured from the same point.
  counter->transform.rect.anchorMin = counter->transform.rect.anchorMax = {0, 1};
  counter->transform.rect.anchoredPosition = {60, -40};
  auto* d = counter->addComponent<DiamondIndicator>();
  eng::GameObject* fx = uiObject("Effect", canvas);
  fx->transform.rect.anchorMin = {0, 0};
  fx->transform.rect.anchorMax = {1, 1};
  fx->transform.rect.sizeDelta = {0, 0};
  auto* e = fx->addComponent<ExploderItem>();
  // Given as a fraction and replaced by canvas units when the effect wakes, so after activation
  // the field holds half the canvas size.
  e->exPoint = {0.5f, 0.5f};
  e->sprites = {"shape:circle", "shape:roundbox"};
  // Runs parallel to sprites: kind 1 flies the second sprite to the counter. Kind 0 has no
  // destination, and this test does not fire it.
  e->finalDests = {nullptr, counter};
  counter->setActive(true);
  fx->setActive(true);
  // The images are made once, on waking, and reused: an explosion of five shows five of the
  // thirty.
  ASSERT_EQ(e->images.size(), 30u);
  const eng::Vec2 size = canvas->getComponent<eng::Canvas>()->size();
  EXPECT_EQ(e->exPoint, (eng::Vec2{size.x / 2, size.y / 2})) << "a fraction of the canvas";

  // Same bookkeeping as in the delivery test, 5 icons x 2 = 10. It must agree with the icon count
  // passed to triggerExplosion(), since each arrival takes one piece off.
  d->exploderItem = 1;
  d->count = 5;
  d->intPiece = 2;
  d->intBuf = 10;
  e->triggerExplosion(1, 5, d);
  int shown = 0;
  for (auto& img : e->images) shown += img->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(e->images[0]->sprite.path, "shape:roundbox");
  // Ten seconds, enough for the last icon to land. By then the effect has let go of the counter,
  // and the count and the amount in flight have both reached 0.
  frames(600, 1.0f / 60);
  EXPECT_FALSE(e->isExploding);
  EXPECT_FALSE(e->indi);
  EXPECT_EQ(d->count, 0);
  EXPECT_EQ(d->intBuf, 0);
  for (auto& img : e->images) EXPECT_FALSE(img->gameObject()->activeSelf());

  eng::LogCapture log;
  // There are two sprites, so kind 5 is out of range: it is reported and no explosion starts.
  e->triggerExplosion(5, 3);
  EXPECT_TRUE(log.contains("no sprite 5"));
  EXPECT_FALSE(e->isExploding);
}

// --- label helpers ------------------------------------------------------------------------

TEST_F(HudTest, TextCentererShiftsTenUnitsPerCharacterFromItsFirstPlace) {
  eng::GameObject* g = uiObject("Price");
  g->transform.rect.anchoredPosition = {100, 20};
  auto* label = g->addComponent<eng::Text>();
  auto* c = g->addComponent<TextCenterer>();
  g->setActive(true);
  struct Case {
    const char* text;
    float x;
  };
  // x = 100 + 10 - 10 x length, so four characters give 70. The order matters: "12" after "1234"
  // would land elsewhere if the shift were added to the last place. The final rows show that the
  // length is neither the number of bytes nor the number of visible characters.
  const Case cases[] = {
      {"", 110},            // empty: 10 units right of the start
      {"7", 100},           // one character sits on the start
      {"1234", 70},         // four characters: 30 left
      {"12", 90},           // measured from the first place, not from the last one
      {"\xE2\x82\xAC", 100},  // one UTF-16 unit
      {"\xF0\x9F\x98\x80", 90},  // a surrogate pair counts two
  };
  for (const Case& k : cases) {
    c->setText(k.text);
    EXPECT_EQ(label->text, k.text);
    EXPECT_EQ(g->transform.rect.anchoredPosition, (eng::Vec2{k.x, 20})) << '"' << k.text << '"';
  }
  EXPECT_EQ(c->getText(), "\xF0\x9F\x98\x80");
  EXPECT_EQ(c->getUItext(), label);
}

TEST_F(HudTest, TextWidthMoverMovesTheNeighbourByTheChangeOfWidth) {
  eng::GameObject* parent = uiObject("Line");
  eng::GameObject* labelObj = uiObject("multi", parent);
  eng::GameObject* icon = uiObject("icon", parent);
  icon->transform.rect.anchoredPosition = {50, -4};
  auto* label = labelObj->addComponent<eng::Text>();
  label->fontSize = 24;
  // The text present on waking sets the width from which later changes are measured.
  label->text = "x 2";
  auto* m = labelObj->addComponent<TextWidthMover>();
  m->item = icon;
  m->change = 0.5f;
  parent->setActive(true);
  labelObj->setActive(true);
  icon->setActive(true);

  m->setText("x 2");
  EXPECT_EQ(icon->transform.rect.anchoredPosition, (eng::Vec2{50, -4})) << "the starting text leaves it in place";
  const float w0 = label->preferredWidth();
  m->setText("x 12345");
  const float w1 = label->preferredWidth();
  // Guards the next check: with equal widths the icon would not have to move and the comparison
  // would prove nothing.
  ASSERT_GT(w1, w0);
  EXPECT_FLOAT_EQ(icon->transform.rect.anchoredPosition.x, 50 + (w1 - w0) * 0.5f);
  EXPECT_EQ(icon->transform.rect.anchoredPosition.y, -4);
  // Back to the first text, back to 50: the shift follows the width and does not pile up over
  // calls.
  m->setText("x 2");
  EXPECT_FLOAT_EQ(icon->transform.rect.anchoredPosition.x, 50);
}

// --- bars, shop badge, arrows ---------------------------------------------------------------

TEST_F(HudTest, ProgresSetterFillsItsImageWithinZeroToOne) {
  eng::GameObject* g = uiObject("Bar");
  auto* img = g->addComponent<eng::Image>();
  auto* p = g->addComponent<ProgresSetter>();
  g->setActive(true);
  // Values outside the range are held at its ends. NaN needs its own row, because it compares
  // false with both limits and would slip through a plain clamp.
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {0, 0}, {1, 1}, {1.7f, 1}, {-0.2f, 0}, {NAN, 0}};
  for (auto [in, out] : cases) {
    p->setProgres(in);
    EXPECT_EQ(img->fillAmount, out) << in;
  }
}

TEST_F(HudTest, EpicActiveSetterTurnsTheButtonIntoABadgeOnce) {
  eng::GameObject* root = uiObject("Offer");
  eng::GameObject* buttonObj = uiObject("button", root);
  auto* buttonImg = buttonObj->addComponent<eng::Image>();
  auto* button = buttonObj->addComponent<eng::Button>();
  eng::GameObject* price = uiObject("price", root);
  eng::GameObject* content = uiObject("content", root);
  content->transform.rect.anchoredPosition = {0, 40};
  eng::GameObject* icon = uiObject("active", root);
  auto* s = root->addComponent<EpicActiveSetter>();
  s->button = button;
  s->price = price;
  s->content = content;
  s->activeIcon = icon;
  s->buttonSprite = "shape:circle";
  // The icon is left out on purpose: when it is found active below, setButton() must have turned
  // it on.
  for (auto* o : {root, buttonObj, price, content}) o->setActive(true);

  s->setButton();
  // The repeated call must change nothing: 40 - 15 = 25, while a second lowering would give 10.
  s->setButton();
  EXPECT_FALSE(button->interactable);
  EXPECT_FALSE(price->activeSelf());
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_EQ(buttonImg->sprite.path, "shape:circle");
  EXPECT_EQ(content->transform.rect.anchoredPosition.y, 25) << "lowered by 15 units once";
}

TEST_F(HudTest, ArrowsTrainStartsOnceFromARandomPlaceAndScrollsLeft) {
  eng::GameObject* row = uiObject("Row");
  eng::GameObject* bar = uiObject("bar", row);
  auto* raw = row->addComponent<eng::RawImage>();
  auto* a = row->addComponent<ArrowsTrain>();
  a->train = raw;
  a->fill = bar;
  a->image = "ima/arrows.png";
  a->color = {0.2f, 0.8f, 0.2f, 1};
  row->setActive(true);
  bar->setActive(true);

  frames(10);
  EXPECT_EQ(raw->uvRect.x, 0) << "still until started";
  a->Go();
  // The place is random, so the test keeps it and compares later offsets with it instead of with
  // fixed numbers.
  const float start = raw->uvRect.x;
  EXPECT_GE(start, 0);
  EXPECT_LE(start, 1);
  EXPECT_EQ(raw->texture.path, "ima/arrows.png");
  EXPECT_EQ(raw->color, a->color);
  EXPECT_FALSE(bar->activeSelf());
  a->Go();
  EXPECT_EQ(raw->uvRect.x, start) << "a second start keeps the first random place";

  frames(1, 0.25f);
  // A quarter of a second moves the picture by 0.125, half a turn a second. fmod keeps the sign of
  // its first argument, so a start of 0.1 gives -0.025; that is why the range checked below
  // reaches down to -1.
  EXPECT_NEAR(raw->uvRect.x, std::fmod(start - 0.125f, 1.0f), 1e-5f);
  // After hours of play the offset stays within one turn of the repeating picture.
  frames(2000, 0.25f);
  EXPECT_GT(raw->uvRect.x, -1);
  EXPECT_LT(raw->uvRect.x, 1);
}

// --- fades -------------------------------------------------------------------------------

class FaderTest : public HudTest {
 protected:
  // The fader's root is activated last, so the fader wakes with its plane assigned and active. The
  // plane gets an uneven colour, so that a fade touching more than the alpha shows up.
  void make() {
    eng::GameObject* root = uiObject("Fade");
    planeObj = uiObject("plane", root);
    plane = planeObj->addComponent<eng::Image>();
    plane->color = {0.1f, 0.2f, 0.3f, 1};
    fader = root->addComponent<Fader>();
    fader->plane = plane;
    planeObj->setActive(true);
    root->setActive(true);
  }
  eng::GameObject* planeObj = nullptr;
  eng::Image* plane = nullptr;
  Fader* fader = nullptr;
};

TEST_F(FaderTest, SceneStartFadesOutAndHidesThePlaneOneSecondLater) {
  make();
  EXPECT_EQ(Fader::Instance, fader);
  EXPECT_TRUE(fader->fading);
  EXPECT_EQ(plane->color.a, 1);
  frames(4, 0.25f);  // alpha exactly 0: not below it yet
  EXPECT_TRUE(planeObj->activeSelf());
  EXPECT_EQ(plane->color.a, 0);
  frames(1, 0.25f);
  EXPECT_FALSE(planeObj->activeSelf());
  EXPECT_FALSE(fader->fading);
  EXPECT_EQ(plane->color.r, 0.1f) << "only the alpha changes";
  EXPECT_EQ(plane->color.b, 0.3f);

  fader->fadeOut();  // a second fade out shows the plane again
  EXPECT_TRUE(planeObj->activeSelf());
  EXPECT_EQ(plane->color.a, 1);
}

TEST_F(FaderTest, FadeInNeverEndsAndBlockOnlyStopsTouches) {
  make();
  // 2.5 s let the fade out of the scene start finish, so that fadeIn() begins from a hidden plane.
  frames(10, 0.25f);
  fader->fadeIn();
  EXPECT_TRUE(planeObj->activeSelf());
  EXPECT_EQ(plane->color.a, 0);
  frames(2, 0.25f);
  EXPECT_EQ(plane->color.a, 0.5f);
  // 0.5 s + 20 x 0.25 s = 5.5 s. The time goes on counting past the end of the fade, while the
  // alpha on the plane stops at 1.
  frames(20, 0.25f);
  EXPECT_TRUE(fader->fading);
  EXPECT_EQ(fader->buf, 5.5f) << "the alpha keeps rising until the scene reloads";
  EXPECT_EQ(plane->color.a, 1);

  // Leaves the plane active but fully transparent and ends the running fade in, so the picture is
  // not darkened on later frames.
  fader->block();
  frames(3);
  EXPECT_FALSE(fader->fading);
  EXPECT_TRUE(planeObj->activeSelf());
  EXPECT_EQ(plane->color.a, 0);
}

TEST_F(HudTest, ColorChangerFadesBothWaysAndStopsAtTheEnds) {
  eng::GameObject* g = uiObject("Glow");
  auto* img = g->addComponent<eng::Image>();
  auto* c = g->addComponent<ColorChanger>();
  // d gives the direction: 1 runs towards showed, -1 towards hided, and 0 leaves the image alone,
  // whatever its colour.
  c->hided = {1, 0, 0, 0};
  c->showed = {0, 1, 0.5f, 1};
  g->setActive(true);
  frames(3, 0.1f);
  EXPECT_EQ(img->color, eng::Color::white()) << "d = 0: untouched";

  c->d = 1;
  // 0.05 s of 0.15 s is a third of the way: alpha rises from 0 to 1/3 and red falls from 1 to 2/3.
  frames(1, 0.05f);
  EXPECT_NEAR(img->color.a, 1.0f / 3, 1e-5f);
  EXPECT_NEAR(img->color.r, 2.0f / 3, 1e-5f);
  frames(2, 0.1f);  // past 0.15 s: clamped to it
  EXPECT_EQ(img->color, c->showed);
  EXPECT_EQ(c->d, 0);
  EXPECT_EQ(c->buf, c->animTime);

  // The way back counts down from 0.15: after 0.1 s there is 0.05 left, again a third. The next
  // 0.1 s would go below 0, so it is held there and d returns to 0.
  c->setD(-1);
  frames(1, 0.1f);
  EXPECT_NEAR(img->color.a, 1.0f / 3, 1e-5f);
  frames(1, 0.1f);
  EXPECT_EQ(img->color, c->hided);
  EXPECT_EQ(c->d, 0);
  EXPECT_EQ(c->buf, 0);
}

}  // namespace
