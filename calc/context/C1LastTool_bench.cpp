// Cost of the coefficient look-ups the roof's wind builder makes per zone and load case.
#include "C1LastTool.h"

#include <benchmark/benchmark.h>

static void BM_CalcWindCPSatteldach(benchmark::State& state)
{
  // Steps of 0.7 from 5.0 reach about 70.1 before the reset, so the look-up visits several grid
  // intervals; A = 4.0 lies between 1 and 10 and takes the log10 branch.
  double alpha = 5.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(C1LastTool::CalcWindCPSatteldach(1, 2, 'G', alpha, 4.0, 1, 0));
    alpha = alpha > 70.0 ? 5.0 : alpha + 0.7;
  }
}
BENCHMARK(BM_CalcWindCPSatteldach);

static void BM_CalcWindlastQPeak(benchmark::State& state)
{
  double z = 2.0;
  for (auto _ : state) {
    // Five arguments select the peak-pressure overload.
    benchmark::DoNotOptimize(C1LastTool::CalcWindlastQ(1, 2, z, 1.0, 0));
    z = z > 100.0 ? 2.0 : z + 1.3;
  }
}
BENCHMARK(BM_CalcWindlastQPeak);

static void BM_CalcSchneelastSK(benchmark::State& state)
{
  double A = 10.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(C1LastTool::CalcSchneelastSK(2, A, 0, 0, 0));
    // The altitude restarts at 10 once it passes 1500, which happens at 1506.
    A = A > 1500.0 ? 10.0 : A + 17.0;
  }
}
BENCHMARK(BM_CalcSchneelastSK);
