// The tutorial in the game scene "Usa", played headless from a new game by a player who taps the
// real controls (through the event system, so anything covering them would stop the run): the
// welcome character, every mission with its hands on what they point at, the goodbye character,
// all within five minutes of game time; a restart in the middle resumes the same mission; a
// finished tutorial never comes back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "economy/Character.h"
#include "economy/DownPanelControler.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/JobComponent.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/UpgradeButton.h"
#include "economy/UpgradeManager.h"
#include "economy/UpgradeObject.h"
#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GameScene.h"
#include "tests/support/ReturningPlayer.h"
#include "world/TutorialBoard.h"
#include "world/TutorialManager.h"
#include "world/TutorialMission.h"

namespace {

constexpr const char* kGood = "Canvas/Panels/GoodPanel/Content/";
constexpr const char* kPrestige = "Canvas/Panels/PrestigePanel/Content/";
constexpr int kFrameRate = 60;
constexpr int kThinkFrames = 12;  // a look and at most one tap every 0.2 s

double num(const IdleFloat& v) { return static_cast<double>(v.d) * std::pow(1000.0, v.m); }

eng::GameObject* find(const std::string& path) { return eng::Engine::current().find(path); }

bool shown(const std::string& path) {
  const eng::GameObject* g = find(path);
  return g && g->activeInHierarchy();
}

IncomeObject* good(int n) { return ScrollObjectsManager::Instance->incomeObjects[0][static_cast<std::size_t>(n)].get(); }

std::string buyPath(int n) {
  const std::string row = std::string(kGood) + "Row" + std::to_string(n) + "/background/";
  return good(n)->level == 0 ? row + "beforePack/buyBefore" : row + "buy";
}

// What the run saw.
struct Outcome {
  double endSeconds = -1;  // game time at which the tutorial removed itself
  int missions = 0;        // missions completed while watched
  std::vector<std::string> titles;        // the board's title at each mission's start
  std::vector<std::string> misplaced;     // hands shown away from their control
  std::map<std::string, int> handsSeen;   // frames each hand was shown
  bool welcomeSeen = false, goodbyeSeen = false;
  int storedMission = -1;
  std::vector<double> missionStarts;
  bool tutorialAtStart = false;
};

// A player of the tutorial: reads the current mission and taps what it asks for, and otherwise
// earns: collects the rows waiting for a tap and buys the level that repays soonest.
class Player {
 public:
  explicit Player(Outcome& out, int stopAtMission) : out_(out), stopAt_(stopAtMission) {}

  void frame() {
    ++frame_;
    TutorialManager* tm = TutorialManager::Instance;
    if (frame_ == 2) out_.tutorialAtStart = tm != nullptr;
    if (!tm) {
      if (seenTutorial_ && out_.endSeconds < 0) out_.endSeconds = static_cast<double>(frame_) / kFrameRate;
      if (frame_ > 2) eng::Engine::current().requestQuit();
      return;
    }
    seenTutorial_ = true;
    checkHands();
    if (titlePending_ && !tm->isBusy && shown("Canvas/Tutorial/Board/panel")) {
      out_.titles.push_back(find("Canvas/Tutorial/Board/panel/content/title")->getComponent<eng::Text>()->text);
      titlePending_ = false;
    }
    if (tm->curMission != lastMission_) {
      if (lastMission_ >= 0) ++out_.missions;
      out_.missionStarts.push_back(static_cast<double>(frame_) / kFrameRate);
      lastMission_ = tm->curMission;
      titlePending_ = true;
      if (tm->curMission == stopAt_) {
        out_.storedMission = eng::Prefs::GetInt("tutorial_mission", -1);
        eng::Engine::current().requestQuit();
        return;
      }
    }
    if (frame_ % kThinkFrames) return;
    think(*tm);
  }

 private:
  void tap(const eng::GameObject* g) {
    const eng::Vec2 at = eng::RectTransform::screenCenter(g);
    eng::Input::injectTap(at.x, at.y);
  }
  bool tapIfShown(const std::string& path) {
    if (!shown(path)) return false;
    tap(find(path));
    return true;
  }
  void openPage(int page, const char* tab) {
    if (DownPanelControler::curPanel != page) tap(find(std::string("Canvas/BottomBar/") + tab));
  }
  void closeList() {
    static const std::map<int, const char*> tabs = {{1, "UpgradeTab"}, {2, "GoodTab"}, {3, "EvilTab"}, {4, "PrestigeTab"}};
    if (auto it = tabs.find(DownPanelControler::curPanel); it != tabs.end())
      tap(find(std::string("Canvas/BottomBar/") + it->second));
  }

