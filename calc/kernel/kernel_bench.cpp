// Build and solution times of plane frames of growing size: a continuous beam and a multi-bay
// portal frame with about 100, 1,000 and 10,000 nodes and five load cases; the analysis
// commands (model check, linear, nonlinear and dynamic analysis with their stored results) and
// the member results along the members.
#include "child_process_usage.h"
#include "drovik_analysis.h"
#include "drovik_fixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace fx = drovik_fixture;

namespace {

constexpr int k_cases = 5;

void sections()
{
  drovik_create(1);
  fx::mate(1, 11000.0, 690.0, 5.0);
  fx::quer(1, 1, 8.0 * 20.0, 8.0 * 20.0 * 20.0 * 20.0 / 12.0, 20.0 * 8.0 * 8.0 * 8.0 / 12.0,
           1000.0);
  fx::gele(1, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid); // pinned
  fx::gele(2, 0.0, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);       // roller
  fx::gele(3, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid);
  for (int lc = 1; lc <= k_cases; ++lc)
    fx::load_case(lc);
}

// Continuous beam of n nodes at 1 m spacing on roller supports, uniform loads per load case.
void continuous_beam(int n)
{
  sections();
  for (int i = 1; i <= n; ++i)
    fx::knot(i, i - 1.0, 0.0, i == 1 ? 1 : 2);
  for (int i = 1; i < n; ++i) {
    fx::stab(i, i, i + 1, 1);
    for (int lc = 1; lc <= k_cases; ++lc)
      fx::member_load_z(i, lc, 0.0, 1.0, 0.5 * lc, 0.5 * lc);
  }
  fx::finish();
}

// Portal frame of `bays` bays, 5 m wide and 3 m high: clamped columns of four members, beams of
// four members; 8·bays + 5 nodes. Vertical loads on the beams, a horizontal load at the top.
void portal_frame(int bays)
{
  sections();
  int next = 0;
  std::vector<int> top(static_cast<size_t>(bays) + 1);
  for (int c = 0; c <= bays; ++c) {
    int below = ++next;
    fx::knot(below, 5.0 * c, 0.0, 3);
    for (int k = 1; k <= 4; ++k) {
      fx::knot(++next, 5.0 * c, -0.75 * k);
      fx::stab(next, below, next, 1);
      below = next;
    }
    top[static_cast<size_t>(c)] = below;
  }
  int member = next;
  for (int c = 0; c < bays; ++c) {
    int left = top[static_cast<size_t>(c)];
    for (int k = 1; k <= 4; ++k) {
      int right = k < 4 ? ++next : top[static_cast<size_t>(c) + 1];
      if (k < 4)
        fx::knot(right, 5.0 * c + 1.25 * k, -3.0);
      fx::stab(++member, left, right, 1);
      for (int lc = 1; lc <= k_cases; ++lc)
        fx::member_load_z(member, lc, 0.0, 1.25, 2.0 * lc, 2.0 * lc);
      left = right;
    }
  }
  for (int lc = 1; lc <= k_cases; ++lc)
    fx::node_load(top[0], lc, 1.0 * lc, 0.0);
  fx::finish();
}

// Multi-storey frame of `storeys` × `bays` fields (3 m × 5 m, one member per column and beam),
// clamped at the ground; its band width grows with the number of storeys.
void storey_frame(int storeys, int bays)
{
  sections();
  auto id = [storeys](int c, int s) { return c * (storeys + 1) + s + 1; };
  int member = 0;
  for (int c = 0; c <= bays; ++c)
    for (int s = 0; s <= storeys; ++s) {
      fx::knot(id(c, s), 5.0 * c, -3.0 * s, s == 0 ? 3 : 0);
      if (s > 0)
        fx::stab(++member, id(c, s - 1), id(c, s), 1);
      if (c > 0 && s > 0) {
        fx::stab(++member, id(c - 1, s), id(c, s), 1);
        for (int lc = 1; lc <= k_cases; ++lc)
          fx::member_load_z(member, lc, 0.0, 5.0, 3.0 * lc, 3.0 * lc);
      }
    }
  for (int lc = 1; lc <= k_cases; ++lc)
    fx::node_load(id(0, storeys), lc, 2.0 * lc, 0.0);
  fx::finish();
}

void check(benchmark::State& state, int status)
{
  if (status != 1)
    state.SkipWithError("the frame did not solve");
}

void BM_ContinuousBeam_Solve(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  continuous_beam(n);
  for (auto _ : state)
    check(state, fx::solve());
  state.counters["unknowns"] = 3.0 * n;
  state.counters["band"] = drovik_w().width;
  state.SetComplexityN(n);
}

void BM_ContinuousBeam_BuildAndSolve(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    continuous_beam(n);
    check(state, fx::solve());
  }
  state.SetComplexityN(n);
}

