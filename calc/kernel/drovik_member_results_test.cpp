#include "drovik_analysis.h"
#include "drovik_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fx = drovik_fixture;

namespace {

struct Point {
  double x;
  int states;
  std::vector<int> numbers;
  std::vector<double> values;
  int section;
  int quer;
};
std::vector<Point> g_points;
int g_answer = 1;

int collect(int, int, int, int states, const int* numbers, const double* values, double x,
            int section, const drovik_quer* quer, const drovik_mate*)
{
  g_points.push_back({x, states, std::vector<int>(numbers, numbers + states),
                      std::vector<double>(values, values + 6 * states), section,
                      quer ? quer->nr : 0});
  return g_answer;
}

// EI = 8000 kNm², EA = 100000 kN (E = 10000 N/mm², A = 100 cm², Iy = 80000 cm⁴).
class MemberResultsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    g_points.clear();
    g_answer = 1;
    drovik_messages_off();
    drovik_create(1);
    fx::mate(1, 10000.0, 500.0);
    fx::quer(1, 1, 100.0, 80000.0, 20000.0, 300.0);
    fx::gele(1, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid);
    fx::gele(2, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);
    fx::gele(3, 0.0, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);
    fx::gele(4, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid); // hinge in My
    fx::load_case(1);
  }
  void TearDown() override { dbm_free(); }
  // Cantilever of length L clamped at node 1.
  static void cantilever(double L)
  {
    fx::knot(1, 0.0, 0.0, 1);
    fx::knot(2, L, 0.0);
    fx::stab(1, 1, 2, 1);
  }
  static std::vector<double> xs()
  {
    std::vector<double> v;
    for (const Point& p : g_points)
      v.push_back(p.x);
    return v;
  }
};

TEST_F(MemberResultsTest, DivisionPointsAndEnds)
{
  // Mode 0 with 4 divisions on a member without member loads: just inside the start, then L/4,
  // L/2, 3L/4 and L.
  cantilever(4.0);
  fx::load(1, 2, 1, 5, 0.0, 0.0, 0.0, 0.0, 10.0);
  ASSERT_EQ(drovik_run(11), 0);
  EXPECT_EQ(drovik_erg_stab(1, 3, 1, 0, 0, 4, 0.0, collect), 1);
  const std::vector<double> x = xs();
  ASSERT_EQ(x.size(), 5u);
  EXPECT_NEAR(x[0], 1e-6, 1e-12);
  EXPECT_DOUBLE_EQ(x[1], 1.0);
  EXPECT_DOUBLE_EQ(x[2], 2.0);
  EXPECT_DOUBLE_EQ(x[3], 3.0);
  EXPECT_DOUBLE_EQ(x[4], 4.0);
  // M(x) = −P(L − x), V = 10 throughout.
  for (const Point& p : g_points) {
    ASSERT_EQ(p.states, 1);
    EXPECT_EQ(p.numbers[0], 1);
    EXPECT_NEAR(p.values[4], -10.0 * (4.0 - p.x), 1e-9) << p.x;
    EXPECT_NEAR(p.values[2], 10.0, 1e-9) << p.x;
    EXPECT_EQ(p.section, -1); // no library section
    EXPECT_EQ(p.quer, 1);
  }
  // A spacing of 1.5 m with points 0 asks for ceil(4/1.5) = 3 divisions.
  g_points.clear();
  drovik_erg_stab(1, 3, 1, 0, 0, 0, 1.5, collect);
  EXPECT_EQ(xs().size(), 1u + 3u);
}

TEST_F(MemberResultsTest, LoadBoundariesInModeOne)
{
  // A point load at L/3 adds the point L/3 (before it) and L/3 + 1e-5 (after it).
  // Simply supported, L = 3, P = 9 at a = 1 (acting at 1.00001): V jumps from 6 to −3.
  fx::knot(1, 0.0, 0.0, 2);
  fx::knot(2, 3.0, 0.0, 3);
  fx::stab(1, 1, 2, 1);
  fx::load(2, 1, 1, 9, 1.0, 0.0, 0.0, 0.0, 9.0);
  ASSERT_EQ(drovik_run(11), 0);
  drovik_erg_stab(1, 3, 1, 1, 1, 1, 0.0, collect);
  const std::vector<double> x = xs();
  ASSERT_EQ(x.size(), 4u);
  EXPECT_NEAR(x[1], 1.0, 1e-12);
  EXPECT_NEAR(x[2], 1.0 + 1e-5, 1e-12);
  EXPECT_DOUBLE_EQ(x[3], 3.0);
  const double b = 3.0 - 1.00001;
  EXPECT_NEAR(g_points[1].values[2], 9.0 * b / 3.0, 1e-9);
  EXPECT_NEAR(g_points[2].values[2], 9.0 * b / 3.0 - 9.0, 1e-9);
  EXPECT_NEAR(g_points[3].values[4], 0.0, 1e-9);
}

