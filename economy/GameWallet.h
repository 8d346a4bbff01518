#pragma once
// The wallet: gold, prestige, diamonds and tokens as statics that outlive a scene reload, with
// change events, paying, and storing and clearing the run's balances on the save cycle.
#include <cstdint>
#include <string>

#include "economy/IdleFloat.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

class GameManager;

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
  eng::Ref<GameManager> manager_;
  int saveId_ = 0, claimId_ = 0;
};
