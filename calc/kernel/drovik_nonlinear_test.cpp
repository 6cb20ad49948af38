#include "drovik_analysis.h"
#include "drovik_fixture.h"
#include "drovik_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace fx = drovik_fixture;

namespace {

constexpr double k_pi = 3.14159265358979323846;
constexpr double EI = 8000.0; // E = 10000 N/mm², Iy = 80000 cm⁴

#define EXPECT_REL(actual, expected, rel)                                                        \
  EXPECT_NEAR((actual), (expected), (rel) * std::fmax(std::fabs(expected), 1e-3))

std::vector<std::string> g_lines;
intptr_t send(intptr_t, unsigned message, uintptr_t, intptr_t lparam)
{
  if (message == 0x401)
    g_lines.emplace_back(reinterpret_cast<const char*>(lparam));
  return 0;
}

class NonlinearTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    drovik_messages_off();
    drovik_create(1);
    fx::mate(1, 10000.0, 500.0);
    fx::quer(1, 1, 100.0, 80000.0, 20000.0, 300.0);
    fx::gele(1, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid); // clamped
    fx::gele(2, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);       // pinned
    fx::gele(3, 0.0, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);             // roller
    fx::gele(4, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);       // hinge My
    fx::load_case(1);
    fx::combination(1, 1.0, {{1, 1.0}});
  }
  void TearDown() override
  {
    drovik_status(0, 0, 0, nullptr);
    drovik_set_host(nullptr);
    dbm_free();
  }
  static std::vector<double> six(std::vector<double> v, const char* what)
  {
    if (v.size() != 6) {
      ADD_FAILURE() << what << ": nothing delivered";
      v.assign(6, std::nan(""));
    }
    return v;
  }
  static std::vector<double> reaction(int node, int kind = 2, int k = 1)
  {
    return six(fx::node_values(kind, 2, node, k), "reaction");
  }
  static std::vector<double> displacement(int node, int kind = 2, int k = 1)
  {
    return six(fx::node_values(kind, 0, node, k), "displacement");
  }
  static std::vector<double> forces(int member, double x, int kind = 2, int k = 1)
  {
    return six(fx::member_values(kind, 3, member, k, x), "forces");
  }
  static drovik_stlb nl_case(int k = 1) { return fx::record<drovik_stlb>(DROVIK_CH_STNB, k); }

  // Column of 4 m from node 1 (0, 0) up to node 2 (0, −4): pinned at the foot, held only
  // horizontally at the head; P downward on the head, H along x at mid-height.
  static void column(double P, double H, int hinges = 0)
  {
    fx::gele(5, fx::rigid, fx::rigid, 0.0, fx::rigid, 0.0, fx::rigid);
    fx::knot(1, 0.0, 0.0, 2);
    fx::knot(2, 0.0, -4.0, 5);
    fx::stab(1, 1, 2, 1, hinges, hinges);
    fx::load(1, 2, 1, 5, 0.0, 0.0, 0.0, 0.0, P);
    if (H != 0.0)
      fx::load(2, 1, 1, 11, 2.0, 0.0, H, 0.0, 0.0);
  }
};

