// The tutorial's rules on small hand-built scenes: where a start resumes and what it puts in
// place, a stored index out of range, the mission kinds' counts, pointer timing and panels, the
// sliding elements, the last mission (the dog's signal, the goodbye) and the skip button.
// Animation events are played by calling their methods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/Character.h"
#include "economy/DownPanelControler.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "world/DogTvControler.h"
#include "world/PanelMover.h"
#include "world/TutorialBoard.h"
#include "world/TutorialCats.h"
#include "world/TutorialManager.h"
#include "world/TutorialMissionKinds.h"
#include "world/TutorialPointer.h"
#include "world/TutorialPositioner.h"

namespace {

constexpr float kDt = 0.1f;

// Tests drive the tutorial by opening popups and calling the animation callbacks. The vectors
// share one index: mission i uses popup i, pointer i and positioner i.
class TutorialTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    pgtest::EngineTest::SetUp();
    engine->setBuildIndex({"Usa"});
    // Stands in for real scene loading: it notes the requested name and reports success. The list
    // is cleared after the first load, so what it holds later was loaded by the test itself.
    engine->setSceneBuilder([this](eng::Scene&, std::string_view name) {
      loaded.emplace_back(name);
      return true;
    });
    ASSERT_TRUE(engine->loadSceneNow("Usa"));  // the scene a skip reloads
    loaded.clear();
  }

  // An element that a mission slides in, 100 units below its design place when hidden.
  TutorialPositioner* positioner(const std::string& name, float y) {
    eng::GameObject* g = eng::CreateObject(name);
    // The element hides itself when it wakes, so the design place and hideDelta must be set before
    // that. Designed at y = 50, it waits at -50.
    g->setActive(false);
    g->transform.isRect = true;
    g->transform.rect.anchoredPosition = {10, y};
    auto* p = g->addComponent<TutorialPositioner>();
    p->hideDelta = {0, -100};
    g->setActive(true);
    return p;
  }

  // `nr` is the page that MENU and CONTENT pointers follow; the other kinds are made here with the
  // default 0.
  TutorialPointer* pointer(const std::string& name, TutorialPointer::PointerType type, int nr = 0) {
    eng::GameObject* holder = eng::CreateObject(name + "Holder");
    auto* p = eng::CreateObject(name, holder)->addComponent<TutorialPointer>();
    p->type = type;
    p->nr = nr;
    return p;
  }

  // `count` popup missions, each with one positioner and one INDEPENDENT pointer, the board with
  // its texts, the two characters; the manager wakes last, as the scene orders it.
  void build(int count) {
    for (int i = 0; i < count; ++i) {
      positioners.push_back(positioner("slide" + std::to_string(i), 50.0f * static_cast<float>(i)));
      pointers.push_back(pointer("hand" + std::to_string(i), TutorialPointer::PointerType::INDEPENDENT));
      popups.push_back(eng::CreateObject("popup" + std::to_string(i)));
      popups.back()->setActive(false);
    }
    // Brought in by the end of the tutorial, not by a mission. Until then it waits at 300 - 100 =
    // 200.
    endSlide = positioner("endSlide", 300);

    root = eng::CreateObject("Tutorial");
    // The manager may wake only when the board, characters, missions and end elements are all
    // linked, so the whole branch stays inactive until the end of build.
    root->setActive(false);
    manager = root->addComponent<TutorialManager>();
    eng::GameObject* boardObj = eng::CreateObject("Board", root);
    board = boardObj->addComponent<TutorialBoard>();
    board->titleText = eng::CreateObject("title", boardObj)->addComponent<eng::Text>();
    board->instructionText = eng::CreateObject("instruction", boardObj)->addComponent<eng::Text>();
    board->progressText = eng::CreateObject("progress", boardObj)->addComponent<eng::Text>();
    board->progressFill = eng::CreateObject("fill", boardObj)->addComponent<eng::Image>();
    welcome = eng::CreateObject("Welcome", root)->addComponent<WelcomeCat>();
    goodbye = eng::CreateObject("Goodbye", root)->addComponent<GoodbayCat>();
    board->gc = goodbye;
    for (int i = 0; i < count; ++i) {
      // The order of creation is the order of play, because curMission is an index into
      // manager->missions.
      auto* m = eng::CreateObject("m" + std::to_string(i), root)->addComponent<MissionPopup>();
      m->instruction = "open popup " + std::to_string(i);
      m->popup = popups[static_cast<std::size_t>(i)];
      m->pointers.emplace_back(pointers[static_cast<std::size_t>(i)]);
      m->positioners.emplace_back(positioners[static_cast<std::size_t>(i)]);
      missions.push_back(m);
      manager->missions.emplace_back(m);
    }
    manager->board = board;
    manager->wc = welcome;
    manager->gc = goodbye;
    manager->endPositioners.emplace_back(endSlide);
    dog = eng::CreateObject("DogTv")->addComponent<DogTvControler>();
    root->setActive(true);
    frames(1);
  }

  float y(const TutorialPositioner* p) const { return p->gameObject()->transform.rect.anchoredPosition.y; }
  std::string title() const { return board->titleText->text; }
  // Opens and closes the current mission's popup, then plays the board's animation events.
  void completeCurrent() {
    eng::GameObject* popup = popups[static_cast<std::size_t>(manager->curMission)];
    // The popup must stay open for a frame. Progress is polled once a frame, and an opening that
    // is closed within the same frame would never be seen.
    popup->setActive(true);
    frames(1);
    popup->setActive(false);
    frames(1);
    ASSERT_TRUE(manager->isBusy) << "the complete animation runs";
    // The order matters: first the end of the complete animation, then the board's return with the
    // next mission.
    manager->onCompleteEnd();
    manager->onBoardLoaded();
  }

  std::vector<std::string> loaded;
  std::vector<TutorialPositioner*> positioners;
  std::vector<TutorialPointer*> pointers;
  std::vector<eng::GameObject*> popups;
  std::vector<MissionPopup*> missions;
  TutorialPositioner* endSlide = nullptr;
  eng::GameObject* root = nullptr;
  TutorialManager* manager = nullptr;
  TutorialBoard* board = nullptr;
  WelcomeCat* welcome = nullptr;
  GoodbayCat* goodbye = nullptr;
  DogTvControler* dog = nullptr;  // bare: only whether it sets off is watched
};

