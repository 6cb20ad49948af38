// Tests of the dowel circle of the design library against values worked by hand from EN 1995-1-1
// with the German annex. Post 14/40 and beam 16/40 of C24, class 3, service class 1: k_mod 0.9,
// f_v,d 2.7692 N/mm², k_cr 0.5. Dowels 12 mm S235 (M_y,k 69071 Nmm) in double shear, the post at the
// sides (t_1 140 mm), the beam in the middle (t_2 160 mm). Mode (8.7 k) governs: 1.15 √(2 β / (1 + β))
// √(2 M_y f_h,1 d) = 1.15 √(2 M_y d · 2 f_h,1 f_h,2 / (f_h,1 + f_h,2)), the same at every angle of a
// post and a beam at right angles: f_h,0 25.256, f_h,90 16.507 → 2 · 25.256 · 16.507 / 41.763 = 19.965,
// √(2 · 69071 · 12 · 19.965) = 5752.9, · 1.15 = 6615.8 N per plane (mode j 14167, h 15847 N larger);
// R_d = 2 · 0.9 · 6.6158 / 1.3 = 9.1604 kN per dowel.
#include <haskel.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

class HaskelDowelCircle : public ::testing::Test
{
protected:
  void TearDown() override
  {
    if (m_s)
      HASKEL_CloseSession(m_s);
  }
  // count dowels on each of `circles` circles, the outermost of `radius`, each further one `spacing`
  // inside (cm)
  void Open(int count, double radius, int check = 1, int task = 0, int annex = 1, int circles = 1, double spacing = 0.0)
  {
    m_s = HASKEL_StartSession(3);
    HASKEL_SetCode(m_s, 2, annex);
    HASKEL_SetKCR(m_s, 0);
    HASKEL_SetDampness(m_s, 0);
    HASKEL_DefineSystemValues(m_s, 20, 1, 1, radius);
    const double v[12] = {24, 14.5, 0.4, 21, 2.5, 4.0, 11000, 350, 1.0, 0, 1.0, 1.3};
    HASKEL_SetBeam(m_s, 0, 14.0, 40.0, "NH", 0.0);
    HASKEL_SetBeam(m_s, 1, 16.0, 40.0, "NH", 0.0);
    for (int m = 0; m < 2; ++m)
      for (int i = 0; i < 12; ++i)
        HASKEL_SetBeamSSD(m_s, m, i, v[i]);
    HASKEL_SetGroup(m_s, HASKEL_DOWEL, 12.0, count, circles, 0.0, 6);
    HASKEL_SetFastenerDistances(m_s, 0.0, 0.0, spacing, 0.0, 0.0, 8);
    HASKEL_CIRCLE_SetCheck(m_s, check, task);
  }
  int Calculate()
  {
    const char* msg = nullptr;
    const int ok = HASKEL_StartCalculation(m_s, &msg);
    m_message = msg ? msg : "";
    return ok;
  }
  int m_s = 0;
  std::string m_message;
};

