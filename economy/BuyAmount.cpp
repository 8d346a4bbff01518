/*
 * Steps the shared buy amount and announces each change through OnBuyAmountChange, which also
 * drives the selector's own buttons and texts. The amount changes before the announcement, so
 * listeners receive the new value.
 */
#include "economy/BuyAmount.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
const bool kResetRegistered = (eng::Engine::addResetHook(&BuyAmount::resetStatics), true);
}

void BuyAmount::resetStatics() {
  Instance = nullptr;
  curAmount = BuyType::ONE;
}

void BuyAmount::awake() { Instance = this; }

void BuyAmount::start() {
  OnBuyAmountChange.add([this](BuyType bt, const std::string& t) { setButtons(bt, t); });
  // The event reports only changes, so the first display is set directly; curAmount may already be
  // above ONE.
  setButtons(curAmount, getText());
}

void BuyAmount::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void BuyAmount::setButtons(BuyType bt, const std::string& t) {
  for (auto& b : less)
    if (b) b->interactable = bt != BuyType::ONE;
  for (auto& b : more)
    if (b) b->interactable = bt != BuyType::MAX;
  for (auto& x : text)
    if (x) x->text = "BUY " + t;
}

void BuyAmount::TriggerOnBuyAmountChange() {
  if (!OnBuyAmountChange.empty()) OnBuyAmountChange(curAmount, getText());
}

void BuyAmount::onLess() {
  if (curAmount == BuyType::ONE) return;
  // Relies on the enumerators being consecutive: HUNDRED (2) steps down to TEN (1).
  curAmount = static_cast<BuyType>(static_cast<int>(curAmount) - 1);
  TriggerOnBuyAmountChange();
}

void BuyAmount::onMore() {
  if (curAmount == BuyType::MAX) return;
  curAmount = static_cast<BuyType>(static_cast<int>(curAmount) + 1);
  TriggerOnBuyAmountChange();
}
