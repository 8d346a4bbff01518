#pragma once
// One row of the shop's product list: shows a product and buys it, on the web payment or, in a
// build with store purchases, through the platform store.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/ShopItemCfg.h"

class GeneralProductLisItem : public eng::Component {
 public:
  eng::Ref<eng::Text> ProductTitle, ProductDescribe, Price, PropCount;
  eng::Ref<eng::Image> propIma;
  eng::Ref<eng::Button> Buy;
  std::optional<GeneralProductItemData> _generalProduct;

  void SetData(const GeneralProductItemData& generalProductItemData);
  void BuyItem();
};
