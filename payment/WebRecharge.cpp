// Reward polling and claims: paid web orders come back as rewards of the payment back-end.
#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "account/DiamondBalance.h"
#include "account/LoginNetManager.h"
#include "account/SGameDataManager.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/SDialogManager.h"
#include "payment/OfferSales.h"
#include "payment/RewardView.h"
#include "payment/WebPayManager.h"
#include "sdk/bridge/Sdk.h"

namespace {
constexpr const char* kCreditedKey = "pay_credited_orders";
constexpr std::size_t kCreditedKept = 1000;  // order ids are unique; the newest thousand are plenty
constexpr std::size_t kCreditedSlack = 100;  // kept beyond that until the list is trimmed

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

// The credited order ids, parsed once and kept beside the stored text they came from: a cycle
// reads the store's text and parses it again only when it changed (a wipe, another writer).
// New ids are appended to the text itself, so crediting never re-writes the whole list.
struct CreditedCache {
  std::string text;
  std::vector<std::string> ids;
  std::unordered_set<std::string> set;
  bool valid = false;
  bool wellFormed = false;  // the text is a JSON array that new ids may be appended to
};
CreditedCache& creditedCache() {
  static CreditedCache s_cache;
  return s_cache;
}
CreditedCache& credited() {
  CreditedCache& c = creditedCache();
  std::string text = eng::Prefs::GetString(kCreditedKey, "[]");
  if (!c.valid || text != c.text) {
    c.ids = readList(kCreditedKey);
    c.set = std::unordered_set<std::string>(c.ids.begin(), c.ids.end());
    c.text = std::move(text);
    const auto j = nlohmann::json::parse(c.text, nullptr, false);
    c.wellFormed = j.is_array() && c.text.ends_with(']');
    c.valid = true;
  }
  return c;
}
void addCredited(CreditedCache& c, const std::vector<std::string>& added) {
  if (added.empty()) return;
  for (const auto& id : added) {
    c.ids.push_back(id);
    c.set.insert(id);
  }
  if (c.ids.size() > kCreditedKept + kCreditedSlack) {
    // Now and then the oldest go, in one rewrite of the whole list.
    c.ids.erase(c.ids.begin(), c.ids.end() - kCreditedKept);
    c.set = std::unordered_set<std::string>(c.ids.begin(), c.ids.end());
    c.text = nlohmann::json(c.ids).dump();
  } else {
    // Appended before the closing bracket of the stored array.
    std::string tail;
    for (const auto& id : added) tail += "," + nlohmann::json(id).dump();
    if (!c.wellFormed || c.text.find_first_not_of("[] \t\r\n") == std::string::npos) c.text = nlohmann::json(c.ids).dump();
    else c.text.insert(c.text.size() - 1, tail);
  }
  c.wellFormed = true;
  eng::Prefs::SetString(kCreditedKey, c.text);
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

std::vector<std::string> WebPayManager::CreditedOrders() { return credited().ids; }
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
  CreditedCache& done = credited();
  std::vector<std::string> pending = userId ? PendingClaims(*userId) : std::vector<std::string>{};
  const std::size_t pendingBefore = pending.size();
  std::vector<std::string> added;
  std::int32_t diamonds = 0;
  bool viewShown = false;
  bool owed = false;
  for (const PayNetReward& reward : claim.claim_rewards) {
    if (reward.orderId.empty() || done.set.contains(reward.orderId) || contains(added, reward.orderId)) continue;
    added.push_back(reward.orderId);
    std::erase(pending, reward.orderId);
    if (reward.itemType != 1) {
      // An offer owes its grant, saved with the order's credited mark; other goods grant nothing here.
      if (const auto grant = OfferSales::grantOf(reward.itemType)) {
        OfferSales::owe(*grant);
        owed = true;
      }
      continue;
    }
    SGameDataManager::AddGems(reward.itemCount);
    diamonds += reward.itemCount;
    if (!viewShown) {
      const ShopGoodItem* goods = GetGoodsItemByTypeAndRewardCount(reward.itemType, reward.itemCount);
      SDialogManager::instance().OpenDialog<RewardView>(reward.itemCount, goods ? goods->iconUrl : std::string("ima/diamond"));
      viewShown = true;
    }
  }
  addCredited(done, added);
  if (userId && pending.size() != pendingBefore) writeList(pendingKey(*userId), pending);
  eng::Prefs::Save();
  if (diamonds) rewardCredited().raise(diamonds);
  if (owed) OfferSales::owedAdded().raise();
  return diamonds;
}
