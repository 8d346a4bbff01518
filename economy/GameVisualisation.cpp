/*
 * Drives a simulated run through the live wallet, upgrades, business rows and character. A request
 * sets calculate, update turns it into a run through begin, and step then advances once per frame
 * until it clears iterate and calls finish. Within a step the order matters: the price point
 * grows, upgrades and levels are bought at it, and the income is sampled after that, so the graphs
 * show the state after buying. The static iterate flag is also what other code reads to know that
 * a run is on.
 */
#include "economy/GameVisualisation.h"

#include <algorithm>
#include <cmath>

#include "economy/BussinesType.h"
#include "economy/Character.h"
#include "economy/ConstantReceiver.h"
#include "economy/ForSaleObject.h"
#include "economy/GameWallet.h"
#include "economy/IncomeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/Shares.h"
#include "economy/UpgradeManager.h"
#include "economy/UpgradeSegregater.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DebugGui.h"
#include "engine/render/DebugPlot.h"

namespace {
// Registered during static initialisation, so the hook is in place without any instance having
// been created.
const bool kResetRegistered = (eng::Engine::addResetHook(&GameVisualisation::resetStatics), true);
constexpr BussinesType kIncomeLists[] = {BussinesType::GOOD, BussinesType::BAD};
constexpr int kTopJob = 14;
constexpr const char* kStartButton = "SIMULATE";
}  // namespace

void GameVisualisation::awake() { Instance = this; }

void GameVisualisation::start() {
  // The tool's window exists only when the program was asked for the simulator.
  if (outputDir.empty()) return;
  window_ = eng::DebugGui::addWindow(
      "Simulator",
      [this] {
        // A press during a run is ignored, so a run cannot be restarted halfway.
        if (eng::DebugGui::button(kStartButton) && !iterate) calculate = true;
        eng::DebugGui::text(iterate ? "step " + std::to_string(i) + " of " + std::to_string(size - 1)
                                    : "graphs go to " + outputDir);
        for (const eng::PlotGraph& g : eng::DebugPlot::graphs()) eng::DebugGui::plot(g);
      },
      eng::DebugGui::WindowOptions{{8, 120}, true});
  // Presses the button in code, so an unattended run starts without a user; the window that holds
  // the button has to be added first.
  if (quitWhenDone) eng::DebugGui::press(kStartButton);
}

void GameVisualisation::onDestroy() {
  // window_ stays at -1 when start made no window, and then there is nothing to remove.
  if (window_ > 0) eng::DebugGui::removeWindow(window_);
  window_ = -1;
  if (Instance == this) Instance = nullptr;
  // A run ends with its scene: nothing else would clear the grid's re-pricing switch.
  iterate = false;
}

// The program's options (outputDir, quitWhenDone) outlive engines, as the command line does.
void GameVisualisation::resetStatics() {
  Instance = nullptr;
  iterate = false;
}

void GameVisualisation::update() {
  if (sharesTest) {
    sharesTest = false;
    (void)Shares::sharesAlgorithm(GameWallet::totalGold());
  }
  // begin sets iterate, so the first step runs in the same frame.
  if (calculate) begin();
  if (iterate) step();
}

void GameVisualisation::begin() {
  calculate = false;
  gps.assign(2, std::vector<IdleFloat>(ScrollObjectsManager::rowsPerType, IdleFloat{}));
  names.clear();
  const ConstantReceiver* tables = ConstantReceiver::Instance;
  // Names are pushed list by list, GOOD before BAD, to match the index l * rowsPerType + n used
  // when plotting incomes. Without the tables the row number serves as the name.
  for (BussinesType t : kIncomeLists)
    for (int n = 0; n < ScrollObjectsManager::rowsPerType; ++n)
      names.push_back(tables ? tables->getBussinesName(t, n) : std::to_string(n));
  // Both amounts are added to the balance on hand, not put in its place.
  GameWallet::totalGold(GameWallet::totalGold() + IdleFloat(1.0f, 200));
  GameWallet::totalPrestige(GameWallet::totalPrestige() + IdleFloat(1.0f, 4));
  i = 0;
  upgrade = 0;
  eng::DebugPlot::clear();
  iterate = true;
  eng::Log::info("GameVisualisation: a run of " + std::to_string(size - 1) + " steps starts");
}