void BM_PortalFrame_Solve(benchmark::State& state)
{
  const int bays = static_cast<int>(state.range(0));
  portal_frame(bays);
  for (auto _ : state)
    check(state, fx::solve());
  state.counters["nodes"] = 8.0 * bays + 5;
  state.counters["band"] = drovik_w().width;
  state.SetComplexityN(8 * bays + 5);
}

void BM_PortalFrame_BuildAndSolve(benchmark::State& state)
{
  const int bays = static_cast<int>(state.range(0));
  for (auto _ : state) {
    portal_frame(bays);
    check(state, fx::solve());
  }
  state.SetComplexityN(8 * bays + 5);
}

// The banded solution alone (forward elimination and back substitution of all load columns),
// on a system assembled once and restored before every run.
void band_solve(benchmark::State& state)
{
  drovik_work_open(1, dbm_count(DROVIK_CH_STLB));
  int status = 0, code = 0;
  drovik_assemble_supports();
  drovik_assemble_couplings();
  drovik_assemble_node_loads(0);
  drovik_assemble_members(&status, &code, 0);
  check(state, status);
  drovik_work& w = drovik_w();
  const std::vector<double> band = w.band, loads = w.loads;
  for (auto _ : state) {
    state.PauseTiming();
    w.band = band;
    w.loads = loads;
    state.ResumeTiming();
    drovik_solve(w.ncols, &status, &code);
    check(state, status);
  }
  state.counters["unknowns"] = w.neq;
  state.counters["band"] = w.width;
}

void BM_ContinuousBeam_BandSolve(benchmark::State& state)
{
  continuous_beam(static_cast<int>(state.range(0)));
  band_solve(state);
  state.SetComplexityN(state.range(0));
}

void BM_PortalFrame_BandSolve(benchmark::State& state)
{
  const int bays = static_cast<int>(state.range(0));
  portal_frame(bays);
  band_solve(state);
  state.SetComplexityN(8 * bays + 5);
}

// About 2,000 nodes in every case; only the band width changes.
void BM_StoreyFrame_BandSolve(benchmark::State& state)
{
  const int storeys = static_cast<int>(state.range(0));
  storey_frame(storeys, 2000 / (storeys + 1) - 1);
  band_solve(state);
}

// The same portal frame in the input form that the commands check and convert themselves, with
// one nonlinear load case per linear one (factor 1.35).
void portal_frame_input(int bays)
{
  sections();
  int next = 0;
  std::vector<int> top(static_cast<size_t>(bays) + 1);
  for (int c = 0; c <= bays; ++c) {
    int below = ++next;
    fx::knot(below, 5.0 * c, 0.0, 3);
    for (int k = 1; k <= 4; ++k) {
      fx::knot(++next, 5.0 * c, -0.75 * k);
      fx::stab(next, below, next, 1);
      below = next;
    }
    top[static_cast<size_t>(c)] = below;
  }
  int member = next;
  for (int c = 0; c < bays; ++c) {
    int left = top[static_cast<size_t>(c)];
    for (int k = 1; k <= 4; ++k) {
      int right = k < 4 ? ++next : top[static_cast<size_t>(c) + 1];
      if (k < 4)
        fx::knot(right, 5.0 * c + 1.25 * k, -3.0);
      fx::stab(++member, left, right, 1);
      for (int lc = 1; lc <= k_cases; ++lc)
        fx::load(2, member, lc, 15, 0.0, 0.0, 2.0 * lc, 2.0 * lc, 0.0);
      left = right;
    }
  }
  for (int lc = 1; lc <= k_cases; ++lc) {
    fx::load(1, top[0], lc, 5, 0.0, 0.0, 1.0 * lc, 0.0, 0.0);
    fx::combination(lc, 1.35, {{lc, 1.0}});
  }
}

