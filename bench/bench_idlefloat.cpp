// IdleFloat's +, *, < and text beside a plain big-number reference (a double mantissa in [1, 10)
// with a 64-bit decimal exponent, additions cut off past 17 digits), plain double and a 50-digit
// software float, on the same values: each benchmark runs one operation over 4096 pairs whose
// exponents differ by up to 4 (so the additions do real work). Compare items_per_second: IdleFloat
// must be no slower than the reference for each operation; the reference is the yardstick.
#include <benchmark/benchmark.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <random>
#include <vector>

#include "economy/IdleFloat.h"

namespace {

// The yardstick: the plainest sound design of a big number for an idle game.
struct RefFloat {
  double m = 0;        // 0, or 1 <= |m| < 10
  std::int64_t e = 0;  // decimal exponent

  static constexpr int kCutOff = 17;  // digits of a double: a smaller addend past this is dropped
  static const double* pow10() {
    static const double table[kCutOff + 1] = {1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                              1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
    return table;
  }
  static RefFloat normal(double m, std::int64_t e) {
    if (m == 0) return {0, 0};
    double a = std::fabs(m);
    while (a >= 10) {
      m /= 10;
      a /= 10;
      ++e;
    }
    while (a < 1) {
      m *= 10;
      a *= 10;
      --e;
    }
    return {m, e};
  }
  friend RefFloat operator+(RefFloat a, RefFloat b) {
    if (a.e < b.e) std::swap(a, b);
    const std::int64_t gap = a.e - b.e;
    if (gap > kCutOff || b.m == 0) return a;
    return normal(a.m + b.m / pow10()[gap], a.e);
  }
  friend RefFloat operator*(RefFloat a, RefFloat b) { return normal(a.m * b.m, a.e + b.e); }
  friend bool operator<(RefFloat a, RefFloat b) {
    const bool an = a.m < 0, bn = b.m < 0;
    if (an != bn) return an;
    if (a.m == 0 || b.m == 0 || a.e == b.e) return a.m < b.m;
    return an ? a.e > b.e : a.e < b.e;
  }
  // Two decimals and the suffix of its power of 1000, as the game shows amounts ("12.50aa").
  std::string text() const {
    const std::int64_t group = e >= 0 ? e / 3 : 0;
    const double shown = group > 0 ? m * pow10()[e - group * 3] : m * std::pow(10.0, static_cast<double>(e));
    char buf[48];
    char* end = std::to_chars(buf, buf + 32, shown, std::chars_format::fixed, 2).ptr;
    const std::string suffix = IdleFloat::getAlphabetNameOfIndex(static_cast<int>(group));
    std::string out(buf, end);
    out += suffix;
    return out;
  }
};

using Big = boost::multiprecision::cpp_bin_float_50;
constexpr std::size_t kN = 4096;

struct Data {
  std::vector<IdleFloat> ia, ib, iout;
  std::vector<RefFloat> ra, rb, rout;
  std::vector<double> da, db, dout;
  std::vector<Big> ba, bb, bout;
  Data() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> mant(1.0f, 999.0f);
    std::uniform_int_distribution<int> expo(0, 4);
    for (std::size_t i = 0; i < kN; ++i) {
      const IdleFloat a(mant(rng), expo(rng) + 20), b(mant(rng), expo(rng) + 20);
      ia.push_back(a);
      ib.push_back(b);
      // The double family works on the same magnitudes scaled down into double range.
      da.push_back(a.d * std::pow(1000.0, a.m - 20));
      db.push_back(b.d * std::pow(1000.0, b.m - 20));
      ra.push_back(RefFloat::normal(a.d, 3 * static_cast<std::int64_t>(a.m)));
      rb.push_back(RefFloat::normal(b.d, 3 * static_cast<std::int64_t>(b.m)));
      ba.push_back(Big(a.d) * boost::multiprecision::pow(Big(1000), a.m));
      bb.push_back(Big(b.d) * boost::multiprecision::pow(Big(1000), b.m));
    }
    iout.resize(kN);
    rout.resize(kN);
    dout.resize(kN);
    bout.resize(kN);
  }
};

Data& data() {
  static Data d;
  return d;
}

template <class T, class Op>
void run(benchmark::State& state, const std::vector<T>& a, const std::vector<T>& b, std::vector<T>& out, Op op) {
  const T* __restrict pa = a.data();
  const T* __restrict pb = b.data();
  T* __restrict po = out.data();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kN; ++i) po[i] = op(pa[i], pb[i]);
    benchmark::DoNotOptimize(po);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kN));
}

