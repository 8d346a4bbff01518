/*
 * Draws one upgrade and handles its purchase. Init only reads the bound upgrade; onBuy takes the
 * gold, has the upgrade recorded and applied, by the manager when there is one, and then rebuilds
 * the run of affordable upgrades, plays the sound and saves.
 */
#include "economy/UpgradeButton.h"

#include "economy/BusinessUnlock.h"
#include "economy/ConstantReceiver.h"
#include "economy/GameWallet.h"
#include "economy/UpgradeManager.h"
#include "economy/UpgradeSegregater.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/SoundsManager.h"
#include "world/TextCenterer.h"

std::string UpgradeButton::info(const UpgradeObject& u) {
  // A special upgrade that also has isAll set skips this and is described by its type.
  if (u.isAll && !u.special)
    return std::string(u.bussinesType == BussinesType::BAD ? "Evil" : "Good") + " Revenue x " + BusinessUnlock::number(u.multi);
  if (!u.special) return "Revenue x " + BusinessUnlock::number(u.multi);
  if (u.type == UpgradeType::MANAGER) return "Manager";
  if (u.type == UpgradeType::REDUCTION) return "Cost Reduction " + BusinessUnlock::number(u.multi);
  return "";
}

void UpgradeButton::Init() {
  if (!data) return;
  const UpgradeObject& u = *data;
  const ConstantReceiver& tables = ConstantReceiver::tables();
  if (eng::Text* t = storyText.get()) t->text = u.story;
  // Starts with the look of a cost reduction: icon 2 in the special colour. A manager changes only
  // the colour, and plain revenue takes icon 0 with the revenue colour.
  int bonusIcon = 2;
  eng::Color colour = specialColor;
  if (!u.special) {
    bonusIcon = 0;
    colour = revenueColor;
  } else if (u.type == UpgradeType::MANAGER) {
    colour = managerColor;
  }
  // Revenue for a whole list keeps icon 0 but goes back to the special colour.
  if (u.isAll && !u.special) colour = specialColor;
  if (eng::Image* i = upgradeIcon.get()) {
    i->sprite = tables.getUpgradeIcon(bonusIcon);
    i->color = colour;
  }
  if (eng::Image* i = icon.get())
    i->sprite = u.isAll ? tables.getBussinesIconType(u.bussinesType) : tables.getIconImage(u.bussinesType, u.bussinesNumber);
  if (TextCenterer* t = infoText.get()) {
    t->setText(info(u));
    if (eng::Text* text = t->getUItext()) text->color = colour;
  }
  if (TextCenterer* t = prizeText.get()) t->setText(u.price);
}

void UpgradeButton::onBuy() {
  if (!data || data->isBought) return;
  // The button is enabled one row per frame; the gold is checked again now.
  if (!GameWallet::canBuy(data->floatPrice, IdleFloat())) {
    eng::Log::info("TO MUCH COST ALERT");
    return;
  }
  // Payment comes before the manager's onBuy, which rebinds the rows and can leave data pointing
  // at another upgrade with another price. Without a wallet the static gold total is lowered
  // directly.
  if (GameWallet* w = GameWallet::Instance)
    w->buy(data->floatPrice);
  else
    GameWallet::totalGold(GameWallet::tg - data->floatPrice);
  if (UpgradeManager* m = UpgradeManager::Instance) {
    m->onBuy(*data);  // may destroy this row: nothing of it is used below
  } else if (UpgradeSegregater* s = UpgradeSegregater::Instance) {
    s->saveObject(*data);
    UpgradeManager::applyBonus(*data);
  }
  // Rebuilt after the payment, so the run is measured against the gold that is left.
  if (UpgradeSegregater* s = UpgradeSegregater::Instance) s->createToBuyList();
  if (SoundsManager* sounds = SoundsManager::Instance) sounds->playBuyButton();
  UpgradeManager::saveWithBonus();
}
