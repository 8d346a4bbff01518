/*
 * Loads the account's gem count and grants from the back-end and uploads them again. A change of
 * login calls for Forget, then a load, and only then saves: Forget clears the loaded flag, a
 * successful load sets it, and SaveGemNum refuses without it. LoadIntoWallet hands what was loaded
 * to DiamondKeeper.
 */
#include "account/DiamondBalance.h"

#include "account/ApiHost.h"
#include "account/BackendContract.h"
#include "account/DiamondKeeper.h"
#include "account/LoginNetManager.h"
#include "account/NetClient.h"
#include "account/SGameDataManager.h"
#include "economy/GameWallet.h"
#include "engine/core/Engine.h"

namespace {
// Bumped by every change of login, so a load that started under an earlier login is dropped.
struct State {
  unsigned generation = 0;
  bool loaded = false;
};
State& state() {
  static State s;
  return s;
}
nlohmann::ordered_json basic() {
  return {{std::string(BackendContract::kProductId), LoginNetManager::ProductId()}};
}
}  // namespace

void DiamondBalance::Forget() {
  ++state().generation;
  state().loaded = false;
  GameWallet::forgetGrants();  // the account's grants are known again only with its balance
}

bool DiamondBalance::loaded() { return state().loaded; }

// The callback runs only for a successful reply under the same login. A refused host, a failed
// request or an outdated reply ends silently, so callers must not wait for it.
void DiamondBalance::GetGemNum(std::function<void(const LoadGameData&)> callback) {
  LoginNetManager* manager = LoginNetManager::instance();
  const auto url = manager->urls[LoginNetType::LoadData];
  if (!ApiHost::Check(LoginNetManager::URL())) return;
  namespace C = BackendContract;
  nlohmann::ordered_json params = {{std::string(C::kUserId), manager->loginId.value_or("")}, {std::string(C::kBasic), basic()}};
  // Taken at sending and compared on arrival: a load sent at generation 3 is dropped if Forget has
  // made it 4 meanwhile. Only equality counts, so wrapping around does no harm.
  const unsigned generation = state().generation;
  NetClient::PostWithUrl<LoadGameData>(url, params, [generation, callback = std::move(callback)](bool ok, LoadGameData data) {
    if (!ok || generation != state().generation) return;
    // Set before the callback, so that a save made from within it is accepted.
    state().loaded = true;
    if (callback) callback(data);
  });
}

void DiamondBalance::LoadIntoWallet(bool zeroWithoutBalance) {
  // Read before sending, so the balance is adopted under the id it was requested for.
  const std::string id = LoginNetManager::instance()->loginId.value_or("");
  GetGemNum([zeroWithoutBalance, id](const LoadGameData& balance) {
    // Stays empty when the balance is unknown, which differs from zero. A reply with gem 40 gives
    // 40; one without client data gives 0 if zeroWithoutBalance is set, and otherwise no count.
    std::optional<std::int32_t> count;
    std::vector<std::string> grants;
    if (balance.clientData) {
      count = balance.clientData->wallet.gem;
      if (balance.clientData->grants) grants = *balance.clientData->grants;
    } else if (zeroWithoutBalance) {
      count = 0;
    }
    DiamondKeeper::Adopt(id, count, grants);
  });
}

bool DiamondBalance::SaveGemNum(std::int32_t num, const std::vector<std::string>& grants, std::function<void(bool)> done) {
  // The upload carries a whole count, not a change, so sending one before the account's own
  // balance is known could replace it with an unrelated number.
  if (!state().loaded) {
    eng::Log::warning("DiamondBalance: the balance was not loaded for this login; the upload is skipped");
    return false;
  }
  LoginNetManager* manager = LoginNetManager::instance();
  if (!ApiHost::Check(LoginNetManager::URL())) return false;
  namespace C = BackendContract;
  nlohmann::ordered_json params = {{std::string(C::kUserId), manager->loginId ? nlohmann::ordered_json(*manager->loginId) : nullptr},
                                   {std::string(C::kData), {{std::string(C::kWallet), {{std::string(C::kGem), num}}},
                                                            {std::string(C::kGrants), grants}}},
                                   {std::string(C::kBasic), basic()}};
  NetClient::PostRaw(manager->urls[LoginNetType::UpLoadData], params, [done = std::move(done)](bool ok, const std::string&) {
    if (done) done(ok);
  });
  // True means only that the request was handed over; its outcome arrives through done, which is
  // not called when this method returns false.
  return true;
}
