// The wallet's one-time grants: who holds them (the device or an account), whether the account's
// set is known yet, and the grants that wait for it.
#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "economy/GameWallet.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace {

struct Waiting {
  std::string key;
  std::int32_t diamonds = 0;
};

// The default state is the device's. While device is true, known is true as well and waiting stays
// empty, because known is cleared only for an account and grantOnce() queues only while the set is
// unknown.
struct GrantState {
  bool device = true;
  bool known = true;
  std::string owner, slot;
  std::set<std::string> keys;  // the account's recorded set
  std::vector<Waiting> waiting;
};
GrantState& grants() {
  static GrantState s;
  return s;
}

std::set<std::string> parse(const std::string& text, const std::string& slot) {
  std::set<std::string> out;
  std::size_t from = 0;
  // The <= lets the last piece through: for "a,b" the pieces start at 0 and 2, then from becomes 4
  // and the loop ends. Empty pieces, such as the one an empty text gives, are skipped without a
  // warning.
  while (from <= text.size()) {
    std::size_t to = text.find(',', from);
    if (to == std::string::npos) to = text.size();
    const std::string key = text.substr(from, to - from);
    if (GameWallet::validGrantKey(key)) out.insert(key);
    else if (!key.empty()) eng::Log::warning("GameWallet: a stored grant under \"" + slot + "\" is not a key; it is dropped");
    from = to + 1;
  }
  return out;
}

void store() {
  GrantState& g = grants();
  if (g.slot.empty()) return;
  std::string text;
  // Joining with commas is reversible because validGrantKey() admits no comma, and only keys that
  // passed it enter the set.
  for (const std::string& k : g.keys) text += (text.empty() ? "" : ",") + k;
  eng::Prefs::SetString(g.slot, text);
}

}  // namespace

bool GameWallet::validGrantKey(std::string_view key) {
  if (key.empty() || key.size() > 64) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
}

eng::Event<std::string>& GameWallet::grantRecorded() {
  static eng::Event<std::string> event;
  return event;
}

eng::Event<>& GameWallet::grantsChanged() {
  static eng::Event<> event;
  return event;
}

void GameWallet::resetGrants() { grants() = GrantState{}; }

bool GameWallet::grantsKnown() { return grants().known; }

bool GameWallet::granted(std::string_view key) {
  const GrantState& g = grants();
  if (g.device) return eng::Prefs::GetInt(key, 0) != 0;
  // Answers from the recorded set even while it is not known yet, so a false here may still change
  // when the account's keys arrive.
  return g.keys.count(std::string(key)) != 0;
}

std::vector<std::string> GameWallet::grantKeys() {
  const GrantState& g = grants();
  if (g.device) return {};
  return {g.keys.begin(), g.keys.end()};
}

void GameWallet::useDeviceGrants() {
  GrantState& g = grants();
  if (!g.waiting.empty()) eng::Log::info("GameWallet: the grants that waited for the account's set are offered again");
  g = GrantState{};
  grantsChanged().raise();
}

void GameWallet::useAccountGrants(std::string owner, std::string slot) {
  GrantState& g = grants();
  // Compared before the owner is replaced below. A new login of the same account keeps its queue;
  // any other change empties it, so one account's grants are not paid to another.
  if (g.device || g.owner != owner) {
    if (!g.waiting.empty()) eng::Log::info("GameWallet: the grants that waited for another account's set are offered again");
    g.waiting.clear();
  }
  g.device = false;
  g.known = false;
  g.owner = std::move(owner);
  g.slot = std::move(slot);
  g.keys = g.slot.empty() ? std::set<std::string>{} : parse(eng::Prefs::GetString(g.slot, ""), g.slot);
  grantsChanged().raise();
}

void GameWallet::forgetGrants() {
  GrantState& g = grants();
  // The recorded keys and the queue stay; only new grants are held back until grantsLoaded().
  if (!g.device) g.known = false;
}

void GameWallet::grantsLoaded(const std::vector<std::string>& keys) {
  GrantState& g = grants();
  if (g.device) return;
  bool added = false;
  for (const std::string& k : keys) {
    if (!validGrantKey(k)) {
      eng::Log::warning("GameWallet: the account's grants hold \"" + eng::Log::excerpt(k) + "\", which is not a key; it is ignored");
      continue;
    }
    added |= g.keys.insert(k).second;
  }
  if (added) store();
  // Set before the queue is worked off, or grantOnce() would defer each entry again.
  g.known = true;
  // The loop runs over its own copy, so a handler raised inside grantOnce() cannot change the list
  // being walked.
  std::vector<Waiting> waiting = std::move(g.waiting);
  g.waiting.clear();
  for (const Waiting& w : waiting) {
    if (grantOnce(w.key, w.diamonds) == Grant::AlreadyGranted)
      eng::Log::info("GameWallet: \"" + w.key + "\" was already granted to this account; nothing is added");
  }
  // grantOnce() saves only when it grants, so merged keys need their own save.
  if (added) eng::Prefs::Save();
  grantsChanged().raise();
}

GameWallet::Grant GameWallet::grantOnce(const std::string& key, std::int32_t diamonds) {
  if (!validGrantKey(key)) {
    eng::Log::error("GameWallet: \"" + eng::Log::excerpt(key) + "\" cannot name a grant; nothing is granted");
    return Grant::AlreadyGranted;
  }
  // Asked before the known check: a key already in the recorded set is refused at once instead of
  // queued.
  if (granted(key)) return Grant::AlreadyGranted;
  GrantState& g = grants();
  if (!g.known) {
    // One entry per key, and the first amount wins: asking for 20 and then 50 under the same
    // waiting key pays 20.
    const bool queued = std::any_of(g.waiting.begin(), g.waiting.end(), [&](const Waiting& w) { return w.key == key; });
    if (!queued) g.waiting.push_back({key, diamonds});
    eng::Log::info("GameWallet: \"" + key + "\" waits until the account's balance has loaded; it is granted then, unless it was already");
    return Grant::Deferred;
  }
  // The key first: whatever the diamond change sets off (the account's upload) carries it.
  if (g.device) {
    eng::Prefs::SetInt(key, 1);
  } else {
    g.keys.insert(key);
    store();
  }
  // Added in 64 bits so the sum cannot overflow: 2147483600 plus 100 is 2147483700, which is then
  // held at 2147483647. A sum below zero becomes 0.
  const std::int64_t sum = static_cast<std::int64_t>(td) + diamonds;
  totalDiamonds(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX)));
  // Comes after the diamonds, so a listener that sends the key already sees the new balance.
  if (!g.device) grantRecorded().raise(key);
  eng::Prefs::Save();
  grantsChanged().raise();
  return Grant::Granted;
}
