#pragma once
// The cash-upgrade panel: the 11 cheapest unbought upgrades as rows (each enabled while its price
// is covered), a badge counting the affordable run, and the buy-all button that buys exactly that
// run. Each purchase is paid at the moment it is made and saved with the bonus it applied.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Template;
class Text;
}  // namespace eng
class UpgradeButton;
struct UpgradeObject;

class UpgradeManager : public eng::Component {
 public:
  static inline UpgradeManager* Instance = nullptr;

  eng::Ref<eng::GameObject> content;      // scroll content of the rows
  const eng::Template* rowTemplate = nullptr;
  eng::Ref<eng::Text> upgradeAmount;      // badge text
  eng::Ref<eng::GameObject> upgradeAmountObj;
  eng::Ref<eng::Button> allBuyButton;
  std::vector<eng::Ref<UpgradeButton>> objects;
  std::uint8_t uBuf = 0;                  // the row checked this frame (wraps at 256)
  int yStart = -129;
  int xStart = 0;
  float yD = 160.5f;

  // Stores the flag, applies the bonus and rebuilds the rows.
  void onBuy(UpgradeObject& u);
  // Revenue factor (a row, or every row of a list) without labels, or a row's manager.
  static void applyBonus(const UpgradeObject& u);
  // Buys the affordable run at once, paid as one sum and saved with its bonuses.
  void onAllBuy();
  // Rows for the first unbought upgrades; rows beyond them are removed for good.
  void setList();
  void setAvailability();
  // One row per frame, in turn: enabled while its price is covered.
  void checkAvailability();
  void resetAvailability();

  void awake() override;
  // Creates the rows from the template, then fills them.
  void start() override;
  void update() override;
  void onDestroy() override;

  static void resetStatics();

  // Saves every holder of run state now, so a flag written at once is stored with what its bonus
  // changed (and with the gold it cost) in the same write.
  static void saveWithBonus();

 private:
  void setRowAvailable(UpgradeButton& row) const;
};