TEST_F(NonlinearTest, SecondOrderPinnedColumn)
{
  // P = 1500 kN, H = 10 kN at a = 2 m (acting at a = 2.00001, b = L − a), L = 4, EI = 8000,
  // k = √(P/EI). The pinned beam-column under a point load, for x ≤ a:
  //   w(x) = H·sin(kb)·sin(kx)/(P·k·sin kL) − H·b·x/(P·L),
  //   M(x) = R_A·x + P·w(x) = H·sin(kb)·sin(kx)/(k·sin kL),
  // and at first order M(x) = H·b·x/L, w(x) = H·b·x·(L² − b² − x²)/(6EI·L).
  // Euler load N_cr = π²EI/L² = 4934.80; the middle deflection is amplified by about
  // 1/(1 − P/N_cr) (exact for a sine-shaped load; within 1 % for a point load at P/N_cr ≈ 0.3).
  const double P = 1500.0, H = 10.0, L = 4.0, a = 2.00001, b = L - a, x = 2.0;
  column(P, H);
  ASSERT_EQ(drovik_run(12), 0);
  const drovik_stlb r = nl_case();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.detail, 20); // the axial force is known after the first iteration
  EXPECT_EQ(r.u.nl.first_status, 1);
  EXPECT_EQ(r.u.nl.limit, -1.0);
  EXPECT_EQ(fx::stored_control().nl_first_count, 1);
  EXPECT_EQ(fx::stored_control().nl_final_count, 1);

  const double k = std::sqrt(P / EI);
  const double M2 = H * std::sin(k * b) * std::sin(k * x) / (k * std::sin(k * L));
  const double w2 = H * std::sin(k * b) * std::sin(k * x) / (P * k * std::sin(k * L)) -
                    H * b * x / (P * L);
  const double M1 = H * b * x / L;
  const double w1 = H * b * x * (L * L - b * b - x * x) / (6.0 * EI * L);
  const std::vector<double> f = forces(1, x);
  EXPECT_REL(f[0], -P, 1e-6);
  EXPECT_REL(f[4], M2, 1e-6);
  EXPECT_REL(six(fx::member_values(2, 0, 1, 1, x), "w")[2], w2, 1e-6);
  // The first iteration is the first-order solution.
  EXPECT_REL(forces(1, x, 4)[4], M1, 1e-6);
  EXPECT_REL(six(fx::member_values(4, 0, 1, 1, x), "w1")[2], w1, 1e-6);
  const double Ncr = k_pi * k_pi * EI / (L * L);
  EXPECT_NEAR(w2 / w1, 1.0 / (1.0 - P / Ncr), 0.01 / (1.0 - P / Ncr));
  // Reactions: the axial load at the foot, the horizontal load shared by foot and head.
  EXPECT_REL(reaction(1)[2], P, 1e-6);
  EXPECT_REL(reaction(1)[0] + reaction(2)[0], H, 1e-6);
}

TEST_F(NonlinearTest, BowImperfectionOfAPinnedColumn)
{
  // The pinned column under P = 1500 kN with a parabolic bow of e0 = 0.02 m (kind 26), or the
  // same bow as the ratio L/e0 = 200 (kind 27). P·w0'' is a uniform load q = 8·P·e0/L², so the
  // moment at mid-height is M = (q/k²)(sec(kL/2) − 1) = (8·e0·EI/L²)(sec u − 1), u = kL/2,
  // k = √(P/EI): 80 · (sec 0.866 − 1) = 43.4836 kNm. No lateral reactions; in the axes of the
  // deformed member at mid-height (slope 0) the forces are the same.
  const double P = 1500.0, L = 4.0, e0 = 0.02;
  const double u = std::sqrt(P / EI) * L / 2.0;
  const double M = 8.0 * e0 * EI / (L * L) * (1.0 / std::cos(u) - 1.0);
  for (int kind : {26, 27}) {
    SetUp();
    column(P, 0.0);
    fx::load(2, 1, 1, kind, 0.0, 0.0, 0.0, 0.0, kind == 26 ? e0 : L / e0);
    ASSERT_EQ(drovik_run(12), 0) << kind;
    EXPECT_EQ(nl_case().status, 1) << kind;
    EXPECT_REL(forces(1, 2.0)[4], M, 1e-6) << kind;
    EXPECT_NEAR(reaction(1)[0], 0.0, 1e-6) << kind;
    const std::vector<double> d = six(fx::member_values(2, 2, 1, 1, 2.0), "deformed axes");
    EXPECT_REL(d[4], M, 1e-6) << kind;
    EXPECT_REL(d[0], -P, 1e-6) << kind;
    // The first iteration knows no axial force yet: an imperfection acts only under compression.
    EXPECT_NEAR(forces(1, 2.0, 4)[4], 0.0, 1e-9) << kind;
  }
}

TEST_F(NonlinearTest, CriticalForces)
{
  // Hinged at both ends: the Euler load −π²EI/L²; held at both ends without hinges: −4π²EI/L².
  // L = 4: π² · 8000 / 16 = 4934.80 kN.
  column(100.0, 0.0, 4);
  ASSERT_EQ(drovik_run(10), 0);
  drovik_stab s = fx::record<drovik_stab>(DROVIK_CH_STAB, 1);
  const double euler = -k_pi * k_pi * EI / 16.0;
  EXPECT_REL(drovik_critical_force(&s), euler, 1e-6);
  // The second-order series stop at terms of 1e-5 of their sum; at β = (2π)² of the held-held
  // root that leaves about 1e-6 in the coefficients and 2e-6 in the force.
  s.ga = s.gb = 0;
  EXPECT_REL(drovik_critical_force(&s), 4.0 * euler, 1e-5);
  // Not applicable: a member shorter than 5 cm, or axial forces left out of second order.
  s.L = 0.04;
  EXPECT_EQ(drovik_critical_force(&s), 1e10);
  s.L = 4.0;
  fx::control([](drovik_ctrl& c) { c.nl_axial = -1; });
  EXPECT_EQ(drovik_critical_force(&s), 1e10);
  fx::control([](drovik_ctrl& c) { c.nl_axial = 0; });
  // None found (here: the section is missing): the compressive marker.
  s.quer[0] = 99;
  EXPECT_EQ(drovik_critical_force(&s), -1e-10);
}