TEST_F(TutorialTest, AFirstStartWaitsForTheWelcomeThenShowsMissionOne) {
  build(3);
  EXPECT_FALSE(TutorialManager::isEnd);
  // While the manager is busy it counts no progress, which is what protects the first mission
  // during the welcome.
  EXPECT_TRUE(manager->isBusy);
  EXPECT_TRUE(welcome->isSummoned);
  EXPECT_FLOAT_EQ(y(positioners[0]), 0) << "the first mission's element is in place from the start";
  EXPECT_FLOAT_EQ(y(positioners[1]), -50) << "later ones wait below";
  // A full open and close, which would complete mission 0 if the manager were not busy.
  popups[0]->setActive(true);
  frames(2);
  popups[0]->setActive(false);
  frames(2);
  EXPECT_EQ(manager->curMission, 0) << "no progress counts while the welcome is on";

  // The end of the welcome's hide animation hands control to the manager, which sets up the first
  // mission at once.
  welcome->endHide();
  EXPECT_FALSE(manager->isBusy);
  EXPECT_EQ(title(), "Mission 1/3");
  EXPECT_EQ(board->instructionText->text, "open popup 0");
  EXPECT_EQ(board->progressText->text, "0/1");
  EXPECT_TRUE(pointers[0]->isShow) << "an INDEPENDENT pointer shows at once";
  // Destruction takes effect with the next frame; after that the reference reads as empty.
  frames(1);
  EXPECT_FALSE(manager->wc) << "the welcome character is gone for good";
}

