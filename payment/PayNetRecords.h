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

// The payment configuration: the channels on offer, grouped by attribution.
struct InitializeKey {
  std::string h5_host;  // host of the channel's icon
  std::string host;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(InitializeKey, h5_host, host)
};
struct ChannelInfo {
  std::string channel_code;  // sent back when the channel is picked
  std::int32_t channel_function = 0;
  InitializeKey initialize_key;
  std::int32_t attribution_code = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ChannelInfo, channel_code, channel_function, initialize_key, attribution_code)
};
struct Attributions {
  std::int32_t attribution = 0;
  std::string icon;  // a path on the channel's icon host
  std::vector<ChannelInfo> channel_infos;
  std::string desc;  // the channel button's text
  std::int32_t sort = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Attributions, attribution, icon, channel_infos, desc, sort)
};
struct PayConfigResp {
  std::string pay_list, original_pay_list, h5_version;
  std::vector<Attributions> attributions;
  std::string interface_version;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PayConfigResp, pay_list, original_pay_list, h5_version, attributions,
                                              interface_version)
};
struct PayLinkResp {
  std::string ks;
  std::string link;  // the payment page
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PayLinkResp, ks, link)
};
