// The town behind the lists: the building of each good business at the tier of its level, the
// growth on purchases that cross a border, the tint copied from the town picture, the filler
// floors under the tower and the drifting clouds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "economy/BussinesType.h"
#include "economy/ForSaleObject.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "tests/support/GameScene.h"
#include "world/BuildingsManager.h"
#include "world/CloudManager.h"
#include "world/FloorControler.h"

namespace {

// The index is the tier, and the business number is appended to the path: tier 2 of business 3 is
// "Town/Tower/storey3".
const char* const kTierParents[] = {"Town/Shops/shop", "Town/Houses/house", "Town/Tower/storey"};

// Loads the real "Usa" scene and looks at it from outside, through object paths and active states.
// ASSERT macros can only leave a void function, so load and buy return nothing.
class TownScene : public pgtest::EngineTest {
 protected:
  // Loads "Usa" with these stored levels of the good businesses (the rest at 0).
  void load(const std::vector<int>& goodLevels, bool drawn = false) {
    // The renderer has to be installed before the scene is loaded, and only the screenshot needs
    // it.
    if (drawn) {
      ASSERT_NE(eng::RenderSystem::install(*engine, true, 576, 1024), nullptr);
    }
    pgtest::installGameScene(*engine, /*input=*/true);
    // The levels are stored before loading because the town picks its buildings when the scene
    // starts.
    for (std::size_t n = 0; n < goodLevels.size(); ++n)
      eng::Prefs::SetInt("GOODincomeObject" + std::to_string(n), goodLevels[n]);
    ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
    frames(2);
    ASSERT_NE(BuildingsManager::Instance, nullptr);
  }
  eng::GameObject* building(int tier, int b) const {
    return engine->find(std::string(kTierParents[tier]) + std::to_string(b));
  }
  // The tiers of business b that are shown, as a mask (bit t for tier t).
  int shownTiers(int b) const {
    // An example: shop and house shown together give 1 | 2 = 3, the tower alone gives 4, and 0
    // means no building at all. A path that finds nothing counts as not shown.
    int mask = 0;
    for (int t = 0; t < 3; ++t)
      if (eng::GameObject* g = building(t, b); g && g->activeSelf()) mask |= 1 << t;
    return mask;
  }
  std::vector<bool> fillers() const {
    std::vector<bool> out;
    for (int i = 0; i < 9; ++i) out.push_back(engine->find("Town/Floors/filler" + std::to_string(i))->activeSelf());
    return out;
  }
  // Announces a purchase straight through the grid instead of tapping a row. `level` is the level
  // before the purchase, so the new one is level + added.
  void buy(BussinesType type, int b, int level, int added) {
    ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
    ASSERT_NE(grid, nullptr);
    grid->TriggerOnObjectBuy(grid->row(type, b), level, added);
  }
};

TEST_F(TownScene, EachGoodBusinessShowsTheBuildingOfItsLevelAndFloorsFillBelowTheTower) {
  // Businesses 0-3 at levels 0, 1, 100 and 1000; 6 at 1500: tower storeys 3 and 6.
  load({0, 1, 100, 1000, 99, 999, 1500});
  // Level 0 shows nothing, 1 to 99 the shop (1), 100 to 999 the house (2) and 1000 upwards the
  // tower (4). Businesses 7 to 9 have no stored level and stay at 0.
  const int expected[] = {0, 1, 2, 4, 1, 2, 4, 0, 0, 0};
  for (int b = 0; b < 10; ++b) EXPECT_EQ(shownTiers(b), expected[b]) << "business " << b;
  // The highest storey is 6, so positions 0 to 5 must be closed. Storey 3 fills its own place,
  // which leaves fillers 0, 1, 2, 4 and 5; nothing is needed above.
  EXPECT_EQ(fillers(), (std::vector<bool>{true, true, true, false, true, true, false, false, false}))
      << "every position below storey 6 that no storey fills has a plain floor";
  // Runs only when PG_SHOTS names a folder. It writes a picture to look at and checks nothing more
  // about the town.
  if (const char* dir = std::getenv("PG_SHOTS")) {
    // The old engine is released before the new one is made, so that two never exist at once.
    engine.reset();
    engine = std::make_unique<eng::Engine>();
    load({0, 1, 100, 1000, 99, 999, 1500, 1, 100, 1000}, true);
    frames(80);
    eng::Screenshot::write(std::string(dir) + "/town.png");
  }
}

TEST_F(TownScene, APurchaseCrossingABorderGrowsTheBuildingAndHidesTheOldOne) {
  struct Case {
    BussinesType type;
    int from, added;
    // `during` is read two frames after the purchase, when the old and the new building can both
    // be visible, and `after` once the animations are over. From 99 to 100 that is 1, then 3, then
    // 2.
    int before, during, after;  // shown tier masks of business 3
  } cases[] = {
      {BussinesType::GOOD, 0, 1, 0, 1, 1},         // the first level shows the shop
      {BussinesType::GOOD, 99, 1, 1, 3, 2},        // the house grows while the shop sinks
      {BussinesType::GOOD, 50, 1000, 1, 5, 4},     // a jump to the tower hides the shop
      {BussinesType::GOOD, 100, 899, 2, 2, 2},     // no border crossed
      {BussinesType::GOOD, 999, 1, 2, 6, 4},
      {BussinesType::BAD, 0, 1000, 0, 0, 0},       // the other lists never change the town
      {BussinesType::PRESTIGE, 99, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " adding " + std::to_string(c.added));
    // Each case starts from a new engine and empty preferences, or the levels stored for the case
    // before would be loaded again. The engine goes first, so that nothing it might still store
    // survives the deletion.
    engine.reset();
    eng::Prefs::DeleteAll();
    engine = std::make_unique<eng::Engine>();
    // For the other lists the good level stays 0. If such a purchase were counted by mistake, 0 +
    // 1000 would raise a tower and the mask would no longer be 0.
    load({0, 0, 0, c.type == BussinesType::GOOD ? c.from : 0});
    EXPECT_EQ(shownTiers(3), c.before);
    buy(c.type, 3, c.from, c.added);
    frames(2);
    EXPECT_EQ(shownTiers(3), c.during);
    frames(60);  // both animations end; the sunk building is put away
    EXPECT_EQ(shownTiers(3), c.after);
    // Only the first case ends with the shop alone, so only there is the end of the growth checked
    // by its scale.
    if (eng::GameObject* g = building(0, 3); g && g->activeSelf() && c.after == 1) {
      EXPECT_FLOAT_EQ(g->transform.localScale.y, 1.0f) << "the grown shop stands at full size";
    }
  }
}

TEST_F(TownScene, ShownBuildingsCopyTheTownsTintLightenedAndRaisedPerTier) {
  // Business 0 gets a shop, 1 a house and 2 a storey, so building(t, t) below is the visible
  // building of tier t.
  load({1, 100, 1000});
  auto* sky = engine->find("Town/Sky")->getComponent<eng::SpriteRenderer>();
  // Set after loading, so the next frame has to copy the changed values. A tint taken once at the
  // start would fail.
  sky->setColor("_NearColor", {0.2f, 0.4f, 0.6f, 0.5f});
  sky->setColor("_FarColor", {0, 0, 1, 1});
  sky->setFloat("_Near", -5);
  sky->setFloat("_Far", 6);
  frames(1);
  // `satur` moves a colour channel towards 1 by that share: for the shop red becomes 0.2 + 0.8 *
  // 0.8 = 0.84. `dn` and `df` are added to the near and far distances, giving -5 + 2.4 = -2.6 and
  // 6 + 0.8 = 6.8. All three shrink with the tier.
  const float satur[] = {0.8f, 0.6f, 0.4f}, dn[] = {2.4f, 2.0f, 1.6f}, df[] = {0.8f, 0.5f, 0.2f};
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE("tier " + std::to_string(t));
    // The tiers are built differently inside, so each needs its own path to a tinted sprite.
    auto* window = building(t, t)->find(t == 0 ? "window" : t == 1 ? "floor0/left" : "windows/left/left")->getComponent<eng::SpriteRenderer>();
    ASSERT_NE(window, nullptr);
    const eng::Color n = window->getColor("_NearColor"), f = window->getColor("_FarColor");
    const float s = satur[t];
    EXPECT_NEAR(n.r, 0.2f + 0.8f * s, 1e-5);
    EXPECT_NEAR(n.a, 0.5f + 0.5f * s, 1e-5) << "alpha is lightened too";
    EXPECT_NEAR(f.r, s, 1e-5);
    EXPECT_NEAR(f.b, 1.0f, 1e-5);
    EXPECT_NEAR(window->getFloat("_Near"), -5 + dn[t], 1e-5);
    EXPECT_NEAR(window->getFloat("_Far"), 6 + df[t], 1e-5);
  }
  // Business 5 is at level 0: its shop exists in the scene but is inactive.
  auto* hidden = building(0, 5)->findDeep("window")->getComponent<eng::SpriteRenderer>();
  EXPECT_FALSE(hidden->hasColor("_NearColor")) << "a hidden building is not tinted";
}

