#pragma once
// A gold-earning business row of the GOOD and BAD lists: each cycle of `speed` seconds pays
// level × income per level. Without a manager a full cycle waits for a tap; with one, cycles pay
// by themselves, and a managed row faster than 0.7 s shows continuous income per second.
#include <cstdint>
#include <string>

#include "economy/ForSaleObject.h"
#include "economy/IdleFloat.h"
#include "economy/SaveCycleLink.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Shadow;
class Text;
}  // namespace eng
class ArrowsTrain;
class MultisShower;

class IncomeObject : public ForSaleObject {
 public:
  eng::Ref<eng::Text> incomeText;
  eng::Ref<eng::Image> bufforText;  // the cycle bar; its colour shows the waiting state
  eng::Ref<eng::Text> timer;
  eng::Ref<ArrowsTrain> train;      // may be absent
  IdleFloat income{};               // gold per cycle = level × incomePerLevel
  eng::Color normalColor{0.33f, 0.78f, 0.36f, 1};
  eng::Color harvestColor{1.0f, 0.75f, 0.1f, 1};
  eng::Ref<MultisShower> shower;    // the row's factor labels (may be absent)
  int gathered = 0;                 // cycles collected by tap
  bool haveManager = false;
  IdleFloat incomePerLevel{};       // every revenue multiplier is folded into it
  bool waitOnHarvest = false;
  std::string saveKey = "incomeObject";
  std::string speedKey = "incomeObjectSpeed";
  std::string incomeKey = "incomeObjectIncome";
  std::string managerKey = "managerKey";
  std::string gatherKey = "gatherKey";
  std::string bufforKey = "bufforProgressKey";
  float speed = 1;                  // seconds per cycle; every speed multiplier divides it
  float continuousSpeed = 0.7f;
  float buffor = 0;                 // seconds into the current cycle
  int lastIntBuffor = -1;
  eng::Ref<eng::Shadow> timerShadow;
  eng::Ref<eng::Text> armoryWarBonus;  // BAD row 9 only

  void Init() override;
  void refreshInfo() override;
  // Animates the labels, then divides the cycle by ms and multiplies the income per level by mr.
  void setMultis(float ms, float mr) override;
  void setMultis(float ms, float mr, bool anim) override;

  // The per-frame cycle: pays finished cycles (managed) or waits for a tap.
  void checkIncome();
  // The same step over `seconds` without paying: a managed row returns what its cycles earned and
  // keeps the remainder; an unmanaged one fills its cycle, waits, and returns 0. The cycle count
  // is 64-bit and saturates, so no span ever yields negative or wrapped gold.
  IdleFloat checkIncome(float seconds);
  // The collect button: pays a waiting cycle and restarts it.
  void collectCoin();
  // Hires the manager (stored at once).
  void setManager();
  // Shows the moving arrows and hides bar and timer once the row is managed and faster than
  // continuousSpeed. Never switches back.
  void checkContinuous();
  // Gold per second with a manager: level × incomePerLevel / speed; 0 without one or at level 0.
  IdleFloat getCPS() const;
  IdleFloat getVirtualCPS() const;
  void infoDisplay();
  void setBuffor();
  // Writes r seconds as hh:mm:ss.
  void setTimer(int seconds);
  void save();
  void claim();
  void load();

  // Whole cycles in `span` seconds of `cycle`, truncated and kept within 0 … INT64_MAX.
  static std::int64_t wholeCycles(double span, double cycle);

  void update() override;
  void onDestroy() override;

 private:
  // Adds `seconds` to the cycle; returns the whole cycles a managed row finished and removes them.
  std::int64_t advance(float seconds);
  float tableSpeed() const;
  bool inited_ = false;
  SaveCycleLink saveCycle_;
};
