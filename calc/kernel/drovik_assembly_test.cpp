#include "drovik_analysis.h"
#include "drovik_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace fx = drovik_fixture;

namespace {

// Sections: E = 10000 N/mm², A = 100 cm² (EA = 100000 kN), Iy = 80000 cm⁴ (EI = 8000 kNm²).
class AssemblyTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    drovik_create(1);
    fx::mate(1, 10000.0, 500.0);
    fx::quer(1, 1, 100.0, 80000.0, 20000.0, 300.0);
    fx::gele(1, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid); // clamped
    fx::gele(2, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);       // pinned
    fx::gele(3, 0.0, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);             // roller
  }
  void TearDown() override
  {
    drovik_work_close();
    dbm_free();
  }
  // Cantilever of length 4 from node 1 (clamped) to node 2.
  void cantilever()
  {
    fx::knot(1, 0.0, 0.0, 1);
    fx::knot(2, 4.0, 0.0);
    fx::stab(1, 1, 2, 1);
  }
};

TEST_F(AssemblyTest, CantileverUnderTipLoads)
{
  // Load case 1, P = 10 kN in +z: uz = PL³/(3EI) = 10 · 64 / 24000 = 0.026667 m;
  // φy = −PL²/(2EI) = −160/16000 = −0.01 (φy = −duz/dx).
  // Load case 2, P = 50 kN along x: ux = PL/EA = 200/100000 = 0.002 m.
  cantilever();
  fx::load_case(1);
  fx::load_case(2);
  fx::node_load(2, 1, 0.0, 10.0);
  fx::node_load(2, 2, 50.0, 0.0);
  fx::finish();
  ASSERT_EQ(fx::solve(), 1);
  EXPECT_NEAR(fx::displacement(2, 1, 0), 10.0 * 64.0 / 24000.0, 1e-11);
  EXPECT_NEAR(fx::displacement(2, 2, 0), -0.01, 1e-12);
  EXPECT_NEAR(fx::displacement(2, 0, 0), 0.0, 1e-12);
  EXPECT_NEAR(fx::displacement(2, 0, 1), 0.002, 1e-12);
  EXPECT_NEAR(fx::displacement(2, 1, 1), 0.0, 1e-12);
  EXPECT_NEAR(fx::displacement(1, 1, 0), 0.0, 1e-12); // the penalty support barely moves
}

TEST_F(AssemblyTest, ColumnTurnsIntoGlobalAxes)
{
  // A column from node 1 up to node 2 (z = −4): a horizontal tip load of 10 kN gives
  // ux = PL³/(3EI) = 0.026667 m and φy = −0.01 (u = φ × r with r = −4·ez).
  fx::knot(1, 0.0, 0.0, 1);
  fx::knot(2, 0.0, -4.0);
  fx::stab(1, 1, 2, 1);
  fx::load_case(1);
  fx::node_load(2, 1, 10.0, 0.0);
  fx::finish();
  ASSERT_EQ(fx::solve(), 1);
  EXPECT_NEAR(fx::displacement(2, 0), 10.0 * 64.0 / 24000.0, 1e-11);
  EXPECT_NEAR(fx::displacement(2, 1), 0.0, 1e-12);
  EXPECT_NEAR(fx::displacement(2, 2), -0.01, 1e-12);
}

TEST_F(AssemblyTest, ContinuousBeamUnderUniformLoad)
{
  // Two spans of L = 4 m, q = 10 kN/m: the middle moment is qL²/8, so the end rotation is
  // qL³/(24EI) − (qL²/8)·L/(6EI) = qL³/(48EI) = 640/384000 = 1.6667e-3 rad, the middle one 0.
  fx::knot(1, 0.0, 0.0, 2);
  fx::knot(2, 4.0, 0.0, 3);
  fx::knot(3, 8.0, 0.0, 3);
  fx::stab(1, 1, 2, 1);
  fx::stab(2, 2, 3, 1);
  fx::load_case(1);
  fx::member_load_z(1, 1, 0.0, 4.0, 10.0, 10.0);
  fx::member_load_z(2, 1, 0.0, 4.0, 10.0, 10.0);
  fx::finish();
  ASSERT_EQ(fx::solve(), 1);
  const double theta = 640.0 / 384000.0;
  EXPECT_NEAR(fx::displacement(1, 2), -theta, 1e-12);
  EXPECT_NEAR(fx::displacement(2, 2), 0.0, 1e-12);
  EXPECT_NEAR(fx::displacement(3, 2), theta, 1e-12);
  EXPECT_NEAR(fx::displacement(2, 1), 0.0, 1e-12);
}

