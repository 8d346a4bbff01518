/*
 * Fills and blends rows of 32-bit pixels with integer arithmetic that gives the same result on
 * each code path. The blending methods run in stages that share the index x: eight pixels at a
 * time if the processor has AVX2, then four with SSE2, then one by one for the rest. Each stage
 * continues where the previous one stopped, so a build without the vector code still covers the
 * row. Rounding must stay identical across the stages, or pixels would differ with their position
 * in the row.
 */
#include "engine/render/PixelRows.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PG_PIXEL_ROWS_AVX2 1
#endif

namespace eng {

namespace {

// Blends one source pixel over one destination pixel, dividing by 256 through shifts. With alpha
// 128, a channel of 200 over 100 gives (200 * 128 >> 8) + (100 * 127 >> 8) = 100 + 49 = 149.
std::uint32_t mixed(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  // The two ends need their own cases: the shift loses a little, so 255 at alpha 255 would come
  // out as 254.
  if (a == 0) return d;
  if (a == 255) return s;
  const std::uint32_t ia = 255 - a;
  // Red and blue side by side in one multiply: each product stays within its 16 bits.
  const std::uint32_t rb = ((((s & 0xff00ffu) * a) >> 8) & 0xff00ffu) + ((((d & 0xff00ffu) * ia) >> 8) & 0xff00ffu);
  const std::uint32_t g = ((((s >> 8) & 255) * a) >> 8) + ((((d >> 8) & 255) * ia) >> 8);
  // The source alpha is weighted as 255 * a, not a * a. Alpha 128 over an opaque pixel gives 127 +
  // 126 = 253.
  const std::uint32_t al = ((255 * a) >> 8) + (((d >> 24) * ia) >> 8);
  return (al << 24) | (g << 8) | rb;
}

#if defined(__SSE2__)
// x / 255 for 0 <= x <= 255 * 255 in each 16-bit lane, exactly.
inline __m128i div255(__m128i x) {
  // Computes (x + 1 + (x >> 8)) >> 8: 254 gives 0, 255 gives 1, and 65025 gives 65280 >> 8 = 255.
  // The sum stays below 65536, so the lane doesn't overflow.
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
#endif

#if defined(PG_PIXEL_ROWS_AVX2)
// Eight pixels at a time where the processor has AVX2: the same lanes as the four-pixel loops,
// twice over (unpacking and packing stay within each 128-bit half). They return how many
// pixels they did.
bool hasAvx2() {
  // The processor is asked once and the answer kept, as this is called for every row.
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// The target attribute allows AVX2 instructions in this function alone, so the rest of the build
// can run on older processors; the AVX2 functions may be called only after hasAvx2() returns true.
__attribute__((target("avx2"))) inline __m256i div255x8(__m256i x) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

__attribute__((target("avx2"))) int blendFillAvx2(std::uint32_t* row, int n, std::uint32_t inva, std::uint32_t pr,
                                                  std::uint32_t pg, std::uint32_t pb, std::uint32_t a) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i inv = _mm256_set1_epi16(static_cast<short>(inva));
  const short sa = static_cast<short>(a), sr = static_cast<short>(pr), sg = static_cast<short>(pg),
              sb = static_cast<short>(pb);
  // The intrinsic lists lanes from the highest down, so each pixel's lanes are blue, green, red,
  // alpha from the lowest, matching ARGB in little-endian memory.
  const __m256i add = _mm256_set_epi16(sa, sr, sg, sb, sa, sr, sg, sb, sa, sr, sg, sb, sa, sr, sg, sb);
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
    // Bytes are widened to 16 bits by interleaving zeros. A product is at most 255 * 255 = 65025,
    // so its low 16 bits hold it whole.
    const __m256i lo = _mm256_add_epi16(div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), inv)), add);
    const __m256i hi = _mm256_add_epi16(div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), inv)), add);
    // Each sum is at most inva + a = 255, so the saturating pack changes no value.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), _mm256_packus_epi16(lo, hi));
  }
  return x;
}

