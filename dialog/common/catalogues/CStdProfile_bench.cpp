// Speed of the profile catalogue: reading the catalogues and computing every profile's values,
// what the first look at the series costs without a profile cache.
#include "CStdProfile.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ReadCataloguesAndListTypeZeroSeries(benchmark::State& state)
{
  for (auto _ : state)
  {
    CStdProfile cat;
    CStringArray names;
    cat.GetSeriesNamesOfType(names, 0, TRUE);
    benchmark::DoNotOptimize(names.GetSize());
  }
}
BENCHMARK(BM_ReadCataloguesAndListTypeZeroSeries)->Unit(benchmark::kMillisecond);

void BM_ValuesOfEveryStandardProfile(benchmark::State& state)
{
  for (auto _ : state)
  {
    CStdProfile cat;
    CStringArray series;
    cat.GetSeriesNames(series);
    int n = 0;
    for (int s = 0; s < series.GetSize(); ++s)
      for (int p = 0; p < cat.GetProfileCount(s); ++p)
      {
        GqsRecord g;
        n += cat.GetProfileValues(s, p, &g, nullptr, nullptr) ? 1 : 0;
      }
    state.counters["profiles"] = n;
  }
}
BENCHMARK(BM_ValuesOfEveryStandardProfile)->Unit(benchmark::kMillisecond);

} // namespace
