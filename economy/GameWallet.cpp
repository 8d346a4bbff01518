/*
 * Keeps the balances in statics and lets the scene's wallet restore, store and report them.
 * awake() publishes the instance and loads, start() joins the save cycle and onDestroy() leaves
 * it, while the balances stay behind for the next scene. The prestige, diamond and token setters
 * raise the instance's events when there is one; the gold setter feeds lifetimeGold instead.
 */
#include "economy/GameWallet.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&GameWallet::resetStatics), true);
}

void GameWallet::resetStatics() {
  Instance = nullptr;
  lifetimeGold = IdleFloat();
  tg = IdleFloat();
  tp = IdleFloat();
  td = 0;
  tt = 0;
  diamondSlot = "walletdiamond";
  resetGrants();
}

void GameWallet::totalGold(IdleFloat v) {
  // Only a rise counts as earned: going from 50 to 80 adds 30, while a payment that lowers the
  // balance leaves lifetimeGold alone.
  if (v > tg) lifetimeGold = lifetimeGold + (v - tg);
  tg = v;
}

void GameWallet::totalPrestige(IdleFloat v) {
  tp = v;
  if (Instance) Instance->OnPrestigeChange();
}

void GameWallet::totalDiamonds(std::int32_t v) {
  td = v;
  // A count equal to what the slot already holds writes nothing, so a wiped store stays empty.
  if (!diamondSlot.empty() && (eng::Prefs::HasKey(diamondSlot) ? eng::Prefs::GetInt(diamondSlot) != v : v != 0))
    eng::Prefs::SetInt(diamondSlot, v);
  if (Instance) Instance->OnDiamondChange();
  diamondsChanged().raise(v);
}

void GameWallet::useDiamondSlot(std::string key) {
  diamondSlot = std::move(key);
  // The new slot is already in place, so the setter finds the count it was read from and writes
  // nothing, but still raises the events.
  totalDiamonds(diamondSlot.empty() ? td : eng::Prefs::GetInt(diamondSlot, 0));
}

eng::Event<std::int32_t>& GameWallet::diamondsChanged() {
  static eng::Event<std::int32_t> event;
  return event;
}

void GameWallet::totalTokens(std::int64_t v) {
  tt = v;
  if (Instance) Instance->OnTokensChange();
}

void GameWallet::buy(IdleFloat gold) {
  totalGold(tg - gold);
  OnBuy();
}

void GameWallet::buy(IdleFloat gold, IdleFloat prestige) {
  totalGold(tg - gold);
  totalPrestige(tp - prestige);
  OnBuy();
}

bool GameWallet::canBuy(IdleFloat gold, IdleFloat prestige) {
  if (gold > tg) return false;
  return prestige <= tp;
}

void GameWallet::awake() {
  Instance = this;
  load();
}

void GameWallet::load() {
  totalGold(IdleFloat::load(key, IdleFloat(1.0f)));
  // Must follow the gold: the setter above also raises lifetimeGold, and this replaces that rise
  // with the stored figure.
  lifetimeGold = IdleFloat::load(lifetimeKey, IdleFloat(0.0f));
  totalPrestige(IdleFloat::load(prestigeKey, IdleFloat(0.0f)));
  // The diamonds of whoever holds the wallet: restored from their slot, so a restart loses none.
  totalDiamonds(diamondSlot.empty() ? td : eng::Prefs::GetInt(diamondSlot, 0));
  const std::string text = eng::Prefs::GetString(tokensKey, "0");
  std::int64_t tokens = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), tokens);
  if (ec != std::errc() || ptr != text.data() + text.size()) {
    eng::Log::warning("GameWallet: stored tokens \"" + eng::Log::excerpt(text) + "\" are not a whole number; using 0");
    // A text like "12x" leaves 12 in tokens, so the partial result is cleared.
    tokens = 0;
  }
  totalTokens(tokens);
}

void GameWallet::start() {
  if (!saveCycle_.attach([this] { save(); }, [this] { claim(); }))
    eng::Log::warning("GameWallet: no GameManager in the scene; the wallet is not saved");
}

void GameWallet::update() {
  if (eng::Text* t = prestigeText.get()) t->text = tp.ToString3();
}

void GameWallet::onDestroy() {
  saveCycle_.detach();
  // Another wallet may have taken Instance since; only its own entry is cleared.
  if (Instance == this) Instance = nullptr;
}

void GameWallet::save() {
  IdleFloat::save(tg, key);
  IdleFloat::save(lifetimeGold, lifetimeKey);
  IdleFloat::save(tp, prestigeKey);
  if (!diamondSlot.empty()) eng::Prefs::SetInt(diamondSlot, td);
  eng::Prefs::SetString(tokensKey, std::to_string(tt));
}

void GameWallet::claim() {
  // Diamonds and tokens keep their keys. With these gone, the next load() starts from 1 gold and 0
  // prestige.
  IdleFloat::deleteKey(key);
  IdleFloat::deleteKey(lifetimeKey);
  IdleFloat::deleteKey(prestigeKey);
}
