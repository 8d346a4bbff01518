/*
 * Checks how dollar amounts turn into a player's local currency and its text, and which payment
 * apps a country offers. The currency in force is shared state behind static calls, and the
 * country it was chosen for is also kept in the preferences. The tests therefore pick a country
 * through choose(), which clears both before choosing, and the static calls that follow work on
 * that choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "framework/util/Util.h"
#include "payment/Currency.h"
#include "payment/PayApp.h"
#include "tests/support/EngineFixture.h"

namespace {

using currency::Currency;

class CurrencyTest : public pgtest::EngineTest {
 protected:
  // Deleting the stored code has to come with the reset: with the key still there, GenCurrency
  // would take the stored country and ignore the argument.
  Currency& choose(const std::string& country) {
    eng::Prefs::DeleteKey("_CurrencyCountryCode");
    Currency::Reset();
    return Currency::GenCurrency(country);
  }
};

// One row per country, with both text forms at four prices. The trimmed form drops trailing zeros
// and has no separators; the grouped form keeps a fixed number of decimals per currency and puts
// commas between thousands. JP at 99.99 dollars: 99.99 * 105 = 10498.95, shown as 10498.95 and
// 10,498.950.
TEST_F(CurrencyTest, DollarAmountsInEachCurrency) {
  struct Text {
    const char* trimmed;
    const char* grouped;
  };
  struct Case {
    const char* country;
    const char* symbol;
    std::vector<Text> texts;  // for 0, 0.99, 4.99, 99.99 dollars
  };
  const std::vector<Case> cases = {
      {"US", "$", {{"0", "0.000"}, {"0.99", "0.990"}, {"4.99", "4.990"}, {"99.99", "99.990"}}},
      {"AU", "A$", {{"0", "0.0000"}, {"1.188", "1.1880"}, {"5.988", "5.9880"}, {"119.988", "119.9880"}}},
      {"BR", "R$", {{"0", "0.000"}, {"5.94", "5.940"}, {"29.94", "29.940"}, {"599.94", "599.940"}}},
      {"CA", "C$", {{"0", "0.0000"}, {"1.188", "1.1880"}, {"5.988", "5.9880"}, {"119.988", "119.9880"}}},
      {"FR", "€", {{"0", "0.0000"}, {"0.792", "0.7920"}, {"3.992", "3.9920"}, {"79.992", "79.9920"}}},
      {"GB", "£", {{"0", "0.0000"}, {"0.792", "0.7920"}, {"3.992", "3.9920"}, {"79.992", "79.9920"}}},
      {"ID", "Rp", {{"0", "0"}, {"13860", "13,860"}, {"69860", "69,860"}, {"1399860", "1,399,860"}}},
      {"IN", "Rs", {{"0", "0.00"}, {"69.3", "69.30"}, {"349.3", "349.30"}, {"6999.3", "6,999.30"}}},
      {"JP", "¥", {{"0", "0.000"}, {"103.95", "103.950"}, {"523.95", "523.950"}, {"10498.95", "10,498.950"}}},
      {"MX", "MX$", {{"0", "0.00"}, {"19.8", "19.80"}, {"99.8", "99.80"}, {"1999.8", "1,999.80"}}},
      {"MY", "RM", {{"0", "0.000"}, {"3.96", "3.960"}, {"19.96", "19.960"}, {"399.96", "399.960"}}},
      {"PH", "₱", {{"0", "0.00"}, {"49.5", "49.50"}, {"249.5", "249.50"}, {"4999.5", "4,999.50"}}},
      {"RU", "RUB", {{"0", "0.000"}, {"74.25", "74.250"}, {"374.25", "374.250"}, {"7499.25", "7,499.250"}}},
      {"TH", "฿", {{"0", "0.00"}, {"29.7", "29.70"}, {"149.7", "149.70"}, {"2999.7", "2,999.70"}}},
      {"VN", "₫", {{"0", "0"}, {"22770", "22,770"}, {"114770", "114,770"}, {"2299770", "2,299,770"}}},
  };
  ASSERT_EQ(cases.size(), 15u);
  Currency::InstallMoneyFormatter();
  const double dollars[] = {0, 0.99, 4.99, 99.99};
  for (const Case& c : cases) {
    choose(c.country);
    for (std::size_t i = 0; i < 4; ++i) {
      const std::string at = std::string(c.country) + " $" + std::to_string(dollars[i]);
      // The trimmed text doubles as the expected number. The comparison allows a few units of
      // rounding, since a product such as 0.99 * 105 need not be exactly 103.95 in binary.
      EXPECT_DOUBLE_EQ(Currency::ToRateMoney(dollars[i]), std::stod(c.texts[i].trimmed)) << at;
      EXPECT_EQ(Currency::ToRateMoneyString(dollars[i], true), c.texts[i].trimmed) << at;
      EXPECT_EQ(Currency::ToRateMoneyString(dollars[i], false), c.texts[i].grouped) << at;
      // The framework's money text goes through the installed formatter, in the player's currency.
      EXPECT_EQ(Util::CurrencyToRateMoneyString(dollars[i], 2), std::string(c.symbol) + c.texts[i].trimmed) << at;
    }
  }
}

TEST_F(CurrencyTest, CountryIsChosenOnceAndMatchedIgnoringCase) {
  struct Case {
    const char* country;
    const char* abbr;
  };
  for (const Case c : {Case{"de", "EUR"}, Case{"HR", "EUR"}, Case{"ZZ", "USD"}, Case{"", "USD"}, Case{"mx", "MXN"},
                       Case{"RU", "RUB"}}) {
    Currency& cur = choose(c.country);
    EXPECT_EQ(cur.Abbr, c.abbr) << c.country;
    // The code is kept as it was given, even when no currency matches: ZZ gets USD but stays ZZ,
    // and de stays in lower case. Just the empty country is replaced, by US.
    EXPECT_EQ(cur.CountryCode, *c.country ? c.country : "US");
  }
  // The stored country wins over a later one.
  choose("JP");
  // Reset drops the currency in memory but leaves the stored JP, so the next GenCurrency behaves
  // like a new start of the game.
  Currency::Reset();
  EXPECT_EQ(Currency::GenCurrency("BR").Abbr, "JPY");
  EXPECT_EQ(eng::Prefs::GetString("_CurrencyCountryCode"), "JP");
  EXPECT_EQ(Currency::GetCurrency().ToString(),
            "Currency:> [日元,Symbol:¥,CountryCode:JP,ExchangeRate:105,KeepPointCount:3]");
}

TEST_F(CurrencyTest, SpotValuesAndConversionBack) {
  choose("JP");
  EXPECT_DOUBLE_EQ(Currency::ToRateMoney(9.99), 1048.95);
  // The way back divides by the rate: 1050 / 105 = 10 dollars.
  EXPECT_DOUBLE_EQ(Currency::UnRateMoney(1050.0), 10.0);
  EXPECT_EQ(Currency::ToRateMoneySymbolString(9.99, true), "¥1048.95");
  choose("US");
  // Surplus decimals are cut, not rounded: 1234.5678 at three places gives 1234.567, where
  // rounding would give 1234.568.
  EXPECT_EQ(Currency::ToRateMoneyString(1234.5678, false), "1,234.567");
  EXPECT_EQ(Currency::ToRateMoneyString(1234.5678, true), "1234.567");
  EXPECT_EQ(Currency::ToRateMoney(std::int32_t{3}), 3.0);
  choose("ID");
  EXPECT_EQ(Currency::ToRateMoneyString(1, true), "14000");
}

TEST_F(CurrencyTest, PayAppsByNameAndCountry) {
  ASSERT_EQ(PayApp::All().size(), 51u);
  // Fatal on null, because the next line dereferences the result. An unknown name gives null, as
  // the Nope case below shows.
  ASSERT_NE(PayApp::NameToPayApp("PIX"), nullptr);
  EXPECT_EQ(PayApp::NameToPayApp("PIX")->InputType, PayApp::PIX_ACCOUNT);
  EXPECT_EQ(PayApp::NameToPayApp("Lazada")->InputType, PayApp::TEL_EMAIL);
  EXPECT_EQ(PayApp::NameToPayApp("DANA")->InputType, PayApp::TEL);
  EXPECT_EQ(PayApp::NameToPayApp("Nope"), nullptr);
  EXPECT_EQ(PayApp::PayPal.iconUrl(), "ui://SRedeemUI/icon_PayPal");
  EXPECT_EQ(PayApp::PayPal.ToString(), "PayPal,3");
  choose("BR");
  ASSERT_EQ(Currency::GetPayApps().size(), 10u);
  // Compares addresses: the country lists point at the shared PayApp objects and hold no copies.
  EXPECT_EQ(Currency::GetPayApps()[1], &PayApp::PIX);
  choose("PH");
  EXPECT_EQ(Currency::GetPayApps()[0]->Name, "GRABPAY");
}

}  // namespace
