/*
 * Google Benchmark timings of the collection and string classes: lookups in two maps filled
 * beforehand, one Format call, and the growth of an array.
 */
#include "afxcoll.h"

#include <benchmark/benchmark.h>

namespace {

// The analysis caches: 10813 buckets, lookups of keys that are mostly present.
void BM_CMapIntLookup(benchmark::State& state) {
  CMap<int, int, double, double> m;
  m.InitHashTable(10813);
  const int n = static_cast<int>(state.range(0));
  // The lookups below walk through the same multiples of 37, so each of them finds its key.
  for (int i = 0; i < n; ++i) m[i * 37] = i;
  int k = 0;
  double v = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m.Lookup((k++ % n) * 37, v));
  }
  benchmark::DoNotOptimize(v);
}
BENCHMARK(BM_CMapIntLookup)->Arg(1000)->Arg(100000);

void BM_CMapStringToPtrLookup(benchmark::State& state) {
  CMapStringToPtr m;
  m.InitHashTable(137);
  CStringArray keys;
  // 500 keys in 137 buckets make more than three per bucket on average, so lookups also walk
  // chains.
  for (int i = 0; i < 500; ++i) {
    CString k;
    k.Format("Variable_%d", i);
    keys.Add(k);
    m.SetAt(k, nullptr);
  }
  int i = 0;
  void* p = nullptr;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m.Lookup(keys[i++ % 500], p));
  }
}
BENCHMARK(BM_CMapStringToPtrLookup);

void BM_CStringFormat(benchmark::State& state) {
  CString s;
  double x = 1.0;
  for (auto _ : state) {
    s.Format("%s: %8.2lf kN/m, %d", "Last", x, 7);
    x += 0.25;
    benchmark::DoNotOptimize(s.GetString());
  }
}
BENCHMARK(BM_CStringFormat);

void BM_CArrayAdd(benchmark::State& state) {
  for (auto _ : state) {
    // Built inside the timed loop, so each iteration measures growth from empty and the release of
    // the memory.
    CArray<double, double> a;
    for (int i = 0; i < 100000; ++i) a.Add(i);
    benchmark::DoNotOptimize(a.GetData());
  }
}
BENCHMARK(BM_CArrayAdd);

}  // namespace
