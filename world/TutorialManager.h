#pragma once
// Leads a new player through the authored missions, one at a time, and remembers the mission
// reached across restarts. `isEnd` opens what waits for the tutorial to be over: offline income,
// activity counting, the dog's walk and the first-diamond tip.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GoodbayCat;
class TutorialBoard;
class TutorialMission;
class TutorialPositioner;
class WelcomeCat;

class TutorialManager : public eng::Component {
 public:
  static inline TutorialManager* Instance = nullptr;
  // The tutorial is over; false when the process starts, set when a scene finds it finished.
  static inline bool isEnd = false;

  std::vector<eng::Ref<TutorialMission>> missions;
  int curMission = 0;
  int endMission = 0;
  bool isBusy = false;  // progress checks paused (the welcome, the board's animations)
  eng::Ref<TutorialBoard> board;
  eng::Ref<WelcomeCat> wc;
  eng::Ref<GoodbayCat> gc;
  std::vector<eng::Ref<TutorialPositioner>> endPositioners;  // brought in once the tutorial is over
  std::string missionKey = "tutorial_mission";

  // After the welcome character leaves: the board and the current mission.
  void play();
  // Brings in the end positioners and removes the tutorial for good.
  void finishTutorial();
  // The skip button: stores the tutorial as over, saves the game and restarts the scene.
  void speedQuit();
  // The goodbye character is summoned by the board once it has gone; kept for scene bindings.
  void summonGoodbay();
  // Animation events of the board's content. After the last mission the dog's walk starts (only
  // then: not when a scene starts finished, nor after a skip).
  void onBoardLoaded() { isBusy = false; }
  void onCompleteEnd();
  void save();
  void load();

  void awake() override;
  // A resumed tutorial shows its board and sets up the stored mission.
  void start() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics();

 private:
  TutorialMission* mission(int i) const;
  int welcomeId_ = 0, goodbyeId_ = 0;
  bool resume_ = false;
};
