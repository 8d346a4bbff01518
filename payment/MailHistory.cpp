// WebPayManager: the reward history of the logged-in account.
#include "account/LoginNetManager.h"
#include "engine/core/Log.h"
#include "payment/WebPayManager.h"
#include "sdk/bridge/Sdk.h"

// The callback runs only for a successful reply with data. With no account, or after a failure, it
// is not called, and MailDialog stays in its loading state.
void WebPayManager::GetMailHistory(std::function<void(const std::vector<PayNetReward>&)> callback) {
  const auto userId = UserId();
  if (!userId) {
    eng::Log::warning("WebPayManager: no account with a decimal id is logged in; the history is not asked for");
    return;
  }
  PayNetPostRewardList request{Sdk::GetGaId(), *userId};
  DoSendRequest(PayNetType::List_History, RequestDataToJson(request), [callback = std::move(callback)](const std::optional<std::string>& raw) {
    auto reply = ByteToResponseData<PayNetGetRewardList>(raw);
    if (!reply.isSuccess() || !reply.dataObject) return;
    // Item type 1 gets its display name here, before the callback, because the detail text prints
    // `customize`.
    for (PayNetReward& reward : reply.dataObject->rewards)
      if (reward.itemType == 1) reward.customize = "diamonds";
    // The list belongs to this reply and dies with it, so a receiver must copy what it keeps.
    if (callback) callback(reply.dataObject->rewards);
  }, false);
}
