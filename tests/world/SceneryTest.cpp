// The scenery's small self-running parts: the star field, the twinkling UI stars, the bubbles of
// the glass tube, the television light, the windmill and the window lights.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameComponents.h"
#include "tests/support/EngineFixture.h"
#include "world/StarShiner.h"
#include "world/StarsFader.h"
#include "world/TubeBubble.h"
#include "world/TubeBubbleManager.h"
#include "world/TvLightChanger.h"
#include "world/Windmill.h"
#include "world/WindowsLighter.h"

namespace {

// Runs each piece of scenery on its own with chosen frame lengths and compares its transforms,
// colours and active flags with values worked out from its speeds and ranges. Components that need
// references or templates at start are added to an inactive object, filled in, and then activated.
// Many values are random, so the tests check ranges and rough counts, or overwrite the random
// value where an exact time is needed. Pools are judged by their size: they may grow while all
// members are busy and must reuse members that have finished.
class Scenery : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    registerGameComponents();
    // The generator is shared state. A fixed seed repeats the same draws in each run, so the
    // statistical bounds below cannot pass one time and fail the next.
    eng::Random::InitState(7);
  }
};

TEST_F(Scenery, TheStarFieldHolds301StarsSpreadOverTheRingAndTakesItsColour) {
  eng::GameObject* field = engine->createObject("Stars");
  field->setActive(false);
  // The field sits away from the origin, and the radii below are measured in local positions, so
  // they do not depend on where it stands.
  field->transform.localPosition = {1, 2, 0};
  auto* fader = field->addComponent<StarsFader>();
  eng::GameObject* first = engine->createObject("star", field);
  first->addComponent<eng::SpriteRenderer>()->sprite = "shape:circle";
  field->setActive(true);
  frames(1);
  // The star placed by hand counts too: 300 more are made from it, which is why they all carry its
  // sprite.
  ASSERT_EQ(field->childCount(), 301u);
  ASSERT_EQ(fader->sprites.size(), 301u);
  int inner = 0;
  for (const auto& c : field->children()) {
    const eng::Transform& t = c->transform;
    const float r = std::hypot(t.localPosition.x, t.localPosition.y);
    EXPECT_GE(r, 1.6f - 1e-4f);
    EXPECT_LE(r, 11.6f + 1e-4f);
    EXPECT_GE(t.localScale.x, 0.3f);
    EXPECT_LE(t.localScale.x, 1.0f);
    EXPECT_EQ(t.localEulerAngles.z, std::floor(t.localEulerAngles.z)) << "whole degrees";
    // The star points away from the centre along its own turn.
    const float a = t.localEulerAngles.z * 3.14159265f / 180;
    // A turn of a about z carries the up direction to (-sin a, cos a). At 90 degrees the star
    // therefore lies at x = -r.
    EXPECT_NEAR(t.localPosition.x, -r * std::sin(a), 1e-3);
    // 6.6 is halfway between 1.6 and 11.6. Radii drawn evenly would put about 150 stars below it,
    // which the upper bound of about 115 rejects.
    if (r < 6.6f) ++inner;
    EXPECT_EQ(c->getComponent<eng::SpriteRenderer>()->sprite.path, "shape:circle");
  }
  // Even over the ring's area: the inner half of the radii holds about a quarter of the stars.
  EXPECT_GT(inner, 301 * 0.25 - 40);
  EXPECT_LT(inner, 301 * 0.25 + 40);
  fader->color = {0.5f, 0.5f, 1, 0.25f};
  frames(1);
  EXPECT_FLOAT_EQ(field->child(300)->getComponent<eng::SpriteRenderer>()->color.a, 0.25f);
}

TEST_F(Scenery, TwinklingStarsGrowThenShrinkAndThePoolOnlyGrowsWhenAllAreBusy) {
  eng::GameObject* g = engine->createObject("Shiner");
  g->transform.isRect = true;
  g->setActive(false);
  auto* sh = g->addComponent<StarShiner>();
  sh->starTemplate = eng::Resources::loadTemplate("Prefab/town/UiStar");
  ASSERT_NE(sh->starTemplate, nullptr);
  sh->radius = 30;
  sh->fadeSpeed = 2;
  sh->maxDT = 10;  // no second star on its own during the test
  sh->buf = 100;
  g->setActive(true);
  frames(1);  // start: one star, already growing
  ASSERT_EQ(sh->star.size(), 1u);
  EXPECT_EQ(sh->dir[0], 1);
  // The pointer stays usable through the test because a star that has faded remains in the pool,
  // where its index is also unchanged.
  eng::GameObject* s = sh->star[0].get();
  const eng::Vec2 p = s->transform.rect.anchoredPosition;
  EXPECT_LE(std::hypot(p.x, p.y), 30.0f + 1e-3f);
  // The nominal size is read from the template, so the bounds follow the prefab when its size
  // changes. Width and height are both compared with the first size value.
  const float w = eng::Resources::loadTemplate("Prefab/town/UiStar")->node()["rect"]["size"][0].get<float>();
  EXPECT_GE(s->transform.rect.sizeDelta.x, w * (1 - sh->dSize) - 1e-3f);
  EXPECT_LE(s->transform.rect.sizeDelta.y, w * (1 + sh->dSize) + 1e-3f);
  // At speed 2 a star needs 0.5 s to reach full size, which leaves about 0.1 s of shrinking. The
  // direction is 1 while growing, -1 while shrinking and 0 when idle.
  frames(30, 0.02f);  // 0.6 s at 2 per second: full size, then shrinking
  EXPECT_EQ(sh->dir[0], -1);
  EXPECT_LT(s->transform.localScale.x, 1.0f);
  sh->setNextStar();
  EXPECT_EQ(sh->star.size(), 2u) << "no idle star: a new one";
  // Another 0.8 s takes the first star past the 1 s of its whole cycle. The second star, started
  // 0.6 s later, is still busy, so index 0 is the one to be reused.
  frames(40, 0.02f);
  EXPECT_EQ(sh->dir[0], 0);
  EXPECT_EQ(s->transform.localScale.x, 0);
  sh->setNextStar();
  EXPECT_EQ(sh->star.size(), 2u) << "the idle star is reused";
  EXPECT_EQ(sh->dir[0], 1);
}

