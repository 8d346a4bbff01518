#pragma once
// A headless player of the real "Usa" scene on a virtual clock: every few seconds of game time it
// collects the rows waiting for a tap and buys what pays back soonest (levels, ten at a time when
// they pay back about as soon, cash upgrades, managers, promotions, PRESTIGE levels when prestige
// is what holds a purchase back), spends its diamonds in the diamond shop, and claims its shares
// once a claim raises the income enough, then plays the next run. It records when the moments of
// the pacing targets happen. Nothing is drawn.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace balance {

struct PlayerOptions {
  double gameSeconds = 2 * 3600;  // how long to play
  float frameDt = 0.25f;          // one engine frame (below the engine's delta cap)
  float thinkEvery = 3;           // seconds between two looks at the screen
  // A claim is made once it raises the rows' start income by this factor or more.
  double claimGain = 1.1;
  std::int32_t diamonds = 0;      // given at the start, for the diamond shop
};

// Seconds of game time at which each moment happened; negative: never.
struct Pacing {
  double secondGood = -1;
  double firstManager = -1;
  double firstPrestigeRow = -1;
  double firstEvil = -1;
  double allGood = -1;
  double firstClaim = -1;        // the first claim became possible (a share, the hero's job)
  int claims = 0;                // claims made
  int evilOpenedByRun3 = 0;      // BAD rows bought at least once in one of the first three runs
  int shopItems = 0;             // diamond-shop items bought
  int evilOpened = 0;            // BAD rows bought at least once
  double tapsPerMinuteLate = -1; // in the first run after its 10th minute; negative: it was shorter
  // The longest wait, over the BAD rows, between affording a row's gold price and affording its
  // prestige price as well (prestige from the PRESTIGE list); the row that waited, or -1.
  double worstPrestigeWait = 0;
  int worstPrestigeRow = -1;
  bool prestigeDeadEnd = false;  // some BAD row's gold was affordable but its prestige never came
  double played = 0;
  int heroLevel = 0;             // at the end (0 = first job)
  std::string lifetimeGold;      // gold earned in the run, at the end
  long purchases = 0;
  long taps = 0;
};

// "4:10" (minutes:seconds, minutes unbounded), or "never" for a negative time.
std::string formatMoment(double seconds);
// One line per moment, as the balance script prints them.
std::vector<std::string> pacingLines(const Pacing& p);

// Plays the scene already loaded into `engine` (with the game's components and systems) from
// whatever state it holds.
Pacing play(eng::Engine& engine, const PlayerOptions& options);

// Sets up a fresh engine on an in-memory store, loads "Usa" and plays it. False when the scene
// did not load.
bool playFreshGame(const PlayerOptions& options, Pacing& out);

}  // namespace balance
