/*
 * Makes the payment components known to the registry by name and wires the payment managers to the
 * start-up, login and configuration signals. The component list is added for each registry passed
 * in, while the wiring is done once per process. The signals form a chain: a configuration check
 * sends the requests, and their replies raise the events that start the store set-up or the rating
 * countdown.
 */
#include "payment/RegisterPayment.h"

#include "account/LoginNetManager.h"
#include "account/SGameDataManager.h"
#include "engine/data/Registry.h"
#include "framework/core/SPlayer.h"
#include "framework/shell/UserLoginObj.h"
#include "payment/GeneralProductLisItem.h"
#include "payment/GeneralProductList.h"
#include "payment/OfferBuyButton.h"
#include "payment/OpenMail.h"
#include "payment/PayMono.h"
#include "payment/PurchaseController.h"
#include "payment/RewardUpdate.h"
#include "payment/ShopButton.h"
#include "payment/WebPayManager.h"

void registerPaymentComponents(eng::Registry& registry) {
  registry.add<PurchaseController>("PurchaseController");
  // The strings are the names under which fields and methods are reached from outside the code, so
  // renaming a C++ member must leave its string unchanged.
  registry.add<OfferBuyButton>("OfferBuyButton")
      .field("itemType", &OfferBuyButton::itemType)
      .field("price", &OfferBuyButton::price)
      .field("priceFormat", &OfferBuyButton::priceFormat)
      .method("Buy", &OfferBuyButton::Buy);
  registry.add<OpenMail>("OpenMail").method("Open", &OpenMail::Open);
  registry.add<PayMono>("PayMono");
  registry.add<RewardUpdate>("RewardUpdate");
  registry.add<ShopButton>("ShopButton");
  registry.add<GeneralProductList>("GeneralProductList")
      .field("Item", &GeneralProductList::Item)
      .field("Content", &GeneralProductList::Content)
      .field("ShopType", &GeneralProductList::ShopType)
      .method("UpdateList", &GeneralProductList::UpdateList);
  registry.add<GeneralProductLisItem>("GeneralProductLisItem")
      .field("ProductTitle", &GeneralProductLisItem::ProductTitle)
      .field("ProductDescribe", &GeneralProductLisItem::ProductDescribe)
      .field("Price", &GeneralProductLisItem::Price)
      .field("PropCount", &GeneralProductLisItem::PropCount)
      .field("propIma", &GeneralProductLisItem::propIma)
      .field("Buy", &GeneralProductLisItem::Buy)
      .method("BuyItem", &GeneralProductLisItem::BuyItem);

  // The signals outlive any registry. Without this flag a second call would subscribe every
  // handler again, and one login would start the polling twice.
  static bool connected = false;
  if (connected) return;
  connected = true;
  SPlayer::initialised().add([] {
    // The instance calls are made for their side effect of creating the managers; the results are
    // not needed here.
    WebPayManager::instance();
    SGameDataManager::instance();
    // Rewards are polled while an account is logged in.
    LoginNetManager* login = LoginNetManager::instance();
    login->loggedIn.add([] { WebPayManager::instance()->StartCheckWebRecharge(true); });
    login->loggedOut.add([] { WebPayManager::instance()->StopCheckWebRecharge(); });
  });
  // The store's readiness, for whoever subscribes to it after it was announced (a product list or
  // an offer's price opened later).
  SPlayer::hooks().iapInitialised = [] { return PurchaseController::IsInitialized(); };
  // With store purchases on, the store is set up once the shop rows are known.
  WebPayManager::shopConfigApplied().add([] {
    if (PurchaseController::Instance) PurchaseController::Instance->Init();
    else eng::Log::warning("PurchaseController: none in the scene; store purchases stay off");
  });
  // The play-time pacing record has come: the rating prompt's countdown starts.
  WebPayManager::gameDurationGuideReady().add([] {
    if (UserLoginObj* startup = UserLoginObj::instance()) startup->OpenGameDurationGuideConTime();
  });
  UserLoginObj::configCheckStarted.add([] {
    WebPayManager* manager = WebPayManager::instance();
    manager->GetShopConfigData();
    // Each of these asks for an on/off switch first; the matching settings are requested only when
    // the reply says it is open.
    manager->GetGuideOpenData(WebPayManager::GuideConfigKey::LevelGuideOpen);
    manager->GetGuideOpenData(WebPayManager::GuideConfigKey::GameDurationOpen);
  });
}
