/*
 * Implements an amount as a float mantissa d times 1000 to the power m, so that values far past a
 * double's range can be calculated, shown and stored. normaliseInPlace() brings a positive d below
 * 1000 and m to 0 or above; an amount that is too large becomes largest() with a logged warning.
 * Output takes its digits from d and its letters from m, and tryParse() reads suffixes of one or
 * two letters back. save() and load() use two store entries per amount, and load() returns the
 * caller's default when the mantissa is missing or the pair is damaged.
 */
#include "economy/IdleFloat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace {

constexpr int kMaxExponent = 32767;
constexpr int kLastSuffixExponent = 18256;  // "zzz"

// Fixed point with `decimals` digits, halves rounded away from zero (12.5 at F0 is 13). The
// mantissa is a float, so scaling it in double by up to 10^9 is exact.
std::string formatFixed(double v, int decimals, bool groupThousands) {
  if (decimals < 0) decimals = 0;
  if (decimals > 9) decimals = 9;
  static constexpr double kP10[10] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  const double a = std::fabs(v);
  const double s = a * kP10[decimals];
  // Written as a negated test so that NaN lands here too. Below 9e18 the value fits a long long.
  if (!(s < 9e18)) {  // far outside a mantissa's range: plain printf is good enough
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
  }
  double r = std::floor(s);
  if (s - r >= 0.5) r += 1;
  const auto whole = static_cast<long long>(r);
  std::string digits = std::to_string(whole);
  // Pads so that one digit remains before the point: 0.05 with two decimals has the digits "5",
  // which become "005" and then "0.05".
  if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string intPart = digits.substr(0, digits.size() - decimals);
  if (groupThousands)
    for (int i = static_cast<int>(intPart.size()) - 3; i > 0; i -= 3) intPart.insert(i, ",");
  // A value that rounds to zero loses its sign: -0.004 with two decimals prints "0.00".
  std::string out = (v < 0 && whole != 0) ? "-" : "";
  out += intPart;
  if (decimals > 0) out += "." + digits.substr(digits.size() - decimals);
  return out;
}

// The suffix of an exponent written at `out` (at most three letters); returns the end.
char* putSuffix(char* out, int i) {
  if (i < 0 || i > kLastSuffixExponent) return out;
  if (i < 5) {
    for (char c : IdleFloat::shortNames[i]) *out++ = c;
    return out;
  }
  // Letters start after the five short names, as base 26 with at least two digits: 5 gives "aa"
  // and 680 gives "zz". From 681 on a third letter leads: j is 676, so 676 / 676 - 1 picks 'a',
  // the rest is 0, and the result is "aaa".
  int j = i - 5;
  if (j > 675) {
    *out++ = static_cast<char>('a' + (j / 676 - 1));
    j %= 676;
  }
  *out++ = static_cast<char>('a' + j / 26);
  *out++ = static_cast<char>('a' + j % 26);
  return out;
}

// formatFixed without grouping followed by the suffix, written in one buffer: counters and prices
// are drawn as text every time they change, so this is the common path and it allocates at most
// once (not at all for the short texts amounts are).
std::string fixedWithSuffix(double v, int decimals, int exponent) {
  // The table has ten entries, so decimals must be 0 to 9; ToString() passes a single digit.
  static constexpr double kP10[10] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  const double s = std::fabs(v) * kP10[decimals];
  if (!(s < 9e18)) return formatFixed(v, decimals, false) + IdleFloat::getAlphabetNameOfIndex(exponent);
  double r = std::floor(s);
  if (s - r >= 0.5) r += 1;
  const auto whole = static_cast<long long>(r);
  // A whole number below 9e18 has at most 19 digits, so both this buffer and the output with sign,
  // point and suffix have room to spare.
  char digits[24];
  int n = static_cast<int>(std::to_chars(digits, digits + sizeof digits, whole).ptr - digits);
  char out[48];
  char* p = out;
  if (v < 0 && whole != 0) *p++ = '-';
  const int intDigits = n - decimals;
  if (intDigits <= 0) {  // 0.05: a leading zero and the decimals padded with zeros
    *p++ = '0';
    if (decimals > 0) *p++ = '.';
    // For 0.05 with two decimals n is 1 and intDigits is -1, so one zero goes between the point
    // and the 5.
    for (int k = intDigits; k < 0; ++k) *p++ = '0';
    for (int k = 0; k < n; ++k) *p++ = digits[k];
  } else {
    for (int k = 0; k < intDigits; ++k) *p++ = digits[k];
    if (decimals > 0) {
      *p++ = '.';
      for (int k = intDigits; k < n; ++k) *p++ = digits[k];
    }
  }
  p = putSuffix(p, exponent);
  return std::string(out, p);
}

