#pragma once
// The game's big number: a float mantissa `d` and an exponent `m` in powers of 1000, so every
// amount of gold and prestige fits in eight bytes. Arithmetic and comparisons never allocate;
// only the text forms do.
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class IdleFloat {
 public:
  float d = 0;        // mantissa
  std::int16_t m = 0; // exponent in thousands

  // Exponent gap beyond which the smaller operand of + and - is negligible (a gap of 5 or more).
  static constexpr int ignoreLimit = 4;
  // "Not found" answer of the two suffix lookups.
  static constexpr int errorInt = 27;
  static constexpr int Asize = 26;

  static constexpr std::string_view shortNames[5] = {"", "K", "M", "B", "T"};
  static constexpr std::string_view Alphabet[26] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                    "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                    "s", "t", "u", "v", "w", "x", "y", "z"};
  static constexpr std::string_view Names[29] = {
      "milion", "bilion", "trilion", "quadrilion", "quintilion", "sextilion", "septilion",
      "octilion", "nonilion", "decilion", "vigintilion", "trigintilion", "quadragintilion",
      "quinquagintilion", "sexagintilion", "septuagintilion", "octogintilion", "nonagintilion",
      "centilion", "viginticentilion", "unviginticentilion", "trigintacentilion",
      "quadragintacentilion", "quinquagintacentilion", "sexagintacentilion",
      "septuagintacentilion", "octogintacentylion", "nonagintacentylion", "ducentylion"};
  static constexpr std::string_view Prefix[10] = {"",    "un",  "duo", "tre", "quat",
                                                  "quin", "sex", "sep", "oct", "nov"};

  constexpr IdleFloat() = default;
  // Normal form: 1 <= |d| < 1000 above exponent 0; amounts below 1 live at exponent 0; a zero
  // is always d 0, m 0. A non-finite mantissa or an exponent past the 16-bit range saturates to
  // the largest amount (and is logged).
  IdleFloat(float f) : d(f), m(0) { setMulti(0); }  // NOLINT: implicit like any number
  IdleFloat(float f, int exponent) : d(f), m(0) { setMulti(exponent); }
  // A double (at 1000^exponent), kept as exactly as a float mantissa allows (1e40 becomes 10 at exponent 13).
  static IdleFloat fromDouble(double v, int exponent = 0);
  // Parses an authored price text ("10", "1.5K", "50b", "1dr"); throws std::invalid_argument
  // naming the text when it is not a number. Use tryParse where a bad text is expected.
  explicit IdleFloat(std::string_view text);
  // The same parse without throwing: nullopt (and the reason in `error`) for a bad text.
  static std::optional<IdleFloat> tryParse(std::string_view text, std::string* error = nullptr);

  bool isZero() const { return d == 0; }

  // Operands 5 or more exponents apart: the result is the larger one unchanged.
  friend IdleFloat operator+(IdleFloat a, IdleFloat b) {
    // Selects by mask rather than by jump: which operand is larger is unpredictable.
    const int diff = a.m - b.m;
    const int aHigh = -static_cast<int>(diff >= 0);  // all ones when a.m >= b.m
    const auto ab = std::bit_cast<std::uint32_t>(a.d), bb = std::bit_cast<std::uint32_t>(b.d);
    const auto mask = static_cast<std::uint32_t>(aHigh);
    const float hi = std::bit_cast<float>((ab & mask) | (bb & ~mask));
    const float lo = std::bit_cast<float>((ab ^ bb) ^ std::bit_cast<std::uint32_t>(hi));
    const int e = (a.m & aHigh) | (b.m & ~aHigh);
    const unsigned gap = static_cast<unsigned>((diff ^ ~aHigh) - ~aHigh);  // |diff|
    return make(lo * kDown[gap < 7u ? gap : 7u] + hi, e);
  }
  // A subtrahend 5 or more exponents away leaves the minuend unchanged, even when larger; the
  // result keeps the minuend's exponent before normalising.
  friend IdleFloat operator-(IdleFloat a, IdleFloat b) {
    int g = a.m - b.m;
    g = g < -5 ? -5 : (g > 5 ? 5 : g);
    return make(a.d - kScale[g + 5] * b.d, a.m);
  }
  friend IdleFloat operator*(IdleFloat a, IdleFloat b) { return make(a.d * b.d, a.m + b.m); }
  friend IdleFloat operator*(IdleFloat a, float f) { return make(a.d * f, a.m); }
  friend IdleFloat operator*(IdleFloat a, double f) { return make(static_cast<float>(a.d * f), a.m); }
  friend IdleFloat operator*(IdleFloat a, int n) { return make(a.d * static_cast<float>(n), a.m); }
  friend IdleFloat operator*(int n, IdleFloat a) { return a * n; }
  // A 64-bit count (cycles paid at once); exact as far as a float mantissa goes.
  friend IdleFloat operator*(IdleFloat a, std::int64_t n);
  // Dividing by zero gives zero (no error).
  friend IdleFloat operator/(IdleFloat a, IdleFloat b);
  IdleFloat& operator+=(IdleFloat o) { return *this = *this + o; }
  IdleFloat& operator-=(IdleFloat o) { return *this = *this - o; }

  // Signed order: negatives below zero below positives; by exponent, then mantissa.
  friend bool operator<(IdleFloat a, IdleFloat b) { return orderKey(a) < orderKey(b); }
  friend bool operator>(IdleFloat a, IdleFloat b) { return orderKey(a) > orderKey(b); }
  friend bool operator<=(IdleFloat a, IdleFloat b) { return orderKey(a) <= orderKey(b); }
  friend bool operator>=(IdleFloat a, IdleFloat b) { return orderKey(a) >= orderKey(b); }

  // 1000^m · d in single precision (exponent 13 and above is infinity).
  explicit operator float() const { return toFloat(); }
  float toFloat() const;
  double toDouble() const;

  static IdleFloat sqrt(IdleFloat v);
  // The square.
  static IdleFloat pow(IdleFloat v);

  std::string ToString() const { return ToString("F2"); }
  // The mantissa in a number format ("F2", "F0", "G9"), then the exponent's suffix.
  std::string ToString(std::string_view format) const;
  // Mode 0: F0 below 1000, else 2, 1 or 0 decimals by size; mode 1: F0 below 1000, else F2.
  std::string ToString(int mode) const;
  // Compact form for prestige amounts and factors: 123K, 12.3K, 1.23ab.
  std::string ToString3() const;
  // The truncated integer; a value out of int range gives the lowest int.
  int ToInt() const;

  // Suffix of an exponent: "" K M B T, then aa..zz, aaa..zzz; none outside 0..18256.
  static std::string getAlphabetNameOfIndex(int exponent);
  static std::string getNameOfIndex(int i);
  static int getNumberFromShorts(std::string_view oneChar);
  static int getNumberFromAlbhabet(std::string_view oneChar);

  // Normalises the mantissa into the normal form, adding `extra` to the exponent first.
  void setMulti(int extra = 0) { *this = make(d, m + extra); }

  // Stored as float key+"d" and int key+"m"; nothing is flushed.
  static void save(IdleFloat value, std::string_view key);
  // The default unchanged when key+"d" was never stored; a damaged value saturates (logged).
  static IdleFloat load(std::string_view key, IdleFloat def);
  static void deleteKey(std::string_view key);

  // The largest amount there is; what damaged values saturate to.
  static IdleFloat largest();

  static int compare(IdleFloat a, IdleFloat b) {
    const std::int64_t ka = orderKey(a), kb = orderKey(b);
    return (ka > kb) - (ka < kb);
  }
  // A signed integer that orders like the value: exponent above the mantissa's magnitude bits
  // (both grow together in normal form), negated for negative values; every zero maps to 0.
  static std::int64_t orderKey(IdleFloat v) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(v.d);
    const std::int64_t mag =
        (bits & 0x7fffffffu) == 0 ? 0 : (static_cast<std::int64_t>(v.m) << 31) | (bits & 0x7fffffffu);
    const std::int64_t neg = -static_cast<std::int64_t>(bits >> 31);
    return (mag ^ neg) - neg;
  }

 private:
  // 0.001^gap, and 0 past ignoreLimit (the smaller operand is dropped).
  static constexpr float kDown[8] = {1.0f, 0.001f, 1e-6f, 1e-9f, 1e-12f, 0, 0, 0};
  // 0.001^g for g = -5 .. 5, 0 at both ends.
  static constexpr float kScale[11] = {0, 1e12f, 1e9f, 1e6f, 1e3f, 1.0f, 0.001f, 1e-6f, 1e-9f, 1e-12f, 0};
  // Builds the normal form of d · 1000^e: the common cases (at most one step up) inline.
  static IdleFloat make(float d, int e) {
    static constexpr float kStep[2] = {1.0f, 1000.0f};
    const int up = std::fabs(d) >= 1000.0f;
    const float d2 = d / kStep[up];
    const int e2 = e + up;
    const float a2 = std::fabs(d2);
    IdleFloat r;
    if (a2 < 1000.0f && static_cast<unsigned>(e2) <= 32767u && (a2 >= 1.0f || e2 == 0)) [[likely]] {
      r.d = d2;
      r.m = static_cast<std::int16_t>(e2);
      return r;
    }
    return normaliseSlow(d, e);
  }
  // Every other case: several steps, zeros, negative exponents, damaged values.
  static IdleFloat normaliseSlow(float d, int e);
  void normaliseInPlace(int e);
  void saturate(const char* why);
};
