// The game scene "Usa" played headless: through the app with an input script of taps on object
// paths (and a restart on the same data folder), and in-process for the save cycle's timing, the
// rows' placement and the one-by-one reveal.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/BuyAmount.h"
#include "economy/ConstantReceiver.h"
#include "economy/DownPanelControler.h"
#include "economy/ForSaleObject.h"
#include "economy/GameManager.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/GameScene.h"
#include "tests/support/ReturningPlayer.h"
#include "world/AudioSetter.h"
#include "world/Fader.h"
#include "world/MyToggleAnim.h"
#include "world/PanelMover.h"
#include "world/SoundsManager.h"

namespace {

constexpr const char* kGood = "Canvas/Panels/GoodPanel/Content/";

// What the scene shows, read every frame of a run (the last frame's values stay).
struct Seen {
  int goodLevel = -1;
  int goodGathered = -1;
  IdleFloat gold{};
  int curPanel = -1;
  std::vector<int> unlocked;
  bool evilShown = false;
  float goodContentY = 0;  // how far the good list is scrolled
};

class UsaRun : public pgtest::GameRunTest {
 protected:
  void SetUp() override {
    pgtest::GameRunTest::SetUp();
    ASSERT_TRUE(pgtest::seedTutorialOver(dataDir()));  // these runs are not about the tutorial
  }

