/*
 * Connects scene data with the components that move a run forward. Values go from keys into
 * members when a scene is read, and control comes back through three bound methods: buttonOK,
 * onAllBuy and onBuy. The remaining components are filled by the scene and worked from code. No
 * entry inherits another.
 */
#include "economy/RegisterEconomyProgress.h"

#include "economy/GameVisualisation.h"
#include "economy/IdleFloatCodec.h"
#include "economy/IncomeInfo.h"
#include "economy/MultisShower.h"
#include "economy/OfflineProgress.h"
#include "economy/UnlockList.h"
#include "economy/UnlockManager.h"
#include "economy/UnlockObjectCodec.h"
#include "economy/UpgradeButton.h"
#include "economy/UpgradeManager.h"
#include "economy/UpgradeObjectCodec.h"
#include "economy/UpgradeSegregater.h"
#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/TextCenterer.h"

void registerEconomyProgress(eng::Registry& registry) {
  registry.add<UnlockList>("UnlockList").field("unlocks", &UnlockList::unlocks);
  // Registered without fields or methods: scene data can name the component, but everything it
  // works with has to come from code.
  registry.add<UnlockManager>("UnlockManager");
  registry.add<IncomeInfo>("IncomeInfo")
      .field("goodInfo", &IncomeInfo::goodInfo)
      .field("evilInfo", &IncomeInfo::evilInfo)
      .field("totalText", &IncomeInfo::totalText)
      .field("goodText", &IncomeInfo::goodText)
      .field("evilText", &IncomeInfo::evilText);
  // buttonOK must keep this exact text. The compiler cannot see the scenes that use the string, so
  // a changed spelling would still build.
  registry.add<OfflineProgress>("OfflineProgress")
      .field("board", &OfflineProgress::board)
      .field("time", &OfflineProgress::time)
      .field("income", &OfflineProgress::income)
      .field("tokens", &OfflineProgress::tokens)
      .field("tokensPanel", &OfflineProgress::tokensPanel)
      .field("tokenInfo", &OfflineProgress::tokenInfo)
      .field("showTime", &OfflineProgress::showTime)
      .method("buttonOK", &OfflineProgress::buttonOK);
  // speed and revenue each have a Pack and a Txt key, but the animators break the pattern: the
  // keys are anim and revenueAnim, and there is no speedAnim.
  registry.add<MultisShower>("MultisShower")
      .field("anim", &MultisShower::anim)
      .field("revenueAnim", &MultisShower::revenueAnim)
      .field("darkAnim", &MultisShower::darkAnim)
      .field("speedPack", &MultisShower::speedPack)
      .field("revenuePack", &MultisShower::revenuePack)
      .field("speedTxt", &MultisShower::speedTxt)
      .field("revenueTxt", &MultisShower::revenueTxt)
      .field("dy", &MultisShower::dy)
      .field("dx", &MultisShower::dx);

  // saveKey is taken from scene data here, unlike in PrestigeObject, which builds its keys from
  // its type and number.
  registry.add<UpgradeSegregater>("UpgradeSegregater")
      .field("upgrades", &UpgradeSegregater::upgrades)
      .field("saveKey", &UpgradeSegregater::saveKey);
  // xStart, yStart and yD are keys, so their values can be tuned in scene data without a rebuild.
  registry.add<UpgradeManager>("UpgradeManager")
      .field("content", &UpgradeManager::content)
      .field("rowTemplate", &UpgradeManager::rowTemplate)
      .field("upgradeAmount", &UpgradeManager::upgradeAmount)
      .field("upgradeAmountObj", &UpgradeManager::upgradeAmountObj)
      .field("allBuyButton", &UpgradeManager::allBuyButton)
      .field("xStart", &UpgradeManager::xStart)
      .field("yStart", &UpgradeManager::yStart)
      .field("yD", &UpgradeManager::yD)
      .method("onAllBuy", &UpgradeManager::onAllBuy);
  // A member pointer needs an object to run on, so onBuy acts on one particular UpgradeButton,
  // while onAllBuy acts on the UpgradeManager. A control therefore has to be aimed at the right
  // component as well as the right name.
  registry.add<UpgradeButton>("UpgradeButton")
      .field("storyText", &UpgradeButton::storyText)
      .field("infoText", &UpgradeButton::infoText)
      .field("prizeText", &UpgradeButton::prizeText)
      .field("icon", &UpgradeButton::icon)
      .field("upgradeIcon", &UpgradeButton::upgradeIcon)
      .field("button", &UpgradeButton::button)
      .field("specialColor", &UpgradeButton::specialColor)
      .field("managerColor", &UpgradeButton::managerColor)
      .field("revenueColor", &UpgradeButton::revenueColor)
      .method("onBuy", &UpgradeButton::onBuy);

  // calculate is bound as a field although it reads like an action. The entry has no methods, so a
  // scene control cannot start anything here by name.
  registry.add<GameVisualisation>("GameVisualisation")
      .field("sharesTest", &GameVisualisation::sharesTest)
      .field("calculate", &GameVisualisation::calculate)
      .field("size", &GameVisualisation::size)
      .field("jump", &GameVisualisation::jump)
      .field("upgr", &GameVisualisation::upgr)
      .field("pricePoint", &GameVisualisation::pricePoint);
}
