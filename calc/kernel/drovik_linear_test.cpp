#include "drovik_analysis.h"
#include "drovik_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fx = drovik_fixture;

namespace {

// Plane frame (x to the right, z downward). E = 10000 N/mm², A = 100 cm², Iy = 80000 cm⁴:
// EA = 10000 · 100 / 10 = 100000 kN, EI = 10000 · 80000 · 1e-5 = 8000 kNm².
constexpr double EI = 8000.0;
constexpr double EA = 100000.0;

// Relative comparison for closed-form values.
#define EXPECT_REL(actual, expected, rel)                                                        \
  EXPECT_NEAR((actual), (expected), (rel) * std::fmax(std::fabs(expected), 1e-3))

class LinearTest : public ::testing::Test {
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
    fx::gele(4, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);       // hinge in My
  }
  void TearDown() override { dbm_free(); }

  static int run() { return drovik_run(11); }
  static std::vector<double> six(std::vector<double> v, const char* what)
  {
    if (v.size() != 6) {
      ADD_FAILURE() << what << ": nothing delivered";
      v.assign(6, std::nan(""));
    }
    return v;
  }
  // Reaction (set 2): Fx, Fz and My of a node in load case lc (the force on the support).
  static std::vector<double> reaction(int node, int lc = 1)
  {
    return six(fx::node_values(1, 2, node, lc), "reaction");
  }
  static std::vector<double> displacement(int node, int lc = 1)
  {
    return six(fx::node_values(1, 0, node, lc), "displacement");
  }
  // Section forces N, Vz, My (components 0, 2, 4 of quantity 3) at x.
  static std::vector<double> forces(int member, double x, int lc = 1)
  {
    return six(fx::member_values(1, 3, member, lc, x), "forces");
  }
  static std::vector<double> deformation(int member, double x, int lc = 1)
  {
    return six(fx::member_values(1, 0, member, lc, x), "deformation");
  }
  // Resultant of the loads against the sum of the reactions and their moments about the origin.
  static void expect_equilibrium(int lc)
  {
    const drovik_stlb r = fx::record<drovik_stlb>(DROVIK_CH_STLB, lc);
    double sx = 0.0, sz = 0.0, smy = 0.0;
    for (int i = 1; i <= dbm_count(DROVIK_CH_KNOT); ++i) {
      drovik_knot k;
      dbm_sget(DROVIK_CH_KNOT, i, &k);
      if (k.gele == 0)
        continue;
      const std::vector<double> R = reaction(k.nr, lc);
      ASSERT_EQ(R.size(), 6u);
      sx += R[0];
      sz += R[2];
      smy += R[4] + R[0] * k.z - R[2] * k.x; // My about the origin: z·Fx − x·Fz
    }
    EXPECT_REL(sx, r.resultant[0], 1e-6) << "Fx";
    EXPECT_REL(sz, r.resultant[2], 1e-6) << "Fz";
    EXPECT_REL(smy, r.resultant[4], 1e-6) << "My";
  }
};

