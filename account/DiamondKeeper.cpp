#include "account/DiamondKeeper.h"

#include <algorithm>

#include "account/DiamondBalance.h"
#include "account/LoginNetManager.h"
#include "account/SGameDataManager.h"
#include "economy/GameWallet.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "framework/core/SPlayer.h"

namespace {
constexpr const char* kGuestSlot = "walletdiamond";

struct State {
  std::optional<std::string> account;
  bool adopting = false;  // the wallet takes a count that is already where it belongs
  bool uploading = false;
  bool again = false;    // a change came while an upload ran
  std::int32_t sentCount = 0;           // what the upload on its way carries
  std::vector<std::string> sentGrants;
  int failures = 0;      // uploads failed in a row: the retry waits longer each time
  bool unsentInMemory = false;  // the mark of an account whose id names no stored key
  unsigned serial = 0;   // bumped by every switch of the slot: a reply for an older one is dropped
};
State& state() {
  static State s;
  return s;
}
const bool kResetRegistered = (eng::Engine::addResetHook(&DiamondKeeper::ResetStatics), true);

// Stored keys are named after the id only when it is a plain number, like the account's slot keys.
bool isDecimal(std::string_view s) {
  if (s.empty() || s.size() > 18) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

void switchTo(std::optional<std::string> account, std::string slot) {
  State& s = state();
  s.account = std::move(account);
  ++s.serial;
  s.uploading = false;
  s.again = false;
  s.failures = 0;
  s.unsentInMemory = false;
  s.adopting = true;
  if (s.account) GameWallet::useAccountGrants(*s.account, DiamondKeeper::grantsKey(*s.account));
  else GameWallet::useDeviceGrants();
  GameWallet::useDiamondSlot(std::move(slot));
  s.adopting = false;
}

// 10 s after the first failure, doubling up to 5 minutes while the back-end stays away.
float scheduleRetry() {
  const int n = std::min(state().failures, 5);
  const float wait = std::min(DiamondKeeper::kRetrySeconds * static_cast<float>(1 << n), 300.0f);
  ++state().failures;
  SPlayer::timer().SetTimer(wait, [] { DiamondKeeper::Upload(); }, DiamondKeeper::kRetryTimer, 1);
  return wait;
}
}  // namespace

void DiamondKeeper::ResetStatics() { state() = State{}; }

std::optional<std::string> DiamondKeeper::account() { return state().account; }

std::string DiamondKeeper::slotKey(std::string_view id) {
  return isDecimal(id) ? std::string(kGuestSlot) + "_" + std::string(id) : std::string();
}

std::string DiamondKeeper::unsentKey(std::string_view id) {
  return isDecimal(id) ? std::string(kGuestSlot) + "_unsent_" + std::string(id) : std::string();
}

std::string DiamondKeeper::grantsKey(std::string_view id) {
  return isDecimal(id) ? "walletgrants_" + std::string(id) : std::string();
}

bool DiamondKeeper::unsent(std::string_view id) {
  const std::string key = unsentKey(id);
  if (key.empty()) return state().unsentInMemory && state().account == id;
  return eng::Prefs::GetInt(key, 0) != 0;
}

void DiamondKeeper::OnWalletChanged(std::int32_t) {
  State& s = state();
  if (s.adopting || !s.account) return;
  const std::string key = unsentKey(*s.account);
  if (key.empty()) s.unsentInMemory = true;
  else if (eng::Prefs::GetInt(key, 0) == 0) eng::Prefs::SetInt(key, 1);
  Upload();
}

void DiamondKeeper::OnGrantRecorded(const std::string&) { OnWalletChanged(GameWallet::totalDiamonds()); }

void DiamondKeeper::Adopt(const std::string& loginId, std::optional<std::int32_t> balance,
                          const std::vector<std::string>& grants) {
  const std::string slot = slotKey(loginId);
  if (slot.empty()) eng::Log::warning("DiamondKeeper: the account id is not a number; its balance is not kept on the device");
  if (unsent(loginId) && eng::Prefs::HasKey(slot)) {
    // A change the back-end has not taken yet is newer than any balance it holds.
    switchTo(loginId, slot);
    GameWallet::grantsLoaded(grants);
    Upload();
  } else {
    switchTo(loginId, slot);
    State& s = state();
    s.adopting = true;
    if (balance) SGameDataManager::SetGems(*balance);
    s.adopting = false;
    // Grants that waited for this set are made now, each marked unsent and uploaded.
    GameWallet::grantsLoaded(grants);
  }
  eng::Prefs::Save();
}

void DiamondKeeper::ResumeLastAccount(std::string_view lastLoginId, bool credentialsKept) {
  const std::string slot = slotKey(lastLoginId);
  if (credentialsKept && !slot.empty() && eng::Prefs::HasKey(slot)) switchTo(std::string(lastLoginId), slot);
  else UseGuest();
}

void DiamondKeeper::UseGuest() {
  SPlayer::timer().RemoveTimer(kRetryTimer);
  switchTo(std::nullopt, kGuestSlot);
}

void DiamondKeeper::Upload() {
  State& s = state();
  if (!s.account || !unsent(*s.account)) return;
  LoginNetManager* manager = LoginNetManager::instance();
  if (!manager || manager->loginId != s.account || !DiamondBalance::loaded()) return;  // the next login sends it
  if (s.uploading) {
    // Only a record the travelling upload does not carry needs another one.
    if (s.sentCount != GameWallet::totalDiamonds() || s.sentGrants != GameWallet::grantKeys()) s.again = true;
    return;
  }
  const std::int32_t count = GameWallet::totalDiamonds();
  const unsigned serial = s.serial;
  s.uploading = true;
  s.again = false;
  s.sentCount = count;
  s.sentGrants = GameWallet::grantKeys();
  const bool posted = DiamondBalance::SaveGemNum(count, s.sentGrants, [serial, count](bool ok) {
    State& st = state();
    if (serial != st.serial) return;
    st.uploading = false;
    if (!ok) {
      const float wait = scheduleRetry();
      eng::Log::warning("DiamondKeeper: the balance upload failed; it is sent again in " +
                        std::to_string(static_cast<int>(wait)) + " s");
      return;
    }
    st.failures = 0;
    if (!st.again && count == GameWallet::totalDiamonds() && st.sentGrants == GameWallet::grantKeys() && st.account) {
      if (const std::string key = unsentKey(*st.account); key.empty()) {
        st.unsentInMemory = false;
      } else {
        eng::Prefs::SetInt(key, 0);
        eng::Prefs::Save();
      }
      return;
    }
    Upload();  // the count moved on while this one travelled
  });
  if (!posted) {
    s.uploading = false;
    scheduleRetry();
  }
}
