#pragma once
// The payment back-end's request and reply records, read and written by member name. The game
// writes them and the local back-end reads them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Key-value configuration.
struct GetCustomizeConfig {
  std::string configKey;
  std::int32_t configVersion = -1;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GetCustomizeConfig, configKey, configVersion)
};
struct SetCustomizeConfig {
  std::string configKey;
  std::int32_t configVersion = -1;
  std::string configVal;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SetCustomizeConfig, configKey, configVersion, configVal)
};
struct SetCustomizeConfiCallBack {
  std::string configKey;
  std::int32_t configVersion = -1;
  std::string configVal;
  std::int64_t id = 0;
  std::int64_t merchantAppId = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SetCustomizeConfiCallBack, configKey, configVersion, configVal, id, merchantAppId)
};

// Rewards of paid orders.
struct PayNetReward {
  float amount = 0;  // paid amount, in `currency`
  std::int32_t itemType = 0;
  std::int32_t itemCount = 0;
  std::string orderId;
  std::string createTime;  // milliseconds since 1970-01-01 UTC, decimal
  std::string customize = "diamonds";
  std::string iconUrl;
  std::string currency = "USD";
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PayNetReward, amount, itemType, itemCount, orderId, createTime, customize,
                                              iconUrl, currency)
};
struct PayNetPostRewardList {
  std::string uuid;
  std::int32_t userId = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PayNetPostRewardList, uuid, userId)
};
struct PayNetGetRewardList {
  std::vector<PayNetReward> rewards;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PayNetGetRewardList, rewards)
};
struct PayNetPostClaim {
  std::vector<std::string> rewardOrderIds;
  std::int32_t userId = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PayNetPostClaim, rewardOrderIds, userId)
};
struct PayNetGetClaim {
  std::vector<PayNetReward> claim_rewards;
  float rewardTotal = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PayNetGetClaim, claim_rewards, rewardTotal)
};
