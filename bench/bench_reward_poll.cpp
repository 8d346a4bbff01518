// Client-side cost of one reward poll cycle, without the network: the list request's body, the
// reading of the list reply, the claim's stored pending ids and request body, the reading of the
// claim reply and its crediting (the wallet, the reward view, the credited ids kept in the store).
// An empty cycle (nothing paid) stops after the list reply.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "account/LoginNetManager.h"
#include "economy/GameWallet.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/SPlayer.h"
#include "framework/ui/SDialogManager.h"
#include "framework/util/Util.h"
#include "game/GameComponents.h"
#include "payment/RewardView.h"
#include "payment/WebPayManager.h"

namespace {

std::string envelope(const nlohmann::json& data) { return nlohmann::json{{"code", 200}, {"message", ""}, {"data", data}}.dump(); }

struct Game {
  std::unique_ptr<eng::Engine> engine;
  Game() {
    eng::Log::setConsole(false);
    Util::IsLog = false;
    engine = std::make_unique<eng::Engine>();
    registerGameComponents();
    eng::UiSystem::install(*engine);
    SPlayer::instance()->CheckInit();
    eng::Instantiate("Prefab/UIRoot");
    engine->createObject("Wallet")->addComponent<GameWallet>();
    LoginNetManager::instance()->loginId = "1000042";
    engine->frame(1.0f / 60);
  }
  ~Game() {
    engine.reset();
    eng::Log::setConsole(true);
  }
};

PayNetReward reward(const std::string& id) {
  PayNetReward r;
  r.amount = 4.99f;
  r.itemType = 1;
  r.itemCount = 3000;
  r.orderId = id;
  r.createTime = "1767225600000";
  return r;
}

void BM_RewardPollCycleClientSide(benchmark::State& state) {
  Game game;
  std::filesystem::path dir;
  if (state.range(1)) {
    dir = std::filesystem::temp_directory_path() / ("pg_bench_poll_" + std::to_string(::getpid()));
    eng::Prefs::open(dir);
  }
  WebPayManager& manager = *WebPayManager::instance();
  const bool paid = state.range(0) != 0;
  // range(2): ids credited before (1000, the most the store keeps, for a player who bought often).
  std::vector<std::string> credited;
  for (int i = 0; i < state.range(2); ++i) credited.push_back("PG" + std::to_string(100000000 + i));
  eng::Prefs::SetString("pay_credited_orders", nlohmann::json(credited).dump());
  const std::int32_t userId = *WebPayManager::UserId();
  long serial = 0;
  for (auto _ : state) {
    const std::string orderId = "PG" + std::to_string(200000000 + serial++);
    PayNetGetRewardList listed;
    if (paid) listed.rewards.push_back(reward(orderId));
    const std::string listReply = envelope(nlohmann::json(listed));
    // The cycle: the list request, its reply, and for a paid order the claim and its crediting.
    auto listRequest = manager.RequestDataToJson(PayNetPostRewardList{"00000000-0000-0000-0000-000000000000", userId});
    benchmark::DoNotOptimize(listRequest);
    const auto list = WebPayManager::ByteToResponseData<PayNetGetRewardList>(listReply);
    if (!list.dataObject || list.dataObject->rewards.empty()) continue;
    std::vector<std::string> ids = WebPayManager::PendingClaims(userId);
    for (const auto& r : list.dataObject->rewards) ids.push_back(r.orderId);
    eng::Prefs::SetString("pay_pending_claims_" + std::to_string(userId), nlohmann::json(ids).dump());
    auto claimRequest = manager.RequestDataToJson(PayNetPostClaim{ids, userId});
    benchmark::DoNotOptimize(claimRequest);
    PayNetGetClaim claimed;
    claimed.claim_rewards = list.dataObject->rewards;
    claimed.rewardTotal = 4.99f;
    const auto claim = WebPayManager::ByteToResponseData<PayNetGetClaim>(envelope(nlohmann::json(claimed)));
    benchmark::DoNotOptimize(manager.ApplyClaim(*claim.dataObject));
    state.PauseTiming();
    SDialogManager::instance().CloseDialog<RewardView>();
    game.engine->frame(1.0f / 60);
    state.ResumeTiming();
  }
  state.SetLabel(std::string(paid ? "one paid order claimed and credited" : "nothing paid") +
                 (state.range(1) ? ", store on disk, " : ", store in memory, ") + std::to_string(state.range(2)) +
                 " ids credited before");
  if (state.range(1)) {
    eng::Prefs::reset();
    std::filesystem::remove_all(dir);
  }
}
BENCHMARK(BM_RewardPollCycleClientSide)
    ->Args({0, 0, 1000})
    ->Args({1, 0, 0})
    ->Args({1, 0, 1000})
    ->Args({0, 1, 1000})
    ->Args({1, 1, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
