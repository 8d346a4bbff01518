#pragma once
// The limited-time croissant badge. Some time after the player first buys a shop multiplier
// (two hours of play) it shows and counts twenty hours of play down, then expires for good; buying
// the croissant ends it too. The times run only while the game runs, a second a tick.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace eng {
class Animator;
class GameObject;
class Text;
}  // namespace eng
class GameManager;
class PurchaseBroker;

class LuckyAnnouncement : public eng::Component {
 public:
  // 0 waiting for the first shop multiplier, 1 counting waitTime down, 2 badge shown counting
  // expireTime down, 3 expired, 4 croissant bought.
  enum State { WAITING = 0, COUNTING = 1, SHOWN = 2, EXPIRED = 3, BOUGHT = 4 };
  static constexpr int CROISSANT = 5;  // the croissant's product number

  eng::Ref<eng::GameObject> ann;  // the badge
  eng::Ref<eng::Animator> animator;  // "bait"
  eng::Ref<eng::Text> annTimer, popTimer;
  float waitTime = 7200, expireTime = 72000;
  std::string waitKey = "lucky_ann_wait_time";
  std::string expireKey = "lucky_ann_show_time";
  std::string stateKey = "lucky_ann_state";
  int state = WAITING;
  eng::LocalDateTime reviewTime{2018, 12, 3, 0, 0, 0};
  float waitTimeAdd = 0;

  // A purchase was granted: the croissant ends the offer, any other purchase delays the badge a bit.
  void onPurchaseSomething(int product);
  void showAnn();
  void hideAnn();
  void onPurchased();
  void setTime();
  void save();
  void load();
  // One tick of the limited offer (the loop calls it once a second).
  void tick();

  // "hh:mm:ss" of whole seconds clamped to [0, 999999]; the hours may run past two digits.
  static std::string timeText(float seconds);

  void start() override;
  void onDestroy() override;

 private:
  eng::Routine tickLoop();
  bool onOrBeforeReview() const;
  static bool shopMultiplierBought();
  eng::Ref<GameManager> manager_;
  eng::Ref<PurchaseBroker> broker_;
  int saveId_ = 0, purchaseId_ = 0;
  bool listening_ = false;
};