void GameVisualisation::step() {
  ScrollObjectsManager* grid = ScrollObjectsManager::Instance;
  // Grows before anything is bought: from the default 10, the first step works at about 12.
  pricePoint = IdleFloat(pricePoint.d * jump, pricePoint.m);
  const float x = static_cast<float>(i);

  // Upgrades below upgr × price point are applied without paying, cheapest first.
  int passed = 0;
  if (UpgradeSegregater* s = UpgradeSegregater::Instance) {
    // With a price point of 12 and upgr at 20 the limit is 240; an upgrade costing exactly the
    // limit waits for a later step.
    const IdleFloat limit = pricePoint * static_cast<double>(upgr);
    auto& list = s->upgrades;
    std::size_t k = static_cast<std::size_t>(std::max(0, upgrade));
    // The list must be sorted by price, because the first entry at or above the limit ends the
    // scan. Entries already bought are not applied again but still count as passed.
    for (; k < list.size(); ++k) {
      if (!(list[k].floatPrice < limit)) break;
      if (!list[k].isBought) {
        // Without an UpgradeManager the upgrade is saved and its bonus applied directly, so the
        // run does not depend on that object.
        if (UpgradeManager* m = UpgradeManager::Instance) m->onBuy(list[k]);
        else {
          s->saveObject(list[k]);
          UpgradeManager::applyBonus(list[k]);
        }
      }
      ++passed;
    }
    if (k < list.size()) upgrade = static_cast<int>(k);
  }
  // The plotted count is capped at 5, so a step that passes 9 upgrades still draws 5.
  eng::DebugPlot::add("UPGRADES", x, static_cast<float>(std::clamp(passed, 0, 5)));
  eng::DebugPlot::add("MONEY", x, static_cast<float>(pricePoint.m));

  if (grid)
    for (const auto& list : grid->objects)
      for (const auto& row : list)
        if (ForSaleObject* r = row.get()) r->instaBuy(pricePoint);

  IdleFloat total{};
  // step is public and can be called without begin, so the table is sized here if it is too short.
  if (gps.size() < 2) gps.assign(2, std::vector<IdleFloat>(ScrollObjectsManager::rowsPerType, IdleFloat{}));
  for (int l = 0; l < 2; ++l)
    for (int n = 0; n < ScrollObjectsManager::rowsPerType; ++n) {
      // A missing row counts as zero income and keeps its place in the table.
      const IncomeObject* r = grid ? grid->incomeRow(kIncomeLists[l], n) : nullptr;
      gps[static_cast<std::size_t>(l)][static_cast<std::size_t>(n)] = r ? r->getVirtualCPS() : IdleFloat{};
      total = total + gps[static_cast<std::size_t>(l)][static_cast<std::size_t>(n)];
    }
  // Shares need the finished total, hence a second pass over the rows. The fourth root lifts small
  // shares so they stay visible: 0.0625 is drawn at 0.5 and 0.0001 at 0.1. With no income at all
  // the share is 0, which avoids dividing by zero.
  for (int l = 0; l < 2; ++l)
    for (int n = 0; n < ScrollObjectsManager::rowsPerType; ++n) {
      const IdleFloat& g = gps[static_cast<std::size_t>(l)][static_cast<std::size_t>(n)];
      const float share = total > IdleFloat{} ? (g / total).toFloat() : 0.0f;
      eng::DebugPlot::add("INCOMES", l * ScrollObjectsManager::rowsPerType + n, names, n + 10 * l, x,
                          std::pow(std::max(share, 0.0f), 0.25f));
    }

  // With size at 7622 the run makes 7621 steps, with x from 0 to 7620. x was taken before this
  // increment, so the graphs below still use the current step.
  i += 1;
  if (i >= size - 1) iterate = false;

  Character* hero = Character::Instance;
  // The level is checked against the array bounds before it is used as an index. At level 3 the
  // promotion needs pricePoint.m to reach 4, and a step promotes at most once.
  const bool promote = hero && hero->level != kTopJob && hero->level >= 0 &&
                       hero->level < static_cast<int>(awansArray.size()) &&
                       pricePoint.m >= awansArray[static_cast<std::size_t>(hero->level)];
  if (promote) hero->onAwans();
  eng::DebugPlot::add("AWANS", x, promote ? 1.0f : 0.0f);

  // Minutes needed to earn 30 price points, with each share adding 5% to income. For a price point
  // of 12, an income of 2 per second and no shares, that is 360 / (2 * 1 * 60) = 3. No point is
  // drawn while there is no income.
  const IdleFloat earned = pricePoint * 30.0;
  const IdleFloat m = IdleFloat(1.0f) + Shares::sharesAlgorithm(earned) * 0.05;
  if (total > IdleFloat{})
    eng::DebugPlot::add("TIME", x, (earned / (total * m * 60.0)).toFloat());

  if (!iterate) finish();
}

// A failed write is just logged, and the quit request still follows, so an unattended run ends
// either way.
void GameVisualisation::finish() {
  eng::Log::info("GameVisualisation: the run ended after " + std::to_string(i) + " steps");
  if (!outputDir.empty()) {
    std::string error;
    if (eng::DebugPlot::writeAll(outputDir, error))
      eng::Log::info("GameVisualisation: graphs written to " + outputDir);
    else
      eng::Log::error("GameVisualisation: " + error);
  }
  if (quitWhenDone) eng::Engine::current().requestQuit();
}
