#pragma once
// The player's local currency: a rate per US dollar, a number of decimals, a sign and the payment
// apps of its countries. Chosen once, from the first country seen (stored), for good.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "payment/PayApp.h"

namespace currency {

class Currency {
 public:
  virtual ~Currency() = default;

  std::int16_t KeepPointCount = 3;
  std::string Name;
  std::string CountryCode;
  std::string Symbol;
  std::string Abbr;
  double ExchangeRate = 1;
  std::vector<const PayApp*> PayApps;

  // The chosen currency, choosing it from the SDK's network country on first use.
  static Currency& GetCurrency();
  // Chooses and keeps the currency for the stored country (storing `code`, or "US", when none).
  static Currency& GenCurrency(std::string_view code);
  static std::string GetSymbol() { return GetCurrency().Symbol; }
  static std::string GetCountryCode() { return GetCurrency().CountryCode; }
  static const std::vector<const PayApp*>& GetPayApps() { return GetCurrency().PayApps; }

  // The dollar amount in the chosen currency, cut (never rounded up) to its decimals. A product
  // that lands a hair below a whole cent in binary (0.99 x 6 = 5.9399999...) counts as that cent.
  static double ToRateMoney(double money);
  static float ToRateMoney(float money);
  static double ToRateMoney(std::int32_t money);
  static double UnRateMoney(double money);
  static double UnRateMoney(float money) { return UnRateMoney(static_cast<double>(money)); }
  static double UnRateMoney(std::int32_t money) { return UnRateMoney(static_cast<double>(money)); }
  // With `trim` up to the decimals with trailing zeros dropped and no grouping ("1234.567");
  // otherwise grouped with "," and exactly the decimals ("1,234.567").
  static std::string ToRateMoneyString(double money, bool trim);
  static std::string ToRateMoneySymbolString(double money, bool trim);

  std::string ToSymbolString(std::string_view money) const { return Symbol + std::string(money); }
  void SetCountryCode(const std::string* countryCode) {
    if (countryCode) CountryCode = *countryCode;
  }
  std::string ToString() const;

  // This currency's own conversion and text (the static forms use the chosen currency).
  double Rate(double money) const;
  std::string Text(double money, bool trim) const;

  // Installs the money formatter of Util (symbol + converted text) for the chosen currency.
  static void InstallMoneyFormatter();
  // Engine reset between tests: no currency chosen.
  static void Reset();

  // Accepts the country code (ordinal, ignoring case).
  virtual bool MathCountry(std::string_view countryCode) const = 0;

 protected:
  Currency(std::string name, std::string symbol, double rate, std::int16_t decimals, std::vector<const PayApp*> apps,
           std::string code);

 private:
  std::string _trim;
  std::int32_t _trimInt = 1000;
  static inline std::unique_ptr<Currency> _mCurrency;
};

// One currency of the table: its countries are a fixed list.
class CountryCurrency : public Currency {
 public:
  bool MathCountry(std::string_view countryCode) const override;

 protected:
  CountryCurrency(std::string name, std::string symbol, double rate, std::int16_t decimals, std::vector<const PayApp*> apps,
                  std::string code, std::vector<std::string_view> countries)
      : Currency(std::move(name), std::move(symbol), rate, decimals, std::move(apps), std::move(code)),
        _countries(std::move(countries)) {}

 private:
  std::vector<std::string_view> _countries;
};

#define PG_CURRENCY(Class)        \
  class Class : public CountryCurrency { \
   public:                        \
    Class();                      \
  };
PG_CURRENCY(CurrencyUSD)
PG_CURRENCY(CurrencyAUD)
PG_CURRENCY(CurrencyBRL)
PG_CURRENCY(CurrencyCAD)
PG_CURRENCY(CurrencyEUR)
PG_CURRENCY(CurrencyGBP)
PG_CURRENCY(CurrencyIDR)
PG_CURRENCY(CurrencyINR)
PG_CURRENCY(CurrencyJPY)
PG_CURRENCY(CurrencyMAX)
PG_CURRENCY(CurrencyMYR)
PG_CURRENCY(CurrencyPHP)
PG_CURRENCY(CurrencyRUB)
PG_CURRENCY(CurrencyTHB)
PG_CURRENCY(CurrencyVND)
#undef PG_CURRENCY
// The fallback for a country no currency has: behaves as the dollar.
class CurrencyDef : public CurrencyUSD {};

// The fifteen, in the order they are tried.
std::vector<std::unique_ptr<Currency>> AllCurrencies();

}  // namespace currency