void run_command(benchmark::State& state, int command, void (*build)(int), int size)
{
  for (auto _ : state) {
    state.PauseTiming();
    build(size);
    state.ResumeTiming();
    if (drovik_run(command) != 0)
      state.SkipWithError(drovik_last_error(nullptr));
  }
  const drovik_ctrl c = fx::stored_control();
  const int outcome = command == 11 ? c.lin_outcome : command == 12 ? c.nl_outcome : c.dyn_outcome;
  if (outcome != 0)
    state.SkipWithError("the analysis reported a failure");
}

// Command 11: model check, assembly, solution of five load cases, stored results.
void BM_PortalFrame_LinearCommand(benchmark::State& state)
{
  const int bays = static_cast<int>(state.range(0));
  run_command(state, 11, portal_frame_input, bays);
  state.counters["nodes"] = 8.0 * bays + 5;
}

// Command 12: five second-order load cases, each iterated to convergence.
void BM_PortalFrame_NonlinearCommand(benchmark::State& state)
{
  const int bays = static_cast<int>(state.range(0));
  run_command(state, 12, portal_frame_input, bays);
  state.counters["nodes"] = 8.0 * bays + 5;
}

// Command 13: the ten lowest modes of a simply supported beam of 50 m in n members with lumped
// masses.
void beam_with_masses(int n)
{
  drovik_create(1);
  fx::mate(1, 11000.0, 690.0, 5.0);
  fx::quer(1, 1, 2000.0, 1e6, 1e6, 1000.0);
  fx::gele(1, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);
  fx::gele(2, 0.0, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);
  fx::load_case(1);
  fx::combination(0, 1.0, {{1, 1.0}}, false);
  for (int i = 0; i <= n; ++i)
    fx::knot(i + 1, 50.0 * i / n, 0.0, i == 0 ? 1 : (i == n ? 2 : 0));
  for (int i = 1; i <= n; ++i) {
    fx::stab(i, i, i + 1, 1);
    fx::load(2, i, 1, 18, 0.0, 0.0, 1.0, 1.0, 0.0);
  }
  fx::control([](drovik_ctrl& c) { c.dyn_modes = 10; });
}

void BM_Beam_DynamicCommand(benchmark::State& state)
{
  run_command(state, 13, beam_with_masses, static_cast<int>(state.range(0)));
  state.counters["modes"] = dbm_count(DROVIK_CH_DYNA);
}

// Member results of every member at 10 divisions for all five load cases.
int count_points(int, int, int, int, const int*, const double*, double, int, const drovik_quer*,
                 const drovik_mate*)
{
  return 1;
}

void BM_PortalFrame_MemberResults(benchmark::State& state)
{
  const int bays = static_cast<int>(state.range(0));
  portal_frame_input(bays);
  if (drovik_run(11) != 0)
    state.SkipWithError(drovik_last_error(nullptr));
  for (auto _ : state)
    benchmark::DoNotOptimize(drovik_erg_stab(1, 3, 0, 0, 0, 10, 0.0, count_points));
  state.counters["members"] = dbm_count(DROVIK_CH_STAB);
}

// ---- Continuous beam at growing sizes, through the check tool and through the kernel ----------
// Spans of 4 m of four members each (1 m), pinned at the start, rollers at every span end;
// one load case of 10 kN/m. n nodes give (n − 1) / 4 spans.

// Result delivery that only keeps the last row, so that fetching costs what a caller pays.
double g_sink = 0.0;
int sink_node(int, int, int, int rows, const int*, const double* v)
{
  g_sink += v[6 * rows - 1];
  return 1;
}
int sink_point(int, int, int, int states, const int*, const double* v, double, int,
               const drovik_quer*, const drovik_mate*)
{
  g_sink += v[6 * states - 1];
  return 1;
}