// M 10 kNm on 8 dowels at r 20 cm: DM = 1000 / (8 · 20) = 6.25 kN per dowel, 6.25 / 9.1604 = 0.68228.
// The members' shear in the section through the centre: the tangential forces of the dowels of half
// the circle across the member, spread evenly M / (pi r) = 1000 / (pi · 20) = 15.9155 kN; the
// discrete sum 6.25 (1 + 2 cos 45°) = 15.0888 kN is smaller: Qv = Qh = 15.9155 kN. The post's two
// parts 14/40 at the sides share Qh: tau = 1.5 · 15.9155 / (0.5 · 2 · 560) = 0.42631 N/mm², / 2.76923
// = 0.15395; beam 1.5 · 15.9155 / (0.5 · 640) = 0.74604, 0.26940.
// With Q 8 kN besides: V/n = 1, the first dowel (level with the centre, on its right) takes 1 + 6.25
// = 7.25 kN straight up (90° to
// the horizontal beam's grain, 90° to the horizontal), 0.79145; the beam's Qv = 15.9155 + 8 / 2 =
// 19.9155 kN, the post's Qh stays 15.9155 kN.
TEST_F(HaskelDowelCircle, MomentAndShearOnTheDowelsAndTheMembers)
{
  Open(8, 20.0);
  HASKEL_SetLoadcase2(m_s, 0.0, 0.0, 10.0, 3);
  HASKEL_SetLoadcase2(m_s, 0.0, 8.0, 10.0, 3);
  ASSERT_EQ(Calculate(), 1) << m_message;

  int n = 0;
  double H = 0, V = 0, DH = 0, DV = 0, DM = 0, Qv = 0, Qh = 0;
  ASSERT_EQ(HASKEL_CIRCLE_GetResultsForces(m_s, 1, &n, &H, &V, &DH, &DV, &DM, &Qv, &Qh, nullptr), 1);
  EXPECT_EQ(n, 1);   // one circle
  EXPECT_NEAR(DM, 6.25, 1e-12);
  EXPECT_NEAR(Qv, 15.9155, 0.0001);
  EXPECT_NEAR(Qh, 15.9155, 0.0001);
  double Rd = 0, relF = 0, resP = 0, relVE = 0, angle = 0;
  double dir = 0;
  HASKEL_CIRCLE_GetResultsDiameterForces(m_s, 1, 0, &Rd, &relF, &resP, &relVE, &angle, &dir, 8, nullptr);
  EXPECT_NEAR(Rd, 9.1604, 0.001);
  EXPECT_NEAR(resP, 6.25, 1e-9);
  EXPECT_NEAR(relVE, 0.68228, 0.0002);
  double tp = 0, tb = 0, rp = 0, rb = 0;
  HASKEL_CIRCLE_GetResultsDiameterStresses(m_s, 1, 0, &tb, &tp, &rb, &rp, nullptr);
  EXPECT_NEAR(tp, 0.42631, 0.0001);
  EXPECT_NEAR(rp, 0.15395, 0.0001);
  EXPECT_NEAR(tb, 0.74604, 0.0001);
  EXPECT_NEAR(rb, 0.26940, 0.0001);
  double radius = 0, d = 0, erfn = 0;
  int count = 0;
  HASKEL_CIRCLE_GetResultsDiameterValues(m_s, 1, 0, &radius, &d, nullptr, &erfn, &count, nullptr);
  EXPECT_DOUBLE_EQ(radius, 20.0);
  EXPECT_DOUBLE_EQ(d, 12.0);
  EXPECT_EQ(count, 8);

  HASKEL_CIRCLE_GetResultsForces(m_s, 2, &n, &H, &V, &DH, &DV, &DM, &Qv, &Qh, nullptr);
  EXPECT_NEAR(DV, 1.0, 1e-12);
  EXPECT_NEAR(Qv, 19.9155, 0.0001);
  EXPECT_NEAR(Qh, 15.9155, 0.0001);
  HASKEL_CIRCLE_GetResultsDiameterForces(m_s, 2, 0, &Rd, &relF, &resP, &relVE, &angle, &dir, 8, nullptr);
  EXPECT_NEAR(resP, 7.25, 1e-9);
  EXPECT_NEAR(relVE, 0.79145, 0.0002);
  EXPECT_NEAR(angle, 90.0, 1e-9);
  EXPECT_NEAR(dir, 90.0, 1e-9);
  // The dowels at r 20 cm reach h_e = 40 / 2 + 20 = 40 cm = h, beyond 0.7 h: with the German annex
  // (NCI to 8.1.4) the members need no splitting check. Load case 0 is case 2, the larger
  // utilisation.
  double F90 = 0, rel = 1;
  HASKEL_CIRCLE_GetResultsSplitting(m_s, 2, 1, nullptr, &F90, &rel, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr);
  EXPECT_EQ(F90, -1.0);
  EXPECT_EQ(rel, 0.0);
  HASKEL_CIRCLE_GetResultsDiameterForces(m_s, 0, 0, nullptr, nullptr, nullptr, &relVE, nullptr, nullptr, 8, nullptr);
  EXPECT_NEAR(relVE, 0.79145, 0.0002);
}

