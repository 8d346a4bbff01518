/*
 * Lays out the shop page and hides its loading icon when the event of the active purchase road
 * arrives.
 */
#include "payment/ShopDialog.h"

#include "engine/input/Screen.h"
#include "framework/core/SPlayer.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/ui/UGUIExtensions.h"
#include "payment/GeneralProductList.h"

namespace {
// Without a start-up object the web road is taken.
bool storeRoad() {
  const UserLoginObj* startup = UserLoginObj::instance();
  return startup && startup->gameConfig.IapModel;
}
}  // namespace

void ShopDialog::OnInit() {
  SetContentWith(kPage);
  eng::GameObject* page = panel.get();
  if (!page) return;
  if (eng::GameObject* bg = page->find("bg")) {
    const bool portrait = eng::Screen::width() <= eng::Screen::height();
    // The longer screen side gets the larger inset: portrait leaves 50 left and right and 200
    // above and below, landscape the reverse. A square screen counts as portrait.
    const float side = portrait ? kShortInset : kLongInset, ends = portrait ? kLongInset : kShortInset;
    eng::RectData& rect = bg->transform.rect;
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.setOffsetMin({side, ends});
    rect.setOffsetMax({-side, -ends});
  }
  loadingIcon = UGUIExtensions::FindChildByName(page, "loadingIcon");
  if (eng::GameObject* icon = loadingIcon.get()) icon->setActive(true);
}

void ShopDialog::OnEnter() {
  eng::GameObject* page = panel.get();
  generalProductList = page ? page->getComponentInChildren<GeneralProductList>(true) : nullptr;
  // Exactly one of the two events is subscribed, with this dialog as the owner key that OnClose
  // uses to remove it.
  if (storeRoad()) SPlayer::listener().OnIAPInitFinish(this, [this] { ShowGeneralProductList(); });
  else SPlayer::listener().OnGetShopConfigFinish(this, [this] { ShowGeneralProductList(); });
}

// The ready subscription goes with the page: a later event must not reach a closed dialog.
void ShopDialog::OnClose() { SPlayer::listener().Remove(this); }

void ShopDialog::InitTouchListener() { AddButtonClick("bg/closeBtn", [this] { Close(); }); }

void ShopDialog::ShowGeneralProductList() {
  if (eng::GameObject* icon = loadingIcon.get()) icon->setActive(false);
}
