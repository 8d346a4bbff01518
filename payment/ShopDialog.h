#pragma once
// The shop: the "ShopPage" page with its product list. The loading icon shows until the
// products of the active purchase road are known.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/ui/SDialog.h"

class GeneralProductList;

class ShopDialog : public SDialog {
 public:
  static constexpr const char* kPage = "ShopPage";
  // Insets of the page's "bg" from the screen edges, in canvas units.
  static constexpr float kShortInset = 50, kLongInset = 200;
  eng::Ref<GeneralProductList> generalProductList;
  eng::Ref<eng::GameObject> loadingIcon;

  void OnInit() override;
  void OnEnter() override;
  void OnClose() override;
  void InitTouchListener() override;
  void ShowGeneralProductList();
};