TEST_F(Scenery, ABubbleGrowsWhileSpeedingUpThenKeepsItsSpeedAndRestsAtTheTop) {
  eng::GameObject* g = engine->createObject("bubble");
  g->transform.isRect = true;
  auto* b = g->addComponent<TubeBubble>();
  frames(1);
  b->Init(3, -2);
  EXPECT_TRUE(b->isFly);
  EXPECT_EQ(g->transform.localScale.x, 0);
  EXPECT_GE(b->rSize, 0.4f);
  EXPECT_LE(b->rSize, 0.8f);
  // Replaces the random size, already checked against its range, with the largest one so that
  // growth time and final speed can be computed.
  b->rSize = 0.8f;
  const float dt = 0.01f;
  int growing = 0;
  float lastY = -2, lastStep = 0;
  // The count limit keeps a bubble that never grows from hanging the test.
  while (g->transform.localScale.x < b->rSize && growing < 1000) {
    frames(1, dt);
    ++growing;
    lastStep = g->transform.rect.anchoredPosition.y - lastY;
    lastY = g->transform.rect.anchoredPosition.y;
  }
  EXPECT_NEAR(growing * dt, 0.8f / 1.5f, 0.02f) << "grows for about 0.53 s";
  // One more frame after growth has ended gives a step at the settled speed. lastY still holds the
  // height from the end of the loop.
  frames(1, dt);
  const float speed = (g->transform.rect.anchoredPosition.y - lastY) / dt;
  EXPECT_GE(speed, lastStep / dt);
  // Speed is in proportion to the size reached: 40 units a second at 0.8, slightly more when the
  // last growth step overshoots.
  EXPECT_NEAR(speed, 40 * g->transform.localScale.x / 0.8f, 1e-2);
  EXPECT_LE(g->transform.localScale.x, 0.8f + 1.5f * dt + 1e-5f) << "overshoots by at most one frame's growth";
  EXPECT_EQ(g->transform.rect.anchoredPosition.x, 3);
  // 6 s is ample: from -2 to 166 is 168 units, or 4.2 s at 40 a second, plus a little for the slow
  // start.
  frames(600, dt);
  EXPECT_FALSE(b->isFly);
  const float top = g->transform.rect.anchoredPosition.y;
  EXPECT_GT(top, 166);
  frames(10, dt);
  EXPECT_EQ(g->transform.rect.anchoredPosition.y, top) << "rests until sent again";
}

TEST_F(Scenery, BubblesStartInsideTheEllipseInFrontOrBehindAndThePoolGrowsOnlyWhenAllFly) {
  eng::GameObject* g = engine->createObject("Tube");
  g->transform.isRect = true;
  g->setActive(false);
  auto* m = g->addComponent<TubeBubbleManager>();
  eng::GameObject* front = engine->createObject("front", g);
  eng::GameObject* back = engine->createObject("back", g);
  m->bubblesFront = front;
  m->bubblesBack = back;
  m->bubbleTemplate = eng::Resources::loadTemplate("Prefab/town/Bubble");
  ASSERT_NE(m->bubbleTemplate, nullptr);
  m->elipseA = 20;
  m->elipseB = 5;
  m->maxInterval = 0.1f;
  g->setActive(true);
  for (int i = 0; i < 400; ++i) {
    const eng::Vec2 p = m->getRandomPos();
    // A point is inside when this sum is at most 1: (10, 4) gives 0.25 + 0.64 = 0.89 and passes,
    // while (16, 4) gives 1.28 and would not.
    EXPECT_LE((p.x / 20) * (p.x / 20) + (p.y / 5) * (p.y / 5), 1 + 1e-4f);
  }
  frames(60, 0.05f);  // 3 s of bubbles, each flying about 4 s
  ASSERT_FALSE(m->bubbles.empty());
  std::size_t flying = 0;
  for (const auto& r : m->bubbles) flying += r->isFly ? 1 : 0;
  EXPECT_EQ(flying, m->bubbles.size()) << "none has reached the top yet, so every bubble is in flight";
  // Each bubble hangs under exactly one of the two parents, so together their children make up the
  // pool.
  EXPECT_EQ(front->childCount() + back->childCount(), m->bubbles.size());
  frames(200, 0.05f);
  const std::size_t pool = m->bubbles.size();
  frames(200, 0.05f);
  // The start times are random, so a moment with one more bubble in flight than before is allowed;
  // steady growth over these 10 s is not.
  EXPECT_LE(m->bubbles.size(), pool + 1) << "bubbles at rest are sent again";
}

