// The comic's timetable, taps and page turns, and the privacy notice, on small hand-built scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"
#include "world/Comics.h"
#include "world/PrivacyPolicyPopup.h"

namespace {

constexpr float kDt = 0.1f;

class ComicsTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    engine->setBuildIndex({"Comics", "Usa"});
    engine->setSceneBuilder([this](eng::Scene&, std::string_view name) {
      loaded.emplace_back(name);
      return true;
    });
  }

  // A screen of panels (each hidden, with an image child) on this timetable, and the manager with
  // its hidden tap hint.
  ComicsScreen* addScreen(std::vector<float> timers, float showTap, bool isStart) {
    eng::GameObject* root = eng::CreateObject("Screen" + std::to_string(screens.size()));
    auto* screen = root->addComponent<ComicsScreen>();
    for (std::size_t i = 0; i < timers.size(); ++i) {
      eng::GameObject* panel = eng::CreateObject("panel" + std::to_string(i), root);
      eng::GameObject* art = eng::CreateObject("art", panel);
      art->addComponent<eng::Image>()->color = eng::Color{0.2f, 0.4f, 0.6f, 1};
      panel->setActive(false);
      screen->frames.emplace_back(panel);
    }
    screen->timers = std::move(timers);
    screen->showTap = showTap;
    screen->isStart = isStart;
    screens.push_back(screen);
    return screen;
  }

  ComicsManager* addManager() {
    eng::GameObject* hint = eng::CreateObject("TapHint");
    tapHint = hint->addComponent<eng::Animator>();
    hint->setActive(false);
    auto* manager = eng::CreateObject("ComicsManager")->addComponent<ComicsManager>();
    for (ComicsScreen* s : screens) manager->screens.emplace_back(s);
    manager->tap = eng::Ref<eng::Animator>(tapHint);
    return manager;
  }

  static std::vector<bool> shown(const ComicsScreen& s) {
    std::vector<bool> out;
    for (const auto& f : s.frames) out.push_back(f->activeSelf());
    return out;
  }
  bool hintShowing() const { return tapHint->gameObject()->activeSelf(); }

  std::vector<std::string> loaded;
  std::vector<ComicsScreen*> screens;
  eng::Animator* tapHint = nullptr;
};

TEST_F(ComicsTest, PanelsFollowTheTimetableAndTheHintEndsTheClock) {
  ComicsScreen* s = addScreen({0.25f, 1.05f, 2.05f}, 2.55f, true);
  addManager();
  struct Step {
    int frames;
    std::vector<bool> panels;
    bool hint;
  } steps[] = {
      {2, {false, false, false}, false},  // 0.2 s
      {1, {true, false, false}, false},   // 0.3 s: strictly past the first time
      {8, {true, true, false}, false},    // 1.1 s
      {10, {true, true, true}, false},    // 2.1 s
      {5, {true, true, true}, true},      // 2.6 s: the hint shows, the clock stops
  };
  for (const Step& st : steps) {
    frames(st.frames, kDt);
    EXPECT_EQ(shown(*s), st.panels) << "at " << s->time;
    EXPECT_EQ(hintShowing(), st.hint) << "at " << s->time;
  }
  EXPECT_FALSE(s->isStart);
  const float stopped = s->time;
  frames(5, kDt);
  EXPECT_FLOAT_EQ(s->time, stopped);
  EXPECT_TRUE(loaded.empty());
}

TEST_F(ComicsTest, ATapBeforeTheHintSkipsToTheNextPanelOnly) {
  ComicsScreen* s = addScreen({0.5f, 3.0f, 6.0f}, 9.0f, true);
  ComicsManager* m = addManager();
  frames(6, kDt);  // 0.6 s: the first panel
  ASSERT_EQ(shown(*s), (std::vector<bool>{true, false, false}));

  m->onTap();
  EXPECT_FLOAT_EQ(s->time, 3.0f);
  // Shown on the next frame, not in the frame of the tap.
  EXPECT_EQ(shown(*s), (std::vector<bool>{true, false, false}));
  frames(1, kDt);
  EXPECT_EQ(shown(*s), (std::vector<bool>{true, true, false}));

  m->onTap();
  frames(1, kDt);
  EXPECT_EQ(shown(*s), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(hintShowing());

  // Every panel shown, hint not yet due: a tap changes nothing.
  const float before = s->time;
  m->onTap();
  EXPECT_FLOAT_EQ(s->time, before);
  EXPECT_FALSE(hintShowing());
  EXPECT_TRUE(loaded.empty());
}

TEST_F(ComicsTest, TheHintTurnsToTheNextScreenAndAfterTheLastLeavesForTheGame) {
  ComicsScreen* first = addScreen({0.05f, 0.15f}, 0.25f, true);
  ComicsScreen* second = addScreen({0.05f}, 0.15f, false);
  ComicsManager* m = addManager();
  frames(5, kDt);
  ASSERT_TRUE(hintShowing());
  EXPECT_FLOAT_EQ(second->time, 0.0f);  // a screen not started never advances

  m->onTap();
  EXPECT_FALSE(hintShowing());
  EXPECT_EQ(shown(*first), (std::vector<bool>{false, false}));
  // Hidden panels keep their colour but lose their alpha.
  const eng::Color c = first->frames[0]->child(0)->getComponent<eng::Image>()->color;
  EXPECT_FLOAT_EQ(c.a, 0.0f);
  EXPECT_FLOAT_EQ(c.b, 0.6f);
  EXPECT_EQ(m->curScreen, 1);
  EXPECT_TRUE(loaded.empty());

  frames(3, kDt);
  EXPECT_EQ(shown(*second), (std::vector<bool>{true}));
  ASSERT_TRUE(hintShowing());
  m->onTap();
  frames(1, kDt);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Usa"}));
}

TEST_F(ComicsTest, SetFramesShowsEveryPanelWithItsImagesOpaque) {
  ComicsScreen* s = addScreen({1, 2}, 3, false);
  s->setFrames(false);
  s->setFrames(true);
  EXPECT_EQ(shown(*s), (std::vector<bool>{true, true}));
  for (const auto& f : s->frames) EXPECT_FLOAT_EQ(f->child(0)->getComponent<eng::Image>()->color.a, 1.0f);
}

TEST_F(ComicsTest, TheNoticeRecordsAcceptanceOnlyWhenAcceptIsPressed) {
  addScreen({0.1f}, 1e6f, true);
  addManager();
  eng::GameObject* page = eng::CreateObject("PrivacyNotice");
  eng::GameObject* accepted = eng::CreateObject("Accepted", page);
  accepted->setActive(false);  // as the scene keeps it: only the accept press brings it to life
  auto* popup = accepted->addComponent<PrivacyPolicyPopup>();
  popup->panel = eng::Ref<eng::GameObject>(page);

  frames(30, kDt);  // the notice is on screen, the player reads it
  EXPECT_FALSE(eng::Prefs::HasKey("isPrivacyPolicyAccepted"));
  EXPECT_TRUE(loaded.empty());

  popup->onAccept();
  EXPECT_EQ(eng::Prefs::GetInt("isPrivacyPolicyAccepted"), 1);
  EXPECT_FALSE(page->activeSelf());
  popup->onAccept();  // a second press in the same frame loads nothing more
  frames(1, kDt);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Usa"}));
}

}  // namespace
