// Benchmark of one roof position: the whole calculation from the document to the report file
// through DACH_Calc, and the roof model's calculation alone (goal: well under 50 ms).
#include "KorvelExports.h"

#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1DrovikXX.h"
#include "C1Ostrel.h"
#include "RoofInputBuilder.h"

#include <benchmark/benchmark.h>

#include <trelm.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// a rafter roof l = 5 at 30° under permanent load and snow, 8/20 C24
std::unique_ptr<RoofInputBuilder> RafterRoof(const fs::path& dir)
{
  auto b = std::make_unique<RoofInputBuilder>((dir / "Dach.vkx").string(), 2);
  // The rise follows from the plan length and the pitch, 5.0 · tan 30° = 2.88675, so it agrees
  // with the 30.0 passed beside it.
  const double h = 5.0 * std::tan(30.0 * 3.14159265 / 180.0);
  const int r1 = b->Bauteil(1, 5.0, h, 30.0);
  b->Lager(r1, 1, 0.0, 1, 1, "A");
  b->Lager(r1, 2, 5.0, 0, 0, "");
  const int r2 = b->Bauteil(2, 5.0, h, 30.0);
  b->Lager(r2, 1, 0.0, 1, 1, "B");
  b->Querschnitte(8.0, 20.0, 0.8);
  b->SetDouble(b->Last(), "g_l", 0.75);
  b->SetDouble(b->Last(), "g_r", 0.75);
  b->SetDouble(b->Last(), "sk", 0.85);
  return b;
}

// Declared before the roof builder in each benchmark, so it is destroyed after it and the folder
// outlives the document.
struct Folder
{
  Folder()
  {
    // The process id keeps benchmarks running at the same time in separate folders.
    dir = fs::temp_directory_path() / ("roofcalc_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    old = fs::current_path();
    fs::current_path(dir);
    ::setenv("PLOVEN_SETTINGS", (dir / "ploven.ini").c_str(), 1);
    ::setenv("TMPDIR", dir.c_str(), 1);
  }
  ~Folder()
  {
    // Step out first, so that the folder being deleted is no longer the current one.
    fs::current_path(old);
    ::unsetenv("TMPDIR");
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir, old;
};

void BM_DachCalc(benchmark::State& state)
{
  Folder f;
  auto b = RafterRoof(f.dir);
  // The document is built once, untimed; each pass recalculates it, and DACH_Calc deletes the
  // previous pass's "result" nodes.
  for (auto _ : state)
    DACH_Calc(b->Doc(), 1);
}
BENCHMARK(BM_DachCalc)->Unit(benchmark::kMillisecond);

void BM_C1DachCalc(benchmark::State& state)
{
  Folder f;
  auto b = RafterRoof(f.dir);
  // Context, input reading and model set-up are timed along with Calc; reverse destruction
  // releases the model before the objects it points to.
  for (auto _ : state) {
    C1Ostrel o("", "", b->Doc(), 0, 0, 0);
    C1DachInput in(&o);
    in.ReadAll();
    C1DrovikXX d;
    d.m_pInput = &in;
    C1Dach dach(&o, &d, nullptr);
    benchmark::DoNotOptimize(dach.Calc(&in));
  }
}
BENCHMARK(BM_C1DachCalc)->Unit(benchmark::kMillisecond);
}  // namespace