void beam_input(int n, int cases)
{
  drovik_create(1);
  fx::mate(1, 10000.0, 4000.0);
  fx::quer(1, 1, 100.0, 80000.0, 80000.0, 80000.0);
  fx::gele(1, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);
  fx::gele(2, 0.0, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);
  for (int lc = 1; lc <= cases; ++lc)
    fx::load_case(lc);
  for (int i = 1; i <= n; ++i)
    fx::knot(i, i - 1.0, 0.0, i == 1 ? 1 : ((i - 1) % 4 == 0 ? 2 : 0));
  for (int i = 1; i < n; ++i) {
    fx::stab(i, i, i + 1, 1);
    for (int lc = 1; lc <= cases; ++lc)
      fx::load(2, i, lc, 15, 0.0, 0.0, 10.0 * lc, 10.0 * lc, 0.0);
  }
}

// Every result once: displacements and reactions of all nodes, section forces and deformations
// of all members at their ends and the points i·L/points.
void fetch_all(int points)
{
  drovik_erg_knot(1, 1, 0, 0, sink_node);
  drovik_erg_knot(1, 3, 0, 0, sink_node);
  drovik_erg_stab(1, 3, 0, 0, 0, points, 0.0, sink_point);
  drovik_erg_stab(1, 0, 0, 0, 0, points, 0.0, sink_point);
}

// The kernel alone: model check, assembly, solution, stored results, and all results fetched.
void BM_ContinuousBeam_Kernel(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    beam_input(n, 1);
    state.ResumeTiming();
    if (drovik_run(11) != 0)
      state.SkipWithError(drovik_last_error(nullptr));
    fetch_all(2);
  }
  state.counters["nodes"] = n;
  state.SetComplexityN(n);
  dbm_free();
}

// The same beam through the check tool as a whole process (reading the text file, analysis,
// printing every node, every reaction and the member values at x = 0, L/2 and L).
std::string tool_path()
{
  char self[PATH_MAX] = {};
  const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir = len > 0 ? std::string(self, static_cast<size_t>(len)) : std::string();
  dir = dir.substr(0, dir.find_last_of('/'));
  return dir + "/../tools/drovik_frame";
}

std::string write_beam_file(int n)
{
  char name[] = "/tmp/drovik_beam_XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0)
    return {};
  FILE* f = fdopen(fd, "w");
  std::fprintf(f, "section 1 10000 100 80000\nsupport 1 rigid rigid free\nsupport 2 free rigid free\n");
  for (int i = 1; i <= n; ++i)
    std::fprintf(f, "node %d %d 0%s\n", i, i - 1,
                 i == 1 ? " support 1" : ((i - 1) % 4 == 0 ? " support 2" : ""));
  for (int i = 1; i < n; ++i)
    std::fprintf(f, "member %d %d %d 1\n", i, i, i + 1);
  std::fprintf(f, "loadcase 1\n");
  for (int i = 1; i < n; ++i)
    std::fprintf(f, "uniform 1 %d 10\n", i);
  std::fprintf(f, "divisions 2\n");
  std::fclose(f);
  return name;
}

// The time shown is the wall time; the counters give the CPU time and the peak memory of the
// process (goals: 41 nodes within 10 ms, 100,001 nodes under 1 s and 150 MB).
void BM_ContinuousBeam_ToolProcess(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  const std::string tool = tool_path(), input = write_beam_file(n);
  if (input.empty() || access(tool.c_str(), X_OK) != 0) {
    state.SkipWithError("the check tool or its input is missing");
    return;
  }
  ChildTotals totals;
  for (auto _ : state) {
    const ChildUsage u = RunChild(tool, {input});
    if (u.status != 0) {
      state.SkipWithError("the check tool failed");
      break;
    }
    state.SetIterationTime(u.wall);
    totals.Add(u);
  }
  std::remove(input.c_str());
  state.counters["nodes"] = n;
  state.counters["cpu_ms"] = benchmark::Counter(1000.0 * totals.cpu,
                                                benchmark::Counter::kAvgIterations);
  state.counters["peak_MB"] = totals.peakMB;
  if (!totals.peakOwn)
    state.SetLabel("peak_MB is the benchmark's own peak, the child stayed below it");
  state.SetComplexityN(n);
}

