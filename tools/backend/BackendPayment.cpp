// The payment endpoints of the local back-end.
#include "payment/PayNetRecords.h"
#include "tools/backend/BackendServer.h"

#include <httplib.h>

namespace backend {

void BackendServer::paymentRoutes() {
  rewardRoutes();
  payPageRoutes();
  // The key-value configuration: a client that already holds the stored version gets version -1
  // (keep what you have); a key that is not stored reads as version -1 with an empty value.
  plain("/hpay/app/config/get", [this](const nlohmann::json& r, httplib::Response& res) {
    const auto ask = r.get<GetCustomizeConfig>();
    SetCustomizeConfiCallBack back;
    back.configKey = ask.configKey;
    if (auto stored = payments_.config(ask.configKey); stored && stored->version != ask.configVersion) {
      back.configVersion = stored->version;
      back.configVal = stored->value;
    }
    answer(res, 200, "", nlohmann::json(back));
  });
}

namespace {
PayNetReward reward(const PaymentStore::Order& o, PaymentStore& payments) {
  PayNetReward r;
  // Diamonds keep the record's own word; other goods say what they are (the mail shows it).
  if (o.itemType != 1) r.customize = payments.goodsName(o.productId);
  r.amount = static_cast<float>(o.amount);
  r.itemType = o.itemType;
  r.itemCount = o.itemCount;
  r.orderId = o.orderId;
  r.createTime = std::to_string(o.createTime);
  r.currency = o.currency;
  return r;
}
std::optional<std::int64_t> userOf(const nlohmann::json& r) {
  auto it = r.find("userId");
  if (it == r.end() || !it->is_number_integer() || it->get<std::int64_t>() <= 0) return std::nullopt;
  return it->get<std::int64_t>();
}
}  // namespace

void BackendServer::rewardRoutes() {
  plain("/hpay/reward/list", [this](const nlohmann::json& r, httplib::Response& res) {
    const auto user = userOf(r);
    if (!user) return answer(res, 400, "Bad request", nullptr);
    PayNetGetRewardList list;
    for (const auto& o : payments_.claimable(*user)) {
      list.rewards.push_back(reward(o, payments_));
      if (paymentSwitches.repeatListed) list.rewards.push_back(reward(o, payments_));
    }
    answer(res, 200, "", nlohmann::json(list));
  });
  plain("/hpay/reward/claim", [this](const nlohmann::json& r, httplib::Response& res) {
    const auto user = userOf(r);
    const auto ask = r.get<PayNetPostClaim>();
    if (!user) return answer(res, 400, "Bad request", nullptr);
    PayNetGetClaim back;
    for (const auto& o : payments_.claim(*user, ask.rewardOrderIds)) {
      back.claim_rewards.push_back(reward(o, payments_));
      if (paymentSwitches.claimTwice) back.claim_rewards.push_back(reward(o, payments_));
      back.rewardTotal += static_cast<float>(o.amount);
      say("claimed order " + o.orderId + " by account " + std::to_string(*user));
    }
    if (int left = paymentSwitches.dropClaimReplies.load();
        left > 0 && paymentSwitches.dropClaimReplies.compare_exchange_strong(left, left - 1)) {
      // The claim is recorded; the reply never reaches the game.
      res.set_content_provider(64, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
      return;
    }
    answer(res, 200, "", nlohmann::json(back));
  });
  plain("/hpay/reward/list_history", [this](const nlohmann::json& r, httplib::Response& res) {
    const auto user = userOf(r);
    if (!user) return answer(res, 400, "Bad request", nullptr);
    PayNetGetRewardList list;
    for (const auto& o : payments_.history(*user)) list.rewards.push_back(reward(o, payments_));
    answer(res, 200, "", nlohmann::json(list));
  });
}

}  // namespace backend