TEST_F(TownScene, WideScreensSpreadTheTownInProportionToEachBuildingsX) {
  struct Case {
    int w, h;
    float dw;
  } cases[] = {{576, 1024, 0}, {768, 1024, 1.875f}, {800, 1000, 1.875f}, {540, 990, -0.1705f}, {450, 975, -0.1705f}};
  // The expected values follow 10 * w / h - 5.625, held between two limits. 576x1024 gives 0 and
  // 768x1024 gives 1.875; the wider 800x1000 stays at 1.875, and the narrower 450x975 stays at the
  // value of 540x990.
  for (const Case& c : cases) {
    eng::Screen::setSize(c.w, c.h);
    EXPECT_NEAR(BuildingsManager::screenExtraWidth(), c.dw, 1e-3) << c.w << "x" << c.h;
  }
  // The size has to be set before loading, as the buildings are moved when the town starts.
  eng::Screen::setSize(768, 1024);
  load({1});
  const float x0 = -4.95f;
  // The shift grows with the distance from the middle: -4.95 / 5.625 * 0.6 * 1.875 = -0.99, so the
  // shop ends at -5.94. At x = 0 the same formula moves nothing.
  EXPECT_NEAR(building(0, 0)->transform.localPosition.x, x0 + x0 / 5.625f * 0.6f * 1.875f, 1e-4);
  EXPECT_NEAR(building(2, 4)->transform.localPosition.x, 0, 1e-6) << "the tower stands in the middle";
  // The screen size is static and outlives this test, so it is set again for whatever runs next.
  eng::Screen::setSize(540, 960);
}

