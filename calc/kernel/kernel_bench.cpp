// Build and solution times of plane frames of growing size: a continuous beam and a multi-bay
// portal frame with about 100, 1,000 and 10,000 nodes and five load cases; the analysis
// commands (model check, linear, nonlinear and dynamic analysis with their stored results) and
// the member results along the members.
#include "drovik_analysis.h"
#include "drovik_fixture.h"

#include <benchmark/benchmark.h>

#include <vector>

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

} // namespace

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
