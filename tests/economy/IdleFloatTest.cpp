/*
 * Checks amounts kept as a mantissa and an exponent of 1000, so that 2.5K is 2.5 with exponent 1.
 * Tables of cases run through construction, arithmetic, ordering, text, parsing and storage, and
 * results are compared in both parts, because one number held in two forms would print
 * differently. Log captures check which damaged values leave a message. The storage tests work on
 * the global prefs and therefore start and end with a reset.
 */
#include "economy/IdleFloat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "economy/IdleFloatCodec.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace {

IdleFloat F(float d, int m) { return IdleFloat(d, m); }

// The mantissa may differ by a relative 1e-5 plus a fixed 1e-6, which leaves some room when the
// expected value is 0. The exponent has to match exactly, so 1000 at exponent 0 is not accepted
// for 1 at exponent 1.
void expectValue(IdleFloat v, float d, int m, const char* what) {
  EXPECT_NEAR(v.d, d, std::fabs(d) * 1e-5f + 1e-6f) << what;
  EXPECT_EQ(v.m, m) << what;
}

// A positive mantissa is brought to at least 1 and below 1000 by steps of 1000, and scaling down
// stops at exponent 0, where a fraction may remain: 0.5 at exponent 2 becomes 500 at 1, and 1e40
// is 10 * 1000^13.
TEST(IdleFloat, ConstructorsNormalise) {
  struct Case { IdleFloat v; float d; int m; const char* what; };
  const Case cases[] = {
      {IdleFloat(1000.0f), 1, 1, "1000"},
      {IdleFloat(0.5f), 0.5f, 0, "0.5 stays below 1 at exponent 0"},
      {IdleFloat(0.5f, 2), 500, 1, "0.5 at exponent 2"},
      {IdleFloat(1.19e-7f, 1), 1.19e-4f, 0, "a tiny mantissa stops at exponent 0"},
      {IdleFloat(5.0f, -1), 0.005f, 0, "a negative exponent folds into the mantissa"},
      {IdleFloat(2.5e9f), 2.5f, 3, "several steps up"},
      {IdleFloat(-2500.0f), -2500, 0, "a negative mantissa is never scaled"},
      {IdleFloat::fromDouble(1e40), 10, 13, "a double beyond float range"},
  };
  for (const auto& c : cases) expectValue(c.v, c.d, c.m, c.what);
}

TEST(IdleFloat, ZeroIsZeroWhateverItCameFrom) {
  // Zero has to drop its exponent: ordering looks at exponents first, so a zero left at exponent 3
  // would count as more than 999.
  const IdleFloat zero = F(5, 3) * 0;
  EXPECT_EQ(zero.d, 0);
  EXPECT_EQ(zero.m, 0);
  EXPECT_EQ(zero.ToString(), "0.00");
  EXPECT_LT(zero, IdleFloat(999.0f));
  EXPECT_LT(zero, IdleFloat(0.001f));
  // A spent-out wallet must not outrank a real price, and adding nothing keeps a balance.
  const IdleFloat spent = F(2.5f, 4) - F(2.5f, 4);
  EXPECT_LT(spent, IdleFloat(1.0f));
  const IdleFloat balance = F(7, 6);
  expectValue(balance + zero, 7, 6, "balance + zero");
  expectValue(zero + balance, 7, 6, "zero + balance");
  expectValue(F(3, 0) + spent, 3, 0, "small + spent");
  EXPECT_GE(zero, IdleFloat(0.0f));
  EXPECT_LE(zero, IdleFloat(0.0f));
}