// A hand-made floor column: ten positions, business i at position i.
class Floors : public pgtest::EngineTest {
 protected:
  // `business` and `empty` run in parallel: the entry at i names the business at position i and
  // the filler for that place. Both are complete before the object becomes active.
  void make() {
    eng::GameObject* g = engine->createObject("Floors");
    g->setActive(false);
    fc = g->addComponent<FloorControler>();
    for (int i = 0; i < 10; ++i) {
      fc->business.push_back(i);
      eng::GameObject* f = engine->createObject("filler" + std::to_string(i), g);
      f->addComponent<eng::SpriteRenderer>();
      f->setActive(false);
      fc->empty.emplace_back(f);
    }
    g->setActive(true);
  }
  std::vector<int> shown() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < fc->empty.size(); ++i)
      if (fc->empty[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }
  FloorControler* fc = nullptr;
};

TEST_F(Floors, FillOnlyTheEmptyPositionsBelowTallBuildingsAndStay) {
  make();
  fc->change(1, 4, false);
  EXPECT_TRUE(shown().empty()) << "only the tower's tier owns floors";
  // Storey 1 needs filler 0. Storey 4 then needs 2 and 3 as well, but not 1, where a storey
  // already stands.
  fc->change(2, 1, false);
  fc->change(2, 4, false);
  EXPECT_EQ(shown(), (std::vector<int>{0, 2, 3}));
  fc->change(2, 0, false);
  EXPECT_EQ(shown(), (std::vector<int>{0, 2, 3})) << "a filler floor stays once shown";
  // Repeating a change must leave the column as it is.
  fc->change(2, 0, false);
  EXPECT_EQ(shown(), (std::vector<int>{0, 2, 3}));
  // Only the gap between the storeys at 4 and 7 is new, so 5 and 6 join the earlier fillers.
  fc->change(2, 7, false);
  EXPECT_EQ(shown(), (std::vector<int>{0, 2, 3, 5, 6}));
  TintBlock block{{1, 0, 0, 1}, {0, 1, 0, 1}, 1, 2};
  fc->setPropertyBlock(block);
  // The last number of the block is the far distance. Filler 5 is shown and takes it; filler 4 is
  // hidden and gets no colours.
  EXPECT_FLOAT_EQ(fc->empty[5]->getComponent<eng::SpriteRenderer>()->getFloat("_Far"), 2);
  EXPECT_FALSE(fc->empty[4]->getComponent<eng::SpriteRenderer>()->hasColor("_NearColor"));
}