  void think(TutorialManager& tm) {
    if (shown("Canvas/Tutorial/Welcome/cat")) out_.welcomeSeen = true;
    if (shown("Canvas/Tutorial/Goodbye/cat")) out_.goodbyeSeen = true;
    if (tapIfShown("Canvas/Tutorial/Welcome/button") || tapIfShown("Canvas/Tutorial/Goodbye/button")) return;
    if (tm.isBusy || tm.curMission >= tm.endMission) return;
    const std::string mission = tm.missions[static_cast<std::size_t>(tm.curMission)]->gameObject()->name;
    const double gold = num(GameWallet::tg);
    if (mission == "details") {
      openPage(2, "GoodTab");
      // A new player reads the board first: the late hint shows before the tap.
      if (tm.missions[static_cast<std::size_t>(tm.curMission)]->timeBuf < 4) return;
      if (!tapIfShown("Canvas/BussinesInfo/popup/card/close")) tapIfShown(std::string(kGood) + "Row0/background/info");
    } else if (mission == "hero") {
      if (DownPanelControler::curPanel != DownPanelControler::kNoPanel) return closeList();
      tap(find("Canvas/HeroStage/figures"));
    } else if (mission == "prestige") {
      if (gold < num(ScrollObjectsManager::Instance->objects[2][0]->prizes[0])) return earn();
      openPage(4, "PrestigeTab");
      tapIfShown(std::string(kPrestige) + "Row0/background/buy");
    } else if (mission == "promote") {
      if (DownPanelControler::curPanel != DownPanelControler::kNoPanel) return closeList();
      tap(find("Canvas/HeroStage/promote"));
    } else if (mission == "manager") {
      if (UpgradeButton* b = teaManager(); b && gold >= num(b->data->floatPrice)) {
        openPage(1, "UpgradeTab");
        if (DownPanelControler::curPanel == 1 && b->button && b->button->gameObject()->activeInHierarchy())
          tap(b->button->gameObject());
        return;
      }
      earn();
    } else if (mission == "flowers" && good(1)->level == 0 && gold >= num(good(1)->prizes[0])) {
      openPage(2, "GoodTab");
      tapIfShown(buyPath(1));
    } else {
      earn();
    }
  }

  UpgradeButton* teaManager() const {
    UpgradeManager* um = UpgradeManager::Instance;
    if (!um) return nullptr;
    for (auto& ref : um->objects)
      if (UpgradeButton* b = ref.get(); b && b->data && !b->data->isBought && b->data->type == UpgradeType::MANAGER &&
                                        b->data->bussinesType == BussinesType::GOOD && b->data->bussinesNumber == 0)
        return b;
    return nullptr;
  }

  // One tap toward more gold in the good list.
  void earn() {
    if (DownPanelControler::curPanel != 2) return openPage(2, "GoodTab");
    const auto& rows = ScrollObjectsManager::Instance->incomeObjects[0];
    for (std::size_t n = 0; n < rows.size(); ++n)
      if (IncomeObject* r = rows[n].get(); r && r->level > 0 && !r->haveManager && r->waitOnHarvest &&
                                           tapIfShown(std::string(kGood) + "Row" + std::to_string(n) + "/background/LeftObjects/CollectButton"))
        return;
    const double gold = num(GameWallet::tg);
    int best = -1;
    double bestPayback = std::numeric_limits<double>::infinity();
    for (std::size_t n = 0; n < rows.size(); ++n) {
      IncomeObject* r = rows[n].get();
      if (!r || r->level >= r->ladderLength() || !shown(buyPath(static_cast<int>(n)))) continue;
      const double price = num(r->prizes[static_cast<std::size_t>(r->level)]);
      const double gain = num(r->incomePerLevel) / std::max(r->speed, 0.2f) * (r->level == 0 ? 3 : 1);
      if (price <= gold && price / gain < bestPayback) bestPayback = price / gain, best = static_cast<int>(n);
    }
    if (best >= 0) tapIfShown(buyPath(best));
  }

