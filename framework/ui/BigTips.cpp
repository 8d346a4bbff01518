/*
 * Shows short messages as toasts that animate and then dispose themselves. ShowTips takes a text,
 * or finds one for a code, creates the toast from its package item and adds it to the top layer;
 * reaching the stage calls onShown, which starts the tweens. The listed toasts share _bigTipsList,
 * which holds bare pointers, so a toast has to come off it before it dies.
 */
#include "framework/ui/BigTips.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/pkgui/UIPackage.h"
#include "engine/pkgui/UIRoot.h"
#include "framework/tween/tw.h"
#include "framework/ui/STopUILayer.h"
#include "framework/util/Util.h"

namespace {

[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { BigTips::Reset(); });
  return true;
}();

// Indexed by code, so the order must follow ResultCode; the assert below catches a missing name
// but not two swapped ones. Code 19 gives PayFailed.
constexpr std::string_view kCodeNames[] = {
    "Ok", "Error", "Invalid", "NotLogin", "TokenExpired", "NetworkError", "Timeout", "ServerBusy", "ParamError",
    "SignError", "CurrencyNotSupport", "CurrencyRateMissing", "CurrencyAmountTooSmall", "CurrencyAmountTooLarge",
    "CurrencyMismatch", "OrderNotFound", "OrderExpired", "OrderPaid", "OrderCanceled", "PayFailed", "PayCanceled",
    "PayPending", "RedeemCodeInvalid", "RedeemCodeUsed", "RedeemCodeExpired", "RedeemLimitReached",
    "RedeemNotStarted", "RedeemRegionLimit", "DailyLimit", "WeeklyLimit", "MonthlyLimit", "TotalLimit", "AgeLimit",
    "LevelLimit", "FrequencyLimit", "BalanceNotEnough", "ItemNotFound", "ItemSoldOut", "AccountBanned",
    "AccountNotFound", "DeviceLimit", "VersionTooLow", "Maintenance", "Unknown"};
static_assert(std::size(kCodeNames) == 44);

}  // namespace

std::string_view ResultCodeName(int code) {
  // A code outside the table reads as its number.
  static thread_local std::string number;
  if (code >= 0 && code < static_cast<int>(std::size(kCodeNames))) return kCodeNames[code];
  // The returned view points into this buffer and holds until the next code outside the table on
  // the same thread; ShowTips copies it at once.
  number = std::to_string(code);
  return number;
}

BigTips::BigTips() {
  onAddedToStage.Add(this, [this](eng::pkgui::UIEventContext&) { onShown(); });
  onRemovedFromStage.Add(this, [this](eng::pkgui::UIEventContext&) { takeOffList(); });
}

BigTips::~BigTips() { std::erase(_bigTipsList, this); }

void BigTips::Reset() {
  _bigTipsList.clear();
  onTextNeeded.clear();
}

void BigTips::ShowTips(const std::string& msg) {
  if (!eng::pkgui::UIPackage::GetItemByURL(TipsPath)) {
    eng::Log::error("需要适配tips的路径");
    return;
  }
  auto made = eng::pkgui::UIPackage::CreateObjectFromURL(TipsPath, [] { return std::make_shared<BigTips>(); });
  auto tip = std::dynamic_pointer_cast<BigTips>(made);
  if (!tip) return;
  tip->setMsg(msg);
  STopUILayer::instance()->AddChild(tip);
}

void BigTips::ShowTips(int code) {
  const std::string key(ResultCodeName(code));
  std::string text;
  onTextNeeded.raise(key, &text);
  if (text.empty()) text = key;
  if (Util::IsLog) eng::Log::info(Util::ToLogMessage("ShowTips", std::vector<std::any>{text}));
  ShowTips(text);
}

void BigTips::ClearBigTips() {
  if (!eng::pkgui::UIRoot::exists() || !STopUILayer::exists()) return;
  STopUILayer* layer = STopUILayer::instance();
  if (layer->isDisposed()) return;
  // A copy of the child list, as disposing a toast can change the layer's own list during the
  // walk.
  const auto kids = layer->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (!(*it)->isDisposed() && (*it)->name == "新通用提示") (*it)->Dispose();
}

// Reached from the one-second callback and from leaving the stage; the flag lets only the first of
// them act.
void BigTips::takeOffList() {
  if (_isCostCount) return;
  _isCostCount = true;
  std::erase(_bigTipsList, this);
}

void BigTips::onShown() {
  // Two listed already: the newest of them makes way quickly.
  if (_bigTipsList.size() >= 2) {
    BigTips* last = _bigTipsList.back();
    _bigTipsList.pop_back();
    last->_isCostCount = true;
    // This also kills the toast's pending callback and its own removal, so a new RemoveSelf has to
    // dispose it.
    tw::StopAllTween(last);
    tw::RunTween(last, tw::AlphaTo(0.1f, 0));
    tw::RunTween(last, tw::RemoveSelf(0.1f));
  }
  opaque = false;
  setTouchable(false);
  _isCostCount = false;
  _bigTipsList.push_back(this);
  const int n = static_cast<int>(_bigTipsList.size()) - 1;
  eng::pkgui::UIRoot* root = eng::pkgui::UIRoot::inst();
  setWidth(root->width());
  SetPivot(0.5f, 0.5f, true);
  setAlpha(0);
  SetScale(1, 0.1f);
  SetXY(root->width() * 0.5f, root->height() * TipsHeightPercent);
  tw::RunTween(this, tw::AlphaTo(0.1f, 1));
  tw::RunTween(this, tw::ScaleTo(0.2f, 1, eng::Ease::OutBack));
  // n is 0 or 1, as at most one older toast is left in the list. With a root height of 1280 the
  // first toast moves by -128, the second by 20 - 128 = -108.
  tw::RunTween(this, tw::MoveBy(1.2f, 0, static_cast<float>(std::min(n, 15) * 20) - 0.1f * root->height(),
                                eng::Ease::OutSine)
                         ->SetDelay(0.3f));
  eng::Ref<eng::pkgui::UIObject> self(this);
  tw::RunTween(this, tw::Callback(1.0f, [self] {
                 if (auto* t = dynamic_cast<BigTips*>(self.get())) t->takeOffList();
               }));
  // The move ends at 0.3 + 1.2 = 1.5 s, just as this fade begins; disposal follows at 1.7 s. The
  // callback above has given up the list place at 1.0 s already.
  tw::RunTween(this, tw::Sequence(tw::Delay(1.5f), tw::AlphaTo(0.2f, 0), tw::RemoveSelf()));
}
