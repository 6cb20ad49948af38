#include "drovik_analysis.h"
#include "drovik_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fx = drovik_fixture;

namespace {

// Member of length 4 m along global x, E = 10000 N/mm², A = 100 cm².
// EA = 10000 · 100 / 10 = 100000 kN, EA/L = 25000 kN/m.
// Iy = 800 cm⁴: EIy = 10000 · 800 · 1e-5 = 80 kNm²; 12EI/L³ = 15, 6EI/L² = 30, 4EI/L = 80,
// 2EI/L = 40. Iz = 200 cm⁴: EIz = 20 kNm²; 3.75, 7.5, 20, 10. G = 500 N/mm², It = 300 cm⁴:
// GIt = 500 · 300 · 1e-5 = 1.5 kNm², GIt/L = 0.375.
class ElementTest : public ::testing::Test {
protected:
  void model(int systype, double G = 500.0, double Ay = 0.0, double Az = 0.0)
  {
    drovik_create(systype);
    fx::mate(1, 10000.0, G, 6.0);
    fx::quer(1, 1, 100.0, 800.0, 200.0, 300.0, Ay, Az);
    fx::knot(1, 0.0, 0.0);
    fx::knot(2, 4.0, 0.0);
    fx::stab(1, 1, 2, 1);
    lcmap.assign(1002, 0);
    lcmap[1] = 1;
  }
  void set_control(void (*edit)(drovik_ctrl&))
  {
    drovik_ctrl c;
    dbm_get(DROVIK_CH_DROVIK, 1, &c);
    edit(c);
    dbm_put(DROVIK_CH_DROVIK, 1, &c);
  }
  // Forms the element of member 1 with one load column.
  int element(int mode = 1, double N = 0.0)
  {
    drovik_stab s;
    dbm_get(DROVIK_CH_STAB, 1, &s);
    drovik_rotation_member(T, s.angle[0], s.angle[1], s.angle[2]);
    W.assign(25 * 12, 0.0);
    double n = N, k = 1.0;
    const int r = drovik_member_element(mode, 0, &s, T, 1, lcmap.data(), 0, W.data(), 1.0, &n, &k);
    return r;
  }
  double K(int i, int j) const { return W[12 * (12 + j) + i]; }
  double F0(int i) const { return W[12 * 24 + i]; }
  void link_member_loads()
  {
    fx::finish();
  }