TEST_F(LinearTest, SimplySupportedBeam)
{
  // L = 6 m, pinned at A (x = 0), roller at B.
  // Uniform q = 10 kN/m downward: RA = RB = qL/2 = 30 kN (force on the supports, downward
  // positive), M(L/2) = qL²/8 = 45 kNm (sagging positive), V(0) = 30 kN,
  // w(L/2) = 5qL⁴/(384EI) = 5 · 10 · 1296 / (384 · 8000) = 0.02109375 m (downward positive).
  // Point load P = 12 kN at a = 2 m; the kernel applies a point load 1e-5 m after its position,
  // so a = 2.00001, b = L − a: RA = Pb/L, RB = Pa/L, M(a) = Pab/L, w(a) = Pa²b²/(3EIL).
  struct Case {
    const char* name;
    void (*load)();
    double x, RA, RB, M, V0, w;
  };
  const double a = 2.00001, b = 6.0 - a;
  const Case cases[] = {
      {"uniform", [] { fx::load(2, 1, 1, 15, 0.0, 0.0, 10.0, 10.0, 0.0); }, 3.0, 30.0, 30.0, 45.0,
       30.0, 0.02109375},
      {"point", [] { fx::load(2, 1, 1, 9, 2.0, 0.0, 0.0, 0.0, 12.0); }, a, 12.0 * b / 6.0,
       12.0 * a / 6.0, 12.0 * a * b / 6.0, 12.0 * b / 6.0, 12.0 * a * a * b * b / (3.0 * EI * 6.0)},
  };
  for (const Case& c : cases) {
    SetUp();
    fx::knot(1, 0.0, 0.0, 2);
    fx::knot(2, 6.0, 0.0, 3);
    fx::stab(1, 1, 2, 1);
    fx::load_case(1);
    c.load();
    ASSERT_EQ(run(), 0) << c.name;
    EXPECT_EQ(fx::record<drovik_stlb>(DROVIK_CH_STLB, 1).status, 1);
    EXPECT_EQ(fx::stored_control().lin_outcome, 0);
    EXPECT_REL(reaction(1)[2], c.RA, 1e-6) << c.name;
    EXPECT_REL(reaction(2)[2], c.RB, 1e-6) << c.name;
    EXPECT_NEAR(reaction(1)[0], 0.0, 1e-9) << c.name;
    const std::vector<double> f = forces(1, c.x);
    EXPECT_REL(f[4], c.M, 1e-6) << c.name;
    EXPECT_NEAR(f[0], 0.0, 1e-9) << c.name;
    EXPECT_REL(forces(1, 0.001)[2], c.V0, 1e-3) << c.name; // V(0.001) = V0 − q·0.001 at most
    EXPECT_REL(deformation(1, c.x)[2], c.w, 1e-6) << c.name;
    expect_equilibrium(1);
  }
}

TEST_F(LinearTest, Cantilever)
{
  // L = 4 m clamped at node 1 (x = 0).
  // Tip load P = 10 kN (node load): R_z = 10, R_My = −PL = −40 (the moment the beam puts on
  // the support, My = z·Fx − x·Fz of the load about the support), M(2) = −P·2 = −20,
  // w_tip = PL³/(3EI) = 640/24000 = 0.0266667 m, φ_tip = −PL²/(2EI) = −0.01.
  // Uniform q = 5 kN/m: R_z = qL = 20, R_My = −qL²/2 = −40, M(2) = −q·2²/2 = −10,
  // w_tip = qL⁴/(8EI) = 1280/64000 = 0.02 m, φ_tip = −qL³/(6EI) = −320/48000 = −0.0066667.
  struct Case {
    const char* name;
    void (*load)();
    double Rz, RMy, M2, w, phi;
  };
  const Case cases[] = {
      {"tip load", [] { fx::load(1, 2, 1, 5, 0.0, 0.0, 0.0, 0.0, 10.0); }, 10.0, -40.0, -20.0,
       640.0 / 24000.0, -0.01},
      {"uniform", [] { fx::load(2, 1, 1, 18, 0.0, 0.0, 5.0, 5.0, 0.0); }, 20.0, -40.0, -10.0,
       0.02, -320.0 / 48000.0},
  };
  for (const Case& c : cases) {
    SetUp();
    fx::knot(1, 0.0, 0.0, 1);
    fx::knot(2, 4.0, 0.0);
    fx::stab(1, 1, 2, 1);
    fx::load_case(1);
    c.load();
    ASSERT_EQ(run(), 0) << c.name;
    const std::vector<double> R = reaction(1);
    EXPECT_REL(R[2], c.Rz, 1e-6) << c.name;
    EXPECT_REL(R[4], c.RMy, 1e-6) << c.name;
    EXPECT_REL(forces(1, 2.0)[4], c.M2, 1e-6) << c.name;
    const std::vector<double> u = displacement(2);
    EXPECT_REL(u[2], c.w, 1e-6) << c.name;
    EXPECT_REL(u[4], c.phi, 1e-6) << c.name;
    EXPECT_TRUE(fx::node_values(1, 2, 2, 1).empty()) << "no reactions without support";
    expect_equilibrium(1);
  }
}

