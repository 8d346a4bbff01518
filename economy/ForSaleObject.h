#pragma once
// Base of every business row: its identity, level, the price ladder built at start, the buy
// amount (1, 10, 100 or as many as the gold allows), paying and levelling up, and the price
// and level texts. IncomeObject and PrestigeObject derive from it.
#include <string>
#include <vector>

#include "economy/BussinesType.h"
#include "economy/BuyType.h"
#include "economy/IdleFloat.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class Image;
class Text;
}
class BuyAmount;
class GameManager;
class ProgresSetter;
class TextCenterer;

class ForSaleObject : public eng::Component {
 public:
  int level = 0;  // set by the subclass's load before the base startup runs
  BussinesType bussinesType = BussinesType::GOOD;
  int bussinesNumber = 0;
  eng::Ref<eng::GameObject> beforePack;  // the not-yet-bought view, shown while level is 0
  eng::Ref<eng::Image> icon;
  eng::Ref<eng::Image> iconBg;
  eng::Ref<eng::Text> bussinesName;
  eng::Ref<eng::Text> bussinesNameBefore;
  eng::Ref<eng::Text> levelText;
  eng::Ref<eng::Text> prizeText;
  eng::Ref<eng::Text> prizeTextBefore;
  eng::Ref<TextCenterer> prizeTextCenterer;  // text centerers write the prices
  eng::Ref<TextCenterer> prizeTextCentererBefore;
  eng::Ref<eng::Text> prestigeText;
  eng::Ref<eng::Text> prestigeTextBefore;
  eng::Ref<TextCenterer> prestigeTextCenterer;
  eng::Ref<TextCenterer> prestigeTextCentererBefore;
  eng::Ref<eng::Text> buyText;
  eng::Ref<eng::Button> buyButton;
  eng::Ref<eng::Button> buyButtonBefore;
  eng::Ref<ProgresSetter> unlockBar;  // progress to the next level milestone (may be absent)
  float lastFactor = 0;
  eng::Ref<eng::Animator> buyAnim;
  eng::Color tooMuchColor{0.35f, 0, 0, 1};
  int maxLvl = 15000;  // bounds the simulator's buying only
  IdleFloat maxPrice = IdleFloat(1.0f, 100);  // "1dr": bounds the ladder
  int buyHash = 0;
  IdleFloat pPrice{};  // prestige price per level (BAD rows)
  bool isPres = false;
  // prizes[k] is the price of going from level k to k + 1.
  std::vector<IdleFloat> prizes;
  int LevelsToBuy = 0;
  int maxLevelsToBuy = 0;
  IdleFloat actualPrice{};
  IdleFloat maxActualPrice{};
  IdleFloat actualPrestige{};
  IdleFloat maxActualPrestige{};
  bool ocd = false;  // the rounding setting, copied when prices are shown
  std::string keyPrice = "bussines_price_key";

  // A purchase is under way: (row, level before, levels added), raised before the level changes.
  // The grid that creates the row listens (it announces the purchase and applies the armory).
  eng::Event<ForSaleObject*, int, int> OnBuy;
  // A purchase is paid and shown; the grid re-prices the row's list.
  eng::Event<ForSaleObject*> OnBought;

  // --- virtual operations, in slot order ---
  // The row's startup; the subclass calls it at the end of its own startup.
  virtual void Init();
  // Pays and levels up by LevelsToBuy; without the money logs "TO MUCH COST ALERT".
  virtual void buyObject();
  virtual void refreshInfo();
  // Speed divisor and revenue factor; nothing here.
  virtual void setMultis(float ms, float mr);
  virtual void setMultis(float ms, float mr, bool anim);

  // The per-frame step; the subclass calls it each frame.
  void baseUpdate();
  // Recomputes LevelsToBuy, actualPrice and actualPrestige for an amount.
  void setPrizes(BuyType bt);
  // prizes[start] + ... + prizes[start + count - 1], from zero; entries past the ladder count 0.
  IdleFloat getRangeSum(int start, int count) const;
  void refreshPrice();
  void onBuyAmountChange(BuyType bt, const std::string& text);
  // Extends the MAX amount with the gold (and prestige) on hand, continuing from the count and
  // sums reached before; true when LevelsToBuy changed.
  bool fallowMax();
  void checkAvailability();
  void checkAvailabilityBefore();
  void refreshInfoBefore();
  void setUnlockBar(float f);
  // Multiplies the whole ladder and stores the new first price.
  void reduce(float factor);
  // Deletes the stored first price.
  void onClaim();
  // The balancing simulator's buying.
  void instaBuy(IdleFloat amount);

  // Highest level of this row (the ladder's length).
  int ladderLength() const { return static_cast<int>(prizes.size()); }
  // Key of the stored first price, e.g. "GOODbussines_price_key3".
  std::string priceKey() const;

  void onDestroy() override;

  // Longest ladder built, whatever the tables say (a multiplier barely above 1 would otherwise
  // take all memory).
  static constexpr int kLadderCap = 200000;
  // The level stored under `key`, within 0 to kLadderCap (a level outside is logged and clamped).
  static int storedLevel(const std::string& key);

 protected:
  bool isIncomeRow() const { return bussinesType != BussinesType::PRESTIGE; }
  void buildLadder();

 private:
  eng::Ref<GameManager> manager_;
  eng::Ref<BuyAmount> buyAmount_;
  int claimId_ = 0;
  int amountId_ = 0;
};
