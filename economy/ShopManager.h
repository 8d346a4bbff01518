#pragma once
// The diamond shop: nine items bought with diamonds (two lasting income multipliers, two lasting
// speed multipliers, the stronger television boost, the bird bite, three time skips). The bought
// multipliers live in the rows' stored speed and income and are applied again after each claim.
// applyBuffs is also the way the hero's tap boost reaches the businesses.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRef.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class EpicActiveSetter;
class GameWallet;
class MyToggleAnim;
class TextCenterer;

class ShopManager : public eng::Component {
 public:
  static inline ShopManager* Instance = nullptr;
  static constexpr int kItems = 9;
  static constexpr int kTvItem = 4, kBirdItem = 5;

  float totalIncome = 1;  // bought income multiplier, 1 up to maxIncome
  float totalSpeed = 1;   // bought speed multiplier, 1 up to maxSpeed
  float maxIncome = 75;
  float maxSpeed = 31;
  bool isTvBonus = false;   // the television boost quadruples instead of doubling
  bool isBirdBite = false;  // the bird comes more often
  std::array<std::int32_t, kItems> itemPrizes{200, 1800, 550, 2000, 1500, 2000, 40, 170, 380};
  std::array<float, 3> timeTiers{3600, 86400, 604800};
  std::array<float, 2> incomeMultis{2, 20};
  std::array<float, 2> speedMultis{2, 8};
  int actualItemSelected = 0;
  std::string tvKey = "bonus_tv_key";
  std::string birdKey = "bird_bite_key";
  std::string incomeKey = "shop_total_income";
  std::string speedKey = "shop_total_speed";

  std::vector<eng::Ref<eng::Button>> incomeButtons, speedButtons;
  std::vector<eng::Ref<eng::GameObject>> incomeVisualPrize, incomeVisualMax, speedVisualPrize, speedVisualMax;
  eng::Ref<eng::Text> totalIncomeText, totalSpeedText, diamondInfo;
  eng::Ref<eng::GameObject> confirmationPanel;
  std::vector<eng::SpriteRef> itemsIcons;
  std::vector<std::string> itemDescription, itemName;
  eng::Ref<TextCenterer> confiPrize;
  eng::Ref<eng::Image> confiImage;
  eng::Ref<eng::Text> confiDescription, confiTitle;
  eng::Ref<MyToggleAnim> shopToggle;
  eng::Ref<eng::Text> tvInfoMulti;
  eng::Ref<EpicActiveSetter> tvButSetter, birdButSetter;

  // Raised after an item took effect, with its number.
  eng::Event<int> OnItemBought;

  // Every income row of the good and the evil list: cycle divided by ms, revenue times mr, stored
  // with the row. Nothing happens before the grid has started.
  static void applyBuffs(float ms, float mr);
  // The shop's flags for the pieces that read them (false without a shop in the scene).
  static bool tvBonus() { return Instance && Instance->isTvBonus; }
  static bool birdBite() { return Instance && Instance->isBirdBite; }

  // The item buttons: opens the confirmation panel for item i.
  void selectItem(int i);
  // The confirmation's buy button: pays the selected item's price from the wallet's diamonds
  // (the wallet's change event carries the new count to the upload) and applies it. Without
  // enough diamonds the panel closes and nothing changes.
  void confirmItem();
  void closePanel();
  void buyIncome(int i);
  void buySpeed(int i);
  // Pays the gold of every business and the hero over the tier's seconds at once.
  void buyTime(int i);
  void setDiamondInfo();
  // Locks each multiplier button whose addition would pass its cap (never unlocked again) and
  // writes the totals.
  void refreshButtonsInfo();
  // Writes both totals and refreshes the buttons.
  void save();
  void load();
  void afterClaim();
  void youNeedDiamond(int) {}

  void awake() override;
  void start() override;
  void onDestroy() override;

  static void resetStatics();
  // "x 21", "x 1.5": the totals as the page shows them.
  static std::string totalText(float v);

 private:
  // Item 4's effect on rows already boosted by a running television.
  void applyTvBonusNow();
  // The television's own factor text.
  void showTvShine();
  eng::Ref<GameWallet> wallet_;
  int diamondId_ = 0;
};