TEST_F(LinearTest, TwoSpanContinuousBeam)
{
  // Spans L = 4 m, q = 10 kN/m: end reactions 3qL/8 = 15, middle reaction 5qL/4 = 50, moment
  // over the middle support −qL²/8 = −20; in span 1 M(x) = 15x − 5x².
  fx::knot(1, 0.0, 0.0, 2);
  fx::knot(2, 4.0, 0.0, 3);
  fx::knot(3, 8.0, 0.0, 3);
  fx::stab(1, 1, 2, 1);
  fx::stab(2, 2, 3, 1);
  fx::load_case(1);
  fx::load(2, 1, 1, 15, 0.0, 0.0, 10.0, 10.0, 0.0);
  fx::load(2, 2, 1, 15, 0.0, 0.0, 10.0, 10.0, 0.0);
  ASSERT_EQ(run(), 0);
  EXPECT_REL(reaction(1)[2], 15.0, 1e-6);
  EXPECT_REL(reaction(2)[2], 50.0, 1e-6);
  EXPECT_REL(reaction(3)[2], 15.0, 1e-6);
  const double x = 4.0 - 1e-4; // the member-result point is kept 1e-4 inside the member
  EXPECT_REL(forces(1, 10.0)[4], 15.0 * x - 5.0 * x * x, 1e-6);
  EXPECT_REL(forces(1, 1.5)[4], 15.0 * 1.5 - 5.0 * 1.5 * 1.5, 1e-6);
  EXPECT_REL(forces(2, 0.0)[4], 15.0 * x - 5.0 * x * x, 1e-6);
  expect_equilibrium(1);
}

TEST_F(LinearTest, RafterPairWithTie)
{
  // Feet at (0, 0) pinned and (8, 0) on a roller, ridge at (4, −3); rafter 1 hinged at the
  // ridge, the tie hinged at both ends. Rafter length 5, cos α = 0.8, sin α = 0.6.
  // q = 2 kN/m vertical per horizontal length on both rafters (8 kN each): reactions 8 kN down
  // at each foot, no horizontal reaction (the tie closes the thrust).
  // Thrust from the ridge hinge: H·3 = 8·4 − 8·2 → H = 16/3 kN = tie force (tension).
  // Rafter axial force at the foot: −(V sin α + H cos α) = −(4.8 + 64/15) = −136/15 kN, at the
  // ridge −H cos α = −64/15 kN, at mid-length −(136/15 + 64/15)/2 = −20/3 kN.
  // Moment at mid-length of a rafter: q·a²/8 with the horizontal span a = 4: 4 kNm, sagging
  // in rafter 1, whose local z points downward. Along the rafter the load has the axial part
  // q_x = −2 · 0.8 · 0.6 = −0.96 kN/m, so N grows by 0.96 kN/m: the member-result points kept
  // 1e-4 inside the ends see −136/15 + 0.96e-4 and −64/15 − 0.96e-4.
  fx::knot(1, 0.0, 0.0, 2);
  fx::knot(2, 4.0, -3.0);
  fx::knot(3, 8.0, 0.0, 3);
  fx::stab(1, 1, 2, 1, 0, 4);
  fx::stab(2, 3, 2, 1);
  fx::stab(3, 1, 3, 1, 4, 4);
  fx::load_case(1);
  fx::load(2, 1, 1, 21, 0.0, 0.0, 2.0, 2.0, 0.0);
  fx::load(2, 2, 1, 21, 0.0, 0.0, 2.0, 2.0, 0.0);
  ASSERT_EQ(run(), 0);
  EXPECT_REL(reaction(1)[2], 8.0, 1e-6);
  EXPECT_REL(reaction(3)[2], 8.0, 1e-6);
  EXPECT_NEAR(reaction(1)[0], 0.0, 1e-6);
  EXPECT_REL(forces(3, 4.0)[0], 16.0 / 3.0, 1e-6);
  EXPECT_NEAR(forces(3, 4.0)[4], 0.0, 1e-6);
  EXPECT_REL(forces(1, 0.0)[0], -136.0 / 15.0 + 0.96e-4, 1e-6);
  EXPECT_REL(forces(1, 2.5)[0], -20.0 / 3.0, 1e-6);
  EXPECT_REL(forces(1, 5.0)[0], -64.0 / 15.0 - 0.96e-4, 1e-6);
  EXPECT_REL(forces(1, 2.5)[4], 4.0, 1e-6);
  EXPECT_REL(forces(2, 2.5)[0], -20.0 / 3.0, 1e-6);
  // The ridge: both rafters move down by the same amount, symmetric in x.
  EXPECT_NEAR(displacement(2)[0], 0.5 * displacement(3)[0], 1e-9);
  expect_equilibrium(1);
}

