// Reward polling and claims: paid web orders come back as rewards of the payment back-end.
#include <algorithm>
#include <charconv>

#include "account/DiamondBalance.h"
#include "account/LoginNetManager.h"
#include "account/SGameDataManager.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/SDialogManager.h"
#include "payment/RewardView.h"
#include "payment/WebPayManager.h"
#include "sdk/bridge/Sdk.h"

namespace {
constexpr const char* kCreditedKey = "pay_credited_orders";
constexpr std::size_t kCreditedKept = 1000;  // order ids are unique; the newest thousand are plenty

std::vector<std::string> readList(const std::string& key) {
  std::vector<std::string> ids;
  const auto j = nlohmann::json::parse(eng::Prefs::GetString(key, "[]"), nullptr, false);
  if (!j.is_array()) {
    eng::Log::warning("WebPayManager: the stored list " + key + " is damaged and read as empty");
    return ids;
  }
  for (const auto& id : j)
    if (id.is_string()) ids.push_back(id.get<std::string>());
  return ids;
}
void writeList(const std::string& key, const std::vector<std::string>& ids) {
  if (ids.empty()) eng::Prefs::DeleteKey(key);
  else eng::Prefs::SetString(key, nlohmann::json(ids).dump());
}
std::string pendingKey(std::int32_t userId) { return "pay_pending_claims_" + std::to_string(userId); }
bool contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

eng::Event<std::int32_t>& WebPayManager::rewardCredited() {
  static eng::Event<std::int32_t> s_event;
  return s_event;
}

std::optional<std::int32_t> WebPayManager::UserId() {
  LoginNetManager* login = LoginNetManager::instance();
  if (!login->isLogin()) return std::nullopt;
  const std::string& id = *login->loginId;
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
  if (ec != std::errc() || end != id.data() + id.size() || value <= 0) return std::nullopt;
  return value;
}

std::vector<std::string> WebPayManager::CreditedOrders() { return readList(kCreditedKey); }
std::vector<std::string> WebPayManager::PendingClaims(std::int32_t userId) { return readList(pendingKey(userId)); }

void WebPayManager::StartCheckWebRecharge(bool atOnce) {
  if (!UserId()) {
    if (LoginNetManager::instance()->isLogin())
      eng::Log::warning("WebPayManager: the account id is not a decimal number; no rewards are polled");
    return;
  }
  if (atOnce) RequestRewardList();
  if (SPlayer::timer().HasTimer(kRechargeTimer)) return;
  eng::Ref<WebPayManager> self(this);
  SPlayer::timer().SetTimer(kPollInterval, [self] {
    if (WebPayManager* manager = self.get()) manager->RequestRewardList();
  }, kRechargeTimer, -1);
}

void WebPayManager::StopCheckWebRecharge() {
  SPlayer::timer().RemoveTimer(kRechargeTimer);
  ++_cycleSerial;
  _cycleRunning = false;
}

void WebPayManager::RequestRewardList() {
  const auto userId = UserId();
  if (!userId || _cycleRunning) return;
  if (!DiamondBalance::loaded()) return;  // the next tick asks again
  _cycleRunning = true;
  const unsigned serial = ++_cycleSerial;
  PayNetPostRewardList request{Sdk::GetGaId(), *userId};
  eng::Ref<WebPayManager> self(this);
  DoSendRequest(PayNetType::RewardList, RequestDataToJson(request), [self, serial](const std::optional<std::string>& raw) {
    WebPayManager* manager = self.get();
    if (!manager || serial != manager->_cycleSerial) return;
    const auto reply = ByteToResponseData<PayNetGetRewardList>(raw);
    std::vector<std::string> ids;
    if (reply.isSuccess() && reply.dataObject)
      for (const auto& reward : reply.dataObject->rewards)
        if (!reward.orderId.empty() && !contains(ids, reward.orderId)) ids.push_back(reward.orderId);
    manager->_cycleRunning = false;
    manager->RequestClaim(ids);
  }, false);
}

void WebPayManager::RequestClaim(const std::vector<std::string>& ids) {
  const auto userId = UserId();
  if (!userId || _cycleRunning) return;
  // The ids of an earlier claim whose reply never came are sent again with these.
  std::vector<std::string> all = PendingClaims(*userId);
  for (const auto& id : ids)
    if (!contains(all, id)) all.push_back(id);
  if (all.empty()) return;
  writeList(pendingKey(*userId), all);
  eng::Prefs::Save();

  _cycleRunning = true;
  const unsigned serial = ++_cycleSerial;
  PayNetPostClaim request{all, *userId};
  eng::Ref<WebPayManager> self(this);
  DoSendRequest(PayNetType::Claim, RequestDataToJson(request), [self, serial](const std::optional<std::string>& raw) {
    WebPayManager* manager = self.get();
    if (!manager || serial != manager->_cycleSerial) return;
    manager->_cycleRunning = false;
    const auto reply = ByteToResponseData<PayNetGetClaim>(raw);
    // A failed or lost reply keeps the ids pending; the next cycle claims them again.
    if (reply.isSuccess() && reply.dataObject) manager->ApplyClaim(*reply.dataObject);
  }, false);
}

std::int32_t WebPayManager::ApplyClaim(const PayNetGetClaim& claim) {
  const auto userId = UserId();
  std::vector<std::string> credited = CreditedOrders();
  std::vector<std::string> pending = userId ? PendingClaims(*userId) : std::vector<std::string>{};
  std::int32_t added = 0;
  bool viewShown = false;
  for (const PayNetReward& reward : claim.claim_rewards) {
    if (reward.orderId.empty() || contains(credited, reward.orderId)) continue;
    credited.push_back(reward.orderId);
    std::erase(pending, reward.orderId);
    if (reward.itemType != 1) continue;  // other goods are claimed and grant nothing here
    SGameDataManager::AddGems(reward.itemCount);
    added += reward.itemCount;
    if (!viewShown) {
      const ShopGoodItem* goods = GetGoodsItemByTypeAndRewardCount(reward.itemType, reward.itemCount);
      SDialogManager::instance().OpenDialog<RewardView>(reward.itemCount, goods ? goods->iconUrl : std::string("ima/diamond"));
      viewShown = true;
    }
  }
  if (credited.size() > kCreditedKept) credited.erase(credited.begin(), credited.end() - kCreditedKept);
  writeList(kCreditedKey, credited);
  if (userId) writeList(pendingKey(*userId), pending);
  eng::Prefs::Save();
  if (added) rewardCredited().raise(added);
  return added;
}