TEST_F(TutorialTest, AStoredMissionResumesWithEarlierElementsInPlaceAndNoWelcome) {
  // The stored index counts from 0, so 3 is the fourth mission and the board says 4/7.
  eng::Prefs::SetInt("tutorial_mission", 3);
  build(7);
  // The current mission's own element is in place too, hence i <= 3. Element 5, designed at 250,
  // still waits at 150.
  for (int i = 0; i <= 3; ++i) EXPECT_FLOAT_EQ(y(positioners[static_cast<std::size_t>(i)]), 50.0f * static_cast<float>(i)) << i;
  for (int i = 4; i < 7; ++i) EXPECT_FLOAT_EQ(y(positioners[static_cast<std::size_t>(i)]), 50.0f * static_cast<float>(i) - 100) << i;
  EXPECT_FALSE(manager->isBusy);
  EXPECT_EQ(title(), "Mission 4/7");
  EXPECT_TRUE(pointers[3]->activated);
  EXPECT_FALSE(pointers[2]->activated);
  frames(1);
  EXPECT_FALSE(manager->wc) << "the welcome character is removed";
}

TEST_F(TutorialTest, AStoredIndexOutsideTheListIsReadAsTheNearestEnd) {
  struct Case {
    int stored;
    // Two missions allow the values 0 to 2, where 2 means finished: 99 is read as 2 and -4 as 0.
    int mission;
  } cases[] = {{99, 2}, {-4, 0}, {2, 2}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    eng::Prefs::SetInt("tutorial_mission", c.stored);
    // A bare manager outside any scene is enough here, since only load() is called.
    TutorialManager m;
    m.missions.resize(2);
    m.endMission = 2;
    m.load();
    EXPECT_EQ(m.curMission, c.mission);
  }
  // The same stored value again, now through a full start: it must count as finished instead of
  // being used as an index into two missions.
  eng::Prefs::SetInt("tutorial_mission", 99);
  build(2);
  EXPECT_TRUE(TutorialManager::isEnd);
  EXPECT_FLOAT_EQ(y(endSlide), 300) << "the end elements are brought in";
  frames(1);
  EXPECT_EQ(TutorialManager::Instance, nullptr) << "a finished tutorial removes itself";
}

TEST_F(TutorialTest, TheLastMissionEndsTheTutorialThroughTheGoodbye) {
  build(2);
  welcome->endHide();
  completeCurrent();
  EXPECT_EQ(eng::Prefs::GetInt("tutorial_mission"), 1) << "stored as soon as it moves on";
  EXPECT_EQ(title(), "Mission 2/2");
  EXPECT_FALSE(pointers[0]->activated);
  EXPECT_FALSE(pointers[0]->isShow);
  // Still hidden, 100 below its place at 300.
  EXPECT_FLOAT_EQ(y(endSlide), 200);
  EXPECT_FALSE(dog->isGoDest) << "not before the tutorial is over";
  completeCurrent();
  EXPECT_TRUE(TutorialManager::isEnd);
  // The index equals the number of missions, the same mark that a later start reads as finished.
  EXPECT_EQ(eng::Prefs::GetInt("tutorial_mission"), 2);
  // The goodbye is called in only after the board has left, and its end in turn shows the end
  // elements and removes the manager.
  board->boardHided();
  EXPECT_TRUE(goodbye->isSummoned);
  goodbye->endTutorial();
  EXPECT_FLOAT_EQ(y(endSlide), 300);
  frames(1);
  EXPECT_EQ(TutorialManager::Instance, nullptr);
  // 2380 frames of 0.1 s are 238 s, still short of 240; the next 30 reach 241. The manager is gone
  // by then, so the wait must not depend on its object.
  frames(2380, kDt);
  EXPECT_FALSE(dog->isGoDest);
  frames(30, kDt);
  EXPECT_TRUE(dog->isGoDest) << "the dog sets off 240 s after the last mission";
}