std::string formatGeneral(double v, int precision) {
  if (precision <= 0) precision = 9;
  char buf[64];
  // The test for 0 also turns a negative zero into a plain one, which would otherwise print as
  // "-0".
  std::snprintf(buf, sizeof buf, "%.*g", precision, v == 0 ? 0.0 : v);
  return buf;
}

// A .NET-style number format: F<n> fixed, N<n> fixed with thousands, G<n> general.
std::string formatNumber(double v, std::string_view format) {
  char kind = format.empty() ? 'F' : format[0];
  int precision = -1;
  if (format.size() > 1) {
    int p = 0;
    auto [ptr, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), p);
    // The rest of the format must be a number to its last character; otherwise the precision stays
    // -1 and the kind's default applies, 2 decimals for F and N, 9 digits for G.
    if (ec == std::errc() && ptr == format.data() + format.size()) precision = p;
  }
  switch (kind) {
    case 'F': case 'f': return formatFixed(v, precision < 0 ? 2 : precision, false);
    case 'N': case 'n': return formatFixed(v, precision < 0 ? 2 : precision, true);
    case 'G': case 'g': return formatGeneral(v, precision < 0 ? 9 : precision);
    default: return formatFixed(v, 2, false);
  }
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

// Both amounts must be negative, since the logarithm needs a positive argument. The larger size is
// the smaller amount: -2M has size 6.3 and -5K has 3.7, so -2M is less. Logarithms keep the
// comparison finite where 1000 to the power m would overflow a double.
bool IdleFloat::negativeLess(float ad, int am, float bd, int bm) {
  const double sizeA = std::log10(-static_cast<double>(ad)) + 3.0 * am;
  const double sizeB = std::log10(-static_cast<double>(bd)) + 3.0 * bm;
  return sizeA > sizeB;
}

IdleFloat IdleFloat::normaliseSlow(float d, int e) {
  IdleFloat r;
  r.d = d;
  r.normaliseInPlace(e);
  return r;
}

// Takes the raw mantissa from d and its exponent from e, and writes m only once the pair is in
// normal form.
void IdleFloat::normaliseInPlace(int e) {
  if (!std::isfinite(d)) {
    // The sign is read first because saturate() overwrites d with the positive maximum.
    const bool negative = d < 0;  // NaN compares false: it saturates upwards
    saturate(std::isnan(d) ? "mantissa is not a number" : "mantissa is infinite");
    if (negative) d = -d;
    return;
  }
  if (d == 0) {
    d = 0;  // also clears a negative zero
    m = 0;
    return;
  }
  // A negative mantissa (only a subtraction of a larger value makes one) is never scaled: it
  // keeps the minuend's exponent, so 1 - 2K reads -1999.
  while (d >= 1000.0f) {
    // 12500 at exponent 0 becomes 12.5 at exponent 1.
    d /= 1000.0f;
    ++e;
  }
  // 0.5 at exponent 2 becomes 500 at exponent 1. At exponent 0 the loop stops, so amounts below 1
  // stay plain fractions.
  while (d > 0 && d < 1.0f && e > 0) {
    d *= 1000.0f;
    --e;
  }
  if (e < 0) {
    if (e < -16) {  // below the smallest float
      d = 0;
      m = 0;
      return;
    }
    // A negative exponent is worked into the mantissa: 5 at exponent -1 becomes 0.005 at exponent
    // 0.
    while (e < 0) {
      d /= 1000.0f;
      ++e;
    }
    // A tiny negative value can underflow to negative zero; this makes it a plain zero.
    if (d == 0) d = 0;
  }
  if (e > kMaxExponent) {
    const bool negative = d < 0;
    saturate("exponent past the 16-bit range");
    if (negative) d = -d;
    return;
  }
  // The narrowing loses nothing, as e is now between 0 and 32767.
  m = static_cast<std::int16_t>(e);
}

void IdleFloat::saturate(const char* why) {
  eng::Log::warning(std::string("IdleFloat: ") + why + "; saturated to the largest amount");
  *this = largest();
}

IdleFloat IdleFloat::largest() {
  IdleFloat v;
  // The largest float below 1000, so the maximum is itself in normal form.
  v.d = std::nextafter(1000.0f, 0.0f);
  v.m = kMaxExponent;
  return v;
}

IdleFloat IdleFloat::fromDouble(double v, int exponent) {
  IdleFloat r;
  if (!std::isfinite(v)) {
    r.d = static_cast<float>(v);
    r.setMulti(0);
    return r;
  }
  long long e = exponent;
  // Scaled while still a double, because a value such as 1e45 would turn infinite as a float; here
  // it ends near 1 at exponent 15. Negative values are scaled here too, so -2000 becomes -2 at
  // exponent 1.
  while (std::fabs(v) >= 1000.0 && e <= kMaxExponent) {
    v /= 1000.0;
    ++e;
  }
  if (e > kMaxExponent) e = kMaxExponent + 1;  // saturates below
  r.d = static_cast<float>(v);
  r.setMulti(static_cast<int>(e < -1000000 ? -1000000 : e));
  return r;
}

