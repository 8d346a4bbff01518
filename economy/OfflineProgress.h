#pragma once
// Credits what the managed rows and the hero earned while the game was away (on the save cycle's
// first frame and on every resume), with the television's buff for the part of the span it still
// covered, and a share of the hero's tokens; for absences over five minutes a welcome-back board
// says how long, how much gold and how many tokens. Nothing before the tutorial has ended.
#include <cstdint>
#include <string>

#include "economy/IdleFloat.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}
class GameManager;

class OfflineProgress : public eng::Component {
 public:
  static inline OfflineProgress* Instance = nullptr;

  eng::Ref<eng::GameObject> board;  // the welcome-back board
  eng::Ref<eng::Text> time, income, tokens;
  eng::Ref<eng::GameObject> tokensPanel;
  eng::Ref<eng::Text> tokenInfo;
  float showTime = 300;  // seconds away above which the board opens

  // Grants the progress of `seconds` away. A negative span (a clock set back) pays nothing and
  // takes nothing; spans are otherwise not capped.
  void calculateInterval(double seconds);
  // The gold every GOOD and BAD row earns over `seconds`: managed rows their whole cycles (each
  // keeping its remainder), unmanaged ones fill their cycle and wait for a tap.
  static IdleFloat totalGold(float seconds);
  // The board's button.
  void buttonOK();

  // The span in words: "45 seconds", "12 minutes", "1.5 hours", "3.3 days" (one decimal below 10).
  static std::string spanText(double seconds);
  // Tokens granted for the hero's k tokens at skill level L of the offline branch.
  static std::int64_t tokenShare(std::int64_t k, int L);

  // Listens to the save cycle's time away (before its first frame measures it).
  void awake() override;
  void onDestroy() override;
  static void resetStatics();

 private:
  eng::Ref<GameManager> manager_;
  int awayId_ = 0;
};