TEST_F(NonlinearTest, LimitLoadFactorIsBracketed)
{
  // A column hinged at both ends of its member (nodes held against turning) under twice its
  // Euler load: mode 0 fails at λ = 1 (stability ratio 2), lowers the factor by 0.4 steps,
  // raises it again after convergence, and brackets the limit within 0.01: about 0.5. The
  // final analysis at λ = 1 fails again, so there are no final results.
  const double Ncr = k_pi * k_pi * EI / 16.0;
  fx::gele(6, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid);
  fx::gele(7, fx::rigid, fx::rigid, 0.0, fx::rigid, fx::rigid, fx::rigid);
  fx::knot(1, 0.0, 0.0, 6);
  fx::knot(2, 0.0, -4.0, 7);
  fx::stab(1, 1, 2, 1, 4, 4);
  fx::load(1, 2, 1, 5, 0.0, 0.0, 0.0, 0.0, 2.0 * Ncr);
  fx::load(2, 1, 1, 11, 2.0, 0.0, 0.1, 0.0, 0.0);
  fx::control([](drovik_ctrl& c) { c.nl_mode = 0; });
  ASSERT_EQ(drovik_run(12), 0);
  const drovik_stlb r = nl_case();
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.detail, 10); // member 1
  EXPECT_NEAR(r.value, 2.0, 1e-6);
  EXPECT_NEAR(r.u.nl.limit, 0.5, 0.01);
  EXPECT_EQ(r.u.nl.first_status, 1);
  EXPECT_EQ(fx::stored_control().nl_final_count, 0);
  EXPECT_EQ(fx::stored_control().nl_first_count, 1);
  EXPECT_EQ(fx::stored_control().nl_outcome, 1);
  EXPECT_TRUE(fx::node_values(2, 0, 2, 1).empty());
}

TEST_F(NonlinearTest, OneSidedSupportLiftsOff)
{
  // Two spans of 4 m, q = 10 kN/m on span 1 only. Linear: the far end support is pulled up,
  // R3 = −qL/16 = −2.5, R1 = 7qL/16 = 17.5, R2 = 10qL/16 = 25. With the far support acting only
  // under pressure it lifts off: span 1 is simply supported, R1 = R2 = qL/2 = 20, R3 = 0.
  drovik_gele g = fx::record<drovik_gele>(DROVIK_CH_GELE, 3);
  g.nr = 8;
  g.side[2] = 1;
  dbm_put(DROVIK_CH_GELE, 8, &g);
  fx::knot(1, 0.0, 0.0, 2);
  fx::knot(2, 4.0, 0.0, 3);
  fx::knot(3, 8.0, 0.0, 8);
  fx::stab(1, 1, 2, 1);
  fx::stab(2, 2, 3, 1);
  fx::load(2, 1, 1, 15, 0.0, 0.0, 10.0, 10.0, 0.0);
  ASSERT_EQ(drovik_run(12), 0);
  const drovik_stlb r = nl_case();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.detail, 20);
  EXPECT_REL(reaction(1)[2], 20.0, 1e-6);
  EXPECT_REL(reaction(2)[2], 20.0, 1e-6);
  EXPECT_NEAR(reaction(3)[2], 0.0, 1e-9);
  EXPECT_LT(displacement(3)[2], 0.0); // the free end rises
  // The first iteration had every support acting.
  EXPECT_REL(reaction(3, 4)[2], -2.5, 1e-6);
  EXPECT_REL(reaction(1, 4)[2], 17.5, 1e-6);
  // Equilibrium control of the combination: Fz = 40.
  EXPECT_REL(r.resultant[2], 40.0, 1e-9);
}

