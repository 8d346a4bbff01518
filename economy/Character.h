#pragma once
// The hero: works 5-second cycles that pay his job's salary in gold (and tokens), speeds up when
// tapped (the tap boost also raises every good and evil business's revenue), and climbs a career
// of 15 jobs bought with prestige, each promotion granting its job's business bonuses.
#include <string>
#include <vector>

#include "economy/IdleFloat.h"
#include "economy/SaveCycleLink.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class GameWallet;
class HeroAnimation;
class JobBar;
class JobComponent;
class TextCenterer;

class Character : public eng::Component {
 public:
  static inline Character* Instance = nullptr;
  static constexpr int MAX_LVL = 14;

  int level = 0;               // index of the current job
  float jobTime = 5;           // seconds of one cycle at boost 1
  float jobBuf = 0;            // progress of the current cycle
  float jobBoost = 1;          // current tap boost
  float jobBoostBuf = 1;       // reservoir the boost is clamped from; falls below minBoost while idle
  float minBoost = 1;
  float maxBoost = 9;
  float maxBoostBuffor = 25;   // 50 on a phone
  int jobTokens = 0;
  IdleFloat nextLevelPrestige{};
  float lastBusBonus = 1;      // business revenue factor now applied for the tap boost
  int clicks = 0;              // taps on the hero, all runs together
  std::string key = "character_level";
  std::string clickKey = "click_key";
  std::string bonusKey = "click_business_bonus";
  eng::Event<int> OnLevelUp;   // after a promotion, with the new level

  eng::Ref<HeroAnimation> anim;
  eng::Ref<eng::Image> portrait;
  eng::Ref<eng::Button> jobButton;
  eng::Color activeColor{1, 1, 1, 1};
  eng::Color disableColor{0.6f, 0.6f, 0.6f, 1};
  eng::Ref<eng::Text> curJobName, jobButText, salary, tokenSalary;
  eng::Ref<TextCenterer> jobButPrice;
  eng::Ref<JobBar> jobBar;
  eng::Ref<eng::GameObject> jobComponents;  // carries the jobs, in order
  std::vector<eng::Ref<eng::Image>> bonuses;
  std::vector<JobComponent*> jobs;

  // Gold for `t` seconds away: whole cycles at boost 1 times the salary.
  IdleFloat jobRoute(float t) const;
  // Tokens for `t` seconds away (fractional cycles count, truncated at the end).
  std::int64_t getTokens(float t) const;
  // Gold per second with the current boost.
  IdleFloat getCPS() const;
  // The salary, plus a share of every income row's gold per second once the skill tree grants it.
  IdleFloat getActualIncome() const;
  std::string getIncomeText() const;
  // The tap on the hero: fills the reservoir by 0.5 (a tap after a long pause starts from minBoost).
  void speedUp();
  // The promotion button: pays (without checking: the button is only interactable when
  // affordable), moves to the next job, grants its bonuses and saves them with the level.
  void onAwans();
  // On resume: the boost falls back to minBoost at once.
  void resetBoost();
  void changeMinBoost(float m) { minBoost *= m; }
  // The job at i, or nullptr past the last.
  JobComponent* getJob(int i) const;
  void setLevel();
  void setBuyButton(int lvl);
  void addBonus();
  // Folds the change of the tap boost's business factor into every income row.
  void applyBoost();
  // The work cycle of one frame of dt seconds: pays at most one cycle.
  void jobRoute();
  void boostRoute(float dt);
  void save();
  void claim();
  // The promotion button is interactable exactly when the wallet holds its price.
  void checks();
  void load();
  void setBonusMulti(float m);
  void TriggerOnLevelUp(int lvl) { OnLevelUp(lvl); }

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  eng::Routine boostLoop();
  int skillBranch() const;
  SaveCycleLink saveCycle_;
  eng::Ref<GameWallet> wallet_;
  int prestigeId_ = 0;
};
