// The bottom panel's slide with its rows, and the tabs that open and close the panels.
#include <gtest/gtest.h>

#include <vector>

#include "economy/DownPanelControler.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "game/GameComponents.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineFixture.h"
#include "world/MyToggleAnim.h"
#include "world/PanelMover.h"
#include "world/SmoothDamp.h"

namespace {

class PanelMoverTest : public pgtest::EngineTest {
 protected:
  // A panel with five rows: one always shown (ah = 1) and four unlockable ones, the first of
  // them unlocked.
  void make() {
    eng::GameObject* g = engine->createObject("Panel");
    g->transform.isRect = true;
    g->setActive(false);
    for (int i = 0; i < 5; ++i) rows.push_back(engine->createObject("row" + std::to_string(i), g));
    pm = g->addComponent<PanelMover>();
    pm->showPos = 40;
    pm->startV = 3000;
    pm->unlocked = 0;
    for (auto* r : rows) pm->hideObjects.emplace_back(r);
    g->setActive(true);
    frames(1);  // start
  }
  float y() const { return pm->gameObject()->transform.localPosition.y; }
  std::vector<bool> shown() const {
    std::vector<bool> out;
    for (auto* r : rows) out.push_back(r->activeSelf());
    return out;
  }
  PanelMover* pm = nullptr;
  std::vector<eng::GameObject*> rows;
};

TEST_F(PanelMoverTest, StartsHiddenBelowTheViewWithItsRowsHidden) {
  make();
  EXPECT_FALSE(pm->isShow);
  EXPECT_EQ(pm->curT, -740);
  EXPECT_EQ(y(), -740);
  EXPECT_TRUE(pm->isObjectsHide);
  EXPECT_EQ(shown(), std::vector<bool>(5, false));
  EXPECT_EQ(pm->gameObject()->transform.localPosition.x, 0);
}

TEST_F(PanelMoverTest, ShowingJumpsToTheEdgeAndShowsTheUnlockedRowsOnceAboveIt) {
  make();
  pm->showHide(true);
  EXPECT_EQ(y(), -612) << "jumps to the edge of the view";
  EXPECT_EQ(pm->v, 3000);
  EXPECT_EQ(pm->curT, 40);
  pm->checkObjects();
  EXPECT_TRUE(pm->isObjectsHide) << "at the edge the rows stay hidden";

  // The first frame damps from the edge with the start velocity.
  float v = 3000;
  const float expected = SmoothDamp::toward(-612, 40, v, 0.08f, SmoothDamp::kNoSpeedLimit, 1.0f / 60);
  frames(1);
  EXPECT_FLOAT_EQ(y(), expected);
  ASSERT_GT(y(), -612);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false, false})) << "row 0 always, then up to unlocked 0";

  frames(60);
  EXPECT_NEAR(y(), 40, 0.01f);

  pm->unlockObject(2);  // rows are shown: row 2 + ah appears at once
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, true, false}));
  pm->showHide(true);   // already in view: no jump
  EXPECT_NEAR(y(), 40, 0.01f);
}

TEST_F(PanelMoverTest, HidingSlidesDownAndHidesEveryRowBelowTheEdge) {
  make();
  pm->unlocked = 3;
  pm->showHideImmediately(true);
  EXPECT_EQ(y(), 40);
  frames(1);
  EXPECT_EQ(shown(), std::vector<bool>(5, true));

  pm->showHide(false);
  EXPECT_EQ(y(), 40) << "hiding never jumps";
  bool sawRowsWhileBelow = false;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    if (y() < -612 && rows[0]->activeSelf()) sawRowsWhileBelow = true;
  }
  EXPECT_FALSE(sawRowsWhileBelow);
  EXPECT_NEAR(y(), -740, 0.01f);
  EXPECT_EQ(shown(), std::vector<bool>(5, false));

  pm->unlockObject(0);  // rows hidden: nothing shows
  EXPECT_EQ(shown(), std::vector<bool>(5, false));
  EXPECT_EQ(pm->unlocked, 0);
}

