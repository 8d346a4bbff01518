/*
 * Checks the texts that Util makes from numbers and the numbers it reads back from unit text, by
 * running tables of inputs against exact expected results. Many cases sit where cutting and
 * rounding would differ, where the unit changes or at the edge of a range. The tests touch state
 * of the whole process: two of them switch the log's console output off and on again, and one
 * installs a money formatter and removes it before it ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/util/Util.h"

namespace {

TEST(UtilNumberFormatTest, NumberToStringCutsDigitsInsteadOfRounding) {
  struct Case {
    double value;
    int keepCount;
    bool trim;
    const char* expected;
  };
  // Digits are cut towards zero, so -7.9 with none kept is -7, not -8. Without trim the text is
  // padded to the full count (123.456 with 4 gives 123.4560); with trim the closing zeros go, and
  // the dot too when nothing follows it (2.0 gives 2).
  const std::vector<Case> cases = {
      {1.999, 2, false, "1.99"},   {1.5, 2, true, "1.5"},       {1.5, 2, false, "1.50"},
      {7.9, 0, false, "7"},        {-7.9, 0, false, "-7"},      {7.9, 0, true, "7"},
      {2.0, 2, true, "2"},         {0.96, 1, false, "0.9"},     {-1.999, 2, false, "-1.99"},
      {123.456, 4, false, "123.4560"}, {9.99999, 4, true, "9.9999"}, {1234567.891, 3, false, "1234567.891"},
      {1.23456789, 6, false, "1.234567"}, {1.2, 6, true, "1.2"}, {0.0, 3, true, "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Util::NumberToString(c.value, c.keepCount, c.trim), c.expected)
        << c.value << " keep " << c.keepCount << (c.trim ? " trimmed" : "");
}

TEST(UtilNumberFormatTest, DecimalSeparatorIsTheDotOfTheDefaultNumberFormat) {
  EXPECT_EQ(Util::GetDotChar(), '.');
}

TEST(UtilNumberFormatTest, ThousandsAndAtomFormats) {
  struct Case {
    std::int64_t value;
    const char* expected;
  };
  // A negative count is shown as 0, unlike the atom amounts below, which keep their sign.
  for (const Case& c : std::vector<Case>{{0, "0"}, {-5, "0"}, {5, "5"}, {999, "999"}, {1000, "1,000"},
                                         {100000, "100,000"}, {1234567, "1,234,567"}})
    EXPECT_EQ(Util::ToThousandsString(c.value), c.expected) << c.value;

  struct AtomCase {
    std::int64_t atoms;
    int keepCount;
    const char* expected;
  };
  // An atom is a ten-thousandth: 12345678 is 1234.5678, cut to 1,234.56. Closing zeros are dropped
  // after the cut, so 12340001 (1234.0001) becomes 1,234.
  const std::vector<AtomCase> atoms = {
      {12345678, 2, "1,234.56"}, {5000, 2, "0.5"},        {0, 2, "0"},
      {10000, 2, "1"},           {99999, 3, "9.999"},      {123456780000, 2, "12,345,678"},
      {-12345678, 2, "-1,234.56"}, {-5000, 2, "-0.5"},    {12340001, 2, "1,234"},
  };
  for (const AtomCase& c : atoms)
    EXPECT_EQ(Util::ToThousandAtomString(c.atoms, c.keepCount), c.expected) << c.atoms;

  EXPECT_EQ(Util::ToThousandString(1234.5678), "1,234.567");
  // The largest Int64, 9223372036854775807, read as ten-thousandths is 922,337,203,685,477.5807;
  // cut to three digits that ends in .580, and the closing zero is dropped.
  EXPECT_EQ(Util::ToThousandString(1e300), "922,337,203,685,477.58");  // clamped, not overflowed
}

TEST(UtilNumberFormatTest, UnitFormatKeepsThreeDigitsAndCuts) {
  struct Case {
    std::int64_t value;
    const char* expected;
  };
  // The sign uses up one of the three places, hence -1.0k. Nothing follows t, so larger values
  // just grow in front of it (1234t).
  const std::vector<Case> cases = {
      {999, "999"},           {1000, "1.00k"},        {1234, "1.23k"},       {12345, "12.3k"},
      {123456, "123k"},       {1999999, "1.99m"},     {1000000, "1.00m"},    {100000000000, "100b"},
      {1234567890123, "1.23t"}, {999999999999999, "999t"}, {1234567890123456, "1234t"},
      {-1000, "-1.0k"},       {0, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Util::ToKMBTUnitString(c.value), c.expected) << c.value;
  EXPECT_EQ(Util::ToKMBTUnitString(std::string_view("")), "");
}

TEST(UtilNumberFormatTest, UnitTextToNumber) {
  struct Case {
    const char* text;
    std::int64_t expected;
  };
  // The unit must be a lower-case k, m, b or t at the end. Other texts give 0 rather than a
  // failure, even a plain 12.
  const std::vector<Case> cases = {
      {"12k", 12000},      {"12", 0},         {"12K", 0},         {"", 0},
      {"3m", 3000000},     {"2b", 2000000000}, {"1t", 1000000000000}, {"-5k", -5000},
      {" 7k", 7000},       {"+7 k", 7000},    {"abc", 0},
  };
  eng::Log::setConsole(false);
  for (const Case& c : cases) {
    EXPECT_EQ(Util::KMBTStringToLong(c.text), std::optional<std::int64_t>(c.expected)) << c.text;
  }

  struct Bad {
    const char* text;
    const char* message;
  };
  // Once the unit is known, the rest must be a whole number. In the last case 9223372036854775
  // fits an Int64 by itself, but a million times it does not.
  const std::vector<Bad> bad = {
      {"k", "format failed：k, Input string was not in a correct format."},
      {"1.5k", "format failed：1.5k, Input string was not in a correct format."},
      {"1e3k", "format failed：1e3k, Input string was not in a correct format."},
      {"99999999999999999999k", "format failed：99999999999999999999k, Value was either too large or too small for an Int64."},
      {"9223372036854775m", "format failed：9223372036854775m, Value was either too large or too small for an Int64."},
  };
  for (const Bad& b : bad) {
    // A new capture for each text, so the single line counted is its own.
    eng::LogCapture log;
    EXPECT_EQ(Util::KMBTStringToLong(b.text), std::nullopt) << b.text;
    // Stops the test here when nothing was logged, as the next lines read the first entry.
    ASSERT_EQ(log.lines().size(), 1u) << b.text;
    EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].message, b.message);
  }
  eng::Log::setConsole(true);
}

TEST(UtilNumberFormatTest, DollarThousandths) {
  struct Case {
    std::int64_t value;
    const char* expected;
  };
  // The value counts ten-thousandths and three decimals are kept: 15 is 0.0015 and gives 0.001,
  // while 5 is 0.0005 and gives 0.
  for (const Case& c : std::vector<Case>{{12345, "1.234"}, {10000, "1"}, {15, "0.001"}, {5, "0"}, {12000, "1.2"}})
    EXPECT_EQ(Util::ToUsdStrAuto(c.value), c.expected) << c.value;
}

TEST(UtilNumberFormatTest, MoneyTextUsesTheInstalledCurrency) {
  eng::Log::setConsole(false);
  std::vector<bool> trims;
  // The formatter holds a reference to the local trims, so it must be removed before this test
  // returns.
  Util::SetMoneyFormatter([&](double value, bool trim) {
    trims.push_back(trim);
    return "$" + Util::NumberToString(value, 2, trim);
  });
  EXPECT_EQ(Util::CurrencyToRateMoneyString(1.5, 7), "$1.5");
  EXPECT_EQ(Util::CurrencyToRateMoneyString(1.5, 7, false), "$1.50");
  EXPECT_EQ(trims, (std::vector<bool>{true, false}));
  Util::SetMoneyFormatter(nullptr);
  eng::LogCapture log;
  // With no formatter installed the plain number comes back, with one warning.
  EXPECT_EQ(Util::CurrencyToRateMoneyString(2.25, 0), "2.25");
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
  eng::Log::setConsole(true);
}

}  // namespace