// Splitting by the shear force beside the circle, M 10 kNm on 8 dowels at r 10 cm: Qh = Qv = 1000
// / (pi · 10) = 31.831 kN; the farthest dowel at h_e = 40 / 2 + 10 = 30 cm of h 40 cm.
// EN 1995-1-1 (8.4) without the German annex: post, each of its two parts 14 cm: F_v,Ed = 31.831 / 2
// = 15.915 kN, F_90,Rk = 14 · 140 · √(300 / (1 − 300 / 400)) = 1960 · 34.641 = 67 897 N, F_90,Rd =
// 0.9 · 67.897 / 1.3 = 47.005 kN, 0.33859. Beam 16 cm: 14 · 160 · 34.641 = 77 596 N, 53.720 kN,
// 31.831 / 53.720 = 0.59254.
// With the German annex h_e/h = 0.75 > 0.7: no check (NCI to 8.1.4), F_90,Rd -1 and ratio 0.
TEST_F(HaskelDowelCircle, SplittingOfPostAndBeamByTheirShearBesideTheCircle)
{
  struct Row
  {
    int annex, member;
    double Fv, F90, rel, b;
  };
  for (const Row& r : {Row{0, 0, 15.915, 47.005, 0.33859, 14.0}, Row{0, 1, 31.831, 53.720, 0.59254, 16.0},
                       Row{1, 0, 15.915, -1.0, 0.0, 14.0}, Row{1, 1, 31.831, -1.0, 0.0, 16.0}})
  {
    Open(8, 10.0, 1, 0, r.annex);
    HASKEL_SetLoadcase2(m_s, 0.0, 0.0, 10.0, 3);
    ASSERT_EQ(Calculate(), 1) << m_message;
    double Fv = 0, F90 = 0, rel = 0, b = 0, he = 0, h = 0;
    ASSERT_EQ(HASKEL_CIRCLE_GetResultsSplitting(m_s, 1, r.member, &Fv, &F90, &rel, &b, &he, &h, nullptr, nullptr,
                                                nullptr, nullptr),
              1);
    EXPECT_NEAR(Fv, r.Fv, 0.001) << r.annex << r.member;
    EXPECT_NEAR(F90, r.F90, 0.002) << r.annex << r.member;
    EXPECT_NEAR(rel, r.rel, 0.0002) << r.annex << r.member;
    EXPECT_DOUBLE_EQ(b, r.b);
    EXPECT_DOUBLE_EQ(he, 30.0);
    EXPECT_DOUBLE_EQ(h, 40.0);
    if (r.annex == 0 && r.member == 1)
    {
      HASKEL_CIRCLE_GetResultsSplitting(m_s, 0, 1, nullptr, nullptr, &rel, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
      EXPECT_NEAR(rel, 0.59254, 0.0002);
    }
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// The German annex's rule (DIN EN 1995-1-1/NA, NCI to 8.1.4) for 8 dowels 12 mm at r 6 cm, M 3 kNm:
// Qh = Qv = 300 / (pi · 6) = 15.9155 kN (the discrete sum 300 / 8 / 6 · 2.41421 = 15.0888 is smaller). Across each member's grain the dowels lie at 6 cos(k 45°)
// = ±6, ±4.2426, 0 cm about the centre of the 40 cm deep member: five rows at h_i = 14, 15.7574, 20,
// 24.2426, 26 cm from the unloaded edge, h_1 = 14, h_e = 40 - 14 = 26 cm, h_e/h = 0.65;
// Σ (h_1/h_i)² = 1 + 0.789386 + 0.49 + 0.333500 + 0.289941 = 2.902827, k_r = 5 / 2.902827 = 1.722459;
// along the grain the circle spreads a_r = 12 cm: k_s = max(1; 0.7 + 1.4 · 120 / 400) = 1.12;
// 6.5 + 18 · 0.65² = 14.105; f_t,90,d = 0.9 · 0.4 / 1.3 = 0.276923 N/mm².
//   Post, a part 140 mm joined on one face: t_ef = min(140, 140, 6 · 12) = 72 mm, (72 · 400)^0.8 =
//   3694.145; F_90,Rd = 1.12 · 1.722459 · 14.105 · 3694.145 · 0.276923 = 27 836.4 N; F_v,Ed = 15.9155
//   / 2 = 7.9577 kN, 0.28587.
//   Beam 160 mm, the dowels inside: t_ef = min(160, 12 · 12 = 144) = 144 mm, (144 · 400)^0.8 =
//   6431.881; F_90,Rd = 48 466.0 N; 15.9155 / 48.466 = 0.32839.
TEST_F(HaskelDowelCircle, SplittingByTheGermanAnnexRule)
{
  struct Row
  {
    int member;
    double Fv, F90, rel, b, tef;
  };
  for (const Row& r : {Row{0, 7.9577, 27.8364, 0.28587, 14.0, 7.2}, Row{1, 15.9155, 48.4660, 0.32839, 16.0, 14.4}})
  {
    SCOPED_TRACE(r.member);
    Open(8, 6.0);
    HASKEL_SetLoadcase2(m_s, 0.0, 0.0, 3.0, 3);
    ASSERT_EQ(Calculate(), 1) << m_message;
    double Fv = 0, F90 = 0, rel = 0, b = 0, he = 0, h = 0, ks = 0, kr = 0, tef = 0;
    ASSERT_EQ(HASKEL_CIRCLE_GetResultsSplitting(m_s, 1, r.member, &Fv, &F90, &rel, &b, &he, &h, &ks, &kr, &tef,
                                                nullptr),
              1);
    EXPECT_NEAR(Fv, r.Fv, 0.001);
    EXPECT_NEAR(F90, r.F90, 0.002);
    EXPECT_NEAR(rel, r.rel, 0.0002);
    EXPECT_DOUBLE_EQ(b, r.b);
    EXPECT_NEAR(he, 26.0, 1e-9);
    EXPECT_DOUBLE_EQ(h, 40.0);
    EXPECT_NEAR(ks, 1.12, 1e-9);
    EXPECT_NEAR(kr, 1.722459, 1e-6);
    EXPECT_NEAR(tef, r.tef, 1e-9);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// Splitting over two circles takes every dowel of both: 8 dowels on r 7 and 7 − 3.5 = 3.5 cm, M 3 kNm.
// Qh = Qv = M sum(n r) / (pi sum(n r²)) = 300 · 84 / (pi · 490) = 16.3702 kN (the discrete sum
// (300 · 7 / 490 + 300 · 3.5 / 490) · 2.41421 = 15.5199 kN is smaller). Across each
// member's grain the dowels lie at ±7, ±4.9497, ±3.5, ±2.4749 and 0 cm about the centre: nine rows
// at h_i = 13, 15.0503, 16.5, 17.5251, 20, 22.4749, 23.5, 24.9497, 27 cm from the unloaded edge,
// h_1 = 13, h_e = 27 cm (0.675 h); sum (13 / h_i)² = 4.483522, k_r = 9 / 4.483522 = 2.007351; along the
// grain a_r = 14 cm: k_s = 0.7 + 1.4 · 140 / 400 = 1.19; 6.5 + 18 · 0.675² = 14.70125.
//   Post part, t_ef 72 mm: F_90,Rd = 1.19 · 2.007351 · 14.70125 · (72 · 400)^0.8 · 0.276923 = 35.925 kN
//   against 16.3702 / 2 = 8.1851 kN, 0.22784; beam, t_ef 144 mm: 62.549 kN against 16.3702, 0.26172.
TEST_F(HaskelDowelCircle, SplittingOverTwoCirclesTakesEveryDowel)
{
  struct Row
  {
    int member;
    double Fv, F90, rel;
  };
  for (const Row& r : {Row{0, 8.1851, 35.9251, 0.22784}, Row{1, 16.3702, 62.5492, 0.26172}})
  {
    SCOPED_TRACE(r.member);
    Open(8, 7.0, 1, 0, 1, 2, 3.5);
    HASKEL_SetLoadcase2(m_s, 0.0, 0.0, 3.0, 3);
    ASSERT_EQ(Calculate(), 1) << m_message;
    double Fv = 0, F90 = 0, rel = 0, he = 0, ks = 0, kr = 0;
    ASSERT_EQ(HASKEL_CIRCLE_GetResultsSplitting(m_s, 1, r.member, &Fv, &F90, &rel, nullptr, &he, nullptr, &ks, &kr,
                                                nullptr, nullptr),
              1);
    EXPECT_NEAR(Fv, r.Fv, 0.001);
    EXPECT_NEAR(F90, r.F90, 0.002);
    EXPECT_NEAR(rel, r.rel, 0.0001);
    EXPECT_NEAR(he, 27.0, 1e-9);
    EXPECT_NEAR(ks, 1.19, 1e-9);
    EXPECT_NEAR(kr, 2.007351, 1e-6);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// Each dowel's force and angles follow from its place on the circle; the circle's record is its
// dowel of the largest utilisation. 4 dowels at r 20 cm, N 30 kN, Q 10 kN, M 6 kNm on a horizontal
// beam: H/n = 7.5, V/n = 2.5, M/(n r) = 600 / 80 = 7.5 kN tangential (counterclockwise). Dowel 1
// right of the centre: (7.5, 2.5 + 7.5) = (7.5, 10), 12.5 kN; dowel 2 above: (0, 2.5), 2.5 kN; dowel 3
// left: (7.5, -5), 9.0139 kN; dowel 4 below: (7.5 + 7.5, 2.5) = (15, 2.5), 15.207 kN at atan(2.5 /
// 15) = 9.4623° to the horizontal (80.538° to the post's grain), the largest: 15.207 / 9.1604 =
// 1.6601. With the beam horizontal the angle to its grain is the angle to the horizontal. The
// post's Qh = 600 / (pi · 20) + 30 / 2 = 9.5493 + 15 = 24.5493 kN (the discrete sum over the half
// circle, the one dowel 7.5 kN across, is smaller), the beam's Qv = 9.5493 + 5 = 14.5493 kN. With M −6 kNm the moment turns clockwise: dowel 2 above takes (7.5 + 7.5, 2.5) and
// governs with the same 15.207 kN at 9.4623°.
TEST_F(HaskelDowelCircle, TheCirclesRecordIsItsDowelOfTheLargestUtilisation)
{
  for (const double M : {6.0, -6.0})
  {
    Open(4, 20.0);
    HASKEL_SetLoadcase2(m_s, 30.0, 10.0, M, 3);
    ASSERT_EQ(Calculate(), 1) << m_message;
    int n = 0;
    double Qv = 0, Qh = 0;
    HASKEL_CIRCLE_GetResultsForces(m_s, 1, &n, nullptr, nullptr, nullptr, nullptr, nullptr, &Qv, &Qh, nullptr);
    EXPECT_EQ(n, 1);
    EXPECT_NEAR(Qh, 24.5493, 0.0001);
    EXPECT_NEAR(Qv, 14.5493, 0.0001);
    double Rd = 0, relF = 0, resP = 0, relVE = 0, angle = 0, dir = 0;
    HASKEL_CIRCLE_GetResultsDiameterForces(m_s, 1, 0, &Rd, &relF, &resP, &relVE, &angle, &dir, 4, nullptr);
    EXPECT_NEAR(resP, 15.207, 0.001) << M;
    EXPECT_NEAR(relVE, 1.6601, 0.0002) << M;
    EXPECT_NEAR(relF, 1.6601, 0.0002) << M;
    EXPECT_NEAR(dir, 9.4623, 0.001) << M;
    EXPECT_NEAR(angle, 9.4623, 0.001) << M;
    double radius = 0, erfn = 0;
    int count = 0;
    HASKEL_CIRCLE_GetResultsDiameterValues(m_s, 1, 0, &radius, nullptr, nullptr, &erfn, &count, nullptr);
    EXPECT_DOUBLE_EQ(radius, 20.0);
    EXPECT_EQ(count, 4);
    EXPECT_NEAR(erfn, 4 * 1.6601, 0.001);   // n relF
    relVE = 0;
    EXPECT_EQ(HASKEL_CIRCLE_GetResultsDiameterForces(m_s, 1, 1, nullptr, nullptr, nullptr, &relVE, nullptr, nullptr,
                                                     4, nullptr),
              0);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// Two circles of 8 dowels, r 15 and 15 − 5 = 10 cm, M 10 kNm and Q 8 kN on a horizontal beam. Polar
// moment sum(n r²) = 8 · 15² + 8 · 10² = 2600 cm²: the moment's share M r / 2600 = 1000 · 15 / 2600
// = 5.7692 kN on the outer circle and 1000 · 10 / 2600 = 3.8462 kN on the inner one; V/n = 8 / 16 =
// 0.5 kN. Each circle's dowel level with the centre on the right takes the share straight up plus
// 0.5: outer 6.2692 kN, 6.2692 / 9.1604 = 0.68439; inner 4.3462 kN, 0.47445 (90° to both grains).
// The members' shear in the section through the centre M sum(n r) / (pi sum(n r²)) = 1000 · 200 /
// (pi · 2600) = 24.4854 kN (the discrete sum (5.76923 + 3.84615) · 2.41421 = 23.2136 kN is smaller):
// the post's Qh 24.4854 kN, tau = 1.5 · 24.4854 / (0.5 · 2 · 560) = 0.65586 N/mm², / 2.76923 =
// 0.23684; the beam's Qv = 24.4854 + 8 / 2 = 28.4854 kN, 1.5 · 28.4854 / (0.5 · 640) = 1.33525
// N/mm², 0.48217. Each circle requires 8 · 0.68439 = 5.4751 dowels.
TEST_F(HaskelDowelCircle, TwoCirclesShareTheMomentByThePolarMoment)
{
  Open(8, 15.0, 1, 0, 1, 2, 5.0);
  HASKEL_SetLoadcase2(m_s, 0.0, 8.0, 10.0, 3);
  ASSERT_EQ(Calculate(), 1) << m_message;
  int n = 0;
  double H = 0, V = 0, DH = 0, DV = 0, DM = 0, Qv = 0, Qh = 0;
  ASSERT_EQ(HASKEL_CIRCLE_GetResultsForces(m_s, 1, &n, &H, &V, &DH, &DV, &DM, &Qv, &Qh, nullptr), 1);
  EXPECT_EQ(n, 2);
  EXPECT_NEAR(V, 8.0, 1e-12);
  EXPECT_NEAR(DV, 0.5, 1e-12);
  EXPECT_NEAR(DH, 0.0, 1e-12);
  EXPECT_NEAR(DM, 5.76923, 1e-5);
  EXPECT_NEAR(Qh, 24.4854, 0.0001);
  EXPECT_NEAR(Qv, 28.4854, 0.0001);
  struct Circle
  {
    double radius, resP, relVE;
  };
  const Circle expected[2] = {{15.0, 6.26923, 0.68439}, {10.0, 4.34615, 0.47445}};
  for (int i = 0; i < 2; ++i)
  {
    double radius = 0, d = 0, erfn = 0;
    int count = 0;
    ASSERT_EQ(HASKEL_CIRCLE_GetResultsDiameterValues(m_s, 1, i, &radius, &d, nullptr, &erfn, &count, nullptr), 1);
    EXPECT_DOUBLE_EQ(radius, expected[i].radius);
    EXPECT_DOUBLE_EQ(d, 12.0);
    EXPECT_EQ(count, 8);
    EXPECT_NEAR(erfn, 5.4751, 0.001) << i;
    double Rd = 0, relF = 0, resP = 0, relVE = 0, angle = 0, dir = 0;
    ASSERT_EQ(HASKEL_CIRCLE_GetResultsDiameterForces(m_s, 1, i, &Rd, &relF, &resP, &relVE, &angle, &dir, 8, nullptr),
              1);
    EXPECT_NEAR(Rd, 9.1604, 0.001) << i;
    EXPECT_NEAR(resP, expected[i].resP, 1e-5) << i;
    EXPECT_NEAR(relVE, expected[i].relVE, 0.0002) << i;
    EXPECT_NEAR(relF, 0.68439, 0.0002) << i;
    EXPECT_NEAR(angle, 90.0, 1e-9) << i;
    EXPECT_NEAR(dir, 90.0, 1e-9) << i;
    double tb = 0, tp = 0, rb = 0, rp = 0;
    HASKEL_CIRCLE_GetResultsDiameterStresses(m_s, 1, i, &tb, &tp, &rb, &rp, nullptr);
    EXPECT_NEAR(tp, 0.65586, 0.0001);
    EXPECT_NEAR(rp, 0.23684, 0.0001);
    EXPECT_NEAR(tb, 1.33525, 0.0001);
    EXPECT_NEAR(rb, 0.48217, 0.0001);
  }
  EXPECT_EQ(HASKEL_CIRCLE_GetResultsDiameterValues(m_s, 1, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

// A circle of few dowels: the moment's tangential forces M / (n r) of the dowels beyond the section
// through the centre, summed across the member, exceed the even spread M / (pi r) = 300 / (pi · 10)
// = 9.5493 kN (M 3 kNm, r 10 cm, horizontal beam). Two dowels level with the centre: the one beyond
// the beam's section pulls straight across it, 300 / (2 · 10) = 15.0 kN; both lie on the post's
// section and pull along the post: its discrete sum is 0, the spread 9.5493 kN stays. Six dowels at
// 60°: the beam's side has 0° and ±60°, 300 / 60 · (1 + 2 · 0.5) = 10.0 kN; the post's 60° and 120°,
// 5 · 2 · 0.86603 = 8.6603 kN, below the spread.
TEST_F(HaskelDowelCircle, FewDowelsTakeTheirDiscreteSumAcrossTheMember)
{
  struct Row
  {
    int count;
    double Qv, Qh;
  };
  for (const Row& r : {Row{2, 15.0, 9.5493}, Row{6, 10.0, 9.5493}})
  {
    SCOPED_TRACE(r.count);
    Open(r.count, 10.0);
    HASKEL_SetLoadcase2(m_s, 0.0, 0.0, 3.0, 3);
    ASSERT_EQ(Calculate(), 1) << m_message;
    double Qv = 0, Qh = 0;
    ASSERT_EQ(HASKEL_CIRCLE_GetResultsForces(m_s, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &Qv, &Qh,
                                             nullptr),
              1);
    EXPECT_NEAR(Qv, r.Qv, 0.0001);
    EXPECT_NEAR(Qh, r.Qh, 0.0001);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// Designing the count on two circles, r 15 and 10 cm, M 10 kNm: the outer dowels take 1000 · 15 /
// (n (15² + 10²)) = 46.154 / n <= 9.1604, n = 6 on each circle (7.6923 kN, 0.83974); the inner
// circle holds 2 pi 100 / 60 = 10.47, 10 dowels at a1 = 5 d. Two circles without their spacing, and
// three circles 5 cm apart inside 10 cm (the innermost at 0), are refused.
TEST_F(HaskelDowelCircle, TwoCirclesDesignTheirCountAndNeedTheirSpacing)
{
  Open(2, 15.0, 0, 1, 1, 2, 5.0);
  HASKEL_SetLoadcase2(m_s, 0.0, 0.0, 10.0, 3);
  ASSERT_EQ(Calculate(), 1) << m_message;
  for (int i = 0; i < 2; ++i)
  {
    int count = 0;
    HASKEL_CIRCLE_GetResultsDiameterValues(m_s, 1, i, nullptr, nullptr, nullptr, nullptr, &count, nullptr);
    EXPECT_EQ(count, 6) << i;
  }
  double relVE = 0;
  HASKEL_CIRCLE_GetResultsDiameterForces(m_s, 1, 0, nullptr, nullptr, nullptr, &relVE, nullptr, nullptr, 6, nullptr);
  EXPECT_NEAR(relVE, 0.83974, 0.0002);
  HASKEL_CloseSession(m_s);

  struct Refused
  {
    int circles;
    double radius, spacing;
  };
  for (const Refused& r : {Refused{2, 15.0, 0.0}, Refused{3, 10.0, 5.0}})
  {
    Open(8, r.radius, 1, 0, 1, r.circles, r.spacing);
    HASKEL_SetLoadcase2(m_s, 0.0, 0.0, 10.0, 3);
    EXPECT_EQ(Calculate(), 0) << r.circles;
    EXPECT_FALSE(m_message.empty());
    HASKEL_CloseSession(m_s);
  }
  m_s = 0;
}

// One dowel, the beam inclined 30°: the force of N alone runs along the beam (0° to its grain, 30°
// to the horizontal); Q alone across it, at 120°: 90° to the beam's grain, its line 180 - 120 = 60°
// to the horizontal; N = Q: H = 10 cos 30 - 10 sin 30 = 3.660, V = 10 sin 30 + 10 cos 30 = 13.660,
// atan(13.660 / 3.660) = 75°: 45° to the beam's grain, 75° to the horizontal (15° to the post's).
TEST_F(HaskelDowelCircle, AnglesToTheGrainOfAnInclinedBeam)
{
  struct Case
  {
    double N, Q, toBeam, toHorizontal;
  };
  for (const Case& k : {Case{10, 0, 0, 30}, Case{0, 10, 90, 60}, Case{10, 10, 45, 75}})
  {
    Open(1, 20.0);
    HASKEL_SetBeam(m_s, 1, 16.0, 40.0, "NH", kPi / 6.0);
    HASKEL_SetLoadcase2(m_s, k.N, k.Q, 0.0, 3);
    ASSERT_EQ(Calculate(), 1) << m_message;
    double angle = -1, dir = -1;
    HASKEL_CIRCLE_GetResultsDiameterForces(m_s, 1, 0, nullptr, nullptr, nullptr, nullptr, &angle, &dir, 1, nullptr);
    EXPECT_NEAR(angle, k.toBeam, 1e-9) << k.N << " " << k.Q;
    EXPECT_NEAR(dir, k.toHorizontal, 1e-9) << k.N << " " << k.Q;
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// Designing the count: M 10 kNm at r 20 cm needs 1000 / (n · 20) <= 9.1604, n = 6 (8.333 kN); the
// circle holds 2 pi 200 / 60 = 20 dowels at a1 = 5 d. A circle of 1 cm holds none: refused.
TEST_F(HaskelDowelCircle, DesignsTheCountUpToWhatTheCircleHolds)
{
  Open(2, 20.0, 0, 1);
  HASKEL_SetLoadcase2(m_s, 0.0, 0.0, 10.0, 3);
  ASSERT_EQ(Calculate(), 1) << m_message;
  int count = 0;
  HASKEL_CIRCLE_GetResultsDiameterValues(m_s, 1, 0, nullptr, nullptr, nullptr, nullptr, &count, nullptr);
  EXPECT_EQ(count, 6);
  HASKEL_CloseSession(m_s);

  Open(2, 1.0, 0, 1);
  HASKEL_SetLoadcase2(m_s, 0.0, 0.0, 10.0, 3);
  EXPECT_EQ(Calculate(), 0);
  EXPECT_FALSE(m_message.empty());
}

// Without dowels there is no circle: the forces are answered (the members' shear of the moment
// spread evenly over the circle, M / (pi r) = 1000 / (pi · 20) = 15.9155 kN), a circle's results
// are not; no radius is refused; an uncalculated session answers nothing.
TEST_F(HaskelDowelCircle, NoDowelsNoCircleAndNoRadiusRefused)
{
  Open(0, 20.0);
  int n = 5;
  double Qv = 0, Rd = 7;
  EXPECT_EQ(HASKEL_CIRCLE_GetResultsForces(m_s, 0, &n, nullptr, nullptr, nullptr, nullptr, nullptr, &Qv, nullptr,
                                           nullptr),
            0);
  EXPECT_EQ(n, 0);
  HASKEL_SetLoadcase2(m_s, 0.0, 0.0, 10.0, 3);
  ASSERT_EQ(Calculate(), 1) << m_message;
  ASSERT_EQ(HASKEL_CIRCLE_GetResultsForces(m_s, 1, &n, nullptr, nullptr, nullptr, nullptr, nullptr, &Qv, nullptr,
                                           nullptr),
            1);
  EXPECT_EQ(n, 0);
  EXPECT_NEAR(Qv, 15.9155, 0.0001);
  EXPECT_EQ(HASKEL_CIRCLE_GetResultsDiameterForces(m_s, 1, 0, &Rd, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                                                   nullptr),
            0);
  EXPECT_DOUBLE_EQ(Rd, 0.0);
  HASKEL_CloseSession(m_s);

  Open(8, 0.0);
  HASKEL_SetLoadcase2(m_s, 0.0, 0.0, 10.0, 3);
  EXPECT_EQ(Calculate(), 0);
  EXPECT_FALSE(m_message.empty());
}

}  // namespace