class Clouds : public pgtest::EngineTest {};

TEST_F(Clouds, TheFirstCloudPastTheBorderJumpsBackAndJoinsTheEndOfTheQueue) {
  eng::GameObject* band = engine->createObject("Clouds");
  band->setActive(false);
  auto* cm = band->addComponent<CloudManager>();
  // The border is at 15. With a move of 1.01 only the cloud at 14 crosses it.
  const float xs[] = {14.0f, 9.0f, 4.0f};
  std::vector<eng::GameObject*> c;
  for (std::size_t i = 0; i < std::size(xs); ++i) {
    c.push_back(engine->createObject("cloud", band));
    c.back()->addComponent<eng::SpriteRenderer>();
  }
  band->setActive(true);
  frames(1);  // start: a random shift of the band, which wraps what passed the border
  for (auto* g : c) EXPECT_LE(g->transform.localPosition.x, 15.0f);
  // Put the band back where the case needs it.
  for (std::size_t i = 0; i < c.size(); ++i) c[i]->transform.localPosition.x = xs[i];
  // The random start may have changed the order, so the queue is rebuilt by hand. The watched
  // cloud is kept in firstCloud and is not part of `clouds`, which holds just the other two.
  cm->clouds.clear();
  cm->firstCloud = c[0];
  cm->clouds.emplace_back(c[1]);
  cm->clouds.emplace_back(c[2]);
  cm->moveClouds(1.01f);
  // 14 + 1.01 = 15.01 lies past the border and is moved back by 50. The overshoot of 0.01 is kept,
  // so the spacing between clouds does not drift.
  EXPECT_NEAR(c[0]->transform.localPosition.x, -34.99f, 1e-4);
  EXPECT_NEAR(c[1]->transform.localPosition.x, 10.01f, 1e-4);
  EXPECT_EQ(cm->firstCloud.get(), c[1]) << "the next cloud is watched";
  // The front of the queue becomes the watched cloud and the one that jumped goes to the back, so
  // the length stays 2.
  ASSERT_EQ(cm->clouds.size(), 2u);
  EXPECT_EQ(cm->clouds.back().get(), c[0]);
  cm->color = {1, 1, 1, 0.5f};
  frames(1);
  EXPECT_FLOAT_EQ(c[2]->getComponent<eng::SpriteRenderer>()->color.a, 0.5f);
  // 4 + 1.01 from the call above, plus one frame of 1/60 s at 0.1 units a second.
  EXPECT_NEAR(c[2]->transform.localPosition.x, 5.01f + 0.1f / 60, 1e-4) << "drifts at flySpeed";
}

}  // namespace