  // Runs the app headless on "Usa" with this script; returns its exit code.
  int run(const std::string& script, Seen& seen) {
    eng::AppOptions options = headless(20000, script);
    options.scene = "Usa";
    return runApp(options, pgtest::watchedGameHooks([&seen](eng::Engine&) {
      ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
      if (!grid || grid->incomeObjects.empty()) return;
      IncomeObject* row = grid->incomeObjects[0][0].get();
      seen.goodLevel = row->level;
      seen.goodGathered = row->gathered;
      seen.gold = GameWallet::tg;
      seen.curPanel = DownPanelControler::curPanel;
      if (eng::GameObject* content = eng::Engine::current().find("Canvas/Panels/GoodPanel/Content"))
        seen.goodContentY = content->transform.rect.anchoredPosition.y;
      if (DownPanelControler* panels = DownPanelControler::Instance) {
        seen.unlocked = panels->unlocked;
        seen.evilShown = panels->isOpen(3);
      }
    }));
  }
};

TEST_F(UsaRun, BuyCollectOpenEvilQuitThenRestartBringsTheRunBack) {
  Seen first;
  const std::string row = std::string(kGood) + "Row0/background/";
  ASSERT_EQ(run("wait 1.2\n"  // the fade from black (no touches meanwhile)
                + std::string(pgtest::kStartRequestsDone) +
                "tap Canvas/BottomBar/GoodTab\n"
                "wait 1\n"  // the good list slides in
                "tap " + row + "beforePack/buyBefore\n"
                "wait 1.3\n"
                "tap " + row + "LeftObjects/CollectButton\n"
                "frames 2\n"
                "tap Canvas/BottomBar/EvilTab\n"
                "wait 1\n"
                "quit\n",
                first),
            eng::App::kOk);
  // Bought for the starting 1 gold, one cycle collected by tap: 1 gold again.
  EXPECT_EQ(first.goodLevel, 1);
  EXPECT_EQ(first.goodGathered, 1);
  EXPECT_FLOAT_EQ(first.gold.toFloat(), 1.0f);
  EXPECT_EQ(first.curPanel, 3);
  EXPECT_TRUE(first.evilShown);
  // GOOD row 0 affordable again revealed row 1; nothing else revealed.
  EXPECT_EQ(first.unlocked, (std::vector<int>{1, 0, 0}));

  // The first run lasted a few seconds, short of the first autosave (19 s): what comes back was
  // saved at quit.
  Seen second;
  ASSERT_EQ(run("frames 3\nquit\n", second), eng::App::kOk);
  EXPECT_EQ(second.goodLevel, 1);
  EXPECT_EQ(second.goodGathered, 1);
  EXPECT_FLOAT_EQ(second.gold.toFloat(), 1.0f);
  // The revealed rows follow from the stored levels, and the list that was open comes back.
  EXPECT_EQ(second.unlocked, first.unlocked);
  EXPECT_EQ(second.curPanel, 3);  // the evil list that was open when play stopped

  // Closed by the player, the list stays closed after the next start.
  Seen third;
  ASSERT_EQ(run("wait 1.2\n" + std::string(pgtest::kStartRequestsDone) + "tap Canvas/BottomBar/EvilTab\nwait 1\nquit\n", third), eng::App::kOk);
  EXPECT_EQ(third.curPanel, 6);
  Seen fourth;
  ASSERT_EQ(run("frames 3\nquit\n", fourth), eng::App::kOk);
  EXPECT_EQ(fourth.curPanel, 6);
  EXPECT_FALSE(fourth.evilShown);
}

// A script drags the good list up, checks what is shown and writes the scene out.
TEST_F(UsaRun, ScriptDragsTheListExpectsObjectsAndDumpsTheScene) {
  {
    eng::Engine seed;
    ASSERT_TRUE(eng::Prefs::open(dataDir()));
    for (int n = 0; n < 10; ++n) eng::Prefs::SetInt("GOODincomeObject" + std::to_string(n), 1);
    eng::Prefs::Save();
  }
  const std::string dump = (dir_.path() / "usa.json").string();
  Seen seen;
  ASSERT_EQ(run("wait-scene Usa\n"
                "wait 1.2\n"  // the fade from black
                + std::string(pgtest::kStartRequestsDone) +
                "tap Canvas/BottomBar/GoodTab\n"
                "wait 1\n"  // the good list slides in
                "expect Canvas/Panels/GoodPanel\n"
                "drag 270 300 270 900 0.2\n"
                "wait 2\n"
                "dump " + dump + "\n"
                "quit\n",
                seen),
            eng::App::kOk);
  EXPECT_GT(seen.goodContentY, 300.0f);

  std::ifstream in(dump);
  const auto json = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(json.is_array());
  bool row = false, player = false;
  for (const auto& e : json) {
    if (e["path"] == std::string(kGood) + "Row0") {
      row = true;
      EXPECT_TRUE(e["active"].get<bool>());
      EXPECT_NE(std::find(e["components"].begin(), e["components"].end(), "IncomeObject"), e["components"].end());
    }
    player = player || e["path"] == "SPlayer";  // kept across loads
  }
  EXPECT_TRUE(row);
  EXPECT_TRUE(player);

  // A tap on a list that is not shown fails the run instead of tapping what lies there.
  EXPECT_EQ(run("wait 1\ntap Canvas/Panels/EvilPanel/Content/Row0/background/beforePack/buyBefore\n", seen),
            eng::App::kFailed);
}

// A game in progress, as the settings store keeps it: five good businesses, the first managed, the
// second waiting for a tap. The screenshot shows the top bar, the cards and the tabs; with
// PG_USA_SCREENSHOT set it is also written there (docs/usa.png is made so).
TEST_F(UsaRun, ScreenshotShowsAGameInProgress) {
  {
    eng::Engine seed;
    ASSERT_TRUE(eng::Prefs::open(dataDir()));
    const int levels[] = {25, 10, 5, 2, 0};
    for (int n = 0; n < 5; ++n) eng::Prefs::SetInt("GOODincomeObject" + std::to_string(n), levels[n]);
    eng::Prefs::SetInt("GOODmanagerKey0", 1);
    eng::Prefs::SetFloat("GOODbufforProgressKey1", 2.9f);
    eng::Prefs::SetFloat("GOODbufforProgressKey2", 3.0f);
    IdleFloat::save(IdleFloat(12.5f, 1), "walletcash");
    IdleFloat::save(IdleFloat(3.0f), "walletprestige");
    eng::Prefs::SetInt("DownPanelOpen", 2);  // the good list was open
    eng::Prefs::Save();
  }
  const char* out = std::getenv("PG_USA_SCREENSHOT");
  const std::string shot = out ? std::string(out) : (dir_.path() / "usa.png").string();
  Seen seen;
  ASSERT_EQ(run("wait 1.5\nscreenshot " + shot + "\nquit\n", seen), eng::App::kOk);
  EXPECT_EQ(seen.goodLevel, 25);
  EXPECT_EQ(seen.unlocked, (std::vector<int>{4, 0, 1}));  // the gold reaches the first prestige row

  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << "no screenshot at " << shot;
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(png, nullptr);
  ASSERT_EQ(png->w, 540);
  auto near = [png](int x, int y, int r, int g, int b) {
    const auto* p = static_cast<const Uint8*>(png->pixels) + y * png->pitch + x * 4;
    return std::abs(p[0] - r) < 24 && std::abs(p[1] - g) < 24 && std::abs(p[2] - b) < 24;
  };
  // 540 × 960 pixels for 576 × 1024 canvas units: the top bar, the first card below it, and the
  // open Good tab at the bottom left.
  EXPECT_TRUE(near(270, 70, 0x5b, 0x2a, 0x86)) << "top bar";
  EXPECT_TRUE(near(309, 272, 0xff, 0xfa, 0xf0)) << "first card";
  EXPECT_TRUE(near(20, 940, 0x23, 0x80, 0x3a)) << "good tab";
  SDL_FreeSurface(png);
}

// The scene in-process, with the systems the app installs for it (no window).
class UsaScene : public pgtest::GameSceneTest {
 protected:
  void load() {
    ASSERT_TRUE(eng::SceneLoader::loadInto(*engine, "Usa"));
    frames(1);
    ASSERT_NE(ScrollObjectsManager::Instance, nullptr);
  }
  // Opens a list as its tab does (a new game opens none).
  void openList(const char* tab) {
    engine->find(std::string("Canvas/BottomBar/") + tab)->getComponent<eng::Toggle>()->setIsOn(true);
    frames(60);  // the list slides in
  }
  ScrollObjectsManager& grid() { return *ScrollObjectsManager::Instance; }
  IncomeObject& good(int n) { return *grid().incomeObjects[0][n]; }
  // Runs frames of 0.1 s until `seconds` of scaled time have passed since the scene started.
  void until(double seconds) {
    while (eng::Time::time() + 1e-6 < seconds) engine->frame(0.1f);
  }
};

TEST_F(UsaScene, RowsAreNumberedPerListAndStackedDownFromMinus73) {
  load();
  ASSERT_EQ(grid().objects.size(), 3u);
  for (int t = 0; t < 3; ++t) {
    ASSERT_EQ(grid().objects[t].size(), 10u);
    for (int n = 0; n < 10; ++n) {
      ForSaleObject* r = grid().objects[t][n].get();
      EXPECT_EQ(static_cast<int>(r->bussinesType), t);
      EXPECT_EQ(r->bussinesNumber, n);
      EXPECT_FLOAT_EQ(r->transform().rect.anchoredPosition.y, -73.0f - 140.5f * n);
      EXPECT_FLOAT_EQ(r->transform().localPosition.z, 100.0f);
    }
  }
  EXPECT_FLOAT_EQ(grid().objects[2][9]->transform().rect.anchoredPosition.y, -1337.5f);
  // Every income row is indexed, and prestige rows are not income rows.
  EXPECT_EQ(grid().incomeObjects[1][9].get(), grid().objects[1][9].get());
}

TEST_F(UsaScene, TheFirstGoodBusinessIsAffordableAtOnceAndRowsRevealOneByOne) {
  load();
  // A new game: 1 gold buys GOOD row 0, so the first frame already reveals row 1 (as an unbought
  // row); evil rows need prestige, and the first prestige row costs more than 1 gold.
  EXPECT_TRUE(good(0).buyButtonBefore->interactable);
  EXPECT_EQ(DownPanelControler::Instance->unlocked, (std::vector<int>{1, 0, 0}));
  frames(5);
  EXPECT_EQ(DownPanelControler::Instance->unlocked[0], 1);  // row 1 costs more than the gold on hand
  GameWallet::totalGold(good(1).prizes[0]);  // now it can be bought: the next row shows
  frames(2);
  EXPECT_EQ(DownPanelControler::Instance->unlocked[0], 2);
}

TEST_F(UsaScene, AutosaveWritesTheRowsAt19SecondsThenEvery29) {
  load();
  openList("GoodTab");
  press(std::string(kGood) + "Row0/background/beforePack/buyBefore");
  ASSERT_EQ(good(0).level, 1);
  until(18.9);
  EXPECT_FALSE(eng::Prefs::HasKey("GOODincomeObject0"));
  until(19.05);
  EXPECT_EQ(eng::Prefs::GetInt("GOODincomeObject0"), 1);
  // Gold for more levels, bought now: the store keeps level 1 until the next autosave at 48 s.
  GameWallet::totalGold(IdleFloat(100.0f));
  frames(1);
  press(std::string(kGood) + "Row0/background/buy");
  ASSERT_EQ(good(0).level, 2);
  until(47.9);
  EXPECT_EQ(eng::Prefs::GetInt("GOODincomeObject0"), 1);
  until(48.05);
  EXPECT_EQ(eng::Prefs::GetInt("GOODincomeObject0"), 2);
  // Pausing saves at once.
  press(std::string(kGood) + "Row0/background/buy");
  engine->pause(true);
  EXPECT_EQ(eng::Prefs::GetInt("GOODincomeObject0"), 3);
}

TEST_F(UsaScene, SwitchingTabsSwitchesPanelsAndClosingLeavesNoneOpen) {
  load();
  auto* good = engine->find("Canvas/BottomBar/GoodTab")->getComponent<eng::Toggle>();
  auto* evil = engine->find("Canvas/BottomBar/EvilTab")->getComponent<eng::Toggle>();
  EXPECT_FALSE(good->isOn()) << "a new game opens no list by itself";
  EXPECT_EQ(DownPanelControler::curPanel, 6);
  good->setIsOn(true);
  EXPECT_EQ(DownPanelControler::curPanel, 2);
  frames(30);
  evil->setIsOn(true);  // the group switches the good tab off in the same frame
  EXPECT_EQ(DownPanelControler::curPanel, 3);
  EXPECT_FALSE(DownPanelControler::Instance->isOpen(2));
  EXPECT_TRUE(DownPanelControler::Instance->isOpen(3));
  // Switched without a slide: the evil panel is in place at once.
  EXPECT_FLOAT_EQ(engine->find("Canvas/Panels/EvilPanel")->transform.localPosition.y, 0.0f);
  evil->setIsOn(false);
  EXPECT_EQ(DownPanelControler::curPanel, 6);
}

TEST_F(UsaScene, EvilBusinessesNeedGoldAndPrestige) {
  load();
  ForSaleObject* cards = grid().objects[1][0].get();
  const std::string buy = "Canvas/Panels/EvilPanel/Content/Row0/background/beforePack/buyBefore";
  struct Case {
    float gold, prestige;
    bool buys;
  };
  for (const Case& c : {Case{499, 50, false}, Case{1000, 4, false}, Case{500, 5, true}}) {
    SCOPED_TRACE(testing::Message() << c.gold << " gold, " << c.prestige << " prestige");
    GameWallet::totalGold(IdleFloat(c.gold));
    GameWallet::totalPrestige(IdleFloat(c.prestige));
    frames(1);
    EXPECT_EQ(cards->buyButtonBefore->interactable, c.buys);
    cards->buyObject();  // what a tap would do, even on a disabled button
    EXPECT_EQ(cards->level, c.buys ? 1 : 0);
  }
  EXPECT_TRUE(GameWallet::tg.isZero());
  EXPECT_TRUE(GameWallet::tp.isZero());
}

TEST_F(UsaScene, InfoButtonOpensThePopupForItsRow) {
  load();
  openList("GoodTab");
  eng::GameObject* popup = engine->find("Canvas/BussinesInfo/popup");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->activeSelf());
  press(std::string(kGood) + "Row0/background/beforePack/buyBefore");
  press(std::string(kGood) + "Row0/background/info");
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(popup->find("card/name")->getComponent<eng::Text>()->text, "Tea Stall lv.");
  EXPECT_EQ(popup->find("card/level")->getComponent<eng::Text>()->text, "1");
  EXPECT_EQ(popup->find("card/description")->getComponent<eng::Text>()->text,
            "Hot tea for tired walkers. Cheap to open, quick to pay.");
  // The next milestone (revenue x2 at level 10) with the bar at 1 of 10, and the first synergy.
  auto shown = [&](const char* path) { return popup->find(path)->getComponent<eng::Text>()->text; };
  EXPECT_TRUE(popup->find("card/bonusFrame")->activeSelf());
  EXPECT_FALSE(popup->find("card/bonusCompleted")->activeSelf());
  EXPECT_EQ(shown("card/bonusFrame/need/level"), "10");
  EXPECT_EQ(shown("card/bonusFrame/multi"), "x 2");
  EXPECT_EQ(shown("card/bonusFrame/barBg/pct"), "10%");
  EXPECT_TRUE(popup->find("card/synergyFrame")->activeSelf());
  EXPECT_EQ(shown("card/synergyFrame/need/level"), "25");
  EXPECT_EQ(shown("card/synergyFrame/info"), "(on all Good investments)");
  EXPECT_FALSE(popup->find("card/facts")->activeSelf());
  press("Canvas/BussinesInfo/popup/card/close");
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(UsaScene, DraggingAListScrollsItsLowerRowsIntoView) {
  for (int n = 0; n < 10; ++n) eng::Prefs::SetInt("GOODincomeObject" + std::to_string(n), 1);
  eng::InputSystem::install(*engine);
  load();
  openList("GoodTab");
  eng::GameObject* content = engine->find("Canvas/Panels/GoodPanel/Content");
  eng::GameObject* last = grid().objects[0][9]->gameObject();
  const float before = eng::RectTransform::screenCenter(last).y;
  EXPECT_LT(before, 0.0f);  // below the screen
  // A drag of 600 pixels upwards over the list, one step a frame.
  eng::Input::injectPointerDown(270, 300);
  frames(1);
  for (int i = 1; i <= 12; ++i) {
    eng::Input::injectPointerMove(270, 300 + 50.0f * i);
    frames(1);
  }
  eng::Input::injectPointerUp(270, 900);
  frames(120);
  EXPECT_GT(content->transform.rect.anchoredPosition.y, 300.0f);
  EXPECT_GT(eng::RectTransform::screenCenter(last).y, 110.0f);  // above the tab bar now
}

TEST_F(UsaScene, ComponentsWakeInTheOrderTheRowsRelyOn) {
  load();
  const std::vector<eng::Component*> live = engine->liveComponents();
  auto first = [&](auto* probe) {
    using T = std::remove_pointer_t<decltype(probe)>;
    for (std::size_t i = 0; i < live.size(); ++i)
      if (dynamic_cast<T*>(live[i])) return static_cast<int>(i);
    return -1;
  };
  auto last = [&](auto* probe) {
    using T = std::remove_pointer_t<decltype(probe)>;
    int at = -1;
    for (std::size_t i = 0; i < live.size(); ++i)
      if (dynamic_cast<T*>(live[i])) at = static_cast<int>(i);
    return at;
  };
  const int grid = first(static_cast<ScrollObjectsManager*>(nullptr));
  ASSERT_GE(grid, 0);
  // Everything a row's start uses wakes before the grid (whose first frame starts the rows).
  for (int before : {first(static_cast<GameManager*>(nullptr)), first(static_cast<GameWallet*>(nullptr)),
                     first(static_cast<ConstantReceiver*>(nullptr)), first(static_cast<SoundsManager*>(nullptr))}) {
    EXPECT_GE(before, 0);
    EXPECT_LT(before, grid);
  }
  // The buy amount and the panels wake before the grid's first frame (they wake with the scene),
  // and the panel controller comes after the grid and after every tab, so its first frame reads
  // the loaded levels and can switch the first tab on.
  const int panels = first(static_cast<DownPanelControler*>(nullptr));
  EXPECT_GT(panels, grid);
  EXPECT_GT(panels, last(static_cast<MyToggleAnim*>(nullptr)));
  EXPECT_GT(panels, last(static_cast<PanelMover*>(nullptr)));
  EXPECT_GE(first(static_cast<BuyAmount*>(nullptr)), 0);
}

TEST_F(UsaScene, AStoredSoundOffSilencesTheGameAndItsSwitchTurnsItBackOn) {
  eng::Prefs::SetInt("audiokey", 1);
  load();
  EXPECT_EQ(eng::AudioListener::volume, 0.0f);
  eng::GameObject* sound = engine->find("Canvas/TopBar/SoundSwitch/icon");
  ASSERT_NE(sound, nullptr);
  auto* toggle = sound->getComponent<eng::Toggle>();
  EXPECT_FALSE(toggle->isOn());
  toggle->setIsOn(true);  // one tap
  EXPECT_EQ(eng::AudioListener::volume, 1.0f);
  EXPECT_EQ(eng::Prefs::GetInt("audiokey"), 0);
}

TEST_F(UsaScene, TheChosenTabAndItsListAreDrawnInFront) {
  load();
  auto front = [this](const char* parent) {
    const auto& kids = engine->find(parent)->children();
    return kids.back()->name;
  };
  for (const char* list : {"Evil", "Prestige", "Good"}) {
    engine->find(std::string("Canvas/BottomBar/") + list + "Tab")->getComponent<eng::Toggle>()->setIsOn(true);
    EXPECT_EQ(front("Canvas/Panels"), std::string(list) + "Panel");
    EXPECT_EQ(front("Canvas/BottomBar"), std::string(list) + "Tab");
  }
}

TEST_F(UsaScene, TheSceneFadesInFromBlackWithinASecond) {
  load();
  ASSERT_NE(Fader::Instance, nullptr);
  eng::GameObject* plane = Fader::Instance->plane->gameObject();
  EXPECT_TRUE(plane->activeInHierarchy());
  frames(12, 0.1f);
  EXPECT_FALSE(plane->activeInHierarchy());
}

}  // namespace