// The gap is the first exponent minus the second. At 5 the smaller value is dropped, while a gap
// of 4 still adds 1e-12, far below what a float of about seven digits can hold beside 1. A
// negative difference keeps the minuend's exponent: 1M - 1.5B is 1 - 1500 = -1499 at exponent 2.
TEST(IdleFloat, AdditionAndSubtractionFollowTheGapRule) {
  struct Case { IdleFloat v; float d; int m; const char* what; };
  const Case cases[] = {
      {F(1, 5) + IdleFloat(999.0f), 1, 5, "gap 5: the small one is negligible"},
      {IdleFloat(999.0f) + F(1, 5), 1, 5, "gap -5: the result is the larger"},
      {F(1, 1) + IdleFloat(1.0f), 1.001f, 1, "gap 1"},
      {F(1, 4) + IdleFloat(1.0f), 1.0f, 4, "gap 4 is still added (rounds away in a float)"},
      {F(600, 1) + F(600, 1), 1.2f, 2, "a carry into the next exponent"},
      {F(5, 1) - F(4.5f, 1), 500, 0, "5K - 4.5K"},
      {F(1, 1) - F(2, 1), -1, 1, "1K - 2K is negative at the minuend's exponent"},
      {IdleFloat(3.0f) - F(1, 5), 3, 0, "3 - 1*1000^5 keeps 3 (gap rule)"},
      {F(2, 3) - F(1, 2), 1.999f, 3, "a smaller subtrahend"},
      {IdleFloat(0.0f) - F(5, 2), -5e6f, 0, "zero minus a value stays at exponent 0"},
      {IdleFloat(1.0f) - F(2, 1), -1999, 0, "1 - 2K keeps the minuend's exponent"},
      {F(1, 2) - F(1.5f, 3), -1499, 2, "1M - 1.5B"},
  };
  for (const auto& c : cases) expectValue(c.v, c.d, c.m, c.what);
  const IdleFloat same = F(2.5f, 1) - F(2.5f, 1);
  EXPECT_EQ(same.d, 0);
  EXPECT_EQ(same.m, 0);
  EXPECT_EQ((F(1, 1) - F(2, 1)).ToString(), "-1.00K");
  EXPECT_EQ((IdleFloat(1.0f) - F(2, 1)).ToString(), "-1999.00");
}