IdleFloat operator*(IdleFloat a, std::int64_t n) {
  // The product is taken in double and then brought back into range: 500K times 4000 is 2000000 at
  // exponent 1, which becomes 2 at exponent 3.
  return IdleFloat::fromDouble(static_cast<double>(a.d) * static_cast<double>(n), a.m);
}

IdleFloat operator/(IdleFloat a, IdleFloat b) {
  // Division by zero gives 0 rather than an infinity that would saturate.
  if (b.d == 0) return IdleFloat();
  if (a.m == b.m) return IdleFloat(a.d / b.d);
  if (a.m < b.m) {
    IdleFloat r;
    // A smaller exponent on top gives a plain number at exponent 0: 5K / 2M is 5 / (1000 * 2) =
    // 0.0025. For a very wide gap the power becomes infinite and the quotient 0.
    const double den = std::pow(1000.0, b.m - a.m) * b.d;
    r.d = static_cast<float>(a.d / den);
    if (r.d == 0) r.d = 0;
    return r;
  }
  return IdleFloat(a.d / b.d, a.m - b.m);
}

float IdleFloat::toFloat() const { return d * std::pow(1000.0f, static_cast<float>(m)); }

double IdleFloat::toDouble() const { return d * std::pow(1000.0, m); }

IdleFloat IdleFloat::sqrt(IdleFloat v) {
  if (v.d < 0) {
    eng::Log::warning("IdleFloat: square root of a negative amount; using 0");
    return IdleFloat();
  }
  if (v.m >= 1) {
    // An odd exponent lends one factor of 1000 to the mantissa so that the rest halves evenly: 10K
    // is sqrt(10 * 1000) = 100 at exponent 0. An even one halves directly, so 9M gives 3K.
    const float md = (v.m % 2 != 0) ? std::sqrt(v.d * 1000.0f) : std::sqrt(v.d);
    return IdleFloat(md, v.m / 2);
  }
  return IdleFloat(std::sqrt(v.d));
}

// Squares the amount: the mantissa is multiplied by itself and the exponent doubled, so 30K gives
// 900M.
IdleFloat IdleFloat::pow(IdleFloat v) { return IdleFloat(v.d * v.d, 2 * v.m); }

std::string IdleFloat::ToString(std::string_view format) const {
  // F0 to F9 take the single-buffer path; other formats go through formatNumber(). Both must write
  // the same suffix for the same exponent.
  if (format.size() == 2 && (format[0] == 'F' || format[0] == 'f') && format[1] >= '0' && format[1] <= '9')
    return fixedWithSuffix(d, format[1] - '0', m);
  return formatNumber(d, format) + getAlphabetNameOfIndex(m);
}

std::string IdleFloat::ToString(int mode) const {
  const float a = std::fabs(d);
  switch (mode) {
    case 0:
      if (m == 0) return ToString("F0");
      // Keeps about three digits: 1.23K, 12.3K, 123K. The choice is made before rounding, so
      // 9.999K prints as "10.00K".
      return ToString(a < 10 ? "F2" : (a < 100 ? "F1" : "F0"));
    case 1:
      return ToString(m == 0 ? "F0" : "F2");
    default:
      return ToString("F2");
  }
}

std::string IdleFloat::ToString3() const {
  if (m == 0) return formatFixed(d, 0, false);
  std::string s = formatGeneral(d, 9);
  // The text is cut, not rounded: 1.999K shows "1.99K" and 12.3456K shows "12.3K". From 100 on
  // three characters are kept, so that no bare point is left at the end.
  const std::size_t keep = d >= 100 ? 3 : 4;
  if (s.size() > keep) s.resize(keep);
  return s + getAlphabetNameOfIndex(m);
}