__attribute__((target("avx2"))) int blendCopyAvx2(std::uint32_t* row, const std::uint32_t* src, int n) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(255);
  const __m256i ff = _mm256_set1_epi16(255);
  // OR-ed into the multiplier, this turns the alpha lane's factor into 255, which yields the 255 *
  // a that mixed() uses.
  const __m256i alphaLanes = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
    const __m256i a32 = _mm256_srli_epi32(s, 24);
    const __m256i clear = _mm256_cmpeq_epi32(a32, zero);
    // Eight fully transparent pixels leave the row as it is, without reading or writing it.
    if (_mm256_movemask_epi8(clear) == -1) continue;
    const __m256i full = _mm256_cmpeq_epi32(a32, opaque);
    if (_mm256_movemask_epi8(full) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), s);
      continue;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
    // Copies alpha into both halves of its 32-bit lane; the 32-bit unpacking below doubles that
    // again, so all four channels of a pixel get their alpha.
    const __m256i a16 = _mm256_or_si256(a32, _mm256_slli_epi32(a32, 16));
    const __m256i sl = _mm256_unpacklo_epi8(s, zero), sh = _mm256_unpackhi_epi8(s, zero);
    const __m256i dl = _mm256_unpacklo_epi8(d, zero), dh = _mm256_unpackhi_epi8(d, zero);
    const __m256i al = _mm256_unpacklo_epi32(a16, a16), ah = _mm256_unpackhi_epi32(a16, a16);
    // XOR with 255 equals 255 - a for a byte value, which gives the destination's weight. The
    // shifts are logical because products can exceed 32767.
    const __m256i lo = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sl, _mm256_or_si256(al, alphaLanes)), 8),
                                        _mm256_srli_epi16(_mm256_mullo_epi16(dl, _mm256_xor_si256(al, ff)), 8));
    const __m256i hi = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sh, _mm256_or_si256(ah, alphaLanes)), 8),
                                        _mm256_srli_epi16(_mm256_mullo_epi16(dh, _mm256_xor_si256(ah, ff)), 8));
    __m256i out = _mm256_packus_epi16(lo, hi);
    // A group can mix clear, opaque and translucent pixels, so the first two kinds are put back
    // exactly, as in the early returns of mixed().
    out = _mm256_blendv_epi8(out, d, clear);
    out = _mm256_blendv_epi8(out, s, full);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), out);
  }
  return x;
}
#endif

}  // namespace

void PixelRows::fill(std::uint32_t* row, int n, std::uint32_t argb) {
  if (n > 0) std::fill_n(row, n, argb);
}

void PixelRows::blendFill(std::uint32_t* row, int n, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  const std::uint32_t inva = 255u - a;
  // The colour's share is the same for the whole row, so it is computed once. With alpha 128, 200
  // becomes 100, and a destination of 100 adds 100 * 127 / 255 = 49, giving 149.
  const std::uint32_t pr = r * a / 255u, pg = g * a / 255u, pb = b * a / 255u;
  int x = 0;
#if defined(PG_PIXEL_ROWS_AVX2)
  if (hasAvx2()) x = blendFillAvx2(row, n, inva, pr, pg, pb, a);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i inv = _mm_set1_epi16(static_cast<short>(inva));
  const __m128i add = _mm_set_epi16(static_cast<short>(a), static_cast<short>(pr), static_cast<short>(pg),
                                    static_cast<short>(pb), static_cast<short>(a), static_cast<short>(pr),
                                    static_cast<short>(pg), static_cast<short>(pb));
  // After the AVX2 stage fewer than eight pixels remain, so this loop then runs at most once.
  for (; x + 4 <= n; x += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const __m128i lo = _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inv)), add);
    const __m128i hi = _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inv)), add);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; x < n; ++x) {
    const std::uint32_t d = row[x];
    // Truncating division by 255 matches div255 exactly, so the last pixels look like the others.
    const std::uint32_t da = (((d >> 24) & 255) * inva) / 255 + a, dr = (((d >> 16) & 255) * inva) / 255 + pr,
                        dg = (((d >> 8) & 255) * inva) / 255 + pg, db = ((d & 255) * inva) / 255 + pb;
    row[x] = (da << 24) | (dr << 16) | (dg << 8) | db;
  }
}

void PixelRows::blendCopy(std::uint32_t* row, const std::uint32_t* src, int n) {
  int x = 0;
#if defined(PG_PIXEL_ROWS_AVX2)
  if (hasAvx2()) x = blendCopyAvx2(row, src, n);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(255);
  const __m128i ff = _mm_set1_epi16(255);
  const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  for (; x + 4 <= n; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    const __m128i a32 = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(a32, zero);
    const int clearBits = _mm_movemask_epi8(clear);
    if (clearBits == 0xffff) continue;  // the empty parts of glyphs and shapes
    const __m128i full = _mm_cmpeq_epi32(a32, opaque);
    if (_mm_movemask_epi8(full) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    // The same formula as mixed(), on two pixels at once: s16 and d16 hold the widened channels, a
    // the alpha repeated for each of them.
    auto mix = [&](__m128i s16, __m128i d16, __m128i a) {
      const __m128i sm = _mm_or_si128(a, alphaLanes), dm = _mm_xor_si128(a, ff);
      return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, sm), 8), _mm_srli_epi16(_mm_mullo_epi16(d16, dm), 8));
    };
    const __m128i lo = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(a16, a16));
    const __m128i hi = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(a16, a16));
    __m128i out = _mm_packus_epi16(lo, hi);
    // SSE2 has no byte blend instruction, so the choice is made with masks: d where clear is set,
    // out elsewhere; the next line does the same for opaque pixels.
    out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
    out = _mm_or_si128(_mm_and_si128(full, s), _mm_andnot_si128(full, out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), out);
  }
#endif
  // Handles up to three leftover pixels after the SSE2 loop, or the whole row when no vector code
  // is built in.
  for (; x < n; ++x) row[x] = mixed(src[x], row[x]);
}

}  // namespace eng