TEST_F(AssemblyTest, CouplingsConnectNodes)
{
  // Node 3 coincides with the tip node 2. A coupling without spring type is rigid (1e-10);
  // a spring type of 1000 kN/m in z adds P/c = 10/1000 = 0.01 m; a spring of 0 counts as
  // 0.1 kN/m (no free release): 10/0.1 = 100 m.
  struct {
    int spring;
    double extra;
  } const cases[] = {{0, 0.0}, {4, 0.01}, {5, 100.0}};
  for (const auto& c : cases) {
    SetUp();
    fx::gele(4, fx::rigid, fx::rigid, 1000.0, fx::rigid, fx::rigid, fx::rigid);
    fx::gele(5, fx::rigid, fx::rigid, 0.0, fx::rigid, fx::rigid, fx::rigid);
    cantilever();
    fx::knot(3, 4.0, 0.0);
    fx::coupling(1, 2, 3, c.spring);
    fx::load_case(1);
    fx::node_load(3, 1, 0.0, 10.0);
    fx::finish();
    ASSERT_EQ(fx::solve(), 1);
    EXPECT_NEAR(fx::displacement(3, 1), 10.0 * 64.0 / 24000.0 + c.extra,
                1e-8 * (1.0 + c.extra)) << c.spring;
    EXPECT_NEAR(fx::displacement(2, 1), 10.0 * 64.0 / 24000.0, 1e-8) << c.spring;
  }
}

TEST_F(AssemblyTest, RigidCouplingActsAsArm)
{
  // Node 3 lies 2 m beyond the tip: the tip gets P = 10 and M = 20. With a = 2:
  // w2 = PL³/3EI + PaL²/2EI = 0.026667 + 0.02; φ2 = −(PL²/2EI + PaL/EI) = −0.02;
  // w3 = w2 − φ2·a = 0.046667 + 0.04 = 0.086667 m.
  cantilever();
  fx::knot(3, 6.0, 0.0);
  fx::coupling(1, 2, 3, 0, 0.25);
  fx::load_case(1);
  fx::node_load(3, 1, 0.0, 10.0);
  fx::finish();
  ASSERT_EQ(fx::solve(), 1);
  EXPECT_NEAR(fx::displacement(2, 1), 0.0466667, 1e-7);
  EXPECT_NEAR(fx::displacement(2, 2), -0.02, 1e-9);
  EXPECT_NEAR(fx::displacement(3, 1), 0.0866667, 1e-7);
}

