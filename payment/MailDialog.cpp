/*
 * Loads the reward history and lays it out as rows. OnEnter finds the page's parts and sends the
 * request; the reply passes through ListInit, which picks the visible state, to ItemInit, which
 * fills the rows. A click marks the reward read in the preferences and opens MailDataView.
 */
#include "payment/MailDialog.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/SDialogManager.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Util.h"
#include "payment/MailDataView.h"
#include "payment/WebPayManager.h"

namespace {
void show(const eng::Ref<eng::GameObject>& obj, bool on) {
  if (eng::GameObject* g = obj.get()) g->setActive(on);
}
eng::GameObject* child(eng::GameObject* row, const char* name) { return row ? row->find(name) : nullptr; }
}  // namespace

std::string MailDialog::RowTime(const std::string& createTime) {
  std::int64_t ms = 0;
  const char* end = createTime.data() + createTime.size();
  const auto [ptr, ec] = std::from_chars(createTime.data(), end, ms);
  // The whole text must be a number: from_chars stops at the "a" of "12a", so `ptr` falls short of
  // the end, and a value too large for 64 bits sets `ec`.
  if (createTime.empty() || ec != std::errc() || ptr != end || ms < 0) return "----/--/-- --:--:--";
  return Util::ConvertTimestampToDateTime(ms / 1000);
}

void MailDialog::OnEnter() {
  eng::GameObject* page = panel.get();
  if (!page) return;
  _listRoot = page->findDeep("Content");
  _listContent = page->findDeep("list");
  _loadIcon = page->findDeep("load");
  _emptyIcon = page->findDeep("empty");
  _item = page->findDeep("historyItem");
  _payNetRewards.clear();
  // The loading state and the new serial come before the request, so even an immediate reply finds
  // them set.
  SetType(0);
  const unsigned serial = ++_serial;
  // The reply may outlive the dialog; a weak pointer lets it notice that without keeping the
  // dialog alive.
  std::weak_ptr<SDialog> self = weak_from_this();
  WebPayManager::instance()->GetMailHistory([self, serial](const std::vector<PayNetReward>& rewards) {
    auto dialog = std::static_pointer_cast<MailDialog>(self.lock());
    // After a close and reopen the serial is 2, so a late reply carrying 1 is dropped.
    if (!dialog || serial != dialog->_serial || !dialog->isOpen()) return;
    dialog->ListInit(rewards);
  });
}

void MailDialog::InitTouchListener() { AddButtonClick("bg/back", [this] { Close(); }, 0); }

void MailDialog::SetType(int type) {
  show(_listContent, type == 2);
  show(_loadIcon, type == 0);
  show(_emptyIcon, type == 1);
}

void MailDialog::ListInit(const std::optional<std::vector<PayNetReward>>& rewards) {
  if (!rewards || !_listRoot.get()) return;
  _payNetRewards = *rewards;
  if (_payNetRewards.empty()) {
    SetType(1);
    return;
  }
  SetType(2);
  ItemInit(static_cast<int>(_payNetRewards.size()));
}

void MailDialog::ItemInit(int totalCount) {
  eng::GameObject* root = _listRoot.get();
  eng::GameObject* templ = _item.get();
  if (!root || !templ) {
    eng::Log::warning("MailDialog: the history page has no row template; no rows are shown");
    return;
  }
  for (int i = 0; i < totalCount && i < static_cast<int>(_payNetRewards.size()); ++i) {
    // The template serves as row 0 and is filled first; later rows are cloned from it, so each row
    // sets its own texts and marks.
    eng::GameObject* row = i == 0 ? templ : UIManager::Clone(templ, root);
    if (!row) continue;
    // Measured from the template: if it stands at -10, the rows stand at -10, -114 and -218.
    row->transform.rect.anchoredPosition.y = templ->transform.rect.anchoredPosition.y - kRowHeight * static_cast<float>(i);
    const PayNetReward& reward = _payNetRewards[static_cast<std::size_t>(i)];
    if (eng::GameObject* time = child(row, "time"))
      if (auto* text = time->getComponent<eng::Text>()) text->text = RowTime(reward.createTime);
    const bool read = eng::Prefs::GetInt(MailKey(reward.orderId), 0) != 0;
    eng::GameObject* open = child(row, "open");
    eng::GameObject* noOpen = child(row, "noOpen");
    if (open) open->setActive(read);
    if (noOpen) noOpen->setActive(!read);
    // The click can come long after this loop, so it holds references it can check for null, and
    // its own copy of the reward, as _payNetRewards is replaced by later replies.
    eng::Ref<eng::GameObject> openRef(open), noOpenRef(noOpen);
    AddButtonClick(row->getComponent<eng::Button>(), [reward, openRef, noOpenRef] {
      if (eng::GameObject* o = openRef.get()) o->setActive(true);
      if (eng::GameObject* n = noOpenRef.get()) n->setActive(false);
      eng::Prefs::SetInt(MailKey(reward.orderId), 1);
      if (auto view = SDialogManager::instance().OpenDialog<MailDataView>()) view->SetData(reward);
    });
  }
  // The list scrolls over every row.
  const float height = kRowHeight * static_cast<float>(totalCount) - templ->transform.rect.anchoredPosition.y;
  if (root->transform.rect.sizeDelta.y < height) root->transform.rect.sizeDelta.y = height;
}
