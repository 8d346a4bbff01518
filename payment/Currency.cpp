/*
 * Turns dollar amounts into amounts and texts of the player's currency. The static functions go
 * through GetCurrency, which on first use has GenCurrency match the stored country against a fresh
 * table from AllCurrencies and keep the winner in _mCurrency. The instance functions then do the
 * arithmetic: Rate multiplies and cuts, Text formats what Rate returned. A reference to the chosen
 * currency holds only until Reset or another GenCurrency call, since both destroy the object
 * behind it.
 */
#include "payment/Currency.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/shell/PlayerPrefsMgr.h"
#include "framework/util/Util.h"
#include "payment/MasterConst.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/bridge/SdkTest.h"

namespace currency {

namespace {
// The initializer runs for its side effect, registering the hook; the variable itself is not read,
// hence maybe_unused.
[[maybe_unused]] const bool g_resetRegistered = [] {
  eng::Engine::addResetHook([] { Currency::Reset(); });
  return true;
}();

constexpr std::string_view kCountryKey = "_CurrencyCountryCode";

// Fixed decimals, then "," between groups of three integer digits.
std::string grouped(double value, int decimals) {
  // Holds 63 characters and the terminator; snprintf cuts a longer number instead of overrunning.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string text(buf);
  const bool negative = !text.empty() && text[0] == '-';
  const std::size_t dot = text.find('.');
  const std::size_t intEnd = dot == std::string::npos ? text.size() : dot;
  const std::size_t intStart = negative ? 1 : 0;
  std::string out = text.substr(0, intStart);
  for (std::size_t i = intStart; i < intEnd; ++i) {
    out += text[i];
    // Digits still to come before the point. With "1234567.50", 6 are left after the 1 and 3 after
    // the 4, which gives "1,234,567.50"; the test for more than 0 prevents a comma after the last
    // digit.
    const std::size_t left = intEnd - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out + text.substr(intEnd);
}

std::string trimmed(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string text(buf);
  // Zeros may go only behind a point: without this test "14000" at 0 decimals would shrink to
  // "14".
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A negative zero, or a tiny negative value rounded to zero, would otherwise show its sign.
  if (text == "-0") text = "0";
  return text;
}
}  // namespace

Currency::Currency(std::string name, std::string symbol, double rate, std::int16_t decimals,
                   std::vector<const PayApp*> apps, std::string code)
    : KeepPointCount(decimals), Name(std::move(name)), Symbol(std::move(symbol)), Abbr(std::move(code)),
      ExchangeRate(rate), PayApps(std::move(apps)) {
  _trim = "0";
  if (decimals > 0) _trim += "." + std::string(static_cast<std::size_t>(decimals), '#');
  // Ten to the power of `decimals`: 3 gives 1000 and 0 gives 1. Rate uses it to move the kept
  // decimals in front of the point, and 9 is the most that fits 32 bits.
  _trimInt = 1;
  for (int i = 0; i < decimals; ++i) _trimInt *= 10;
}

bool CountryCurrency::MathCountry(std::string_view countryCode) const {
  for (std::string_view c : _countries)
    if (Util::EqualsIgnoreCase(c, countryCode)) return true;
  return false;
}

double Currency::Rate(double money) const {
  // The amount counted in the smallest kept unit: at rate 1 with 3 decimals, 1.2345 becomes
  // 1234.5, is floored to 1234 and returns as 1.234.
  double units = ExchangeRate * money * _trimInt;
  // Binary fractions put exact cents a hair below the integer: snap those to it before cutting.
  const double nearest = std::round(units);
  // The tolerance grows with the amount, as the error of a double does. For 0.99 at rate 6 with 3
  // decimals, a product just under 5940 becomes 5940, where floor alone would give 5939.
  if (std::fabs(units - nearest) <= 1e-9 * std::max(1.0, std::fabs(units))) units = nearest;
  // Floor goes towards minus infinity, so -1.2345 at rate 1 with 3 decimals becomes -1.235.
  return std::floor(units) / _trimInt;
}

std::string Currency::Text(double money, bool trim) const {
  // Already cut to KeepPointCount decimals, so the formatters' own rounding to the same count
  // cannot raise it again.
  const double value = Rate(money);
  return trim ? trimmed(value, KeepPointCount) : grouped(value, KeepPointCount);
}

Currency& Currency::GetCurrency() {
  if (_mCurrency) return *_mCurrency;
  return GenCurrency(Configure::Master::MasterConst::UseCurrency ? Sdk::GetNetCountryCode() : "US");
}

Currency& Currency::GenCurrency(std::string_view code) {
  // A stored country outranks `code`, which counts only while nothing is stored.
  std::string stored = PlayerPrefsMgr::GetString(kCountryKey, "");
  if (stored.empty()) {
    // The "US" fallback is stored too, so an empty country at first use settles the choice for
    // later runs.
    stored = code.empty() ? "US" : std::string(code);
    PlayerPrefsMgr::SetString(kCountryKey, stored);
    PlayerPrefsMgr::Save();
  }
  std::unique_ptr<Currency> chosen;
  for (auto& c : AllCurrencies())
    if (c->MathCountry(stored)) {
      // The table is a temporary built for this loop, so the match is moved out before the rest is
      // destroyed.
      chosen = std::move(c);
      break;
    }
  if (!chosen) chosen = std::make_unique<CurrencyDef>();
  // Keeps the player's real country even when no table entry matched it and the dollar stands in.
  chosen->SetCountryCode(&stored);
  _mCurrency = std::move(chosen);
  if (SdkTest::NeedLog) eng::Log::info(_mCurrency->ToString());
  return *_mCurrency;
}

double Currency::ToRateMoney(double money) { return GetCurrency().Rate(money); }
float Currency::ToRateMoney(float money) { return static_cast<float>(GetCurrency().Rate(money)); }
double Currency::ToRateMoney(std::int32_t money) { return GetCurrency().Rate(money); }
// Divides by the rate alone; decimals that Rate cut off do not come back.
double Currency::UnRateMoney(double money) { return money / GetCurrency().ExchangeRate; }
std::string Currency::ToRateMoneyString(double money, bool trim) { return GetCurrency().Text(money, trim); }
std::string Currency::ToRateMoneySymbolString(double money, bool trim) {
  return GetCurrency().Symbol + ToRateMoneyString(money, trim);
}

std::string Currency::ToString() const {
  return "Currency:> [" + Name + ",Symbol:" + Symbol + ",CountryCode:" + CountryCode +
         ",ExchangeRate:" + Util::ValueText(ExchangeRate) + ",KeepPointCount:" + std::to_string(KeepPointCount) + "]";
}

void Currency::InstallMoneyFormatter() {
  // The currency is looked up at each formatting call, so the formatter also follows a choice made
  // after a Reset.
  Util::SetMoneyFormatter([](double value, bool trim) { return ToRateMoneySymbolString(value, trim); });
}

void Currency::Reset() { _mCurrency.reset(); }

// Each entry gives name, symbol, units per dollar, decimals, payment apps, currency code and
// country codes.
CurrencyUSD::CurrencyUSD() : CountryCurrency("美元", "$", 1, 3, PayAppSort::SortA, "USD", {"US"}) {}
CurrencyAUD::CurrencyAUD() : CountryCurrency("澳元", "A$", 1.2, 4, PayAppSort::SortB, "AUD", {"AU"}) {}
CurrencyBRL::CurrencyBRL() : CountryCurrency("巴西雷亚尔", "R$", 6, 3, PayAppSort::SortI, "BRL", {"BR"}) {}
CurrencyCAD::CurrencyCAD() : CountryCurrency("加元", "C$", 1.2, 4, PayAppSort::SortA, "CAD", {"CA"}) {}
// The list reaches beyond the euro area: SE, PL, HU and RO also get euro prices.
CurrencyEUR::CurrencyEUR()
    : CountryCurrency("欧元", "€", 0.8, 4, PayAppSort::SortB, "EUR",
                      {"DE", "FR", "IT", "NL", "BE", "LU", "IE", "GR", "ES", "PT", "AT", "FI", "LT",
                       "LV", "EE", "SK", "SI", "MT", "CY", "SE", "PL", "HU", "RO", "BG", "HR"}) {}
CurrencyGBP::CurrencyGBP() : CountryCurrency("英镑", "£", 0.8, 4, PayAppSort::SortA, "GBP", {"GB"}) {}
// With 0 decimals amounts are whole: 0.99 dollars gives 13860, shown grouped as "13,860".
CurrencyIDR::CurrencyIDR() : CountryCurrency("印尼卢比", "Rp", 14000, 0, PayAppSort::SortF, "IDR", {"ID"}) {}
CurrencyINR::CurrencyINR() : CountryCurrency("印度卢比", "Rs", 70, 2, PayAppSort::SortA, "INR", {"IN"}) {}
CurrencyJPY::CurrencyJPY() : CountryCurrency("日元", "¥", 105, 3, PayAppSort::SortH, "JPY", {"JP"}) {}
CurrencyMAX::CurrencyMAX() : CountryCurrency("墨西哥元", "MX$", 20, 2, PayAppSort::SortD, "MXN", {"MX"}) {}
CurrencyMYR::CurrencyMYR() : CountryCurrency("马来西亚林吉特", "RM", 4, 3, PayAppSort::SortB, "MYR", {"MY"}) {}
CurrencyPHP::CurrencyPHP() : CountryCurrency("菲律宾比索", "₱", 50, 2, PayAppSort::SortG, "PHP", {"PH"}) {}
CurrencyRUB::CurrencyRUB() : CountryCurrency("俄罗斯卢布", "RUB", 75, 3, PayAppSort::SortE, "RUB", {"RU"}) {}
CurrencyTHB::CurrencyTHB() : CountryCurrency("泰铢", "฿", 30, 2, PayAppSort::SortH, "THB", {"TH"}) {}
CurrencyVND::CurrencyVND() : CountryCurrency("越南盾", "₫", 23000, 0, PayAppSort::SortB, "VND", {"VN"}) {}

std::vector<std::unique_ptr<Currency>> AllCurrencies() {
  std::vector<std::unique_ptr<Currency>> all;
  // No country code stands in two lists, so order does not affect the result now; a shared code
  // would go to the earlier entry.
  all.push_back(std::make_unique<CurrencyUSD>());
  all.push_back(std::make_unique<CurrencyAUD>());
  all.push_back(std::make_unique<CurrencyBRL>());
  all.push_back(std::make_unique<CurrencyCAD>());
  all.push_back(std::make_unique<CurrencyEUR>());
  all.push_back(std::make_unique<CurrencyGBP>());
  all.push_back(std::make_unique<CurrencyIDR>());
  all.push_back(std::make_unique<CurrencyINR>());
  all.push_back(std::make_unique<CurrencyJPY>());
  all.push_back(std::make_unique<CurrencyMAX>());
  all.push_back(std::make_unique<CurrencyMYR>());
  all.push_back(std::make_unique<CurrencyPHP>());
  all.push_back(std::make_unique<CurrencyRUB>());
  all.push_back(std::make_unique<CurrencyTHB>());
  all.push_back(std::make_unique<CurrencyVND>());
  return all;
}

}  // namespace currency
