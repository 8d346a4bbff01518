// IdleFloat's +, * and < beside plain double and a 50-digit software float, on the same values:
// each benchmark runs one operation over 4096 pairs whose exponents differ by up to 4 (so the
// additions do real work). Compare items_per_second between the three families.
#include <benchmark/benchmark.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <random>
#include <vector>

#include "economy/IdleFloat.h"

namespace {

using Big = boost::multiprecision::cpp_bin_float_50;
constexpr std::size_t kN = 4096;

struct Data {
  std::vector<IdleFloat> ia, ib, iout;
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
      ba.push_back(Big(a.d) * boost::multiprecision::pow(Big(1000), a.m));
      bb.push_back(Big(b.d) * boost::multiprecision::pow(Big(1000), b.m));
    }
    iout.resize(kN);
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
void Add_double(benchmark::State& s) { auto& d = data(); run(s, d.da, d.db, d.dout, [](double x, double y) { return x + y; }); }
void Add_cpp_bin_float_50(benchmark::State& s) { auto& d = data(); run(s, d.ba, d.bb, d.bout, [](const Big& x, const Big& y) { return Big(x + y); }); }

void Mul_IdleFloat(benchmark::State& s) { auto& d = data(); run(s, d.ia, d.ib, d.iout, [](IdleFloat x, IdleFloat y) { return x * y; }); }
void Mul_double(benchmark::State& s) { auto& d = data(); run(s, d.da, d.db, d.dout, [](double x, double y) { return x * y; }); }
void Mul_cpp_bin_float_50(benchmark::State& s) { auto& d = data(); run(s, d.ba, d.bb, d.bout, [](const Big& x, const Big& y) { return Big(x * y); }); }

void Less_IdleFloat(benchmark::State& s) { auto& d = data(); runLess(s, d.ia, d.ib); }
void Less_double(benchmark::State& s) { auto& d = data(); runLess(s, d.da, d.db); }
void Less_cpp_bin_float_50(benchmark::State& s) { auto& d = data(); runLess(s, d.ba, d.bb); }

BENCHMARK(Add_IdleFloat);
BENCHMARK(Add_double);
BENCHMARK(Add_double_scalar);
BENCHMARK(Add_cpp_bin_float_50);
BENCHMARK(Mul_IdleFloat);
BENCHMARK(Mul_double);
BENCHMARK(Mul_double_scalar);
BENCHMARK(Mul_cpp_bin_float_50);
BENCHMARK(Less_IdleFloat);
BENCHMARK(Less_double);
BENCHMARK(Less_double_scalar);
BENCHMARK(Less_cpp_bin_float_50);

}  // namespace