  // Every hand shown must lie on what it points at.
  void checkHands() {
    static const std::map<std::string, std::function<std::string()>> targets = {
        {"Canvas/BottomBar/GoodTab/goodTab", [] { return std::string("Canvas/BottomBar/GoodTab"); }},
        {"Canvas/BottomBar/GoodTab/goodTabClose", [] { return std::string("Canvas/BottomBar/GoodTab"); }},
        {"Canvas/BottomBar/PrestigeTab/prestigeTab", [] { return std::string("Canvas/BottomBar/PrestigeTab"); }},
        {"Canvas/BottomBar/PrestigeTab/prestigeTabClose", [] { return std::string("Canvas/BottomBar/PrestigeTab"); }},
        {"Canvas/BottomBar/UpgradeTab/upgradeTab", [] { return std::string("Canvas/BottomBar/UpgradeTab"); }},
        {"Canvas/Panels/GoodPanel/buyGood0", [] { return buyPath(0); }},
        {"Canvas/Panels/GoodPanel/buyGood1", [] { return buyPath(1); }},
        {"Canvas/Panels/GoodPanel/collectGood0", [] { return std::string(kGood) + "Row0/background/LeftObjects/CollectButton"; }},
        {"Canvas/Panels/GoodPanel/infoGood0", [] { return std::string(kGood) + "Row0/background/info"; }},
        {"Canvas/Panels/PrestigePanel/buyPrestige0", [] { return std::string(kPrestige) + "Row0/background/buy"; }},
        {"Canvas/HeroStage/heroTap", [] { return std::string("Canvas/HeroStage/figures"); }},
        {"Canvas/HeroStage/heroPromote", [] { return std::string("Canvas/HeroStage/promote"); }},
    };
    for (const auto& [hand, target] : targets) {
      const std::string picture = hand + "/pointer/hand";
      if (!shown(picture)) continue;
      ++out_.handsSeen[hand];
      const eng::GameObject* control = find(target());
      const eng::Rect a = eng::RectTransform::screenRect(find(picture));
      const eng::Rect b = control ? eng::RectTransform::screenRect(control) : eng::Rect{};
      const bool overlap = control && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
      // A hand may show while its list or its tab slides in; one that stays away is wrong.
      if (!overlap && ++away_[hand] == 5 * kFrameRate) out_.misplaced.push_back(hand + " is not on " + target());
      if (overlap) away_[hand] = 0;
    }
  }

  Outcome& out_;
  int stopAt_;
  long frame_ = 0;
  int lastMission_ = -1;
  bool seenTutorial_ = false;
  bool titlePending_ = false;
  std::map<std::string, int> away_;
};

class TutorialRun : public pgtest::GameRunTest {
 protected:
  // Plays "Usa" on the run's data folder until the tutorial is over (or mission `stopAt` starts).
  Outcome play(int stopAt = -1, int maxSeconds = 420, int width = 540, int height = 960) {
    Outcome out;
    Player player(out, stopAt);
    eng::AppOptions options = headless(maxSeconds * kFrameRate);
    options.scene = "Usa";
    options.width = width;
    options.height = height;
    EXPECT_EQ(runApp(options, pgtest::watchedGameHooks([&player](eng::Engine&) { player.frame(); })), eng::App::kOk);
    return out;
  }
};

TEST_F(TutorialRun, ANewPlayerTapsThroughEveryMissionWithinFiveMinutes) {
  const Outcome out = play();
  EXPECT_TRUE(out.welcomeSeen);
  EXPECT_TRUE(out.goodbyeSeen);
  EXPECT_EQ(out.missions, pgtest::kTutorialMissions);
  ASSERT_GT(out.endSeconds, 0) << "the tutorial never ended";
  EXPECT_LT(out.endSeconds, 300) << "a new player needs more than five minutes";
  ASSERT_FALSE(out.titles.empty());
  EXPECT_EQ(out.titles.front(), "Mission 1/9");
  EXPECT_EQ(out.titles.back(), "Mission 9/9");
  EXPECT_TRUE(out.misplaced.empty()) << out.misplaced.front();
  std::string seen;
  for (const auto& [hand, frames] : out.handsSeen) seen += hand + " ";
  EXPECT_EQ(out.handsSeen.size(), 12u) << "every hand shows at some point; seen: " << seen;
  std::printf("tutorial ended after %.0f s of play; missions started at", out.endSeconds);
  for (double t : out.missionStarts) std::printf(" %.0f", t);
  std::printf("\n");

  // The next start: the tutorial is over at once, every tab is in its place, the dog may walk.
  const Outcome again = play(-1, 2);
  EXPECT_FALSE(again.tutorialAtStart);
}

TEST_F(TutorialRun, ARestartInTheMiddleResumesTheSameMissionWithoutTheWelcome) {
  const Outcome first = play(3);
  EXPECT_EQ(first.storedMission, 3);
  const Outcome second = play(4);
  EXPECT_FALSE(second.welcomeSeen);
  ASSERT_FALSE(second.titles.empty());
  EXPECT_EQ(second.titles.front(), "Mission 4/9");
  EXPECT_EQ(second.storedMission, 4);
}

// On a tall narrow phone and on a wide tablet the hands still lie on their controls: each sits in
// the parent of what it points at.
TEST_F(TutorialRun, HandsStayOnTheirControlsOnOtherScreenShapes) {
  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{411, 960}, Shape{1280, 960}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    const Outcome out = play(8, 420, shape.width, shape.height);
    EXPECT_EQ(out.missions, 8);
    EXPECT_TRUE(out.misplaced.empty()) << out.misplaced.front();
    EXPECT_GE(out.handsSeen.size(), 10u);
    std::filesystem::remove_all(dataDir());
  }
}

}  // namespace
