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
#include <utility>

class IdleFloat {
 public:
  float d = 0;        // mantissa
  std::int16_t m = 0;  // exponent in thousands
 private:
  // Always 0: with every byte defined, a result is built fresh in a register instead of being
  // merged into the previous value's bytes, which chained each operation to the one before.
  std::int16_t unused_ = 0;

 public:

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
  // Normal form: 1 <= d < 1000 above exponent 0; amounts below 1 live at exponent 0; a zero
  // is always d 0, m 0; a negative mantissa is never scaled (it keeps its exponent). A non-finite mantissa or an exponent past the 16-bit range saturates to
  // the largest amount (and is logged).
  IdleFloat(float f) : d(f), m(0) { setMulti(0); }  // implicit, like any number
  IdleFloat(float f, int exponent) : d(f), m(0) { setMulti(exponent); }
  // A double (at 1000^exponent), kept as exactly as a float mantissa allows (1e40 becomes 10 at
  // exponent 13).
  static IdleFloat fromDouble(double v, int exponent = 0);
  // Parses an authored price text ("10", "1.5K", "50b", "1dr"); throws std::invalid_argument
  // naming the text when it is not a number. Use tryParse where a bad text is expected.
  explicit IdleFloat(std::string_view text);
  // The same parse without throwing: nullopt (and the reason in `error`) for a bad text.
  static std::optional<IdleFloat> tryParse(std::string_view text, std::string* error = nullptr);

  bool isZero() const { return d == 0; }

  // Operands 5 or more exponents apart: the result is the larger one unchanged.
  friend IdleFloat operator+(IdleFloat a, IdleFloat b) {
    if (a.m < b.m) std::swap(a, b);
    const unsigned gap = static_cast<unsigned>(a.m - b.m);
    return make(b.d * kDown[gap < 7u ? gap : 7u] + a.d, a.m);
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
  friend IdleFloat operator*(IdleFloat a, double f) { return fromDouble(a.d * f, a.m); }
  friend IdleFloat operator*(IdleFloat a, int n) { return make(a.d * static_cast<float>(n), a.m); }
  friend IdleFloat operator*(int n, IdleFloat a) { return a * n; }
  // A 64-bit count (cycles paid at once); exact as far as a float mantissa goes.
  friend IdleFloat operator*(IdleFloat a, std::int64_t n);
  // Dividing by zero gives zero (no error).
  friend IdleFloat operator/(IdleFloat a, IdleFloat b);
  IdleFloat& operator+=(IdleFloat o) { return *this = *this + o; }
  IdleFloat& operator-=(IdleFloat o) { return *this = *this - o; }

  // Signed order: negatives below zero below positives; by exponent, then mantissa.
  friend bool operator<(IdleFloat a, IdleFloat b) { return less(a, b); }
  friend bool operator>(IdleFloat a, IdleFloat b) { return less(b, a); }
  friend bool operator<=(IdleFloat a, IdleFloat b) { return !less(b, a); }
  friend bool operator>=(IdleFloat a, IdleFloat b) { return !less(a, b); }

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
  // The default unchanged when key+"d" was never stored, or when the stored pair is damaged (a
  // mantissa that is not finite, an exponent past the 16-bit range): one error line names the key.
  static IdleFloat load(std::string_view key, IdleFloat def);
  static void deleteKey(std::string_view key);

  // The largest amount there is; what damaged values saturate to.
  static IdleFloat largest();

  static int compare(IdleFloat a, IdleFloat b) { return static_cast<int>(less(b, a)) - static_cast<int>(less(a, b)); }
  // Positive values in normal form: the higher exponent is the larger; equal exponents or
  // different signs compare mantissas. Two negatives (never scaled) compare by size.
  // Written with bit operations, no jumps: the outcome is unpredictable in play.
  static bool less(IdleFloat a, IdleFloat b) {
    const int an = a.d < 0, bn = b.d < 0;
    if (an & bn) [[unlikely]] return negativeLess(a.d, a.m, b.d, b.m);
    const int byMantissa = (an ^ bn) | (a.m == b.m);
    const int byExponent = (a.m < b.m) ^ an;
    return ((byMantissa & static_cast<int>(a.d < b.d)) | (~byMantissa & byExponent & 1)) != 0;
  }

 private:
  struct Raw {};
  // Both fields at once, already in normal form.
  constexpr IdleFloat(Raw, float md, std::int16_t me) : d(md), m(me) {}
  // 0.001^gap, and 0 past ignoreLimit (the smaller operand is dropped).
  static constexpr float kStep[2] = {1.0f, 1000.0f};
  static constexpr float kDown[8] = {1.0f, 0.001f, 1e-6f, 1e-9f, 1e-12f, 0, 0, 0};
  // 0.001^g for g = -5 .. 5, 0 at both ends.
  static constexpr float kScale[11] = {0, 1e12f, 1e9f, 1e6f, 1e3f, 1.0f, 0.001f, 1e-6f, 1e-9f, 1e-12f, 0};
  // Builds the normal form of d · 1000^e: the common cases (at most one step up) inline.
  static IdleFloat make(float d, int e) {
    float a = std::fabs(d);
    if (d >= 1000.0f) {
      d /= 1000.0f;
      ++e;
      a = std::fabs(d);
    }
    if (a < 1000.0f && static_cast<unsigned>(e) <= 32767u && (a >= 1.0f || e == 0)) [[likely]]
      return IdleFloat(Raw{}, d, static_cast<std::int16_t>(e));
    return normaliseSlow(d, e);
  }
  // Every other case: several steps, zeros, negative exponents, damaged values.
  static IdleFloat normaliseSlow(float d, int e);
  // a < b for two negative values: the one of larger size is the lower.
  // By fields, so the common path never packs the values into registers for the call.
  static bool negativeLess(float ad, int am, float bd, int bm);
  void normaliseInPlace(int e);
  void saturate(const char* why);
};