TEST_F(AssemblyTest, SupportSpringsOnTheDiagonal)
{
  // A rigid support adds 1e15 to ux, uz and φy of its node; a support turned by 90° about y
  // carries its local x spring (1000) along global z.
  cantilever();
  fx::gele(5, 1000.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  fx::knot(2, 4.0, 0.0, 5, 1);
  drovik_kosy cs = {};
  cs.nr = 1;
  const double R90 = std::acos(-1.0) / 2.0;
  drovik_rotation_member(cs.m, 0.0, R90, 0.0);
  dbm_put(DROVIK_CH_KOSY, 1, &cs);
  fx::load_case(1);
  fx::finish();
  ASSERT_EQ(drovik_work_open(1, 1), 1);
  drovik_assemble_supports();
  drovik_work& w = drovik_w();
  drovik_knot n1, n2;
  dbm_get(DROVIK_CH_KNOT, 1, &n1);
  dbm_get(DROVIK_CH_KNOT, 2, &n2);
  for (int k = 0; k < 3; ++k)
    EXPECT_DOUBLE_EQ(drovik_band(w, n1.eq + k, 0), 1e15) << k;
  EXPECT_NEAR(drovik_band(w, n2.eq + 0, 0), 0.0, 1e-9);
  EXPECT_NEAR(drovik_band(w, n2.eq + 1, 0), 1000.0, 1e-9);
  EXPECT_NEAR(drovik_band(w, n2.eq + 2, 0), 0.0, 1e-9);
}

TEST_F(AssemblyTest, MechanismFailsTheSolve)
{
  // Pinned at node 1 only: the member can turn about it.
  fx::knot(1, 0.0, 0.0, 2);
  fx::knot(2, 4.0, 0.0);
  fx::stab(1, 1, 2, 1);
  fx::load_case(1);
  fx::node_load(2, 1, 0.0, 10.0);
  fx::finish();
  int code = 0;
  EXPECT_EQ(fx::solve(&code), 3);
  EXPECT_TRUE(code / 10 == 1 || code / 10 == 2) << code;
  EXPECT_TRUE(code % 10 == 1 || code % 10 == 3 || code % 10 == 5) << code;
}

TEST_F(AssemblyTest, LargeRotationFailsTheSolve)
{
  // A tip moment M = 1600 kNm turns the tip by ML/EI = 1600 · 4 / 8000 = 0.8 rad > π/4: the
  // matrix is regular but the system counts as far too soft; the code names node 2, φy (5).
  cantilever();
  fx::load_case(1);
  fx::node_load(2, 1, 0.0, 0.0, 1600.0);
  fx::finish();
  int code = 0;
  EXPECT_EQ(fx::solve(&code), 3);
  EXPECT_EQ(code, 25);
}

TEST_F(AssemblyTest, DegreeOfFreedomCodes)
{
  // Nodes 5 and 7 of a chain get equation indices 0 and 3; equation 5 is φy of node 7.
  fx::knot(5, 0.0, 0.0, 1);
  fx::knot(7, 4.0, 0.0);
  fx::stab(1, 5, 7, 1);
  fx::finish();
  ASSERT_EQ(drovik_work_open(1, 0), 1);
  int code = 0;
  drovik_dof_code(5, &code);
  EXPECT_EQ(code, 75);
  drovik_dof_code(3, &code);
  EXPECT_EQ(code, 71);
  drovik_dof_code(1, &code);
  EXPECT_EQ(code, 53);
}

TEST_F(AssemblyTest, MemberFailureStopsTheAssembly)
{
  // Member 2 has a section without Iz: its element cannot be formed; status 5 names it.
  fx::quer(2, 1, 100.0, 80000.0, 0.0, 300.0);
  cantilever();
  fx::knot(3, 8.0, 0.0);
  fx::stab(2, 2, 3, 2);
  fx::load_case(1);
  fx::finish();
  ASSERT_EQ(drovik_work_open(1, 1), 1);
  int status = 0, code = 0;
  drovik_assemble_members(&status, &code, 0);
  EXPECT_EQ(status, 5);
  EXPECT_EQ(code, 20);
}

TEST_F(AssemblyTest, LoadsOfUnknownLoadCasesAreLeftOut)
{
  cantilever();
  fx::load_case(1);
  fx::node_load(2, 1, 0.0, 10.0);
  fx::node_load(2, 9, 0.0, 1000.0);           // load case 9 has no record
  fx::member_load_z(1, 9, 0.0, 4.0, 50.0, 50.0);
  fx::finish();
  ASSERT_EQ(fx::solve(), 1);
  EXPECT_NEAR(fx::displacement(2, 1), 10.0 * 64.0 / 24000.0, 1e-11);
}

TEST_F(AssemblyTest, MembersOfOneLengthAndDirectionShareTheirMatrices)
{
  // A beam of four 4 m spans and a 6 m column: the spans share one stiffness and one rotation,
  // the column has its own of each. Every member still answers its own matrices, and each is
  // the matrix of a member formed alone.
  fx::knot(1, 0.0, 0.0, 1);
  for (int i = 2; i <= 5; ++i)
    fx::knot(i, 4.0 * (i - 1), 0.0, 3);
  fx::knot(6, 16.0, -6.0);
  for (int i = 1; i <= 4; ++i)
    fx::stab(i, i, i + 1, 1);
  fx::stab(5, 5, 6, 1);
  fx::load_case(1);
  fx::member_load_z(2, 1, 0.0, 4.0, 10.0, 10.0); // loads leave the stiffness alone
  fx::finish();
  ASSERT_EQ(fx::solve(), 1);
  const drovik_work& w = drovik_w();
  EXPECT_EQ(w.stiff_pool.count(), 3); // the zero matrix, the span, the column
  EXPECT_EQ(w.rot_pool.count(), 3);
  std::vector<double> span(drovik_member_stiffness(w, 0), drovik_member_stiffness(w, 0) + 144);
  std::vector<double> column(drovik_member_stiffness(w, 4), drovik_member_stiffness(w, 4) + 144);
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(drovik_member_stiffness(w, i), drovik_member_stiffness(w, 0)) << i;
  EXPECT_NE(span, column);
  EXPECT_NE(drovik_member_rotation(w, 4), drovik_member_rotation(w, 0));

  // The column formed alone has the same matrix in every bit.
  drovik_work_close();
  dbm_free();
  SetUp();
  fx::knot(5, 16.0, 0.0, 1);
  fx::knot(6, 16.0, -6.0);
  fx::stab(5, 5, 6, 1);
  fx::load_case(1);
  fx::finish();
  ASSERT_EQ(fx::solve(), 1);
  const double* alone = drovik_member_stiffness(drovik_w(), 0);
  EXPECT_EQ(std::memcmp(alone, column.data(), sizeof(double) * 144), 0);
}

TEST(MatrixPool, KeepsEachContentOnceAndTellsZeroSignsApart)
{
  drovik_matrix_pool pool(3);
  const double a[3] = {1.0, 2.0, 3.0}, b[3] = {1.0, 2.0, 3.0}, c[3] = {1.0, 2.0, 4.0};
  const double zero[3] = {0.0, 0.0, 0.0}, negative_zero[3] = {0.0, -0.0, 0.0};
  const int32_t na = pool.keep(a);
  EXPECT_EQ(pool.keep(b), na);
  const int32_t nc = pool.keep(c);
  EXPECT_NE(nc, na);
  EXPECT_EQ(pool.keep(zero), 0);
  const int32_t nn = pool.keep(negative_zero);
  EXPECT_NE(nn, 0);
  EXPECT_TRUE(std::signbit(pool.at(nn)[1]));
  EXPECT_EQ(pool.at(nc)[2], 4.0);
  EXPECT_EQ(pool.count(), 4);
  pool.reset();
  EXPECT_EQ(pool.count(), 1);
  EXPECT_EQ(pool.keep(c), 1);
}

TEST_F(AssemblyTest, BlockHelpers)
{
  const double A[6] = {1, 2, 3, 4, 5, 6};   // 2 × 3
  const double B[6] = {7, 8, 9, 10, 11, 12}; // 3 × 2
  double C[4];
  drovik_mat_mul(C, A, B, 2, 3, 2, 0, 0);
  EXPECT_DOUBLE_EQ(C[0], 58);
  EXPECT_DOUBLE_EQ(C[1], 64);
  EXPECT_DOUBLE_EQ(C[2], 139);
  EXPECT_DOUBLE_EQ(C[3], 154);
  double D[4];
  drovik_mat_mul(D, A, A, 2, 3, 2, 0, 1); // A·Aᵀ
  EXPECT_DOUBLE_EQ(D[0], 14);
  EXPECT_DOUBLE_EQ(D[1], 32);
  EXPECT_DOUBLE_EQ(D[3], 77);
  double E[9] = {};
  drovik_copy_block(E, 3, A, 3, 2, 2);
  EXPECT_DOUBLE_EQ(E[3], 4);
  EXPECT_DOUBLE_EQ(E[2], 0);
}

} // namespace
