#pragma once
// The game's big number: a float mantissa `d` and an exponent `m` in powers of 1000, so every
// amount of gold and prestige fits in eight bytes. Arithmetic and comparisons never allocate;
// only the text forms do.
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

  friend IdleFloat operator+(IdleFloat a, IdleFloat b) {
    const int g = a.m - b.m;
    if (g > ignoreLimit) return a;
    if (g < -ignoreLimit) return b;
    if (g < 0) return IdleFloat(a.d * kDown[-g] + b.d, b.m);
    return IdleFloat(b.d * kDown[g] + a.d, a.m);
  }
  // A subtrahend 5 or more exponents away leaves the minuend unchanged, even when larger.
  friend IdleFloat operator-(IdleFloat a, IdleFloat b) {
    const int g = a.m - b.m;
    if (g > ignoreLimit || g < -ignoreLimit) return a;
    if (g == 0 && a.d == b.d) return IdleFloat();
    if (g < 0) return IdleFloat(a.d - kUp[-g] * b.d, a.m);
    return IdleFloat(a.d - kDown[g] * b.d, a.m);
  }
  friend IdleFloat operator*(IdleFloat a, IdleFloat b) { return IdleFloat(a.d * b.d, a.m + b.m); }
  friend IdleFloat operator*(IdleFloat a, float f) { return IdleFloat(a.d * f, a.m); }
  friend IdleFloat operator*(IdleFloat a, double f) { return IdleFloat(static_cast<float>(a.d * f), a.m); }
  friend IdleFloat operator*(IdleFloat a, int n) { return IdleFloat(a.d * static_cast<float>(n), a.m); }
  friend IdleFloat operator*(int n, IdleFloat a) { return a * n; }
  // A 64-bit count (cycles paid at once); exact as far as a float mantissa goes.
  friend IdleFloat operator*(IdleFloat a, std::int64_t n);
  // Dividing by zero gives zero (no error).
  friend IdleFloat operator/(IdleFloat a, IdleFloat b);
  IdleFloat& operator+=(IdleFloat o) { return *this = *this + o; }
  IdleFloat& operator-=(IdleFloat o) { return *this = *this - o; }

  // Signed order: negatives below zero below positives; by exponent, then mantissa.
  friend bool operator<(IdleFloat a, IdleFloat b) { return compare(a, b) < 0; }
  friend bool operator>(IdleFloat a, IdleFloat b) { return compare(a, b) > 0; }
  friend bool operator<=(IdleFloat a, IdleFloat b) { return compare(a, b) <= 0; }
  friend bool operator>=(IdleFloat a, IdleFloat b) { return compare(a, b) >= 0; }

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
  void setMulti(int extra = 0) {
    const int e = m + extra;
    const float a = d < 0 ? -d : d;
    if (a < 1000.0f && e >= 0 && e <= 32767 && (a >= 1.0f || (e == 0 && a > 0))) {
      m = static_cast<std::int16_t>(e);
      return;
    }
    normaliseSlow(e);
  }

  // Stored as float key+"d" and int key+"m"; nothing is flushed.
  static void save(IdleFloat value, std::string_view key);
  // The default unchanged when key+"d" was never stored; a damaged value saturates (logged).
  static IdleFloat load(std::string_view key, IdleFloat def);
  static void deleteKey(std::string_view key);

  // The largest amount there is; what damaged values saturate to.
  static IdleFloat largest();

  static int compare(IdleFloat a, IdleFloat b) {
    const int sa = (a.d > 0) - (a.d < 0);
    const int sb = (b.d > 0) - (b.d < 0);
    if (sa != sb) return sa < sb ? -1 : 1;
    if (a.m != b.m) return ((a.m < b.m) == (sa > 0)) ? -1 : 1;
    return a.d < b.d ? -1 : (a.d > b.d ? 1 : 0);
  }

 private:
  static constexpr float kDown[5] = {1.0f, 0.001f, 1e-6f, 1e-9f, 1e-12f};
  static constexpr float kUp[5] = {1.0f, 1e3f, 1e6f, 1e9f, 1e12f};
  void normaliseSlow(int e);
  void saturate(const char* why);
};
