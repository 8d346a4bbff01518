#pragma once
// The balancing simulator: a developer's tool that plays the economy forward by itself, one step
// per frame, buying at a price point that grows 1.2 times a step, and plots what it sees (money,
// upgrades passed, each row's share of the income, promotions, minutes to earn 30 price points).
// It runs only when its start switch is set (scene data, the debug UI's "SIMULATE" button, or
// the game's --simulate option); a run changes the real game state, which the next save stores.
#include <array>
#include <string>
#include <vector>

#include "economy/IdleFloat.h"
#include "engine/core/Component.h"

class GameVisualisation : public eng::Component {
 public:
  static inline GameVisualisation* Instance = nullptr;
  // A run is in progress (the business grid skips its per-purchase re-pricing meanwhile).
  static inline bool iterate = false;
  // Where the graphs go as CSV and PNG when a run ends (empty: nowhere), and whether the program
  // then quits (headless runs of --simulate). Set by the program's options, not by the scene.
  static inline std::string outputDir;
  static inline bool quitWhenDone = false;

  bool sharesTest = false;  // scene switch: run the shares formula once on the gold on hand
  bool calculate = false;   // scene switch: set up and start a run
  std::vector<std::vector<IdleFloat>> gps;  // per list (GOOD, BAD) and row: gold per second, managed
  std::vector<std::string> names;           // the rows' names in the same order, for the legend
  int i = 0;                                 // step number (the x axis)
  int size = 7622;                           // steps per run
  float jump = 1.2f;                         // growth of the price point per step
  float upgr = 20;                           // upgrades are bought below upgr × price point
  IdleFloat pricePoint{10.0f};
  int upgrade = 0;                           // where buying continues in the sorted upgrade list
  std::array<int, 14> awansArray{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 24, 42, 63};

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // One simulation step (what update() does while `iterate` is set).
  void step();
  // Clears the switches, gives the run its gold and prestige and starts it.
  void begin();

  static void resetStatics();

 private:
  void finish();
  int window_ = -1;
};