TEST_F(Scenery, TheTelevisionLightFlickersWhileLitAndIsInvisibleOnceStopped) {
  eng::GameObject* g = engine->createObject("tv");
  auto* sr = g->addComponent<eng::SpriteRenderer>();
  auto* tv = g->addComponent<TvLightChanger>();
  frames(1);
  EXPECT_EQ(sr->color.a, 1) << "not lit: untouched";
  tv->startLight();
  const float dt = 1.0f / 60;
  frames(1, dt);
  // With this frame length the sine's argument is 1440 / 60 = 24 radians, its value about -0.906
  // and the alpha about 0.809.
  EXPECT_NEAR(sr->color.a, 0.9f + 0.1f * std::sin(dt * 1440), 1e-5);
  frames(200, dt);  // past the first change at 2 s
  EXPECT_GE(sr->color.r, 0.7f);
  EXPECT_GE(tv->change, 0.2f - 1e-5f);
  // The limits fit x cubed less 0.8 for x from 1 to 1.5: 0.2 at the low end and 2.575 at the high
  // end.
  EXPECT_LE(tv->change, 1.5f * 1.5f * 1.5f - 0.8f + 1e-5f);
  tv->stopLight();
  frames(30, dt);
  EXPECT_EQ(sr->color.a, 0);
  // Stopping hides the light through alpha alone; red is back at 1 rather than left at the last
  // flicker value.
  EXPECT_EQ(sr->color.r, 1);
  tv->startLight();
  frames(1, dt);
  EXPECT_GT(sr->color.a, 0.7f);
}

TEST_F(Scenery, TheWindmillTurnsFromItsStartingAngles) {
  eng::GameObject* g = engine->createObject("sails");
  g->transform.localEulerAngles = {10, 0, 45};
  g->addComponent<Windmill>();
  frames(30, 0.1f);
  // 2 degrees a frame at 0.1 s is 20 degrees a second, ending at 105. A first frame spent only on
  // starting would leave it at 103.
  EXPECT_NEAR(g->transform.localEulerAngles.z, 45 + 30 * 2.0f, 1e-3) << "turns from the first frame on";
  EXPECT_EQ(g->transform.localEulerAngles.x, 10);
}

TEST_F(Scenery, WindowsLightUpOneByOneAndAllLitOnesGoDarkByTheEnd) {
  eng::GameObject* g = engine->createObject("Lighter");
  g->setActive(false);
  auto* wl = g->addComponent<WindowsLighter>();
  eng::GameObject* box = engine->createObject("windows", g);
  for (int i = 0; i < 200; ++i) engine->createObject("w", box)->setActive(false);
  wl->container = box;
  g->setActive(true);
  frames(1);
  ASSERT_EQ(wl->windows.size(), 200u);
  auto lit = [&] {
    int n = 0;
    for (const auto& w : wl->windows) n += w->activeSelf() ? 1 : 0;
    return n;
  };
  wl->onStart();
  frames(1, 0.001f);
  EXPECT_LT(lit(), 200) << "windows wait a moment";
  frames(20, 0.01f);  // past the longest wait of 0.16 s
  // That is 170 windows of 200, with a spread of about 5, so a margin of 25 leaves ample room for
  // chance.
  EXPECT_GT(lit(), 200 * 0.85 - 25) << "about 85 % toggled on";
  EXPECT_LT(lit(), 200 * 0.85 + 25);
  wl->onStartEnd();
  // Darkens half of the windows so that the comparison below covers both lit and dark ones.
  for (int i = 0; i < 100; ++i) wl->windows[static_cast<std::size_t>(i)]->setActive(false);
  std::vector<bool> before;
  for (const auto& w : wl->windows) before.push_back(w->activeSelf());
  wl->onStart();
  // A copy, taken before onStartEnd() ends the waiting; no frame runs in between, so no wait can
  // run out by itself.
  const std::vector<bool> waiting = wl->isWaiting;
  wl->onStartEnd();
  for (std::size_t i = 0; i < 200; ++i)
    EXPECT_EQ(wl->windows[i]->activeSelf(), waiting[i] ? true : static_cast<bool>(before[i]))
        << "a window still waiting at the end is shown; the others stay as they were";
  wl->onEnd();
  frames(5, 0.01f);
  wl->onEndEnd();
  EXPECT_EQ(lit(), 0) << "every lit window is dark by the end";
}

}  // namespace
