#pragma once
// The end screen: watches the purchases for the one that takes the last evil business (BAD 9) past
// level 4500, which plays the end comic; shows itself whenever that business stands at 4500 or
// more; and gives the one-time gift of 1500 diamonds when it is closed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}
class ForSaleObject;
class ScrollObjectsManager;

class EndScreen : public eng::Component {
 public:
  static inline EndScreen* Instance = nullptr;

  eng::Ref<eng::GameObject> screen, claimButton, closeButton;
  int bonusDiamonds = 1500;
  int endLevel = 4500;
  // A start-over counter that nothing drives.
  float overBuf = 0;
  int overCount = 0;
  int overTrigger = 3;
  std::string key = "start_over_counter";
  std::string dKey = "usa_diamonds_claimed";

  // A purchase of a row (its level before, the levels added): the one crossing the end level on
  // BAD row 9 plays the end comic.
  void onBuy(ForSaleObject* row, int level, int added);
  // Shows the screen once BAD row 9 stands at the end level or above; with the gift already
  // given, goes straight to the claimed state.
  void checkEnd();
  // Hides the claim button; the close button shows 5 seconds later.
  void onClaim();
  // Hides the screen; the first time, the gift is granted once through the wallet's one-time
  // grants (per account, or per device logged out), stored with its key in one save, so it is
  // never lost nor given twice. While an account's balance has not loaded the gift waits and is
  // given when it arrives, unless the account already took it; the screen offers it again at the
  // next start until then.
  void onClose();
  void onStartOver() {}
  // True once the gift has been given to whoever holds the wallet.
  bool claimed() const;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics() { Instance = nullptr; }

 private:
  eng::Routine showClose();
  void onGrantsChanged();
  eng::Ref<ScrollObjectsManager> grid_;
  int buyId_ = 0;
  int grantsId_ = 0;
};
