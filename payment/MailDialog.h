#pragma once
// The reward history as mail: one row per web-payment reward with its date (UTC), marked read
// ("mail_" + order id) once its detail page was opened. Asks the back-end afresh at every opening;
// shows the load icon until the reply, the empty icon for no rewards, else the list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/ui/SDialog.h"
#include "payment/PayNetRecords.h"

class MailDialog : public SDialog {
 public:
  static constexpr float kRowHeight = 104;  // rows stand one under the other at this pitch

  eng::Ref<eng::GameObject> _listRoot;     // "Content": parent of the rows
  eng::Ref<eng::GameObject> _listContent;  // "list"
  eng::Ref<eng::GameObject> _loadIcon;     // "load"
  eng::Ref<eng::GameObject> _emptyIcon;    // "empty"
  eng::Ref<eng::GameObject> _item;         // "historyItem": the row template, also the first row
  std::vector<PayNetReward> _payNetRewards;

  void OnInit() override { SetContentWith("HistoryPage"); }
  void OnEnter() override;
  void InitTouchListener() override;

  // 0 loading, 1 empty, 2 list: shows that one and hides the other two.
  void SetType(int type);
  // No array (a failed reply) or no "Content" leaves the loading state.
  void ListInit(const std::optional<std::vector<PayNetReward>>& rewards);
  void ItemInit(int totalCount);

  // The row's date: "yyyy/MM/dd HH:mm:ss" in UTC of a decimal count of milliseconds; a text that
  // is not one reads as "----/--/-- --:--:--".
  static std::string RowTime(const std::string& createTime);
  static std::string MailKey(const std::string& orderId) { return "mail_" + orderId; }

 private:
  unsigned _serial = 0;  // a reply for an earlier opening is dropped
};
