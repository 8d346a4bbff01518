/*
 * Fills one shop row from a product and carries out its purchase. SetData keeps a copy of the
 * product, which BuyItem reads at the click. Both ask storeRoad which payment road applies, so the
 * price shown and the purchase made follow the same setting.
 */
#include "payment/GeneralProductLisItem.h"

#include "engine/core/Log.h"
#include "framework/loading/LoadUtil.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/ui/UGUIExtensions.h"
#include "payment/PayManager.h"
#include "payment/PurchaseController.h"
#include "payment/WebPayManager.h"

namespace {
bool storeRoad() {
  const UserLoginObj* startup = UserLoginObj::instance();
  // Without a start-up instance the web payment applies.
  return startup && startup->gameConfig.IapModel;
}
}  // namespace

void GeneralProductLisItem::SetData(const GeneralProductItemData& data) {
  _generalProduct = data;
  // An empty title leaves the template's own text standing; the description and image work the
  // same way.
  if (ProductTitle && !data.ProductTitle.empty()) ProductTitle->text = data.ProductTitle;
  if (ProductDescribe && !data.ProductDescribe.empty()) ProductDescribe->text = data.ProductDescribe;
  if (Price) {
    if (storeRoad()) {
      // The store supplies its own price by product id; with no controller in the scene the price
      // stays blank.
      Price->text = PurchaseController::Instance ? PurchaseController::Instance->GetPrice(data.IapProductId) : "";
    } else {
      Price->text = "$" + PayManager::PriceText(data.Price);
    }
  }
  if (propIma && !data.ItemImageName.empty())
    if (const auto path = LoadUtil::IconPath(data.ItemImageName))
      if (auto sprite = LoadUtil::Load<eng::SpriteRef>(*path)) {
        propIma->sprite = *sprite;
        UGUIExtensions::SetNativeSizeKeepHeight(propIma.get());
      }
  if (PropCount) PropCount->text = std::to_string(data.propCount);
  if (Buy) Buy->onClick.add([this] { BuyItem(); });
}

void GeneralProductLisItem::BuyItem() {
  if (storeRoad()) {
    // Nothing can be bought before SetData has supplied a product.
    if (!_generalProduct) return;
    if (PurchaseController::Instance) PurchaseController::Instance->BuyProduct(_generalProduct->IapProductId);
    else eng::Log::warning("GeneralProductLisItem: no store in this scene; nothing is bought");
    return;
  }
  if (_generalProduct) WebPayManager::instance()->RequestPay(_generalProduct->ProductId);
}