template <class T>
void runLess(benchmark::State& state, const std::vector<T>& a, const std::vector<T>& b) {
  const T* __restrict pa = a.data();
  const T* __restrict pb = b.data();
  for (auto _ : state) {
    int n = 0;
    for (std::size_t i = 0; i < kN; ++i) n += pa[i] < pb[i];
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kN));
}

// The same double loops kept scalar, one value at a time as game code uses them (the plain
// double loops above are vectorised by the compiler, four or more values per instruction).
template <class Op>
__attribute__((optimize("no-tree-vectorize"))) void runScalar(benchmark::State& state, Op op) {
  auto& d = data();
  const double* __restrict pa = d.da.data();
  const double* __restrict pb = d.db.data();
  double* __restrict po = d.dout.data();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kN; ++i) po[i] = op(pa[i], pb[i]);
    benchmark::DoNotOptimize(po);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kN));
}
__attribute__((optimize("no-tree-vectorize"))) void Less_double_scalar(benchmark::State& state) {
  auto& d = data();
  const double* __restrict pa = d.da.data();
  const double* __restrict pb = d.db.data();
  for (auto _ : state) {
    int n = 0;
    for (std::size_t i = 0; i < kN; ++i) n += pa[i] < pb[i];
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kN));
}
void Add_double_scalar(benchmark::State& s) { runScalar(s, [](double x, double y) { return x + y; }); }
void Mul_double_scalar(benchmark::State& s) { runScalar(s, [](double x, double y) { return x * y; }); }

void Add_IdleFloat(benchmark::State& s) { auto& d = data(); run(s, d.ia, d.ib, d.iout, [](IdleFloat x, IdleFloat y) { return x + y; }); }
void Add_Reference(benchmark::State& s) { auto& d = data(); run(s, d.ra, d.rb, d.rout, [](RefFloat x, RefFloat y) { return x + y; }); }
void Add_double(benchmark::State& s) { auto& d = data(); run(s, d.da, d.db, d.dout, [](double x, double y) { return x + y; }); }
void Add_cpp_bin_float_50(benchmark::State& s) { auto& d = data(); run(s, d.ba, d.bb, d.bout, [](const Big& x, const Big& y) { return Big(x + y); }); }

void Mul_IdleFloat(benchmark::State& s) { auto& d = data(); run(s, d.ia, d.ib, d.iout, [](IdleFloat x, IdleFloat y) { return x * y; }); }
void Mul_Reference(benchmark::State& s) { auto& d = data(); run(s, d.ra, d.rb, d.rout, [](RefFloat x, RefFloat y) { return x * y; }); }
void Mul_double(benchmark::State& s) { auto& d = data(); run(s, d.da, d.db, d.dout, [](double x, double y) { return x * y; }); }
void Mul_cpp_bin_float_50(benchmark::State& s) { auto& d = data(); run(s, d.ba, d.bb, d.bout, [](const Big& x, const Big& y) { return Big(x * y); }); }

void Less_IdleFloat(benchmark::State& s) { auto& d = data(); runLess(s, d.ia, d.ib); }
void Less_Reference(benchmark::State& s) { auto& d = data(); runLess(s, d.ra, d.rb); }
void Less_double(benchmark::State& s) { auto& d = data(); runLess(s, d.da, d.db); }
void Less_cpp_bin_float_50(benchmark::State& s) { auto& d = data(); runLess(s, d.ba, d.bb); }

// The text of every value, as counters and prices show them.
template <class T, class F>
void runText(benchmark::State& state, const std::vector<T>& a, F text) {
  std::size_t chars = 0;
  for (auto _ : state) {
    for (const T& v : a) {
      std::string t = text(v);
      chars += t.size();
      benchmark::DoNotOptimize(t.data());
    }
  }
  benchmark::DoNotOptimize(chars);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * a.size()));
}
void Text_IdleFloat(benchmark::State& s) { runText(s, data().ia, [](const IdleFloat& v) { return v.ToString(); }); }
void Text_Reference(benchmark::State& s) { runText(s, data().ra, [](const RefFloat& v) { return v.text(); }); }

