/*
 * Makes the shop manager and the income and speed panel available to scene data. Limits, prices,
 * tiers and multipliers arrive as keys next to the widget references, so a scene can rebalance the
 * shop without a rebuild. Control comes back through the bound methods. Neither entry inherits
 * another.
 */
#include "economy/RegisterEconomyShop.h"

#include "economy/IncomeSpeedIncrease.h"
#include "economy/ShopManager.h"
#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRefCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/EpicActiveSetter.h"
#include "world/MyToggleAnim.h"
#include "world/TextCenterer.h"

// Both classes have a closePanel. Each is bound in its own entry with its own class's member
// pointer, so a control has to be aimed at the right component, not just at the name.
void registerEconomyShop(eng::Registry& registry) {
  // Six settings exist once for income and once for speed: the maximum, the multipliers, the
  // buttons, the two Visual keys and the total text. Change or add them in pairs. Price keys are
  // spelled Prize throughout, as in itemPrizes and confiPrize, and scene data has to use that
  // spelling.
  registry.add<ShopManager>("ShopManager")
      .field("maxIncome", &ShopManager::maxIncome)
      .field("maxSpeed", &ShopManager::maxSpeed)
      .field("itemPrizes", &ShopManager::itemPrizes)
      .field("timeTiers", &ShopManager::timeTiers)
      .field("incomeMultis", &ShopManager::incomeMultis)
      .field("speedMultis", &ShopManager::speedMultis)
      .field("incomeButtons", &ShopManager::incomeButtons)
      .field("speedButtons", &ShopManager::speedButtons)
      .field("incomeVisualPrize", &ShopManager::incomeVisualPrize)
      .field("incomeVisualMax", &ShopManager::incomeVisualMax)
      .field("speedVisualPrize", &ShopManager::speedVisualPrize)
      .field("speedVisualMax", &ShopManager::speedVisualMax)
      .field("totalIncomeText", &ShopManager::totalIncomeText)
      .field("totalSpeedText", &ShopManager::totalSpeedText)
      .field("diamondInfo", &ShopManager::diamondInfo)
      .field("confirmationPanel", &ShopManager::confirmationPanel)
      .field("itemsIcons", &ShopManager::itemsIcons)
      .field("itemDescription", &ShopManager::itemDescription)
      .field("itemName", &ShopManager::itemName)
      .field("confiPrize", &ShopManager::confiPrize)
      .field("confiImage", &ShopManager::confiImage)
      .field("confiDescription", &ShopManager::confiDescription)
      .field("confiTitle", &ShopManager::confiTitle)
      .field("shopToggle", &ShopManager::shopToggle)
      .field("tvInfoMulti", &ShopManager::tvInfoMulti)
      .field("tvButSetter", &ShopManager::tvButSetter)
      .field("birdButSetter", &ShopManager::birdButSetter)
      .method("selectItem", &ShopManager::selectItem)
      .method("confirmItem", &ShopManager::confirmItem)
      .method("closePanel", &ShopManager::closePanel);
  // incText and sIncText are different keys, as are spdText and sSpdText, so swapping them in a
  // scene still loads but fills the wrong members. maxD is listed before minD, which has no
  // effect, because values are matched by key and not by position.
  registry.add<IncomeSpeedIncrease>("IncomeSpeedIncrease")
      .field("panel", &IncomeSpeedIncrease::panel)
      .field("incomePart", &IncomeSpeedIncrease::incomePart)
      .field("speedPart", &IncomeSpeedIncrease::speedPart)
      .field("button", &IncomeSpeedIncrease::button)
      .field("icon", &IncomeSpeedIncrease::icon)
      .field("sIncText", &IncomeSpeedIncrease::sIncText)
      .field("sSpdText", &IncomeSpeedIncrease::sSpdText)
      .field("incText", &IncomeSpeedIncrease::incText)
      .field("spdText", &IncomeSpeedIncrease::spdText)
      .field("bonusText", &IncomeSpeedIncrease::bonusText)
      .field("iAnim", &IncomeSpeedIncrease::iAnim)
      .field("sAnim", &IncomeSpeedIncrease::sAnim)
      .field("bAnim", &IncomeSpeedIncrease::bAnim)
      .field("maxD", &IncomeSpeedIncrease::maxD)
      .field("minD", &IncomeSpeedIncrease::minD)
      .method("closePanel", &IncomeSpeedIncrease::closePanel);
}