TEST_F(PanelMoverTest, APanelFarBelowContinuesFromEighty) {
  make();
  pm->showHideImmediately(true);
  frames(1);
  pm->gameObject()->transform.localPosition.y = -2000;
  float v = pm->v;
  const float expected = SmoothDamp::toward(80, 40, v, 0.08f, SmoothDamp::kNoSpeedLimit, 1.0f / 60);
  frames(1);
  EXPECT_FLOAT_EQ(y(), expected);
  EXPECT_LT(y(), 80);
  EXPECT_GT(y(), 40);
}

TEST_F(PanelMoverTest, UnlockingPastTheLastRowIsHarmless) {
  make();
  pm->showHideImmediately(true);
  frames(1);
  pm->unlockObject(10);
  pm->unlockObject(-5);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false, false}));
}

// --- tabs -----------------------------------------------------------------------------------

class ToggleAnimTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    eng::AnimationSystem::install(*engine);
  }
  // A tab for panel 3; `boundInScene`: the toggle's change event also names onValueChange, as
  // scene data may write it.
  void make(bool boundInScene = false) {
    eng::GameObject* g = engine->createObject("Tab");
    g->transform.isRect = true;
    g->setActive(false);
    toggle = g->addComponent<eng::Toggle>();
    anim = g->addComponent<eng::Animator>();
    anim->controller = "anim/PanelToggle.json";
    auto made = eng::Registry::instance().find("MyToggleAnim")->create();
    tab = static_cast<MyToggleAnim*>(g->addComponent(std::move(made)));
    tab->nr = 3;
    if (boundInScene) {
      ASSERT_TRUE(toggle->onValueChanged.addPersistentCall(*tab, "onValueChange"));
    }
    g->setActive(true);
    frames(1);
  }
  // The bottom-panel controller with one panel mover, for panel 3.
  PanelMover* makePanels() {
    eng::GameObject* p = engine->createObject("Panel3");
    auto* mover = p->addComponent<PanelMover>();
    mover->showPos = 40;
    auto* panels = engine->createObject("Panels")->addComponent<DownPanelControler>();
    panels->pm = {nullptr, nullptr, nullptr, mover};
    return mover;
  }
  eng::Toggle* toggle = nullptr;
  eng::Animator* anim = nullptr;
  MyToggleAnim* tab = nullptr;
};

TEST_F(ToggleAnimTest, ChangesReachThePanelControllerOnceWhetherOrNotTheSceneBindsThem) {
  for (bool bound : {false, true}) {
    PanelMover* mover = makePanels();
    make(bound);
    ASSERT_EQ(mover->gameObject()->transform.localPosition.y, -740);
    toggle->setIsOn(true);
    EXPECT_EQ(DownPanelControler::curPanel, 3) << bound;
    // One report slides the panel (it jumps to the edge first); a second report in the same
    // frame would have switched it at once to its shown height.
    EXPECT_EQ(mover->gameObject()->transform.localPosition.y, -612) << bound;
    frames(1);
    toggle->setIsOn(false);
    EXPECT_EQ(DownPanelControler::curPanel, 6) << bound;
    EXPECT_FALSE(mover->isShow);
    engine->destroy(tab->gameObject());
    engine->destroy(mover->gameObject());
    engine->destroy(DownPanelControler::Instance->gameObject());
    frames(1);
  }
}

TEST_F(ToggleAnimTest, TogglingPlaysShowAndHideAndCloseSwitchesOff) {
  make();
  EXPECT_EQ(tab->toggle.get(), toggle) << "found on its own object";
  EXPECT_EQ(tab->anim.get(), anim);
  toggle->setIsOn(true);
  frames(1, 0.2f);
  EXPECT_TRUE(anim->isInState("Shown"));
  EXPECT_GT(tab->gameObject()->transform.localScale.x, 1.1f);
  tab->close();
  EXPECT_FALSE(toggle->isOn());
  frames(1, 0.2f);
  EXPECT_TRUE(anim->isInState("Hiding"));
  EXPECT_FLOAT_EQ(tab->gameObject()->transform.localScale.x, 1);
  tab->close();  // already off: no change, no trigger
  EXPECT_FALSE(anim->isTriggerSet("Hide"));
}

}  // namespace