int IdleFloat::ToInt() const {
  const double v = toDouble();
  // Converting a double outside the int range is undefined, so such amounts, large positive ones
  // included, return the smallest int. Values just above -2147483649 still truncate to a valid
  // int.
  if (!std::isfinite(v) || v >= 2147483648.0 || v <= -2147483649.0)
    return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

std::string IdleFloat::getAlphabetNameOfIndex(int i) {
  // Must stay in step with putSuffix(), which writes the same letters for the common formats.
  if (i < 0 || i > kLastSuffixExponent) return "";
  if (i < 5) return std::string(shortNames[i]);
  int j = i - 5;
  std::string out;
  if (j > 675) {
    out += Alphabet[j / 676 - 1];
    j %= 676;
  }
  out += Alphabet[j / 26];
  out += Alphabet[j % 26];
  return out;
}

std::string IdleFloat::getNameOfIndex(int i) {
  if (i < 2) return "";
  if (i < 12) return std::string(Names[i - 2]);
  // Exponents 2 to 11 use the first ten names alone. From 12 on a prefix changes with every step
  // and the name with every tenth: 12 to 21 use Names[9] and 22 starts Names[10]. The names end
  // after 211.
  const int n = (i - 2) / 10 + 8;
  if (n >= 29) return "";
  return std::string(Prefix[(i - 2) % 10]) + std::string(Names[n]);
}

int IdleFloat::getNumberFromShorts(std::string_view c) {
  for (int i = 0; i < 5; ++i)
    if (c == shortNames[i]) return i;
  return errorInt;
}

int IdleFloat::getNumberFromAlbhabet(std::string_view c) {
  if (c.size() == 1 && c[0] >= 'a' && c[0] <= 'z') return c[0] - 'a';
  return errorInt;
}

std::optional<IdleFloat> IdleFloat::tryParse(std::string_view text, std::string* error) {
  const std::string_view s = trim(text);
  const std::size_t L = s.size();
  auto fail = [&](const char* why) -> std::optional<IdleFloat> {
    if (error) *error = "\"" + std::string(text) + "\" " + why;
    return std::nullopt;
  };
  if (L == 0) return fail("is empty, not a number");
  // The last one or two characters may be suffix letters (K M B T, or a..z, aa..zz).
  const int n = L >= 1 ? getNumberFromShorts(s.substr(L - 1, 1)) : errorInt;
  // Read only when three or more characters are there, so that two suffix letters still leave one
  // for the number.
  const int p = L > 2 ? getNumberFromAlbhabet(s.substr(L - 2, 1)) : errorInt;
  int exponent = 0;
  std::size_t strip = 0;
  if (n != errorInt) {
    exponent = n;
    strip = 1;
  } else if (const int q = getNumberFromAlbhabet(s.substr(L - 1, 1)); q != errorInt) {
    // Letters count on from the five short names. "2ba" takes 0 + 5 for the 'a' and 26 for the
    // 'b', which makes 31, the exponent that is written as "ba".
    exponent = q + 5;
    strip = 1;
  }
  if (p != errorInt) {
    exponent += 26 * p;
    strip += 1;
  }
  std::string_view num = s.substr(0, L - strip);
  // from_chars accepts no plus sign, so one is taken off; a second one is rejected below.
  if (!num.empty() && num.front() == '+') num.remove_prefix(1);
  if (num.empty() || num.front() == '+') return fail("is not a number");
  double v = 0;
  auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), v, std::chars_format::general);
  // The number must use up all remaining characters, so "1x2" fails instead of reading as 1.
  if (ec != std::errc() || ptr != num.data() + num.size() || !std::isfinite(v))
    return fail("is not a number");
  return fromDouble(v, exponent);
}

IdleFloat::IdleFloat(std::string_view text) {
  std::string error;
  auto v = tryParse(text, &error);
  // Unlike tryParse(), this form reports bad text by throwing, with the same message.
  if (!v) throw std::invalid_argument(error);
  *this = *v;
}

void IdleFloat::save(IdleFloat value, std::string_view key) {
  const std::string k(key);
  eng::Prefs::SetFloat(k + "d", value.d);
  eng::Prefs::SetInt(k + "m", value.m);
}

IdleFloat IdleFloat::load(std::string_view key, IdleFloat def) {
  const std::string k(key);
  // The mantissa entry alone decides whether an amount is stored; a missing exponent entry reads
  // as 0.
  if (!eng::Prefs::HasKey(k + "d")) return def;
  const float sd = eng::Prefs::GetFloat(k + "d");
  const int sm = eng::Prefs::GetInt(k + "m", 0);
  // What the normal form's exponent would be: past the 16-bit range the amount is no amount the
  // game ever saved (it would read as the largest one there is).
  long long top = sm;
  // Counts the steps normalising would add: 5000 stored with exponent 32767 would need 32768 and
  // is refused. The limit on top also ends the loop for an infinite mantissa.
  for (double mag = std::fabs(static_cast<double>(sd)); mag >= 1000.0 && top <= kMaxExponent; mag /= 1000.0) ++top;
  if (!std::isfinite(sd) || top > kMaxExponent || sm < -kMaxExponent - 1) {
    eng::Log::error("IdleFloat: stored amount \"" + k + "\" is damaged; using its default " + def.ToString());
    return def;
  }
  IdleFloat v;
  v.d = sd;
  v.m = 0;
  // Brings a stored pair that is not in normal form, such as 5000 at exponent 0, back into it.
  v.setMulti(sm);
  return v;
}

void IdleFloat::deleteKey(std::string_view key) {
  const std::string k(key);
  eng::Prefs::DeleteKey(k + "d");
  eng::Prefs::DeleteKey(k + "m");
}