TEST_F(LinearTest, SupportSettlement)
{
  // Two spans of L = 4 m; the middle support settles δ = 0.01 m (no other load). Without the
  // middle support a point force R at mid-length of the 8 m beam deflects it by
  // R·8³/(48EI) = R·L³/(6EI), so R = 6EIδ/L³ = 6 · 8000 · 0.01 / 64 = 7.5 kN: the beam holds the
  // support up (force on it −7.5), the end supports get +R/2 = 3.75 each, the moment over the
  // middle support is (R/2)·L = 15 kNm (sagging), in span 1 M(x) = 3.75x.
  fx::knot(1, 0.0, 0.0, 2);
  fx::knot(2, 4.0, 0.0, 3);
  fx::knot(3, 8.0, 0.0, 3);
  fx::stab(1, 1, 2, 1);
  fx::stab(2, 2, 3, 1);
  fx::load_case(1);
  fx::load(1, 2, 1, 1, 0.0, 0.0, 0.0, 0.0, 0.01);
  ASSERT_EQ(run(), 0);
  EXPECT_REL(displacement(2)[2], 0.01, 1e-9);
  EXPECT_REL(reaction(1)[2], 3.75, 1e-9);
  EXPECT_REL(reaction(3)[2], 3.75, 1e-9);
  // The penalty term 1e15·(u − s) of the settled support would leave only about 1e-3 kN of
  // its reaction; the node's equilibrium gives it to rounding.
  EXPECT_REL(reaction(2)[2], -7.5, 1e-9);
  EXPECT_NEAR(reaction(1)[2] + reaction(2)[2] + reaction(3)[2], 0.0, 1e-9);
  EXPECT_REL(forces(1, 2.0)[4], 7.5, 1e-6);
  EXPECT_REL(forces(1, 4.0)[4], 3.75 * (4.0 - 1e-4), 1e-6);
  EXPECT_REL(forces(2, 2.0)[4], 7.5, 1e-6);
}

TEST_F(LinearTest, SettledSupportUnderLoadBalancesExactly)
{
  // The two spans of above under q = 10 kN/m, the middle support settling δ = 10 mm. Load
  // alone: 3qL/8 = 15 at the ends, 5qL/4 = 50 in the middle; the settlement adds +3.75 at the
  // ends and −7.5 in the middle (6EIδ/L³ = 7.5): 18.75, 42.5, 18.75, together qL·2 = 80.
  fx::knot(1, 0.0, 0.0, 2);
  fx::knot(2, 4.0, 0.0, 3);
  fx::knot(3, 8.0, 0.0, 3);
  fx::stab(1, 1, 2, 1);
  fx::stab(2, 2, 3, 1);
  fx::load_case(1);
  fx::load(1, 2, 1, 1, 0.0, 0.0, 0.0, 0.0, 0.01);
  fx::load(2, 1, 1, 15, 0.0, 0.0, 10.0, 10.0, 0.0);
  fx::load(2, 2, 1, 15, 0.0, 0.0, 10.0, 10.0, 0.0);
  ASSERT_EQ(run(), 0);
  const double R1 = reaction(1)[2], R2 = reaction(2)[2], R3 = reaction(3)[2];
  EXPECT_REL(R1, 18.75, 1e-9);
  EXPECT_REL(R2, 42.5, 1e-9);
  EXPECT_REL(R3, 18.75, 1e-9);
  EXPECT_REL(R1 + R2 + R3, 80.0, 1e-12);
  EXPECT_NEAR(reaction(1)[0], 0.0, 1e-9);
}

