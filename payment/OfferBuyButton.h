#pragma once
// The buy button of one of the town's paid offers (the old man's hire, the croissant): it sells
// the shop row of its item type on the shop's own road (the platform store when the build sells
// through it, the web payment otherwise) and shows that row's price once the products are known.
// The grant comes later, from OfferSales, when the sale has completed.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/util/ShopItemCfg.h"

class OfferBuyButton : public eng::Component {
 public:
  std::int32_t itemType = 0;        // the goods item type of the offer (OfferSales)
  eng::Ref<eng::Text> price;        // shows the price, when set
  std::string priceFormat = "{price}";  // "{price}" stands for the price text

  // Starts the sale; nothing happens (a tip says so) while the shop does not list the offer.
  void Buy();
  // The price text on the active road; "" while it is not known.
  std::string PriceText() const;

  void start() override;
  void onDestroy() override;

 private:
  std::optional<GeneralProductItemData> row() const;
  void showPrice();
};
