/*
 * Builds the shop rows when the product data is reported ready. start subscribes to the event of
 * the active payment road, the event runs UpdateList, and that starts RefreshShop as a routine.
 */
#include "payment/GeneralProductList.h"

#include "engine/core/Routine.h"
#include "framework/core/SPlayer.h"
#include "framework/shell/UserLoginObj.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "payment/GeneralProductLisItem.h"

void GeneralProductList::start() {
  const UserLoginObj* startup = UserLoginObj::instance();
  if (startup && startup->gameConfig.IapModel) SPlayer::listener().OnIAPInitFinish(this, [this] { UpdateList(); });
  else SPlayer::listener().OnGetShopConfigFinish(this, [this] { UpdateList(); });
}

// The callbacks capture `this`, so they must be gone before the component is.
void GeneralProductList::onDestroy() { SPlayer::listener().Remove(this); }

void GeneralProductList::UpdateList() {
  if (Item && Content) startRoutine(RefreshShop());
}

eng::Routine GeneralProductList::RefreshShop() {
  co_await eng::nextFrame();
  const auto& products = Util::GetShopItemData();
  // Looked up after the wait, since either object may have gone during that frame.
  eng::GameObject* item = Item.get();
  eng::GameObject* content = Content.get();
  if (products.empty() || !item || !content) co_return;
  const float step = item->transform.rect.sizeDelta.y + kRowGap;
  for (const GeneralProductItemData& row : products) {
    if (row.itemType != ShopType) continue;
    eng::GameObject* copy = UIManager::Clone(item, content);
    if (!copy) continue;
    copy->setActive(true);
    if (auto* view = copy->getComponent<GeneralProductLisItem>()) view->SetData(row);
    copy->transform.localScale = {1, 1, 1};
    copy->transform.localPosition = {0, 0, 0};
    // The rows stand in a column from the top of the content.
    copy->transform.rect.anchoredPosition = {0, -static_cast<float>(_rows) * step};
    ++_rows;
  }
  content->transform.rect.sizeDelta.y = static_cast<float>(_rows) * step;
}