  std::vector<int32_t> lcmap;
  std::vector<double> W;
  double T[9];
};

TEST_F(ElementTest, PrismaticMemberIsTheClassicalBeamWithoutShear)
{
  model(3);
  ASSERT_EQ(element(), 1);
  // Expected 3-D beam stiffness. In the x-z plane φy = -duz/dx, so the couplings of uz with φy
  // change sign against the textbook form written with the slope; in the x-y plane φz = duy/dx.
  double E[12][12] = {};
  auto set = [&E](int i, int j, double v) { E[i][j] = E[j][i] = v; };
  set(0, 0, 25000); set(6, 6, 25000); set(0, 6, -25000);
  set(2, 2, 15); set(8, 8, 15); set(2, 8, -15);
  set(2, 4, -30); set(2, 10, -30); set(8, 4, 30); set(8, 10, 30);
  set(4, 4, 80); set(10, 10, 80); set(4, 10, 40);
  set(1, 1, 3.75); set(7, 7, 3.75); set(1, 7, -3.75);
  set(1, 5, 7.5); set(1, 11, 7.5); set(7, 5, -7.5); set(7, 11, -7.5);
  set(5, 5, 20); set(11, 11, 20); set(5, 11, 10);
  set(3, 3, 0.375); set(9, 9, 0.375); set(3, 9, -0.375);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      EXPECT_NEAR(K(i, j), E[i][j], 1e-8 * 25000) << i << "," << j;
  for (int i = 0; i < 12; ++i)
    EXPECT_NEAR(F0(i), 0.0, 1e-12) << i; // no loads, no self-weight load case
}

TEST_F(ElementTest, ShearDeformationGivesTheTimoshenkoBeam)
{
  // G·Az = 60 · 20 / 10 = 120 kN; Φ = 12EI / (GA·L²) = 12 · 80 / (120 · 16) = 0.5.
  // 12EI/(L³(1+Φ)) = 15/1.5 = 10; 6EI/(L²(1+Φ)) = 30/1.5 = 20;
  // (4+Φ)EI/(L(1+Φ)) = 4.5 · 20 / 1.5 = 60; (2−Φ)EI/(L(1+Φ)) = 1.5 · 20 / 1.5 = 20.
  model(1, 60.0, 0.0, 20.0);
  set_control([](drovik_ctrl& c) { c.shear = 1; });
  ASSERT_EQ(element(), 1);
  EXPECT_NEAR(K(2, 2), 10.0, 1e-9);
  EXPECT_NEAR(K(8, 8), 10.0, 1e-9);
  EXPECT_NEAR(K(2, 8), -10.0, 1e-9);
  EXPECT_NEAR(K(2, 4), -20.0, 1e-9);
  EXPECT_NEAR(K(8, 10), 20.0, 1e-9);
  EXPECT_NEAR(K(4, 4), 60.0, 1e-9);
  EXPECT_NEAR(K(10, 10), 60.0, 1e-9);
  EXPECT_NEAR(K(4, 10), 20.0, 1e-9);
  EXPECT_NEAR(K(0, 0), 25000.0, 1e-6);

  // The same section with the shear switch off is the Bernoulli beam again.
  set_control([](drovik_ctrl& c) { c.shear = 0; });
  ASSERT_EQ(element(), 1);
  EXPECT_NEAR(K(2, 2), 15.0, 1e-9);
  EXPECT_NEAR(K(4, 4), 80.0, 1e-9);
}

TEST_F(ElementTest, FixedEndForcesOfDistributedAndPointLoads)
{
  // Fixed-end forces acting on the member, F0 = −(equivalent nodal loads):
  //   uniform q = 6 kN/m, L = 4: qL/2 = 12, qL²/12 = 8;
  //   triangular 0 → q0 = 10 kN/m: 3q0L/20 = 6 at A, 7q0L/20 = 14 at B, q0L²/30 = 5.333 at A,
  //   q0L²/20 = 8 at B;
  //   point load P = 8 kN at a, b = L − a: Pb²(3a + b)/L³ and Pa²(a + 3b)/L³ at A and B,
  //   Pab²/L² and Pa²b/L²; a point load acts 1e-5 m after its position, so a = 2.00001 (at
  //   exactly L/2 these would be P/2 = 4 and PL/8 = 4).
  // With φy = −duz/dx the moment at A is positive and the one at B negative for loads in +z.
  const double P = 8.0, a = 2.00001, b = 4.0 - a, L = 4.0;
  struct Case {
    const char* name;
    void (*load)();
    double fa, ma, fb, mb;
  } const cases[] = {
      {"uniform", [] { fx::member_load_z(1, 1, 0.0, 4.0, 6.0, 6.0); }, -12.0, 8.0, -12.0, -8.0},
      {"triangular", [] { fx::member_load_z(1, 1, 0.0, 4.0, 0.0, 10.0); }, -6.0, 16.0 / 3.0,
       -14.0, -8.0},
      {"point", [] { fx::member_point_z(1, 1, 2.0, 8.0); }, -P * b * b * (3 * a + b) / (L * L * L),
       P * a * b * b / (L * L), -P * a * a * (a + 3 * b) / (L * L * L), -P * a * a * b / (L * L)},
  };
  for (const Case& c : cases) {
    model(1);
    fx::load_case(1);
    c.load();
    link_member_loads();
    ASSERT_EQ(element(), 1) << c.name;
    EXPECT_NEAR(F0(2), c.fa, 1e-9) << c.name;
    EXPECT_NEAR(F0(4), c.ma, 1e-9) << c.name;
    EXPECT_NEAR(F0(8), c.fb, 1e-9) << c.name;
    EXPECT_NEAR(F0(10), c.mb, 1e-9) << c.name;
    EXPECT_NEAR(F0(0), 0.0, 1e-9) << c.name;
    EXPECT_NEAR(F0(6), 0.0, 1e-9) << c.name;
  }
}

TEST_F(ElementTest, PointLoadPiecesShorterThanTheirNominalLength)
{
  // A point load at 3.2 m of the 4 m member acts at 3.20001 m; in doubles 3.20001 − 3.2 lies
  // just below 1e-5, and that piece must be marched all the same. a = 3.20001, b = L − a:
  // F0 at A = −Pb²(3a + b)/L³, at B −Pa²(a + 3b)/L³; moments Pab²/L² and −Pa²b/L².
  model(1);
  fx::load_case(1);
  fx::member_point_z(1, 1, 3.2, 8.0);
  link_member_loads();
  ASSERT_LT(3.20001 - 3.2, 1e-5);
  ASSERT_EQ(element(), 1);
  const double P = 8.0, L = 4.0, a = 3.2 + 1e-5, b = L - a;
  EXPECT_NEAR(F0(2), -P * b * b * (3 * a + b) / (L * L * L), 1e-12);
  EXPECT_NEAR(F0(8), -P * a * a * (a + 3 * b) / (L * L * L), 1e-12);
  EXPECT_NEAR(F0(4), P * a * b * b / (L * L), 1e-12);
  EXPECT_NEAR(F0(10), -P * a * a * b / (L * L), 1e-12);
}

TEST_F(ElementTest, TemperatureLoadsOfAClampedMember)
{
  // α = 1e-5 /K. Uniform change 30 K: free strain ε = 3e-4; held between walls the member
  // carries N = −EA·ε = −30 kN, so the walls push with +30 at A and −30 at B (along x).
  // Difference 20 K across h_z = 20 cm: free curvature κ = α·ΔT/h = 1e-5 · 20 / 0.2 = 1e-3 /m;
  // held, M = −EI·κ = −0.08 kNm all along: +0.08 acting at A, −0.08 at B; no shear.
  drovik_create(1);
  fx::mate(1, 10000.0, 500.0, 0.0, 1e-5);
  fx::quer(1, 1, 100.0, 800.0, 200.0, 300.0, 0.0, 0.0, 10.0, 20.0);
  fx::knot(1, 0.0, 0.0);
  fx::knot(2, 4.0, 0.0);
  fx::stab(1, 1, 2, 1);
  lcmap.assign(1002, 0);
  lcmap[1] = 1;
  fx::load_case(1);
  drovik_last l = {};
  l.target = 2;
  l.nr = 1;
  l.lc = 1;
  l.kind = 25;
  l.xa = 0.0;
  l.xb = 4.0;
  l.p[0] = 30.0;
  l.p[2] = 20.0;
  dbm_put(DROVIK_CH_LAST, 0, &l);
  fx::finish();
  ASSERT_EQ(element(), 1);
  EXPECT_NEAR(F0(0), 30.0, 1e-9);
  EXPECT_NEAR(F0(6), -30.0, 1e-9);
  EXPECT_NEAR(F0(4), 0.08, 1e-12);
  EXPECT_NEAR(F0(10), -0.08, 1e-12);
  EXPECT_NEAR(F0(2), 0.0, 1e-12);
  EXPECT_NEAR(F0(8), 0.0, 1e-12);
}

TEST_F(ElementTest, SelfWeightTakesPartOnlyWithItsLoadCase)
{
  // q = A·γ·1e-4 = 100 · 6 · 1e-4 = 0.06 kN/m along gravity (+z): qL/2 = 0.12, qL²/12 = 0.08.
  model(1);
  ASSERT_EQ(element(), 1);
  EXPECT_NEAR(F0(2), 0.0, 1e-12); // self-weight load case 0: never takes part
  set_control([](drovik_ctrl& c) { c.selfweight_lc = 1; });
  ASSERT_EQ(element(), 1);
  EXPECT_NEAR(F0(2), -0.12, 1e-12);
  EXPECT_NEAR(F0(4), 0.08, 1e-12);
  EXPECT_NEAR(F0(8), -0.12, 1e-12);
}

TEST_F(ElementTest, SpringJointAtTheStartReleasesTheMoment)
{
  // A hinge about y at A: propped cantilever, uz stiffness 3EI/L³ = 3 · 80 / 64 = 3.75.
  model(1);
  fx::gele(1, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);
  drovik_stab s;
  dbm_get(DROVIK_CH_STAB, 1, &s);
  s.ga = 1;
  dbm_put(DROVIK_CH_STAB, 1, &s);
  ASSERT_EQ(element(), 1);
  EXPECT_NEAR(K(2, 2), 3.75, 1e-6);
  EXPECT_NEAR(K(10, 10), 3.0 * 80.0 / 4.0, 1e-6);
  for (int j = 0; j < 12; ++j)
    EXPECT_NEAR(K(4, j), 0.0, 1e-6) << j;

  // The same hinge at B releases M_y there instead.
  s.ga = 0;
  s.gb = 1;
  dbm_put(DROVIK_CH_STAB, 1, &s);
  ASSERT_EQ(element(), 1);
  EXPECT_NEAR(K(8, 8), 3.75, 1e-6);
  EXPECT_NEAR(K(4, 4), 60.0, 1e-6);
  for (int j = 0; j < 12; ++j)
    EXPECT_NEAR(K(10, j), 0.0, 1e-6) << j;

  // A joint whose flexibilities are all 0 changes nothing.
  fx::gele(1, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid);
  ASSERT_EQ(element(), 1);
  EXPECT_NEAR(K(4, 4), 80.0, 1e-9);
}

TEST_F(ElementTest, SingularMembersCannotBeFormed)
{
  // Without Iz the 3-D element has no stiffness in the x-y plane: the elimination meets a zero
  // pivot.
  model(1);
  fx::quer(1, 1, 100.0, 800.0, 0.0, 300.0);
  EXPECT_EQ(element(), 5);

  double W0[24 * 12] = {};
  EXPECT_EQ(drovik_eliminate(W0, 0), 5);
}

TEST_F(ElementTest, AxialReleaseAtBothEndsLeavesAlmostNoAxialStiffness)
{
  // Axial flexibility 1e15 at both ends: EA_eff/L = 1/(2e15 + L/EA) = 5e-16 kN/m.
  model(1);
  fx::gele(1, 0.0, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid);
  drovik_stab s;
  dbm_get(DROVIK_CH_STAB, 1, &s);
  s.ga = 1;
  s.gb = 1;
  dbm_put(DROVIK_CH_STAB, 1, &s);
  ASSERT_EQ(element(), 1);
  EXPECT_NEAR(K(0, 0), 5e-16, 1e-18);
  EXPECT_NEAR(K(2, 2), 15.0, 1e-9);
}

TEST_F(ElementTest, SecondOrderSeries)
{
  // β = −d²·N·f = 1.69, λ = 1.3: c0 = (sin λ − λ + λ³/6)/λ⁵, c1 = (cos λ − 1 + λ²/2)/λ⁴,
  // c2 = (λ − sin λ)/λ³, c3 = (1 − cos λ)/λ², c4 = sin λ / λ, c5 = cos λ, c6 = −λ sin λ.
  const double l = 1.3, s = std::sin(l), c = std::cos(l);
  const double expected[7] = {(s - l + l * l * l / 6) / std::pow(l, 5),
                              (c - 1 + l * l / 2) / std::pow(l, 4),
                              (l - s) / std::pow(l, 3),
                              (1 - c) / (l * l),
                              s / l,
                              c,
                              -l * s};
  double got[7];
  ASSERT_EQ(drovik_second_order(got, -1.69, 1.0, 1.0, 1), 1);
  for (int i = 0; i < 7; ++i)
    EXPECT_NEAR(got[i], expected[i], 2e-5 * std::fabs(expected[i]) + 1e-9) << i;

  const double first[7] = {1.0 / 120, 1.0 / 24, 1.0 / 6, 0.5, 1.0, 1.0, 0.0};
  ASSERT_EQ(drovik_second_order(got, 1e-6, 1.0, 1.0, 1), 1);
  for (int i = 0; i < 7; ++i)
    EXPECT_DOUBLE_EQ(got[i], first[i]);
  ASSERT_EQ(drovik_second_order(got, -50.0, 1.0, 1.0, 0), 1);
  EXPECT_DOUBLE_EQ(got[4], 1.0);
  EXPECT_EQ(drovik_second_order(got, -1001.0, 1.0, 1.0, 1), 5);
  EXPECT_EQ(drovik_second_order(got, 1001.0, 1.0, 1.0, 1), 5);
}

TEST_F(ElementTest, CompressionSoftensTheMember)
{
  // Fixed-fixed member under P = 20 kN compression: λ = L·sqrt(P/EI) = 4 · sqrt(20/80) = 2.
  // Stability functions: k11 = λ(sin λ − λ cos λ)/D, k12 = λ(λ − sin λ)/D with
  // D = 2 − 2 cos λ − λ sin λ; K(φ,φ) = (EI/L)·k11 = 20 · 3.43612 = 68.72,
  // K(φA,φB) = 20 · 2.15193 = 43.04, K(uz,uz) = 12EI/L³ · λ³ sin λ / (12 D) = 15 · 0.59801.
  model(1);
  ASSERT_EQ(element(2, -20.0), 1);
  const double l = 2.0, s = std::sin(l), c = std::cos(l), D = 2 - 2 * c - l * s;
  EXPECT_NEAR(K(4, 4), 20.0 * l * (s - l * c) / D, 1e-3);
  EXPECT_NEAR(K(4, 10), 20.0 * l * (l - s) / D, 1e-3);
  EXPECT_NEAR(K(2, 2), 15.0 * l * l * l * s / (12 * D), 1e-4);
  EXPECT_NEAR(K(4, 4), 68.7224, 1e-3);

  // Far beyond buckling the series leave their range.
  EXPECT_EQ(element(2, -20000.0), 5);
}

TEST_F(ElementTest, SectionValues)
{
  drovik_create(1);
  drovik_mate m = {};
  m.E = 10000.0;
  m.G = 500.0;
  m.divisor = 1.25;
  drovik_quer q = {};
  q.A = 100.0;
  q.Ay = 50.0;
  q.Az = 60.0;
  q.It = 300.0;
  q.Iy = 1000.0;
  q.Iz = 200.0;
  q.hy = 10.0;
  q.hz = 20.0;
  double f[6], R[9], hy, hz;

  drovik_section_values(f, R, &hy, &hz, &q, 0, &m, 0);
  EXPECT_DOUBLE_EQ(f[0], 10.0 / (10000.0 * 100.0));
  EXPECT_DOUBLE_EQ(f[1], 0.0); // shear switch off
  EXPECT_DOUBLE_EQ(f[2], 0.0);
  EXPECT_DOUBLE_EQ(f[3], 1.0); // plane frame: no torsion
  EXPECT_DOUBLE_EQ(f[4], 1e5 / (10000.0 * 1000.0));
  EXPECT_DOUBLE_EQ(f[5], 1e5 / (10000.0 * 200.0));
  EXPECT_DOUBLE_EQ(hy, 10.0);
  EXPECT_DOUBLE_EQ(hz, 20.0);

  drovik_section_values(f, R, &hy, &hz, &q, 0, &m, 1); // E and G divided by 1.25
  EXPECT_DOUBLE_EQ(f[0], 10.0 / (8000.0 * 100.0));

  // Principal axes in a plane model: Iy,eff = (Iy + Iz)/2 + (Iy − Iz)/2 · cos 2α.
  // α = 30°: 600 + 400 · 0.5 = 800; α = 60°: 600 − 200 = 400; α = 90°: Iz = 200.
  const double deg = std::acos(-1.0) / 180.0;
  const struct {
    double alpha, Iy;
  } angles[] = {{30 * deg, 800.0}, {60 * deg, 400.0}, {90 * deg, 200.0}, {0.001, 1000.0}};
  for (const auto& a : angles) {
    q.alpha = a.alpha;
    drovik_section_values(f, R, &hy, &hz, &q, 0, &m, 0);
    EXPECT_NEAR(f[4], 1e5 / (10000.0 * a.Iy), 1e-12) << a.alpha;
    EXPECT_DOUBLE_EQ(R[4], 1.0);
  }
  q.alpha = 0.002; // counts: 600 + 400 · cos 0.004
  drovik_section_values(f, R, &hy, &hz, &q, 0, &m, 0);
  EXPECT_NEAR(f[4], 1e5 / (10000.0 * (600.0 + 400.0 * std::cos(0.004))), 1e-15);
  EXPECT_GT(f[4], 1e5 / (10000.0 * 1000.0));

  // Space frame: the angle rotates R instead, and shear and torsion count.
  drovik_create(3);
  drovik_ctrl c;
  dbm_get(DROVIK_CH_DROVIK, 1, &c);
  c.shear = 1;
  dbm_put(DROVIK_CH_DROVIK, 1, &c);
  q.alpha = 0.002;
  drovik_section_values(f, R, &hy, &hz, &q, 0, &m, 0);
  EXPECT_DOUBLE_EQ(R[4], std::cos(0.002));
  EXPECT_DOUBLE_EQ(R[7], std::sin(0.002));
  EXPECT_DOUBLE_EQ(R[5], -std::sin(0.002));
  EXPECT_DOUBLE_EQ(f[4], 1e5 / (10000.0 * 1000.0));
  EXPECT_DOUBLE_EQ(f[1], 10.0 / (500.0 * 50.0));
  EXPECT_DOUBLE_EQ(f[3], 1e5 / (500.0 * 300.0));
  q.Ay = 0.0;
  drovik_section_values(f, R, &hy, &hz, &q, 0, &m, 0);
  EXPECT_DOUBLE_EQ(f[1], 0.0); // a missing shear area is rigid in shear, not an error
}

TEST_F(ElementTest, StationedSectionsUseTheRecordUntilTheLibraryAnswers)
{
  model(1);
  drovik_quer q;
  dbm_get(DROVIK_CH_QUER, 1, &q);
  q.nstations = 11;
  for (int i = 0; i < 11; ++i)
    q.station[i] = 100 + i;
  dbm_put(DROVIK_CH_QUER, 1, &q);
  ASSERT_EQ(element(), 1);
  EXPECT_NEAR(K(4, 4), 80.0, 1e-9);

  drovik_stab s;
  dbm_get(DROVIK_CH_STAB, 1, &s);
  int created = 1;
  // On an interior station the stored object is handed out and nothing is created.
  drovik_section_ref r = drovik_section_at(&s, 2.0, &created);
  EXPECT_EQ(r.handle, 105);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(drovik_section_at(&s, 0.0, &created).handle, 100);
  EXPECT_EQ(drovik_section_at(&s, 4.0, &created).handle, 110);
  // Between stations an interpolated object would be needed: none without the library.
  EXPECT_EQ(drovik_section_at(&s, 2.1, &created).handle, -1);
  EXPECT_EQ(created, 0);
}

} // namespace