TEST_F(TutorialTest, SkippingSavesTheGameAndRestartsTheSceneOver) {
  // Starting at the second mission avoids the welcome, so the skip is tried in the middle of a
  // running tutorial.
  eng::Prefs::SetInt("tutorial_mission", 1);
  int saves = 0;
  auto* gm = eng::CreateObject("GameManager")->addComponent<GameManager>();
  gm->OnSave.add([&] { ++saves; });
  build(3);
  // The dog's wait would be one more running routine, so an equal count shows that it was not
  // started.
  const std::size_t routines = engine->routineCount();
  manager->speedQuit();
  EXPECT_EQ(engine->routineCount(), routines) << "skipping does not start the dog's walk";
  // The mission count is stored, so the reloaded scene finds the tutorial finished.
  EXPECT_EQ(eng::Prefs::GetInt("tutorial_mission"), 3);
  EXPECT_GE(saves, 1) << "the gold since the last autosave is saved";
  // The reload is carried out on the next frame, not inside speedQuit.
  frames(1);
  EXPECT_EQ(loaded, std::vector<std::string>{"Usa"});
}

TEST_F(TutorialTest, PopupMissionCountsOnlyOnceThePopupIsClosedAgain) {
  eng::GameObject* popup = eng::CreateObject("popup");
  popup->setActive(false);
  auto* m = eng::CreateObject("m")->addComponent<MissionPopup>();
  m->popup = popup;
  // A closed popup alone is worth nothing. The mission has to be polled once while it is open
  // before closing it counts.
  EXPECT_FLOAT_EQ(m->checkProgress(), 0);
  popup->setActive(true);
  EXPECT_FLOAT_EQ(m->checkProgress(), 0);
  EXPECT_EQ(m->getProgressInfo(), "0/1");
  popup->setActive(false);
  EXPECT_FLOAT_EQ(m->checkProgress(), 1);
  EXPECT_EQ(m->getProgressInfo(), "1/1");
}

TEST_F(TutorialTest, CountedMissionsClampToTheirTasks) {
  eng::GameObject* heroObj = eng::CreateObject("Hero");
  heroObj->setActive(false);  // never wakes: only its counts are read
  Character* hero = heroObj->addComponent<Character>();
  // The hero never wakes and so cannot register itself; the test sets the instance by hand.
  Character::Instance = hero;
  // 25 taps against 10 tasks are cut to 10, so progress stops at 1 and the text reads 10/10.
  hero->clicks = 25;
  auto* taps = eng::CreateObject("taps")->addComponent<MissionSpeedUp>();
  taps->tasks = 10;
  EXPECT_FLOAT_EQ(taps->checkProgress(), 1) << "taps of earlier runs count";
  EXPECT_EQ(taps->getProgressInfo(), "10/10");
  hero->level = 2;
  auto* advance = eng::CreateObject("advance")->addComponent<MissionAdvance>();
  advance->tasks = 4;
  // Level 2 of 4 tasks gives one half.
  EXPECT_FLOAT_EQ(advance->checkProgress(), 0.5f);

  // Fractions are dropped, so 4.9 counts as 4. The second argument of IdleFloat raises the
  // magnitude: 2.5 with 1 is already past the 5 tasks, and 1 with 30 is far beyond the range of an
  // int, yet both give 5.
  struct Case {
    IdleFloat prestige;
    int done;
  } cases[] = {{IdleFloat(4.9f), 4}, {IdleFloat(0.0f), 0}, {IdleFloat(2.5f, 1), 5}, {IdleFloat(1.0f, 30), 5}};
  auto* prestige = eng::CreateObject("prestige")->addComponent<MissionPrestige>();
  prestige->tasks = 5;
  for (const Case& c : cases) {
    GameWallet::tp = c.prestige;
    prestige->checkProgress();
    EXPECT_EQ(prestige->doneTasks, c.done) << c.prestige.ToString();
  }
  // Needed for the check below, and it keeps the static pointer from outliving this test's hero.
  Character::Instance = nullptr;
  auto* none = eng::CreateObject("none")->addComponent<MissionAdvance>();
  EXPECT_FLOAT_EQ(none->checkProgress(), 0) << "no hero in the scene counts nothing";
}