// An odd exponent does not halve evenly, so one step of 1000 ends up in the mantissa: the root of
// 4 * 1000^3 is the root of 4000, 63.2456, at exponent 1. The 64-bit count gives 2000 * 3e9 =
// 6e12, which is 6 at exponent 4.
TEST(IdleFloat, MultiplicationDivisionRootAndSquare) {
  struct Case { IdleFloat v; float d; int m; const char* what; };
  const Case cases[] = {
      {F(2, 1) * F(3, 2), 6, 3, "exponents add"},
      {F(500, 1) * 4, 2, 2, "times an int carries"},
      {3 * F(2, 1), 6, 1, "int times"},
      {F(1, 1) * 0.5f, 500, 0, "times a float below 1 scales back down"},
      {F(2, 1) * std::int64_t{3'000'000'000}, 6, 4, "a 64-bit count"},
      {IdleFloat(5.0f) * 1e40, 50, 13, "a double factor beyond float range"},
      {F(1, 1) / F(1, 1), 1, 0, "same exponents"},
      {IdleFloat(1.0f) / F(1, 1), 0.001f, 0, "1 / 1000"},
      {F(8, 3) / F(2, 1), 4, 2, "exponents subtract"},
      {F(1, 3) / F(2, 1), 500, 1, "a mantissa below 1 scales up"},
      {IdleFloat::sqrt(F(4, 3)), 63.2456f, 1, "sqrt of 4*1000^3"},
      {IdleFloat::sqrt(F(9, 2)), 3, 1, "sqrt at an even exponent"},
      {IdleFloat::sqrt(IdleFloat(16.0f)), 4, 0, "sqrt at exponent 0"},
      {IdleFloat::pow(F(2, 1)), 4, 2, "the square of 2K is 4M"},
  };
  for (const auto& c : cases) expectValue(c.v, c.d, c.m, c.what);
  const IdleFloat byZero = F(5, 3) / (F(5, 3) * 0);
  EXPECT_EQ(byZero.d, 0) << "division by zero gives zero";
  EXPECT_EQ(byZero.m, 0);
  EXPECT_EQ(IdleFloat::sqrt(F(4, 3)).ToString(), "63.25K");
}

TEST(IdleFloat, OrderingComparesExponentsThenMantissas) {
  EXPECT_LT(F(999, 0), F(1, 1));
  EXPECT_GT(F(1, 2), F(999, 1));
  EXPECT_LT(F(1.5f, 2), F(2, 2));
  EXPECT_LE(F(2, 2), F(2, 2));
  EXPECT_GE(F(2, 2), F(2, 2));
  EXPECT_FALSE(F(2, 2) < F(2, 2));
  // Signed values order as numbers: a debt at a high exponent is below a small credit.
  EXPECT_LT(F(-1, 1), IdleFloat(5.0f));
  EXPECT_LT(F(-2, 2), F(-1, 1));
  EXPECT_LT(F(-1, 0), IdleFloat(0.0f));
  // Negatives are not scaled, so they compare by size: -1999 lies below -1K, above -2K.
  const IdleFloat minus1999 = IdleFloat(1.0f) - F(2, 1);
  EXPECT_LT(minus1999, F(-1, 1));
  EXPECT_GT(minus1999, F(-2, 1));
  EXPECT_LT(minus1999, IdleFloat(-1998.0f));
}

TEST(IdleFloat, DamagedValuesSaturateAndAreLogged) {
  eng::Log::setConsole(false);
  // The capture exists before the cases are built, since the warnings come from building them: six
  // in all, and none from largest() itself.
  eng::LogCapture log;
  const IdleFloat top = IdleFloat::largest();
  // Products add exponents, so 30000 + 30000 leaves the range. In the last case 999 * 9.2e18 is
  // about 9.2 * 1000^7, which lifts 32766 to 32773.
  const IdleFloat cases[] = {
      IdleFloat(std::numeric_limits<float>::quiet_NaN()),
      IdleFloat(std::numeric_limits<float>::infinity()),
      F(1, 30000) * F(1, 30000),
      IdleFloat(1.0f, 40000),
      IdleFloat::pow(F(5, 20000)),
      F(999, 32766) * std::numeric_limits<std::int64_t>::max(),  // a cycle count times income
  };
  for (const auto& v : cases) {
    EXPECT_EQ(v.m, top.m);
    EXPECT_EQ(v.d, top.d);
  }
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 6);
  // The largest amount is still ordered and still usable.
  EXPECT_GT(top, F(999, 32766));
  expectValue(top + IdleFloat(1.0f), top.d, top.m, "largest + 1");
  eng::Log::setConsole(true);
}

// ToString() gives two decimals, and ToString3() three significant digits without trailing zeros.
// ToString(0) fits the decimals to the size, 4.26K, 42.6K, 426K, and shows an amount without a
// suffix whole.
TEST(IdleFloat, TextForms) {
  struct Case { std::string got; const char* want; };
  const Case cases[] = {
      {IdleFloat(1000.0f).ToString(), "1.00K"},
      {F(1.5f, 2).ToString(), "1.50M"},
      {IdleFloat(1234.0f).ToString(), "1.23K"},
      {IdleFloat(12.5f).ToString(), "12.50"},
      {IdleFloat(0.0f).ToString(), "0.00"},
      {F(1, 6).ToString(), "1.00ab"},
      {IdleFloat(12.5f).ToString("F0"), "13"},
      {F(1234.5f, 0).ToString("N1"), "1.2K"},
      {IdleFloat(999.99f).ToString3(), "1000"},
      {F(123.456f, 1).ToString3(), "123K"},
      {F(12.3456f, 1).ToString3(), "12.3K"},
      {F(1.23456f, 6).ToString3(), "1.23ab"},
      {F(1.5f, 1).ToString3(), "1.5K"},
      {F(10, 1).ToString3(), "10K"},
      {IdleFloat(42.4f).ToString(0), "42"},
      {F(4.256f, 1).ToString(0), "4.26K"},
      {F(42.56f, 1).ToString(0), "42.6K"},
      {F(425.6f, 1).ToString(0), "426K"},
      {IdleFloat(42.4f).ToString(1), "42"},
      {F(42.56f, 1).ToString(1), "42.56K"},
      {F(42.56f, 1).ToString(7), "42.56K"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_EQ(F(1, 1).ToInt(), 1000);
  EXPECT_EQ(F(2.5f, 1).ToInt(), 2500);
  // 1000^5 does not fit an int, and the conversion gives the smallest int as a fixed answer.
  EXPECT_EQ(F(1, 5).ToInt(), std::numeric_limits<int>::min());
  EXPECT_FLOAT_EQ(F(1.5f, 1).toFloat(), 1500.0f);
  EXPECT_TRUE(std::isinf(F(1, 13).toFloat()));
}

// The fixed forms are written without building strings piece by piece; the grouped form still
// is, and for mantissas that stay below 1000 it groups nothing, so both must read the same.
TEST(IdleFloat, FixedTextsAgreeWithTheGroupedFormAcrossValues) {
  // Several values sit at a rounding edge, such as 0.005 at two decimals. 999.4 stays 999 without
  // decimals; a value that rounded to 1000 could be grouped in the N form, and the two texts would
  // differ.
  const float mantissas[] = {0.0f, 0.004f, 0.005f, 0.05f, 0.5f, 0.995f, 1.0f, 9.995f, 12.5f, 99.999f, 123.456f, 999.4f};
  const int exponents[] = {0, 1, 4, 5, 30, 681, 18256, 18257};
  for (float d : mantissas)
    for (float sign : {1.0f, -1.0f})
      for (int e : exponents)
        for (int decimals = 0; decimals <= 4; ++decimals) {
          const IdleFloat v = F(d * sign, e);
          const std::string n = std::to_string(decimals);
          EXPECT_EQ(v.ToString("F" + n), v.ToString("N" + n)) << d * sign << " e" << e << " F" << n;
        }
}

TEST(IdleFloat, Suffixes) {
  struct Case { int exponent; const char* want; };
  // Exponents 1 to 4 use single capitals; letter pairs then count in base 26 from 5. Exponent 100
  // is 5 + 95 with 95 = 3 * 26 + 17, so dr; 5 + 676 = 681 starts the triples, and 5 + 676 + 17576
  // - 1 = 18256 is the last one.
  const Case cases[] = {{0, ""},     {1, "K"},     {4, "T"},     {5, "aa"},   {6, "ab"},
                        {30, "az"},  {31, "ba"},   {100, "dr"},  {680, "zz"}, {681, "aaa"},
                        {682, "aab"}, {18256, "zzz"}, {18257, ""}, {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(IdleFloat::getAlphabetNameOfIndex(c.exponent), c.want) << c.exponent;
  struct Name { int i; const char* want; };
  const Name names[] = {{0, ""}, {2, "milion"}, {11, "decilion"}, {12, "decilion"},
                        {13, "undecilion"}, {22, "vigintilion"}, {211, "novducentylion"}, {212, ""}};
  for (const auto& n : names) EXPECT_EQ(IdleFloat::getNameOfIndex(n.i), n.want) << n.i;
  EXPECT_EQ(IdleFloat::getNumberFromShorts("K"), 1);
  EXPECT_EQ(IdleFloat::getNumberFromShorts("k"), IdleFloat::errorInt);
  EXPECT_EQ(IdleFloat::getNumberFromAlbhabet("z"), 25);
  EXPECT_EQ(IdleFloat::getNumberFromAlbhabet("Z"), IdleFloat::errorInt);
}

// A single small letter reads like the pair that starts with a: 50b is exponent 6, the same as ab,
// and prints back as 50.00ab. Plain numbers are normalised, so 2500 becomes 2.5 at exponent 1.
TEST(IdleFloat, ParsesAuthoredPriceTexts) {
  struct Case { const char* text; float d; int m; };
  const Case cases[] = {{"10", 10, 0},       {"1.5K", 1.5f, 1}, {"50b", 50, 6},  {"1dr", 1, 100},
                        {"2500", 2.5f, 1},   {"3T", 3, 4},      {"0.25", 0.25f, 0}, {"7a", 7, 5},
                        {" 12M ", 12, 2},    {"-4K", -4, 1},    {"0.001", 0.001f, 0}};
  for (const auto& c : cases) {
    auto v = IdleFloat::tryParse(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    expectValue(*v, c.d, c.m, c.text);
  }
  EXPECT_EQ(IdleFloat("1dr").ToString(), "1.00dr");
  EXPECT_EQ(IdleFloat("50b").ToString(), "50.00ab");
}

// tryParse returns empty and puts the offending text in the message, while the constructor throws
// on the same input. 1zzz is refused although zzz is a suffix the text form can write.
TEST(IdleFloat, RejectsTextsThatAreNotNumbers) {
  for (const char* bad : {"", "abc", "K", "1,5K", "12x3", "1.5e3", "0x10", "nan", "1zzz", "++1", "1e999"}) {
    std::string error;
    EXPECT_FALSE(IdleFloat::tryParse(bad, &error).has_value()) << bad;
    EXPECT_NE(error.find(bad), std::string::npos) << error;
    EXPECT_THROW(IdleFloat{std::string_view(bad)}, std::invalid_argument) << bad;
  }
}

TEST(IdleFloatCodec, ReadsPriceTextsAndNamesTheBadEntry) {
  eng::LoadContext ok("scene.json");
  std::vector<IdleFloat> prices;
  ASSERT_TRUE(eng::FieldCodec<std::vector<IdleFloat>>::read(prices, nlohmann::json::parse(R"(["4", "1.5K", "50b", 12])"), ok));
  ASSERT_EQ(prices.size(), 4u);
  EXPECT_EQ(prices[2].m, 6);
  EXPECT_FLOAT_EQ(prices[3].d, 12.0f);

  eng::LoadContext bad("scene.json");
  // Held in a variable while the read runs, so that the path in the message starts with prices;
  // the index of the bad entry follows it.
  auto step = bad.at("prices");
  EXPECT_FALSE(eng::FieldCodec<std::vector<IdleFloat>>::read(prices, nlohmann::json::parse(R"(["4", "1,5K"])"), bad));
  EXPECT_EQ(bad.error(), "scene.json: prices[1]: \"1,5K\" is not a number");
  eng::LoadContext kind("scene.json");
  IdleFloat v;
  EXPECT_FALSE(eng::FieldCodec<IdleFloat>::read(v, nlohmann::json::parse("true"), kind));
  EXPECT_TRUE(kind.failed());
}

// The prefs are shared state, so they are emptied on both sides of a test; otherwise leftover keys
// would be loaded instead of the defaults.
class IdleFloatStore : public ::testing::Test {
 protected:
  void SetUp() override { eng::Prefs::reset(); }
  void TearDown() override { eng::Prefs::reset(); }
};

// An amount takes two keys, the name followed by d and the name followed by m, and deleteKey has
// to remove both. The old form of 119 at exponent -1 loads as 119 / 1000 = 0.119.
TEST_F(IdleFloatStore, SavesLoadsAndDeletesThePair) {
  EXPECT_EQ(IdleFloat::load("walletcash", IdleFloat(1.0f)).d, 1.0f);
  IdleFloat::save(F(12.5f, 7), "walletcash");
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("walletcashd"), 12.5f);
  EXPECT_EQ(eng::Prefs::GetInt("walletcashm"), 7);
  expectValue(IdleFloat::load("walletcash", IdleFloat(1.0f)), 12.5f, 7, "round trip");
  IdleFloat::deleteKey("walletcash");
  EXPECT_FALSE(eng::Prefs::HasKey("walletcashd"));
  EXPECT_FALSE(eng::Prefs::HasKey("walletcashm"));
  // A missing exponent reads as 0; an old negative exponent folds into exponent 0.
  eng::Prefs::SetFloat("xd", 2500.0f);
  expectValue(IdleFloat::load("x", IdleFloat(0.0f)), 2.5f, 1, "no exponent key");
  eng::Prefs::SetFloat("yd", 119.0f);
  eng::Prefs::SetInt("ym", -1);
  expectValue(IdleFloat::load("y", IdleFloat(0.0f)), 0.119f, 0, "negative exponent");
}

// A stored amount counts as damaged when it is not finite or its exponent is outside the range,
// also after normalising: 3e38 is 300 * 1000^12, which lifts 32762 to 32774. The caller's default
// of 42K comes back, with a single error.
TEST_F(IdleFloatStore, DamagedStoredAmountsLoadAsTheDefaultWithOneErrorNamingTheKey) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* key;
    float d;
    int m;
  } cases[] = {
      {"walletcash", std::numeric_limits<float>::quiet_NaN(), 3},
      {"walletprestige", inf, 0},
      {"walletcashGold", -inf, 2},
      {"GOODincome3", 5.0f, 70000},
      {"BADincome0", 5.0f, -70000},
      {"PRESTIGEincome1", 999.0f, 32767 + 1},
      {"GOODincome9", 3e38f, 32767 - 5},  // normalises past the range
  };
  eng::Log::setConsole(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const std::string k = c.key;
    eng::Prefs::SetFloat(k + "d", c.d);
    eng::Prefs::SetInt(k + "m", c.m);
    // A new capture for each key, made after the damaged pair is stored, so that the count of one
    // belongs to this load alone.
    eng::LogCapture log;
    expectValue(IdleFloat::load(k, F(42.0f, 1)), 42.0f, 1, c.key);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("\"" + k + "\"")) << log.lines()[0].message;
  }
  // The largest amount itself is an amount a game may reach and save.
  IdleFloat::save(IdleFloat::largest(), "top");
  eng::LogCapture log;
  EXPECT_EQ(IdleFloat::load("top", F(1.0f, 0)).m, IdleFloat::largest().m);
  EXPECT_EQ(log.lines().size(), 0u);
  eng::Log::setConsole(true);
}

}  // namespace
