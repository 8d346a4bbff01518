// Client-side cost of the encrypted form: one request's preparation (serialise, vector, AES,
// RSA wrap, MD5 sign) and the reading of a 2 KB reply (decrypt and parse into a record).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "account/AESHelper.h"
#include "account/AccountKeys.h"
#include "account/NetClient.h"
#include "framework/util/Util.h"

namespace {

// Field names double as the JSON keys, and the WITH_DEFAULT macro lets the JSON omit a key: the
// field then keeps the value given here, such as diamonds for customize.
struct Reward {
  float amount = 0;
  int itemType = 0, itemCount = 0;
  std::string orderId, createTime, customize = "diamonds", iconUrl;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Reward, amount, itemType, itemCount, orderId, createTime, customize, iconUrl)
};
struct RewardList {
  std::vector<Reward> rewards;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RewardList, rewards)
};

void useKeys() {
  AccountKeys::SetFile(PG_SOURCE_DIR "/config/account_keys.json");
  Util::IsLog = false;
}

void BM_FormRequestClientSide(benchmark::State& state) {
  useKeys();
  for (auto _ : state) {
    // Built inside the loop, so constructing the parameters counts towards the time; ordered_json
    // keeps the keys in the order listed.
    nlohmann::ordered_json params = {{"userId", "1000042"},
                                     {"data", {{"wallet", {{"gem", 1250}}}}},
                                     {"basic", {{"product_id", 1201}}}};
    auto request = NetClient::BuildRequest("https://127.0.0.1:8443/hpay/sys/sync/data/upload", params.dump(),
                                           NetClient::LocalTimeSpan());
    benchmark::DoNotOptimize(request);
  }
}
BENCHMARK(BM_FormRequestClientSide)->Unit(benchmark::kMicrosecond);

void BM_FormReply2KbDecryptAndParse(benchmark::State& state) {
  useKeys();
  RewardList list;
  // Adds rewards until the serialised list holds at least 2048 bytes, so the text can overshoot by
  // up to one reward; serialising it again for each check is untimed setup.
  while (nlohmann::json(list).dump().size() < 2048) {
    Reward r;
    r.amount = 4.99f;
    r.itemType = 1;
    r.itemCount = 500;
    // Counting from 100000 keeps every id six digits long, ORD-100000 then ORD-100001, so each
    // reward adds the same length.
    r.orderId = "ORD-" + std::to_string(list.rewards.size() + 100000);
    r.createTime = "2026-12-30 09:00:00";
    r.iconUrl = "https://pay.plumegala.test/icons/diamond.png";
    list.rewards.push_back(r);
  }
  const std::string plain = nlohmann::json(list).dump();
  const AccountKeys& keys = AccountKeys::Current();
  eng::HttpResponse response;
  response.ok = true;
  response.status = 200;
  // Only the data field is encrypted; the code stays readable in the outer JSON. The reply is made
  // once, ahead of the timing.
  response.body = nlohmann::json{{"code", 200},
                                 {"data", *Encrypt::AESHelper::Encrypt(plain, keys.KAVEL_AES_KEY, keys.KAVEL_AES_INITVECTOR)}}
                      .dump();
  // Counts the JSON before encryption, not the body that is read.
  state.counters["bytes"] = static_cast<double>(plain.size());
  for (auto _ : state) {
    auto text = NetClient::ReadReply("https://127.0.0.1:8443/hpay/reward/list", response);
    auto value = NetClient::Covert<RewardList>(*text);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_FormReply2KbDecryptAndParse)->Unit(benchmark::kMicrosecond);

}  // namespace
