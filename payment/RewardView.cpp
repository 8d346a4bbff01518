/*
 * Keeps the count and icon path from the opening arguments as text, then fills them into the page
 * when it is entered.
 */
#include "payment/RewardView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/loading/LoadUtil.h"
#include "framework/util/Util.h"

void RewardView::InitData(const std::vector<std::any>& args) {
  // Missing arguments become 0 and an empty path, so the page still opens. A count of 50 is shown
  // as "+50".
  const auto count = Util::TryGetArgs<std::int32_t>(args, 0, 0);
  numText = std::to_string(count);
  iconText = Util::TryGetArgs<std::string>(args, 1, "");
}

void RewardView::OnEnter() {
  eng::GameObject* page = panel.get();
  if (!page) return;
  if (eng::GameObject* num = page->find("num"))
    if (auto* text = num->getComponent<eng::Text>()) text->text = "+" + numText;
  if (eng::GameObject* icon = page->find("Image"))
    if (auto* image = icon->getComponent<eng::Image>()) {
      // A missing icon keeps the page's own diamond picture.
      if (auto sprite = LoadUtil::Load<eng::SpriteRef>(iconText)) image->sprite = *sprite;
    }
}

void RewardView::InitTouchListener() { AddButtonClick("BackBtn", [this] { Close(); }, 0.5f); }