TEST_F(MemberResultsTest, TouchingLoadsActOnlyWhereTheyLie)
{
  // Span L = 6 on two supports, q1 = 4 kN/m over [0, 3] and q2 = 2 kN/m over [3 + δ, 6]: a
  // load that starts a rounding error before (δ < 0) or after the end of the other, or within
  // the merge tolerance, acts only where it lies. Closed form with b = 3 + δ:
  //   R1 = (q1·3·(L − 1.5) + q2·(L − b)²/2) / L,
  //   V(x) = R1 − q1·min(x, 3) − q2·max(0, x − b),
  //   M(x) = R1·x − q1·m·(x − m/2) − q2·max(0, x − b)²/2 with m = min(x, 3).
  const double L = 6.0, q1 = 4.0, q2 = 2.0, a = 3.0;
  const double ulp = std::nextafter(a, 4.0) - a;
  for (double delta : {-ulp, 0.0, ulp, -1e-10, 1e-10, -1e-8, 1e-8}) {
    SCOPED_TRACE(delta);
    g_points.clear();
    drovik_create(1);
    fx::mate(1, 10000.0, 500.0);
    fx::quer(1, 1, 100.0, 80000.0, 20000.0, 300.0);
    fx::gele(2, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);
    fx::gele(3, 0.0, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);
    fx::load_case(1);
    fx::knot(1, 0.0, 0.0, 2);
    fx::knot(2, L, 0.0, 3);
    fx::stab(1, 1, 2, 1);
    const double b = a + delta;
    fx::load(2, 1, 1, 15, 0.0, a, q1, q1, 0.0);
    fx::load(2, 1, 1, 15, b, L - b, q2, q2, 0.0);
    ASSERT_EQ(drovik_run(11), 0);
    const double R1 = (q1 * a * (L - a / 2.0) + q2 * (L - b) * (L - b) / 2.0) / L;
    // Boundaries closer than the merge tolerance 1e-9 are one point: a gap or overlap below it
    // moves a load by |δ| at most, the results by q1·|δ|·L.
    const double tol = 1e-9 + (std::fabs(delta) < 1e-9 ? q1 * std::fabs(delta) * L : 0.0);
    auto check = [&](const Point& p) {
      const double m = std::min(p.x, a), r = std::max(0.0, p.x - b);
      EXPECT_NEAR(p.values[2], R1 - q1 * m - q2 * r, tol) << p.x;
      EXPECT_NEAR(p.values[4], R1 * p.x - q1 * m * (p.x - m / 2.0) - q2 * r * r / 2.0, tol)
          << p.x;
    };
    // Every point of the walk (load boundaries, sixths of the span, the ends) ...
    drovik_erg_stab(1, 3, 1, 1, 1, 6, 0.0, collect);
    ASSERT_GE(g_points.size(), 7u);
    EXPECT_DOUBLE_EQ(g_points.back().x, L);
    for (const Point& p : g_points)
      check(p);
    // ... and single points just beyond the join and further on.
    for (double x : {3.25, 4.5, 5.5}) {
      g_points.clear();
      drovik_erg_stab(1, 3, 1, 1, 3, 0, x, collect);
      ASSERT_EQ(g_points.size(), 1u);
      check(g_points[0]);
    }
    dbm_free();
  }
}

TEST_F(MemberResultsTest, OneRequestedPoint)
{
  // Mode 3 stops after the requested point; beyond the member it is kept 1e-4 inside.
  cantilever(4.0);
  fx::load(1, 2, 1, 5, 0.0, 0.0, 0.0, 0.0, 10.0);
  ASSERT_EQ(drovik_run(11), 0);
  drovik_erg_stab(1, 3, 1, 1, 3, 0, 2.5, collect);
  ASSERT_EQ(xs(), std::vector<double>{2.5});
  g_points.clear();
  drovik_erg_stab(1, 3, 1, 1, 3, 0, 7.0, collect);
  ASSERT_EQ(g_points.size(), 1u);
  EXPECT_DOUBLE_EQ(g_points[0].x, 4.0 - 1e-4);
  EXPECT_NEAR(g_points[0].values[4], -10.0 * 1e-4, 1e-9);
}