TEST_F(LinearTest, TrussWithTwoSettledSupportsBalances)
{
  // A two-panel truss of rigidly joined members (bottom chord 0..8 m, top chord 2 m higher),
  // pinned at node 1, on rollers at nodes 2 and 3; nodes 2 and 3 settle 10 mm and 5 mm, and
  // the top nodes carry 20 kN downward and 5 kN to the side. Whatever the statically
  // indeterminate share, the reactions must balance the loads and their moments to rounding.
  fx::knot(1, 0.0, 0.0, 2);
  fx::knot(2, 4.0, 0.0, 3);
  fx::knot(3, 8.0, 0.0, 3);
  fx::knot(4, 2.0, -2.0);
  fx::knot(5, 6.0, -2.0);
  const int members[7][2] = {{1, 2}, {2, 3}, {4, 5}, {1, 4}, {4, 2}, {2, 5}, {5, 3}};
  for (int i = 0; i < 7; ++i)
    fx::stab(i + 1, members[i][0], members[i][1], 1);
  fx::load_case(1);
  fx::load(1, 2, 1, 1, 0.0, 0.0, 0.0, 0.0, 0.01);
  fx::load(1, 3, 1, 1, 0.0, 0.0, 0.0, 0.0, 0.005);
  fx::load(1, 4, 1, 5, 0.0, 0.0, 5.0, 0.0, 20.0);
  fx::load(1, 5, 1, 5, 0.0, 0.0, 5.0, 0.0, 20.0);
  ASSERT_EQ(run(), 0);
  double sx = 0.0, sz = 0.0, smy = 0.0;
  for (int node : {1, 2, 3}) {
    const std::vector<double> R = reaction(node);
    const drovik_knot k = fx::record<drovik_knot>(DROVIK_CH_KNOT, node);
    sx += R[0];
    sz += R[2];
    smy += R[4] + R[0] * k.z - R[2] * k.x;
  }
  EXPECT_NEAR(sx, 10.0, 1e-9 * 10.0);
  EXPECT_NEAR(sz, 40.0, 1e-9 * 40.0);
  // loads about the origin: z·Fx − x·Fz = 2·(−2·5) − (2 + 6)·20 = −180
  EXPECT_NEAR(smy, -180.0, 1e-9 * 180.0);
  EXPECT_REL(displacement(2)[2], 0.01, 1e-9);
  EXPECT_REL(displacement(3)[2], 0.005, 1e-9);
}

TEST_F(LinearTest, SeveralLoadCasesAtOnce)
{
  // The cantilever of length 4 with a tip load in load case 1 and an axial tip load in load
  // case 7: w = PL³/(3EI) = 0.0266667, u = PL/EA = 50 · 4 / 100000 = 0.002; each reaction
  // belongs to its own load case.
  fx::knot(1, 0.0, 0.0, 1);
  fx::knot(2, 4.0, 0.0);
  fx::stab(1, 1, 2, 1);
  fx::load_case(1);
  fx::load_case(7);
  fx::load(1, 2, 1, 5, 0.0, 0.0, 0.0, 0.0, 10.0);
  fx::load(1, 2, 7, 5, 0.0, 0.0, 50.0, 0.0, 0.0);
  ASSERT_EQ(run(), 0);
  EXPECT_REL(displacement(2, 1)[2], 640.0 / 24000.0, 1e-6);
  EXPECT_NEAR(displacement(2, 1)[0], 0.0, 1e-12);
  EXPECT_REL(displacement(2, 7)[0], 50.0 * 4.0 / EA, 1e-6);
  EXPECT_REL(reaction(1, 7)[0], 50.0, 1e-6);
  EXPECT_NEAR(reaction(1, 7)[2], 0.0, 1e-9);
  EXPECT_REL(forces(1, 1.0, 7)[0], 50.0, 1e-6);
  expect_equilibrium(1);
  expect_equilibrium(7);
  // Both load cases of the node come in one delivery, in load-case order.
  EXPECT_EQ(drovik_erg_knot(1, 0, 2, 0,
                            [](int, int, int, int rows, const int* lc, const double*) {
                              return rows == 2 && lc[0] == 1 && lc[1] == 7 ? 1 : -1;
                            }),
            1);
}