TEST_F(NonlinearTest, SupportStatesSwitchBothWays)
{
  // The support check on its own: a one-sided support (s = +1) under u = −0.001 switches off
  // (status 6, value −0.001, code node·10 + 3); under u = +0.0005 it switches on again.
  drovik_gele g = fx::record<drovik_gele>(DROVIK_CH_GELE, 2);
  g.nr = 8;
  g.side[2] = 1;
  dbm_put(DROVIK_CH_GELE, 8, &g);
  fx::knot(1, 0.0, 0.0, 2);
  fx::knot(5, 4.0, 0.0, 8);
  fx::stab(1, 1, 5, 1);
  fx::finish();
  ASSERT_EQ(drovik_work_open(2, 1), 1);
  drovik_work& w = drovik_w();
  const drovik_knot k = fx::record<drovik_knot>(DROVIK_CH_KNOT, 5);
  w.loads[static_cast<size_t>(k.eq) + 1] = -0.001;
  int status = 1, code = 0;
  double value = 0.0;
  drovik_check_supports(&status, &code, &value);
  EXPECT_EQ(status, 6);
  EXPECT_EQ(code, 53);
  EXPECT_EQ(value, -0.001);
  EXPECT_EQ(w.dof_state[static_cast<size_t>(k.eq) + 1], 0);
  status = 1;
  drovik_check_supports(&status, &code, &value);
  EXPECT_EQ(status, 1); // unchanged: nothing switched
  w.loads[static_cast<size_t>(k.eq) + 1] = 0.0005;
  drovik_check_supports(&status, &code, &value);
  EXPECT_EQ(status, 6);
  EXPECT_EQ(w.dof_state[static_cast<size_t>(k.eq) + 1], 1);
  // The pinned node 1 (two-sided) never switches.
  const drovik_knot k1 = fx::record<drovik_knot>(DROVIK_CH_KNOT, 1);
  EXPECT_EQ(w.dof_state[static_cast<size_t>(k1.eq) + 1], 1);
  drovik_work_close();
}

TEST_F(NonlinearTest, TensionOnlyHanger)
{
  // Cantilever of 4 m (tip stiffness 3EI/L³ = 375 kN/m) whose tip hangs from a tension-only
  // bar of 3 m up to a fixed point (EA = 10000 · 10 / 10 = 10000 kN, EA/L = 3333.33 kN/m),
  // hinged at both ends.
  // Downward P = 10: the bar pulls, w = P/(375 + 3333.33) = 0.00269663, bar force 3333.33·w.
  // Upward P = 10: the bar would be pressed and is switched off axially: w = −P/375.
  fx::quer(2, 1, 10.0, 1000.0, 1000.0, 10.0);
  drovik_quer q = fx::record<drovik_quer>(DROVIK_CH_QUER, 2);
  q.code = 1; // tension only
  dbm_put(DROVIK_CH_QUER, 2, &q);
  struct Case {
    double P, w, N;
  } const cases[] = {
      {10.0, 10.0 / (375.0 + 10000.0 / 3.0), 10000.0 / 3.0 * 10.0 / (375.0 + 10000.0 / 3.0)},
      {-10.0, -10.0 / 375.0, 0.0},
  };
  for (const Case& c : cases) {
    SetUp();
    fx::quer(2, 1, 10.0, 1000.0, 1000.0, 10.0);
    dbm_put(DROVIK_CH_QUER, 2, &q);
    fx::knot(1, 0.0, 0.0, 1);
    fx::knot(2, 4.0, 0.0);
    fx::knot(3, 4.0, -3.0, 1);
    fx::stab(1, 1, 2, 1);
    fx::stab(2, 2, 3, 2, 4, 4);
    fx::load(1, 2, 1, 5, 0.0, 0.0, 0.0, 0.0, c.P);
    ASSERT_EQ(drovik_run(12), 0) << c.P;
    EXPECT_EQ(nl_case().status, 1) << c.P;
    EXPECT_REL(displacement(2)[2], c.w, 1e-6) << c.P;
    EXPECT_NEAR(forces(2, 1.5)[0], c.N, 1e-6 * 10.0) << c.P;
    EXPECT_REL(reaction(1)[2], c.P - c.N, 1e-6) << c.P;
  }
}