// A roof-sized model: a rafter pair of 2 × 7 m with a collar beam, 30 nodes, 10 load cases, the
// results of all nodes and of every member at 10 points.
void roof_input()
{
  drovik_create(1);
  fx::mate(1, 11000.0, 690.0, 5.0);
  fx::quer(1, 1, 8.0 * 20.0, 8.0 * 20.0 * 20.0 * 20.0 / 12.0, 20.0 * 8.0 * 8.0 * 8.0 / 12.0,
           1000.0);
  fx::gele(1, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);
  fx::gele(2, 0.0, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);
  for (int lc = 1; lc <= 10; ++lc)
    fx::load_case(lc);
  // rafters: nodes 1..13 up to the ridge (node 13), 13..25 down; collar beam nodes 26..30 in
  // six members from node 9 to node 17
  int member = 0;
  for (int i = 0; i <= 24; ++i) {
    const double x = 0.5 * i, z = -(i <= 12 ? 0.5 * i : 0.5 * (24 - i));
    fx::knot(i + 1, x, z, i == 0 ? 1 : (i == 24 ? 2 : 0));
    if (i > 0) {
      fx::stab(++member, i, i + 1, 1);
      for (int lc = 1; lc <= 10; ++lc)
        fx::load(2, member, lc, 15, 0.0, 0.0, 0.5 * lc, 0.5 * lc, 0.0);
    }
  }
  int left = 9; // x = 4, z = −4
  for (int k = 1; k <= 6; ++k) {
    const int right = k < 6 ? 25 + k : 17; // x = 8, z = −4
    if (k < 6)
      fx::knot(right, 4.0 + 4.0 * k / 6.0, -4.0);
    fx::stab(++member, left, right, 1);
    left = right;
  }
  for (int lc = 1; lc <= 10; ++lc)
    fx::load(1, 13, lc, 5, 0.2 * lc, 0.0, 1.0, 0.0, 0.0);
}

void BM_RoofModel_Kernel(benchmark::State& state)
{
  for (auto _ : state) {
    state.PauseTiming();
    roof_input();
    state.ResumeTiming();
    if (drovik_run(11) != 0)
      state.SkipWithError(drovik_last_error(nullptr));
    fetch_all(10);
  }
  state.counters["nodes"] = dbm_count(DROVIK_CH_KNOT);
  state.counters["members"] = dbm_count(DROVIK_CH_STAB);
  dbm_free();
}

} // namespace

// The tool's processes first: a child's peak memory counts the spawning process's own as a
// floor, which the in-process runs of the large beams would raise.
BENCHMARK(BM_ContinuousBeam_ToolProcess)->Arg(41)->Arg(1201)->Arg(4001)->Arg(20001)->Arg(100001)
    ->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContinuousBeam_Kernel)->Arg(41)->Arg(1201)->Arg(4001)->Arg(20001)->Arg(100001)
    ->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_RoofModel_Kernel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PortalFrame_LinearCommand)->Arg(12)->Arg(124)->Arg(1249)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PortalFrame_NonlinearCommand)->Arg(12)->Arg(124)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Beam_DynamicCommand)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PortalFrame_MemberResults)->Arg(12)->Arg(124)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreyFrame_BandSolve)->Arg(2)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContinuousBeam_BandSolve)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PortalFrame_BandSolve)->Arg(12)->Arg(124)->Arg(1249)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContinuousBeam_Solve)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_ContinuousBeam_BuildAndSolve)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PortalFrame_Solve)->Arg(12)->Arg(124)->Arg(1249)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_PortalFrame_BuildAndSolve)->Arg(12)->Arg(124)->Arg(1249)->Unit(benchmark::kMicrosecond);
