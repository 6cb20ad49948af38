// The silent calculation as a user runs it: brevanix silentcalc of each shipped example as a
// whole process, on a copy in a fresh folder with private settings (goal: under 60 ms of CPU
// time and 120 ms wall, of which 50 ms are the calculation's closing wait). The time shown is
// the wall time; the counters give the CPU time (user and system) and the peak memory.
#include "child_process_usage.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
fs::path InstallRoot()
{
  char self[PATH_MAX] = {};
  const ssize_t len = ::readlink("/proc/self/exe", self, sizeof self - 1);
  return len > 0 ? fs::path(std::string(self, static_cast<size_t>(len))).parent_path().parent_path() : fs::path();
}

void BM_SilentCalcProcess(benchmark::State& state, const std::string& example)
{
  const fs::path root = InstallRoot();
  const std::string program = (root / "bin" / "brevanix").string();
  const fs::path source = root / "examples" / example;
  if (::access(program.c_str(), X_OK) != 0 || !fs::exists(source)) {
    state.SkipWithError("brevanix or the example is missing");
    return;
  }
  ChildTotals totals;
  for (auto _ : state) {
    std::string folder = (fs::temp_directory_path() / "brevanix_bench_XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
      state.SkipWithError("no temporary folder");
      break;
    }
    fs::copy_file(source, fs::path(folder) / example);
    const ChildUsage u = RunChild(program, {"silentcalc", example}, folder,
                                  {"OSTREL_REGISTRY=" + folder + "/.registry.xml",
                                   "XDG_CONFIG_HOME=" + folder + "/.config",
                                   "PLOVEN_SETTINGS=" + folder + "/.ploven.ini"});
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (u.status != 0) {
      state.SkipWithError("the example did not calculate");
      break;
    }
    state.SetIterationTime(u.wall);
    totals.Add(u);
  }
  state.counters["cpu_ms"] = benchmark::Counter(1000.0 * totals.cpu,
                                                benchmark::Counter::kAvgIterations);
  state.counters["peak_MB"] = totals.peakMB;
  if (!totals.peakOwn)
    state.SetLabel("peak_MB is the benchmark's own peak, the child stayed below it");
}

const char* const kExamples[] = {"einzelsparren.vkx", "gratsparren.vkx",
                                 "kehlbalkendach_unverschieblich.vkx",
                                 "kehlbalkendach_verschieblich.vkx", "kehlsparren.vkx",
                                 "pfettendach.vkx", "sparrendach.vkx"};

const int kRegistered = [] {
  for (const char* name : kExamples)
    benchmark::RegisterBenchmark((std::string("BM_SilentCalcProcess/") + name).c_str(),
                                 BM_SilentCalcProcess, std::string(name))
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
  return 0;
}();
}  // namespace