TEST_F(NonlinearTest, OneSidedCouplingSpring)
{
  // A cantilever tip (node 2) rests on a spring of 1000 kN/m in z to a fixed node 3 at the
  // same place; the spring acts only while node 3 moves away from node 2 in +z relative terms
  // (s = +1 on w3 − w2). An upward tip load (w2 < 0) keeps it acting: w2 = −P/(375 + 1000);
  // a downward one opens it, and an open coupling spring keeps 0.1 kN/m: w2 = P/375.1.
  drovik_gele g = {};
  g.nr = 9;
  const double c[6] = {-1.0, -1.0, 1000.0, -1.0, -1.0, -1.0};
  for (int i = 0; i < 6; ++i)
    g.c[i] = c[i] < 0.0 ? -1e15 : c[i];
  g.side[2] = 1;
  struct Case {
    double P, w;
  } const cases[] = {{-10.0, -10.0 / 1375.0}, {10.0, 10.0 / 375.1}};
  for (const Case& k : cases) {
    SetUp();
    dbm_put(DROVIK_CH_GELE, 9, &g);
    fx::knot(1, 0.0, 0.0, 1);
    fx::knot(2, 4.0, 0.0);
    fx::knot(3, 4.0, 0.0, 2); // pinned: the rigid rotation of the coupling holds nothing
    fx::stab(1, 1, 2, 1);
    fx::coupling(1, 2, 3, 9);
    fx::load(1, 2, 1, 5, 0.0, 0.0, 0.0, 0.0, k.P);
    ASSERT_EQ(drovik_run(12), 0);
    EXPECT_EQ(nl_case().status, 1) << k.P;
    EXPECT_REL(displacement(2)[2], k.w, 1e-6) << k.P;
  }
}

TEST_F(NonlinearTest, MarkerMakesACompressedMemberUnstable)
{
  // A member for which no critical force was found carries −1e-10: compressed, its stability
  // ratio is huge (status 4); in tension the ratio is negative and never counts.
  fx::knot(1, 0.0, 0.0, 1);
  fx::knot(2, 4.0, 0.0, 3);
  fx::stab(1, 1, 2, 1);
  fx::combination(1, 1.0, {{1, 1.0}});
  struct Case {
    double N;
    int status;
  } const cases[] = {{-5.0, 4}, {5.0, 1}};
  for (const Case& c : cases) {
    fx::finish();
    ASSERT_EQ(drovik_work_open(2, 1), 1);
    drovik_work& w = drovik_w();
    int status = 0, code = 0;
    drovik_assemble_members(&status, &code, 1);
    ASSERT_EQ(status, 1);
    w.n_cr[0] = -1e-10;
    w.n_cur[0] = c.N; // no displacements: the axial force stays as it is
    w.n_prev[0] = c.N;
    double value = 0.0;
    drovik_check_members(&status, &code, &value);
    EXPECT_EQ(status, c.status) << c.N;
    if (c.status == 4) {
      EXPECT_EQ(code, 10);
    }
    drovik_work_close();
  }
}

TEST_F(NonlinearTest, SkippedCombinationAndStepText)
{
  // A combination with a global factor below 0.01 is not analysed (status 0, no results); the
  // status line of an iteration names factor, kind letter, combination, iteration, step and
  // limit.
  fx::knot(1, 0.0, 0.0, 1);
  fx::knot(2, 4.0, 0.0);
  fx::stab(1, 1, 2, 1);
  fx::load(1, 2, 1, 5, 0.0, 0.0, 0.0, 0.0, 10.0);
  fx::combination(1, 0.005, {{1, 1.0}});
  fx::combination(3, 1.35, {{1, 1.0}});
  g_lines.clear();
  drovik_host h = {nullptr, nullptr, send};
  drovik_set_host(&h);
  drovik_status(1, 77, 0, nullptr);
  ASSERT_EQ(drovik_run(12), 0);
  EXPECT_EQ(nl_case(1).status, 0);
  EXPECT_EQ(nl_case(1).u.nl.limit, -1.0);
  EXPECT_EQ(nl_case(3).status, 1);
  EXPECT_EQ(fx::stored_control().nl_final_count, 1);
  EXPECT_TRUE(fx::node_values(2, 0, 2, 1).empty());
  // P·1.35 at the tip: w = 13.5 · 64 / 24000.
  EXPECT_REL(displacement(2, 2, 3)[2], 13.5 * 64.0 / 24000.0, 1e-6);
  bool seen = false;
  for (const std::string& l : g_lines)
    seen = seen || l == "Nichtlineare Berechnung ,    1.350 x A 3 ( 1 / 1 / 100 ): Auflager";
  EXPECT_TRUE(seen);
}

} // namespace