// IdleFloat and the reference timed in turns, one pass of each per iteration, so a busy machine
// slows both alike: counter `ratio` is IdleFloat's time over the reference's (goal: at most 1).
template <class IdleOp, class RefOp>
void runRatio(benchmark::State& state, IdleOp idle, RefOp ref) {
  using Clock = std::chrono::steady_clock;
  Clock::duration idleTime{}, refTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    idle();
    const auto t1 = Clock::now();
    ref();
    const auto t2 = Clock::now();
    idleTime += t1 - t0;
    refTime += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations()) * kN;
  state.counters["idlefloat_ns"] = std::chrono::duration<double, std::nano>(idleTime).count() / n;
  state.counters["reference_ns"] = std::chrono::duration<double, std::nano>(refTime).count() / n;
  state.counters["ratio"] = std::chrono::duration<double>(idleTime).count() / std::chrono::duration<double>(refTime).count();
}

template <class T, class Op>
void pass(const std::vector<T>& a, const std::vector<T>& b, std::vector<T>& out, Op op) {
  const T* __restrict pa = a.data();
  const T* __restrict pb = b.data();
  T* __restrict po = out.data();
  for (std::size_t i = 0; i < kN; ++i) po[i] = op(pa[i], pb[i]);
  benchmark::DoNotOptimize(po);
  benchmark::ClobberMemory();
}
template <class T>
void passLess(const std::vector<T>& a, const std::vector<T>& b) {
  int n = 0;
  for (std::size_t i = 0; i < kN; ++i) n += a[i] < b[i];
  benchmark::DoNotOptimize(n);
}
template <class T, class F>
void passText(const std::vector<T>& a, F text) {
  for (const T& v : a) {
    std::string t = text(v);
    benchmark::DoNotOptimize(t.data());
  }
}

void Ratio_Add(benchmark::State& s) {
  auto& d = data();
  runRatio(s, [&] { pass(d.ia, d.ib, d.iout, [](IdleFloat x, IdleFloat y) { return x + y; }); },
           [&] { pass(d.ra, d.rb, d.rout, [](RefFloat x, RefFloat y) { return x + y; }); });
}
void Ratio_Mul(benchmark::State& s) {
  auto& d = data();
  runRatio(s, [&] { pass(d.ia, d.ib, d.iout, [](IdleFloat x, IdleFloat y) { return x * y; }); },
           [&] { pass(d.ra, d.rb, d.rout, [](RefFloat x, RefFloat y) { return x * y; }); });
}
void Ratio_Less(benchmark::State& s) {
  auto& d = data();
  runRatio(s, [&] { passLess(d.ia, d.ib); }, [&] { passLess(d.ra, d.rb); });
}
void Ratio_Text(benchmark::State& s) {
  auto& d = data();
  runRatio(s, [&] { passText(d.ia, [](const IdleFloat& v) { return v.ToString(); }); },
           [&] { passText(d.ra, [](const RefFloat& v) { return v.text(); }); });
}
BENCHMARK(Ratio_Add);
BENCHMARK(Ratio_Mul);
BENCHMARK(Ratio_Less);
BENCHMARK(Ratio_Text);

BENCHMARK(Add_IdleFloat);
BENCHMARK(Add_Reference);
BENCHMARK(Add_double);
BENCHMARK(Add_double_scalar);
BENCHMARK(Add_cpp_bin_float_50);
BENCHMARK(Mul_IdleFloat);
BENCHMARK(Mul_Reference);
BENCHMARK(Mul_double);
BENCHMARK(Mul_double_scalar);
BENCHMARK(Mul_cpp_bin_float_50);
BENCHMARK(Less_IdleFloat);
BENCHMARK(Less_Reference);
BENCHMARK(Less_double);
BENCHMARK(Less_double_scalar);
BENCHMARK(Less_cpp_bin_float_50);
BENCHMARK(Text_IdleFloat);
BENCHMARK(Text_Reference);

}  // namespace
