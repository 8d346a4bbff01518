/*
 * Binds six component types to string names in the registry passed in, most with fields, two also
 * with methods and one with its type name alone. Nothing is created, bought or started here; the
 * listed methods run later, when something that resolved their names calls them. The chains are
 * independent of each other.
 */
#include "economy/RegisterEconomyStore.h"

#include "economy/CustomIAPButton.h"
#include "economy/IAPManager.h"
#include "economy/PurchaseBroker.h"
#include "economy/RatingPopUp.h"
#include "economy/RestoreButton.h"
#include "economy/Tester.h"
#include "engine/data/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "world/Indicator.h"

void registerEconomyStore(eng::Registry& registry) {
  registry.add<PurchaseBroker>("PurchaseBroker")
      .field("diamondTiers", &PurchaseBroker::diamondTiers)
      .field("explodeDiamonds", &PurchaseBroker::explodeDiamonds)
      .field("diamondPrizes", &PurchaseBroker::diamondPrizes)
      .field("productID", &PurchaseBroker::productID)
      .field("exploder", &PurchaseBroker::exploder)
      .method("onPurchaseSuccessful", &PurchaseBroker::onPurchaseSuccessful)
      .method("onPurchaseCompleteTrigger", &PurchaseBroker::onPurchaseCompleteTrigger);
  // Only the type name is registered: the type is known to the registry, but this line binds none
  // of its members, so none can be set or called by name through it.
  registry.add<IAPManager>("IAPManager");
  // ProId is written with a capital, unlike the other field names here, and the string follows the
  // member.
  registry.add<CustomIAPButton>("CustomIAPButton").field("ProId", &CustomIAPButton::ProId);
  registry.add<RestoreButton>("RestoreButton").field("button", &RestoreButton::button);
  registry.add<RatingPopUp>("RatingPopUp")
      .field("panel", &RatingPopUp::panel)
      .field("stars", &RatingPopUp::stars)
      .field("cats", &RatingPopUp::cats)
      .field("chooseTexts", &RatingPopUp::chooseTexts)
      .field("afterTexts", &RatingPopUp::afterTexts)
      .field("description", &RatingPopUp::description)
      .field("afterTitle", &RatingPopUp::afterTitle)
      .field("afterDescription", &RatingPopUp::afterDescription)
      .field("buttonText", &RatingPopUp::buttonText)
      .field("diamondText", &RatingPopUp::diamondText)
      .field("rateButton", &RatingPopUp::rateButton)
      .field("afterButton", &RatingPopUp::afterButton)
      .field("firstPage", &RatingPopUp::firstPage)
      .field("breakButton", &RatingPopUp::breakButton)
      .field("lastStars", &RatingPopUp::lastStars)
      .field("link", &RatingPopUp::link)
      .field("reviewPrice", &RatingPopUp::reviewPrice)
      .field("effortPrice", &RatingPopUp::effortPrice)
      .method("onStarPick", &RatingPopUp::onStarPick)
      .method("onRate", &RatingPopUp::onRate)
      .method("onLastButton", &RatingPopUp::onLastButton)
      .method("giveMeBreak", &RatingPopUp::giveMeBreak)
      .method("onClose", &RatingPopUp::onClose);
  registry.add<Tester>("Tester").field("toggle", &Tester::toggle);
}
