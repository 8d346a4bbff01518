#pragma once
// The wallet: gold, prestige, diamonds and tokens as statics that outlive a scene reload, with
// change events, paying, and storing and clearing the run's balances on the save cycle.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/IdleFloat.h"
#include "economy/SaveCycleLink.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}


class GameWallet : public eng::Component {
 public:
  static inline GameWallet* Instance = nullptr;
  // Gold earned in this run (since the last claim).
  static inline IdleFloat lifetimeGold{};
  static inline IdleFloat tg{};
  static inline IdleFloat tp{};
  static inline std::int32_t td = 0;
  static inline std::int64_t tt = 0;

  // Reads `tg`. Setting it raises `lifetimeGold` by any rise; no event fires.
  static IdleFloat totalGold() { return tg; }
  static void totalGold(IdleFloat v);
  // Each setter stores the value and fires its event on the scene's wallet.
  static IdleFloat totalPrestige() { return tp; }
  static void totalPrestige(IdleFloat v);
  static std::int32_t totalDiamonds() { return td; }
  // Also writes the count under `diamondSlot` (in memory: the caller's save, the next autosave or
  // the quit saves it) and raises `diamondsChanged` after the wallet's own event.
  static void totalDiamonds(std::int32_t v);
  // The stored key of the diamonds the wallet holds: "walletdiamond" while nobody is logged in,
  // the account's own key while one is; "" keeps them in memory only.
  static inline std::string diamondSlot = "walletdiamond";
  // Switches the slot and takes the count stored there (0 when none).
  static void useDiamondSlot(std::string key);
  // Raised with the new count after every change of the diamonds, whoever made it: the layers
  // above keep the balance where it belongs (the account's upload).
  static eng::Event<std::int32_t>& diamondsChanged();

  // One-time grants of diamonds, each under a key ("usa_diamonds_claimed", ...), recorded beside
  // the diamonds they pay into. Logged out they are the device's own: each key is a stored flag
  // of its own name. For an account they are the account's set, kept under its own stored key and
  // known only once that account's balance has been loaded for the current login; until then a
  // grant waits (in memory) and is made when the set arrives, unless the set already holds it.
  enum class Grant { Granted, AlreadyGranted, Deferred };
  // Grants `diamonds` once under `key`: the key is recorded, then the diamonds change (so the
  // layers above send both together), and both reach the store in one save.
  static Grant grantOnce(const std::string& key, std::int32_t diamonds);
  static bool granted(std::string_view key);
  // Whether a grant can be decided now (always for the device's own).
  static bool grantsKnown();
  static void useDeviceGrants();
  // An account's set, stored under `slot` ("" keeps it in memory only), not known yet. Waiting
  // grants stay only when `owner` is the one they waited for.
  static void useAccountGrants(std::string owner, std::string slot);
  // The current login no longer knows the account's set (a new login attempt).
  static void forgetGrants();
  // The account's set as its back-end holds it: merged with the recorded one (a key once recorded
  // stays), now known; the waiting grants are made.
  static void grantsLoaded(const std::vector<std::string>& keys);
  // The account's recorded keys, sorted (none for the device's own).
  static std::vector<std::string> grantKeys();
  // A key that can be stored and sent: 1 to 64 letters, digits, '_', '-' or '.'.
  static bool validGrantKey(std::string_view key);
  // Raised with the key after a new grant was recorded for an account: the layers above send it.
  static eng::Event<std::string>& grantRecorded();
  // Raised when what granted() answers may have changed (a set loaded, a grant made): views redraw.
  static eng::Event<>& grantsChanged();
  static void resetGrants();

  static std::int64_t totalTokens() { return tt; }
  static void totalTokens(std::int64_t v);

  // Pays without checking (callers ask canBuy first), then fires OnBuy.
  void buy(IdleFloat gold);
  void buy(IdleFloat gold, IdleFloat prestige);
  static bool canBuy(IdleFloat gold, IdleFloat prestige);

  void save();
  void claim();
  void load();

  void onBuyTrigger() { if (!OnBuy.empty()) OnBuy(); }
  void onPrestigeChangeTrigger() { if (!OnPrestigeChange.empty()) OnPrestigeChange(); }
  void onDiamondChangeTrigger() { if (!OnDiamondChange.empty()) OnDiamondChange(); }
  void onTokensChangeTrigger() { if (!OnTokensChange.empty()) OnTokensChange(); }

  eng::Ref<eng::Text> prestigeText;
  std::string key = "walletcash";
  std::string lifetimeKey = "walletcashGold";
  std::string prestigeKey = "walletprestige";
  std::string tokensKey = "wallettokens";

  eng::Event<> OnBuy;
  eng::Event<> OnPrestigeChange;
  eng::Event<> OnDiamondChange;
  eng::Event<> OnTokensChange;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // Statics back to a first start (between tests).
  static void resetStatics();

 private:
  SaveCycleLink saveCycle_;
};
