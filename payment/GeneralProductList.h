#pragma once
// The shop's product list: once the products of the active purchase road are known it fills
// Content with one copy of the row template Item per shop product of item type ShopType.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class GeneralProductList : public eng::Component {
 public:
  static constexpr float kRowGap = 12;  // between rows, in canvas units
  eng::Ref<eng::GameObject> Item;     // the row template (inactive)
  eng::Ref<eng::GameObject> Content;  // the parent of the rows
  std::int32_t ShopType = 1;          // the item type listed; 1 = diamonds

  void start() override;
  void onDestroy() override;
  void UpdateList();
  // The rows made so far.
  int rowCount() const { return _rows; }

 private:
  eng::Routine RefreshShop();
  int _rows = 0;
};