TEST_F(MemberResultsTest, QuantitiesAndAxes)
{
  // An inclined cantilever from (0, 0) to (3, −4), L = 5, with a tip force of 10 kN in global
  // x. Local x = (0.6, 0, −0.8): N = 6 kN, Vz = 8 kN (local z = (0.8, 0, 0.6)).
  fx::knot(1, 0.0, 0.0, 1);
  fx::knot(2, 3.0, -4.0);
  fx::stab(1, 1, 2, 1);
  fx::load(1, 2, 1, 5, 0.0, 0.0, 10.0, 0.0, 0.0);
  ASSERT_EQ(drovik_run(11), 0);
  const std::vector<double> f3 = fx::member_values(1, 3, 1, 1, 2.0);
  ASSERT_EQ(f3.size(), 6u);
  EXPECT_NEAR(f3[0], 6.0, 1e-9);
  EXPECT_NEAR(f3[2], 8.0, 1e-9);
  EXPECT_NEAR(f3[4], -8.0 * 3.0, 1e-9); // M = −Vz·(L − x)
  // Quantity 2 of linear results is quantity 3.
  EXPECT_EQ(fx::member_values(1, 2, 1, 1, 2.0), f3);
  // Quantity 1 turns the displacements into global axes: at the tip they are the node's;
  // quantity 0 keeps the member axes.
  const std::vector<double> node = fx::node_values(1, 0, 2, 1);
  ASSERT_EQ(node.size(), 6u);
  drovik_erg_stab(1, 1, 1, 1, 0, 1, 0.0, collect);
  ASSERT_FALSE(g_points.empty());
  const std::vector<double> ug = g_points.back().values;
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(ug[i], node[i], 1e-9 * std::fabs(node[0])) << i;
  g_points.clear();
  drovik_erg_stab(1, 0, 1, 1, 0, 1, 0.0, collect);
  const std::vector<double> ul = g_points.back().values;
  EXPECT_NEAR(ul[0], 0.6 * node[0] - 0.8 * node[2], 1e-9 * std::fabs(node[0]));
  EXPECT_NEAR(ul[2], 0.8 * node[0] + 0.6 * node[2], 1e-9 * std::fabs(node[0]));
}

TEST_F(MemberResultsTest, TheWalkArrivesAtTheEndForces)
{
  // Two spans with a trapezoidal load, a point load and a moment: at the end of member 1 the
  // walk gives the section forces whose negatives the analysis stored as the end forces at B.
  fx::knot(1, 0.0, 0.0, 2);
  fx::knot(2, 5.0, 0.0, 3);
  fx::knot(3, 9.0, 0.0, 3);
  fx::stab(1, 1, 2, 1);
  fx::stab(2, 2, 3, 1);
  fx::load(2, 1, 1, 15, 0.5, 3.0, 2.0, 8.0, 0.0);
  fx::load(2, 1, 1, 9, 4.0, 0.0, 3.0, 0.0, 5.0);
  fx::load(2, 1, 1, 10, 2.0, 0.0, 0.0, 7.0, 0.0);
  fx::load(2, 2, 1, 13, 0.0, 0.0, 1.0, 1.0, 0.0);
  ASSERT_EQ(drovik_run(11), 0);
  drovik_erg_stab(1, 3, 1, 1, 0, 1, 0.0, collect);
  ASSERT_FALSE(g_points.empty());
  const Point& end = g_points.back();
  EXPECT_DOUBLE_EQ(end.x, 5.0);
  const drovik_stab s = fx::record<drovik_stab>(DROVIK_CH_STAB, 1);
  const drovik_erg r = fx::record<drovik_erg>(DROVIK_CH_EVLB, s.res[0]);
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(end.values[i], -r.g[3][i], 1e-9) << i;
  g_points.clear();
  drovik_erg_stab(1, 0, 1, 1, 0, 1, 0.0, collect);
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(g_points.back().values[i], r.g[2][i], 1e-12) << i;
}