TEST_F(TutorialTest, PointersShowByTheirKind) {
  auto* independent = pointer("independent", TutorialPointer::PointerType::INDEPENDENT);
  auto* late = pointer("late", TutorialPointer::PointerType::POPUP);
  auto* mission = eng::CreateObject("m")->addComponent<MissionPopup>();
  mission->popup = eng::CreateObject("popup");
  mission->popup->setActive(false);
  mission->pointers = {independent, late};
  // setUp activates both pointers, but only the INDEPENDENT one appears at once; the POPUP one
  // waits for time to pass with the mission still undone.
  mission->setUp();
  EXPECT_TRUE(independent->isShow);
  EXPECT_FALSE(late->isShow);
  // 13 steps of 0.25 s make 3.25 s and one more makes 3.5. Quarter seconds add up exactly in
  // binary, so the limit is not blurred by rounding.
  for (int i = 0; i < 13; ++i) {
    frames(1, 0.25f);
    mission->checkProgress();
  }
  EXPECT_FALSE(late->isShow) << "3.25 s";
  frames(1, 0.25f);
  mission->checkProgress();
  EXPECT_TRUE(late->isShow) << "3.5 s";
  // Ending the mission hides its pointers and also deactivates them, which is why the later show()
  // has no effect.
  mission->cleanUp();
  EXPECT_FALSE(late->isShow);
  EXPECT_FALSE(late->activated);
  late->show();
  EXPECT_FALSE(late->isShow) << "a pointer not activated never shows";
}

TEST_F(TutorialTest, MenuAndContentPointersFollowTheirPage) {
  // Neither wakes: only the open state of the good list's panel is read.
  eng::GameObject* holder = eng::CreateObject("Panels");
  holder->setActive(false);
  auto* panels = holder->addComponent<DownPanelControler>();
  auto* mover = holder->addComponent<PanelMover>();
  // The controller never wakes, so its instance is set by hand and cleared again at the end of the
  // test.
  DownPanelControler::Instance = panels;
  panels->pm.resize(3);
  // Both pointers are made with nr 2 and therefore watch this entry of pm.
  panels->pm[2] = mover;
  auto* menu = pointer("menu", TutorialPointer::PointerType::MENU, 2);
  auto* content = pointer("content", TutorialPointer::PointerType::CONTENT, 2);
  menu->active();
  content->active();
  frames(1);
  // The two kinds are opposites: MENU points at the button while its page is closed, CONTENT
  // points into the page while it is open.
  EXPECT_TRUE(menu->isShow);
  EXPECT_FALSE(content->isShow);
  mover->isShow = true;
  frames(1);
  EXPECT_FALSE(menu->isShow);
  EXPECT_TRUE(content->isShow);
  content->unActive();
  mover->isShow = false;
  frames(1);
  EXPECT_FALSE(content->isShow) << "an inactive pointer stops following";
  DownPanelControler::Instance = nullptr;
}

TEST_F(TutorialTest, APositionerSlidesUpToItsPlaceChangingOnlyY) {
  TutorialPositioner* p = positioner("slide", 0);
  EXPECT_FLOAT_EQ(y(p), -100);
  p->show();
  // Half a second at no more than 50 units a second covers at most 25 of the 100 units, so the
  // element must still be on its way.
  frames(5, kDt);
  const float half = y(p);
  EXPECT_GT(half, -100);
  EXPECT_LT(half, 0) << "no faster than 50 units a second";
  // Four more seconds are enough to arrive; the tolerance covers the last small steps.
  frames(40, kDt);
  EXPECT_NEAR(y(p), 0, 0.01f);
  p->setPos(99, -20, 5);
  // The 99 is ignored: the element keeps the x of its design place.
  EXPECT_FLOAT_EQ(p->gameObject()->transform.rect.anchoredPosition.x, 10);
  p->hide();
  // Counted from the design place and not from the -20 set just before, which would give -120.
  EXPECT_FLOAT_EQ(y(p), -100);
  p->showImmediately();
  EXPECT_FLOAT_EQ(y(p), 0);
}

}  // namespace
