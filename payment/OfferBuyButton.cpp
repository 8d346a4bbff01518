/*
 * Sells one shop row by item type on one of two roads, picked by storeRoad() from the start-up
 * settings. start() subscribes to the event that says the active road's products are known, and
 * that event leads through showPrice() and PriceText() to the label. The row is looked up again on
 * each price query and each purchase, so nothing from the shop list is cached here.
 */
#include "payment/OfferBuyButton.h"

#include "engine/core/Log.h"
#include "framework/core/SPlayer.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "payment/PayManager.h"
#include "payment/PurchaseController.h"
#include "payment/WebPayManager.h"

namespace {
// Without a start-up component this is false, so the web road is the default.
bool storeRoad() {
  const UserLoginObj* startup = UserLoginObj::instance();
  return startup && startup->gameConfig.IapModel;
}
}  // namespace

// The first row with this item type wins; later rows with the same type are not reached.
std::optional<GeneralProductItemData> OfferBuyButton::row() const {
  for (const GeneralProductItemData& r : Util::GetShopItemData())
    if (r.itemType == itemType) return r;
  return std::nullopt;
}

void OfferBuyButton::start() {
  if (storeRoad()) SPlayer::listener().OnIAPInitFinish(this, [this] { showPrice(); });
  else SPlayer::listener().OnGetShopConfigFinish(this, [this] { showPrice(); });
}

// The callbacks registered in start() capture this, so they must not outlive the component.
void OfferBuyButton::onDestroy() { SPlayer::listener().Remove(this); }

std::string OfferBuyButton::PriceText() const {
  const auto r = row();
  if (!r) return "";
  if (storeRoad()) return PurchaseController::Instance ? PurchaseController::Instance->GetPrice(r->IapProductId) : "";
  // A web price of 4.99 gives "$4.99"; the store road shows the store's own text instead.
  return "$" + PayManager::PriceText(r->Price);
}

void OfferBuyButton::showPrice() {
  eng::Text* text = price.get();
  const std::string shown = PriceText();
  // An unknown price leaves the label as the scene set it.
  if (!text || shown.empty()) return;
  std::string label = priceFormat;
  // Seven is the length of "{price}", and only its first occurrence is replaced: "Buy {price}"
  // with "$4.99" becomes "Buy $4.99". A format without the mark is dropped and the bare price is
  // shown.
  if (const auto at = label.find("{price}"); at != std::string::npos) label.replace(at, 7, shown);
  else label = shown;
  text->text = label;
}

void OfferBuyButton::Buy() {
  const auto r = row();
  if (!r) {
    eng::Log::warning("OfferBuyButton: the shop lists no goods of item type " + std::to_string(itemType) +
                      " (not loaded yet, or not sold); nothing is bought");
    UIManager::ShowTips("This offer cannot be bought right now: nothing was charged.");
    return;
  }
  if (storeRoad()) {
    if (PurchaseController::Instance) PurchaseController::Instance->BuyProduct(r->IapProductId);
    else eng::Log::warning("OfferBuyButton: no store in this scene; nothing is bought");
    return;
  }
  // Each road has its own id for the same row: IapProductId for the store, ProductId for the web
  // order.
  WebPayManager::instance()->RequestPay(r->ProductId);
}