TEST_F(MemberResultsTest, StartHingeActsBeforeTheWalk)
{
  // Propped cantilever hinged at its start on a clamped node: the node does not turn, the
  // member end behind the hinge does, by −qL³/(48EI) = −10 · 64 / 384000 (φy = −dw/dx).
  fx::knot(1, 0.0, 0.0, 1);
  fx::knot(2, 4.0, 0.0, 1);
  fx::stab(1, 1, 2, 1, 4, 0);
  fx::load(2, 1, 1, 15, 0.0, 0.0, 10.0, 10.0, 0.0);
  ASSERT_EQ(drovik_run(11), 0);
  EXPECT_NEAR(fx::node_values(1, 0, 1, 1)[4], 0.0, 1e-12);
  const std::vector<double> u = fx::member_values(1, 0, 1, 1, 0.0);
  EXPECT_NEAR(u[4], -640.0 / 384000.0, 1e-6 * 640.0 / 384000.0);
  // No moment at the hinge: 1e-4 inside, M = (3qL/8)·x − qx²/2 = 15 · 1e-4 − 5e-8.
  EXPECT_NEAR(fx::member_values(1, 3, 1, 1, 0.0)[4], 15.0 * 1e-4 - 5e-8, 1e-9);
}

TEST_F(MemberResultsTest, AllStatesAndTheStop)
{
  // Three load cases in one walk; a negative callback result stops it and is returned.
  cantilever(4.0);
  fx::load_case(2);
  fx::load_case(3);
  for (int lc = 1; lc <= 3; ++lc)
    fx::load(1, 2, lc, 5, 0.0, 0.0, 0.0, 0.0, 10.0 * lc);
  ASSERT_EQ(drovik_run(11), 0);
  drovik_erg_stab(1, 3, 1, 0, 3, 0, 2.0, collect);
  ASSERT_EQ(g_points.size(), 1u);
  EXPECT_EQ(g_points[0].numbers, (std::vector<int>{1, 2, 3}));
  for (int lc = 1; lc <= 3; ++lc)
    EXPECT_NEAR(g_points[0].values[6 * (lc - 1) + 4], -20.0 * lc, 1e-9);
  g_points.clear();
  g_answer = -3;
  EXPECT_EQ(drovik_erg_stab(1, 3, 1, 0, 0, 4, 0.0, collect), -3);
  EXPECT_EQ(g_points.size(), 1u);
}

TEST_F(MemberResultsTest, SegmentsWithTheirSections)
{
  // Two segments (sections 1 and 2, 1.5 m and 2.5 m): a point just inside the second segment
  // is added, and each point carries the section of its segment.
  fx::quer(2, 1, 100.0, 40000.0, 20000.0, 300.0);
  cantilever(4.0);
  drovik_stab s = fx::record<drovik_stab>(DROVIK_CH_STAB, 1);
  s.quer[1] = 2;
  s.len[0] = 1.5f;
  dbm_put(DROVIK_CH_STAB, 1, &s);
  fx::load(1, 2, 1, 5, 0.0, 0.0, 0.0, 0.0, 10.0);
  ASSERT_EQ(drovik_run(11), 0);
  drovik_erg_stab(1, 3, 1, 1, 4, 2, 0.0, collect);
  std::vector<std::pair<double, int>> got;
  for (const Point& p : g_points)
    got.emplace_back(p.x, p.quer);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_NEAR(got[0].first, 1e-6, 1e-12);
  EXPECT_EQ(got[0].second, 1);
  EXPECT_DOUBLE_EQ(got[1].first, 1.5); // end of the constant segment
  EXPECT_EQ(got[1].second, 1);
  EXPECT_NEAR(got[2].first, 1.5 + 1e-6, 1e-9);
  EXPECT_EQ(got[2].second, 2);
  EXPECT_DOUBLE_EQ(got[3].first, 2.0); // division point
  EXPECT_DOUBLE_EQ(got[4].first, 4.0);
  // Deflection of the stepped cantilever at its tip: PL³/(3EI₂) − P·1.5³/3 · (1/EI₂ − 1/EI₁)
  // ... the part of the curvature over the stiffer first segment, with EI₁ = 8000, EI₂ = 4000:
  // w = ∫ M·m/EI: ∫₀^1.5 P(4−x)²/EI₁ + ∫_1.5^4 P(4−x)²/EI₂ = P[(64 − 15.625)/3/8000 +
  // 15.625/3/4000] = 10 · (0.0020156 + 0.0013021).
  const double w = 10.0 * ((64.0 - 15.625) / 3.0 / 8000.0 + 15.625 / 3.0 / 4000.0);
  EXPECT_NEAR(fx::node_values(1, 0, 2, 1)[2], w, 1e-6 * w);
}

} // namespace