TEST_F(LinearTest, HingeRotationBeyondFortyFiveDegrees)
{
  // A member hinged at its start on a clamped node, clamped at its end: a propped cantilever.
  // Its end rotation behind the hinge is qL³/(48EI) = 8000 · 64 / 384000 = 1.3333 rad > 45°,
  // while both nodes stay still: the load case is marked 8 with member 3 and φy (component 5),
  // its number goes into the control record; the results are stored all the same.
  fx::knot(1, 0.0, 0.0, 1);
  fx::knot(2, 4.0, 0.0, 1);
  fx::stab(3, 1, 2, 1, 4, 0);
  fx::load_case(2);
  fx::load(2, 3, 2, 15, 0.0, 0.0, 8000.0, 8000.0, 0.0);
  ASSERT_EQ(run(), 0);
  const drovik_stlb lc = fx::record<drovik_stlb>(DROVIK_CH_STLB, 2);
  EXPECT_EQ(lc.status, 8);
  EXPECT_EQ(lc.detail, 35);
  EXPECT_REL(lc.value, -8000.0 * 64.0 / (48.0 * EI), 1e-6); // φy = −dw/dx
  EXPECT_EQ(fx::stored_control().lin_outcome, 2);
  // Propped cantilever: the clamped end takes 5qL/8 and −qL²/8.
  EXPECT_REL(reaction(2, 2)[2], 5.0 * 8000.0 * 4.0 / 8.0, 1e-6);
  EXPECT_REL(forces(3, 4.0, 2)[4], -8000.0 * 16.0 / 8.0, 1e-3);
}

TEST_F(LinearTest, KinematicSystemMarksTheFirstLoadCase)
{
  // Two rollers: nothing holds the beam along x. No results; load case 1 carries status 2 and
  // the code of the failing degree of freedom; the control record names its slot.
  fx::knot(1, 0.0, 0.0, 3);
  fx::knot(2, 6.0, 0.0, 3);
  fx::stab(1, 1, 2, 1);
  fx::load_case(1);
  fx::load_case(2);
  fx::load(2, 1, 1, 15, 0.0, 0.0, 10.0, 10.0, 0.0);
  ASSERT_EQ(run(), 0);
  const drovik_stlb lc = fx::record<drovik_stlb>(DROVIK_CH_STLB, 1);
  EXPECT_EQ(lc.status, 2);
  EXPECT_EQ(lc.detail % 10, 1); // ux
  EXPECT_EQ(fx::stored_control().lin_outcome, 1);
  EXPECT_EQ(dbm_count(DROVIK_CH_EVLB), 0);
  EXPECT_TRUE(fx::node_values(1, 2, 1, 1).empty());
}

TEST_F(LinearTest, WithoutLoadCasesNothingIsStored)
{
  fx::knot(1, 0.0, 0.0, 1);
  fx::knot(2, 4.0, 0.0);
  fx::stab(1, 1, 2, 1);
  fx::load(1, 2, 1, 5, 0.0, 0.0, 0.0, 0.0, 10.0); // a load of a load case without record
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(dbm_count(DROVIK_CH_EVLB), 0);
  EXPECT_EQ(fx::stored_control().lin_outcome, 0);
}

TEST_F(LinearTest, SelfWeightAlongTheGravityDirection)
{
  // Self-weight only: γ = 5 kN/m³ on A = 100 cm² gives 5 · 100 · 1e-4 = 0.05 kN/m in +z on a
  // simply supported beam of 6 m: reactions 0.15 kN each, M(3) = 0.05 · 36 / 8 = 0.225 kNm.
  fx::mate(1, 10000.0, 500.0, 5.0);
  fx::knot(1, 0.0, 0.0, 2);
  fx::knot(2, 6.0, 0.0, 3);
  fx::stab(1, 1, 2, 1);
  fx::load_case(3);
  fx::control([](drovik_ctrl& c) { c.selfweight_lc = 3; });
  ASSERT_EQ(run(), 0);
  EXPECT_REL(reaction(1, 3)[2], 0.15, 1e-6);
  EXPECT_REL(forces(1, 3.0, 3)[4], 0.225, 1e-6);
  expect_equilibrium(3);
}

