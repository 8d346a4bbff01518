#pragma once
// A toast that rises from the middle of the screen on the top UI layer and stacks with the
// toasts still shown: each older one 20 units lower, at most three listed at once.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/pkgui/UIWidgets.h"

// Result codes of the shop and account back-ends; their names are the text keys of the toasts.
enum class ResultCode {
  Ok, Error, Invalid, NotLogin, TokenExpired, NetworkError, Timeout, ServerBusy, ParamError, SignError,
  CurrencyNotSupport, CurrencyRateMissing, CurrencyAmountTooSmall, CurrencyAmountTooLarge, CurrencyMismatch,
  OrderNotFound, OrderExpired, OrderPaid, OrderCanceled, PayFailed, PayCanceled, PayPending,
  RedeemCodeInvalid, RedeemCodeUsed, RedeemCodeExpired, RedeemLimitReached, RedeemNotStarted, RedeemRegionLimit,
  DailyLimit, WeeklyLimit, MonthlyLimit, TotalLimit, AgeLimit, LevelLimit, FrequencyLimit,
  BalanceNotEnough, ItemNotFound, ItemSoldOut, AccountBanned, AccountNotFound, DeviceLimit, VersionTooLow,
  Maintenance, Unknown,
};
std::string_view ResultCodeName(int code);

class BigTips : public eng::pkgui::UILabel {
 public:
  // The toast's package item and its height as a share of the stage's height.
  static constexpr const char* TipsPath = "ui://Common/新通用提示";
  static constexpr float TipsHeightPercent = 0.5f;

  BigTips();
  ~BigTips() override;

  static void ShowTips(const std::string& msg);
  // The current language's text for the code's name, or the name itself.
  static void ShowTips(int code);
  static void ClearBigTips();
  void setMsg(std::string msg) { setTitle(std::move(msg)); }

  // Asks the language layer for the text of a key: a handler writes the text when it has one.
  static inline eng::Event<const std::string&, std::string*> onTextNeeded;

  static const std::vector<BigTips*>& bigTipsList() { return _bigTipsList; }
  bool isCostCount() const { return _isCostCount; }
  static void Reset();

 private:
  void onShown();
  void takeOffList();
  static inline std::vector<BigTips*> _bigTipsList;
  bool _isCostCount = false;
};
