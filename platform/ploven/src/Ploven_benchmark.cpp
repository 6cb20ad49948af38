// Writing a long report: a table of 2000 rows of five cells with number cells, then closing it.
#include "ploven.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void BM_ReportTable2000Rows(benchmark::State& state)
{
  // The process id keeps benchmarks running at the same time from writing to the same file.
  const std::string path =
    (std::filesystem::temp_directory_path() / ("ploven_bench_" + std::to_string(::getpid()) + ".rtf")).string();
  const double widths[] = {4.75, 1.75, 0.5, 1.5, 1.25};
  for (auto _ : state) {
    // Append is 0, so each pass builds a new report instead of growing the last one. The closing
    // call, which writes the file, is timed too.
    PLOVEN_1(path.c_str(), 0, 1, 1, "Name=Velk-DOZA\0Titel=Benchmark\0");
    PLOVEN_7(-2, "Schnittgrößen");
    PLOVEN_11(5, widths);
    PLOVEN_12(0);
    // Five cells match the five widths, so every pass fills one row.
    for (int row = 0; row < 2000; ++row) {
      PLOVEN_18("\\ql Biegung Stelle");
      PLOVEN_18("\\ql {\\f2 s}\\sub m,d");
      PLOVEN_18("\\qc =");
      PLOVEN_17("@2", row * 0.0137);
      PLOVEN_18("\\ql N/mm²");
    }
    PLOVEN_14();
    PLOVEN_2(0);
  }
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_ReportTable2000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