TEST_F(LinearTest, CouplingForces)
{
  // Cantilever of 4 m with a coincident node 3 tied to the tip by a spring of 1000 kN/m in z;
  // a load of 10 kN on node 3 passes through the spring: its force is c·(w3 − w2) = 10 kN, and
  // w3 − w2 = 10 / 1000 = 0.01 m.
  fx::gele(5, fx::rigid, fx::rigid, 1000.0, fx::rigid, fx::rigid, fx::rigid);
  fx::knot(1, 0.0, 0.0, 1);
  fx::knot(2, 4.0, 0.0);
  fx::knot(3, 4.0, 0.0);
  fx::stab(1, 1, 2, 1);
  fx::coupling(1, 2, 3, 5);
  fx::load_case(1);
  fx::load(1, 3, 1, 5, 0.0, 0.0, 0.0, 0.0, 10.0);
  ASSERT_EQ(run(), 0);
  EXPECT_REL(displacement(3)[2] - displacement(2)[2], 0.01, 1e-6);
  std::vector<double> got;
  static std::vector<double>* out = &got;
  drovik_erg_kopp(1, 2, 1, 1, [](int, int, int, int rows, const int*, const double* v, double) {
    out->assign(v, v + 6 * rows);
    return 1;
  });
  ASSERT_EQ(got.size(), 6u);
  EXPECT_REL(got[2], 10.0, 1e-6);
}

TEST_F(LinearTest, SupportBehindACouplingTakesItsForces)
{
  // A clamped node 1 tied by a spring coupling (1000 kN/m in z) to node 2, the start of a
  // cantilever of 4 m carrying 10 kN at its tip, node 1 settling 5 mm: the clamp takes the
  // 10 kN and the moment 10·4 = 40 kNm, passed on through the coupling.
  fx::gele(5, fx::rigid, fx::rigid, 1000.0, fx::rigid, fx::rigid, fx::rigid);
  fx::knot(1, 0.0, 0.0, 1);
  fx::knot(2, 0.0, 0.0);
  fx::knot(3, 4.0, 0.0);
  fx::coupling(1, 1, 2, 5);
  fx::stab(1, 2, 3, 1);
  fx::load_case(1);
  fx::load(1, 1, 1, 1, 0.0, 0.0, 0.0, 0.0, 0.005);
  fx::load(1, 3, 1, 5, 0.0, 0.0, 0.0, 0.0, 10.0);
  ASSERT_EQ(run(), 0);
  EXPECT_REL(reaction(1)[2], 10.0, 1e-9);
  EXPECT_REL(reaction(1)[4], -40.0, 1e-9);
  EXPECT_REL(displacement(2)[2] - displacement(1)[2], 0.01, 1e-6);
}

TEST_F(LinearTest, ResultsByLargeNumbers)
{
  // A cantilever of 4 m between nodes 150000 and 7 as member 123456, 10 kN at the tip:
  // w = PL³/(3EI) = 640/24000, clamp reaction 10 kN and −40 kNm, M(2) = −20 kNm.
  fx::knot(150000, 0.0, 0.0, 1);
  fx::knot(7, 4.0, 0.0);
  fx::stab(123456, 150000, 7, 1);
  fx::load_case(1);
  fx::load(1, 7, 1, 5, 0.0, 0.0, 0.0, 0.0, 10.0);
  ASSERT_EQ(run(), 0);
  EXPECT_REL(displacement(7)[2], 640.0 / 24000.0, 1e-9);
  EXPECT_REL(reaction(150000)[2], 10.0, 1e-9);
  EXPECT_REL(reaction(150000)[4], -40.0, 1e-9);
  EXPECT_REL(forces(123456, 2.0)[4], -20.0, 1e-6);
  EXPECT_TRUE(fx::node_values(1, 0, 8, 1).empty());
  EXPECT_TRUE(fx::member_values(1, 3, 5, 1, 1.0).empty());
  // a new model drops the index with the results
  drovik_create(1);
  EXPECT_TRUE(fx::node_values(1, 0, 7, 1).empty());
}

} // namespace
