// Tests of the lap joint and the generic group getters of the design library, against values
// worked by hand from EN 1995-1-1 with the German annex. C24 (f_m,k 24, f_t,0,k 14.5, f_c,0,k 21,
// f_c,90,k 2.5, f_v,k 4.0, rho_k 350, gamma_M 1.3), class 3 (short), service class 1: k_mod 0.9,
// f_m,d 16.615, f_t,0,d 10.038, f_c,90,d 1.7308, f_v,d 2.7692 N/mm², k_cr 0.5.
// Dowel 12 mm S235 (f_u 360): M_y,k = 0.3 · 360 · 12^2.6 = 69071 Nmm, f_h,0,k = 0.082 (1 − 0.01 · 12)
// · 350 = 25.256 N/mm². Two halves of 50 mm at 0°, (8.6): a 25.256 · 50 · 12 = 15154, c 15154 / 2 ·
// (√8 − 2) = 6277, d = e 1.05 · 15154 / 3 · (√(4 + 12 · 69071 / 757680) − 1) = 6667, f 1.15 ·
// √(2 · 69071 · 25.256 · 12) = 7441 N → R_k 6.277 kN, R_d = 0.9 · 6.277 / 1.3 = 4.345 kN.
#include <haskel.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class HaskelLapJoint : public ::testing::Test
{
protected:
  void TearDown() override
  {
    if (m_s)
      HASKEL_CloseSession(m_s);
  }
  // Member t x h (cm) of C24, 2 x 2 dowels 12 mm at aup = arp 8.4, aus 4.8, ars 6 cm.
  void Open(double t, double h, int groups, int cut, double distance)
  {
    m_s = HASKEL_StartSession(2);
    HASKEL_SetCode(m_s, 2, 1);
    HASKEL_SetKCR(m_s, 0);
    HASKEL_SetDampness(m_s, 0);
    HASKEL_DefineSystemValues(m_s, 10, 1, 0, 0.0);
    HASKEL_SetBeam(m_s, 0, t, h, "NH", 0.0);
    const double v[12] = {24, 14.5, 0.4, 21, 2.5, 4.0, 11000, 350, 1.0, 0, 1.0, 1.3};
    for (int i = 0; i < 12; ++i)
      HASKEL_SetBeamSSD(m_s, 0, i, v[i]);
    HASKEL_SetGroup(m_s, HASKEL_DOWEL, 12.0, 2, 2, 0.0, 6);
    HASKEL_SetFastenerDistances(m_s, 8.4, 8.4, 4.8, 6.0, 0.0, 0);
    HASKEL_SHEET_SetType(m_s, groups, cut, distance, 1, 0);
  }
  void Calculate()
  {
    const char* msg = nullptr;
    ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  }
  int m_s = 0;
};

// A standing blade 10/20 halved in width: tension 20 kN in case 1, shear and moment in case 2.
TEST_F(HaskelLapJoint, StandingBladeCarriesTensionShearAndMomentThroughTheHalf)
{
  Open(10.0, 20.0, 0, 19, 0.0);
  HASKEL_SetLoadcase2(m_s, 20.0, 0.0, 0.0, 3);
  HASKEL_SetLoadcase2(m_s, 0.0, 4.0, 2.0, 3);
  Calculate();

  // Case 1: 20 kN along the grain. n_ef = 2^0.9 (84 / 156)^0.25 = 1.5986 (8.34); relF = 20 /
  // (1.5986 · 2 · 4.3455) = 1.4396 (the row, not 5 / 4.3455 = 1.1506 per dowel).
  double d = 0, nefF = 0, nefS = 0, erfn = 0, relF = 0, Rd = 0;
  const char* size = nullptr;
  int nF = 0, nS = 0;
  ASSERT_EQ(HASKEL_GetResultsDiameterGroup(m_s, 1, &d, &size, &nF, &nS, &nefF, &nefS, &erfn, &relF, &Rd, nullptr), 1);
  EXPECT_DOUBLE_EQ(d, 12.0);
  EXPECT_EQ(nF, 2);
  EXPECT_EQ(nS, 2);
  EXPECT_NEAR(Rd, 4.3455, 0.001);
  EXPECT_NEAR(nefF, 1.5986, 0.0005);
  EXPECT_NEAR(relF, 1.4396, 0.001);
  double effQ = 0, kfw = 0, vorhF = 0;
  HASKEL_GetResultsFastenerForces(m_s, 1, &effQ, &kfw, &vorhF, nullptr);
  EXPECT_DOUBLE_EQ(effQ, 0.0);
  EXPECT_DOUBLE_EQ(kfw, 0.0);
  EXPECT_DOUBLE_EQ(vorhF, 20.0);

  // Half 5/20 less two holes of 12 mm at ±2.4 cm: A = 5 (20 − 2.4) = 88 cm², I = 5 · 20³ / 12 − 2 · 5 ·
  // 1.2 (1.2² / 12 + 2.4²) = 3262.77 cm⁴, W = 326.28 cm³.
  double A = 0, I = 0, W = 0;
  HASKEL_GetResultsDiameterSection(m_s, 1, 1, &A, &I, &W, nullptr);
  EXPECT_NEAR(A, 88.0, 1e-9);
  EXPECT_NEAR(I, 3262.77, 0.01);
  EXPECT_NEAR(W, 326.28, 0.01);
  double aup = 0, arp = 0, aus = 0, ars = 0;
  HASKEL_GetResultsDiameterDistances(m_s, 1, &aup, &arp, &aus, &ars, nullptr);
  EXPECT_DOUBLE_EQ(aup, 8.4);
  EXPECT_DOUBLE_EQ(ars, 6.0);

  // Case 1: sigma_t = 20 / 88 = 2.2727 N/mm², 2.2727 / 10.038 = 0.22641 (6.17 without bending).
  double rt = 0, rs = 0, tau = 0, sigma = 0, e[4] = {};
  HASKEL_SHEET_GetResultsDiameterStresses(m_s, 1, &rt, &rs, &tau, &sigma, &e[0], &e[1], &e[2], &e[3], nullptr);
  EXPECT_NEAR(sigma, 2.2727, 0.0001);
  EXPECT_NEAR(rs, 0.22641, 0.0001);
  EXPECT_DOUBLE_EQ(tau, 0.0);

  // Case 2: tau = 1.5 · 4 / (0.5 · 88) = 1.3636 N/mm², 0.49243; sigma_m = 200 / 326.28 = 6.1297,
  // 0.36893. Edges: left M + Q exQ = 200 + 4 · 12.6 = 250.4 kNcm → ∓7.6744; right 149.6 → ∓4.5850.
  HASKEL_SHEET_GetResultsDiameterStresses(m_s, 2, &rt, &rs, &tau, &sigma, &e[0], &e[1], &e[2], &e[3], nullptr);
  EXPECT_NEAR(tau, 1.3636, 0.0001);
  EXPECT_NEAR(rt, 0.49243, 0.0001);
  EXPECT_NEAR(sigma, 6.1297, 0.0001);
  EXPECT_NEAR(rs, 0.36893, 0.0001);
  EXPECT_NEAR(e[0], -7.6744, 0.0005);
  EXPECT_NEAR(e[1], -4.5850, 0.0005);
  EXPECT_NEAR(e[2], 7.6744, 0.0005);
  EXPECT_NEAR(e[3], 4.5850, 0.0005);
  // exQ = (2 · 8.4 + 8.4) / 2 = 12.6 cm, exM = 50.4 kNcm, sigma = 50.4 / 326.28 = 1.5447, 0.092972.
  double exQ = 0, exM = 0, r1 = 0, s1 = 0;
  HASKEL_SHEET_GetResultsDiameterExcenterStresses(m_s, 2, &exQ, &exM, &r1, &s1, nullptr);
  EXPECT_NEAR(exQ, 12.6, 1e-9);
  EXPECT_NEAR(exM, 50.4, 1e-9);
  EXPECT_NEAR(s1, 1.5447, 0.0001);
  EXPECT_NEAR(r1, 0.092972, 0.0001);
  // Halved in width the end keeps its height: k_v 1, tau = 1.5 · 4 / (0.5 · 5 · 20) = 1.2 (b_ef =
  // k_cr b, 6.1.7(2)), 1.2 / 2.7692 = 0.43333; no tension perpendicular to the grain; the
  // resistance 2.7692 · 0.5 · 100 / 1.5 / 10 = 9.2308 kN.
  double td = 0, ztd = 0, kv = 0, rtd = 0, z[5] = {};
  HASKEL_GetResultsWithoutBracing(m_s, 2, &td, &ztd, &kv, &rtd, &z[0], &z[1], &z[2], &z[3], &z[4], nullptr);
  EXPECT_NEAR(td, 1.2, 1e-9);
  EXPECT_DOUBLE_EQ(kv, 1.0);
  EXPECT_NEAR(rtd, 0.43333, 0.0001);
  double vd = 0, ft90 = 0, res = 0, rel = 0;
  HASKEL_GetOtherResults1(m_s, 2, &vd, &ft90, &res, &rel, &z[0], &z[1], nullptr);
  EXPECT_DOUBLE_EQ(vd, 4.0);
  EXPECT_DOUBLE_EQ(ft90, 0.0);
  EXPECT_NEAR(res, 9.2308, 0.001);
  // Without a reinforcement there is no reinforced residual section to check.
  double tv = -1, ztv = -1, rtv = -1;
  EXPECT_EQ(HASKEL_GetResultsReinforcedShear(m_s, 2, &tv, &ztv, &rtv, nullptr), 1);
  EXPECT_EQ(tv, 0.0);
  EXPECT_EQ(ztv, 0.0);
  EXPECT_EQ(rtv, 0.0);

  // Load case 0 is the case of the larger utilisation: case 2, whose moment loads the dowels
  // across the grain.
  double relF2 = 0, relF0 = 0;
  HASKEL_GetResultsDiameterGroup(m_s, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &relF2,
                                 nullptr, nullptr);
  HASKEL_GetResultsDiameterGroup(m_s, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &relF0,
                                 nullptr, nullptr);
  EXPECT_GT(relF2, relF);
  EXPECT_DOUBLE_EQ(relF0, relF2);
}

// Splitting of a half by the force across the grain, EN 1995-1-1 8.1.4: the standing blade 10/20
// halved in width, b = 50 mm, h = 200 mm, F_v,Ed 6 kN the force the fasteners take across the grain;
// the two rows a_2 = 4.8 cm apart lie centred over the depth (whatever edge distance is passed), at
// (20 - 4.8) / 2 = 7.6 and 12.4 cm from either edge: h_1 = 76, h_2 = 124 mm from the unloaded edge,
// h_e = 124 mm, h_e/h = 0.62 (the halves take the force in opposite directions: both edges alike).
// With the German annex its rule replaces (8.4) (DIN EN 1995-1-1/NA, NCI to 8.1.4): a_r = (2 - 1) ·
// 84 = 84 mm, k_s = max(1; 0.7 + 1.4 · 84 / 200) = 1.288; k_r = 2 / (1 + (76 / 124)²) = 2 / 1.375650
// = 1.453858; t_ef = min(b 50, t 50, 6 d = 72) = 50 mm for dowels in a half joined on one face;
// f_t,90,d = 0.9 · 0.4 / 1.3 = 0.276923 N/mm²; F_90,Rd = 1.288 · 1.453858 · (6.5 + 18 · 0.3844 =
// 13.4192) · (50 · 200)^0.8 = 1584.893 · 0.276923 = 11 028.7 N = 11.0287 kN, 6 / 11.0287 = 0.54404.
// Design code 2 without the annex, (8.4): F_90,Rk = 14 · 50 · 1 · √(124 / (1 − 124 / 200)) = 700 ·
// 18.0642 = 12 644.9 N, F_90,Rd = 0.9 · 12.6449 / 1.3 = 8.7542 kN, no factors of the annex.
TEST_F(HaskelLapJoint, SplittingByTheForceAcrossTheGrain)
{
  struct Row
  {
    int annex;
    double F90, ks, kr, tef;
  };
  for (const Row& r : {Row{1, 11.0287, 1.288, 1.453858, 5.0}, Row{0, 8.7542, 0.0, 0.0, 0.0}})
  {
    SCOPED_TRACE(r.annex);
    Open(10.0, 20.0, 0, 19, 0.0);
    HASKEL_SetCode(m_s, 2, r.annex);
    HASKEL_SetLoadcase2(m_s, 0.0, 6.0, 0.0, 3);
    HASKEL_SetLoadcase2(m_s, 20.0, 0.0, 0.0, 3);
    Calculate();
    double effQ = 0, kfw = 0, vorhF = 0;
    HASKEL_GetResultsFastenerForces(m_s, 1, &effQ, &kfw, &vorhF, nullptr);
    EXPECT_NEAR(effQ, 6.0, 1e-9);
    double v[9] = {};
    ASSERT_EQ(HASKEL_GetResultsSplitting(m_s, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], nullptr),
              1);
    EXPECT_NEAR(v[0], 6.0, 1e-9);
    EXPECT_NEAR(v[1], r.F90, 0.0005);
    EXPECT_NEAR(v[2], 6.0 / r.F90, 0.0001);
    EXPECT_NEAR(v[3], 5.0, 1e-12);
    EXPECT_NEAR(v[4], 12.4, 1e-12);
    EXPECT_NEAR(v[5], 20.0, 1e-12);
    EXPECT_NEAR(v[6], r.ks, 1e-9);
    EXPECT_NEAR(v[7], r.kr, 1e-6);
    EXPECT_NEAR(v[8], r.tef, 1e-12);
    // Along the grain alone nothing splits.
    HASKEL_GetResultsSplitting(m_s, 2, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], nullptr);
    EXPECT_DOUBLE_EQ(v[0], 0.0);
    EXPECT_DOUBLE_EQ(v[2], 0.0);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// t_ef of the annex's rule by the fastener in a half joined on one face, the blade 10/20 as above
// (b = 50 mm, k_s 1.288, k_r 1.453858, 13.4192 · 0.276923): nails 4.2 x 90 penetrate the point-side
// half by t = 90 - 50 = 40 mm: min(50, 40, 12 · 4.2 = 50.4) = 40 mm, (40 · 200)^0.8 = 1325.78,
// F_90,Rd = 1.288 · 1.453858 · 13.4192 · 1325.78 · 0.276923 = 9225.6 N; dowels 6 mm: min(50, 50,
// 6 · 6 = 36) = 36 mm, (36 · 200)^0.8 = 1218.61, 8479.9 N. Two rows 22 cm apart in h = 20 cm lie
// centred 1 cm beyond either edge: no member holds them, not verified (no rule applies, h_e > h).
TEST_F(HaskelLapJoint, SplittingDepthByTheFastenerUnderTheGermanAnnex)
{
  struct Row
  {
    int type;
    double d, length, aus;
    double tef, F90, rel;
  };
  for (const Row& r : {Row{HASKEL_NAIL, 4.2, 9.0, 4.8, 4.0, 9.2256, 6.0 / 9.2256},
                       Row{HASKEL_DOWEL, 6.0, 0.0, 4.8, 3.6, 8.4799, 6.0 / 8.4799},
                       Row{HASKEL_DOWEL, 12.0, 0.0, 22.0, 0.0, 0.0, 1e9}})
  {
    SCOPED_TRACE(r.d);
    Open(10.0, 20.0, 0, 19, 0.0);
    HASKEL_SetGroup(m_s, r.type, r.d, 2, 2, 0.0, 6);
    HASKEL_SetFastenerDistances(m_s, 8.4, 8.4, r.aus, 6.0, 0.0, 0);
    if (r.length > 0.0)
      HASKEL_SetFastenerValues(m_s, 2, r.length);
    HASKEL_SetLoadcase2(m_s, 0.0, 6.0, 0.0, 3);
    Calculate();
    double v[9] = {};
    ASSERT_EQ(HASKEL_GetResultsSplitting(m_s, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], nullptr),
              1);
    EXPECT_NEAR(v[8], r.tef, 1e-9);
    EXPECT_NEAR(v[1], r.F90, 0.0005);
    EXPECT_NEAR(v[2], r.rel, 0.0005);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// Without the member's f_t,90,k the annex's rule has no resistance: the check reads as not verified.
TEST_F(HaskelLapJoint, SplittingWithoutTheTensionStrengthAcrossTheGrainIsNotVerified)
{
  Open(10.0, 20.0, 0, 19, 0.0);
  HASKEL_SetBeamSSD(m_s, 0, 2, 0.0);
  HASKEL_SetLoadcase2(m_s, 0.0, 6.0, 0.0, 3);
  Calculate();
  double v[9] = {};
  ASSERT_EQ(HASKEL_GetResultsSplitting(m_s, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], nullptr),
            1);
  EXPECT_EQ(v[1], 0.0);
  EXPECT_EQ(v[2], 1e9);
}

// A lying blade 20/10 halved in height, the halves 5 cm thick, loaded across the grain; the end
// is notched to h_ef = 5 of 10 cm (alpha 0.5) and reinforced with boards 20 x 2 cm.
TEST_F(HaskelLapJoint, LyingBladeIsANotchedEndWithItsSeatAndBoards)
{
  Open(20.0, 10.0, 0, 20, 0.0);
  HASKEL_SetOutsideBracingValues(m_s, "SH", 20.0, 2.0, 10.0);
  HASKEL_SetLoadcase2(m_s, 0.0, 4.0, 0.0, 3);
  Calculate();
  double Rd = 0;
  HASKEL_GetResultsDiameterGroup(m_s, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &Rd,
                                 nullptr);
  // At 90°: f_h,90,k = 25.256 / 1.53 = 16.507; (8.6) a 9904, c 9904 / 2 · (√8 − 2) = 4102, d 1.05 ·
  // 9904 / 3 · (√(4 + 12 · 69071 / (16.507 · 12 · 2500)) − 1) = 4790, f 6016 N: R_d = 0.9 · 4.102 / 1.3.
  EXPECT_NEAR(Rd, 2.8402, 0.001);
  // Net half 20 x 5 less two holes across the width: (20 − 2.4) · 5 = 88 cm², I = 17.6 · 125 / 12
  // = 183.33, W = 73.333.
  double A = 0, I = 0, W = 0;
  HASKEL_GetResultsDiameterSection(m_s, 1, 1, &A, &I, &W, nullptr);
  EXPECT_NEAR(A, 88.0, 1e-9);
  EXPECT_NEAR(W, 73.333, 0.001);
  // (6.62) h 100 mm, alpha 0.5, x = exQ 126 mm: k_v = 5 / (10 (0.5 + 0.8 · 1.26 · √1.75)) = 0.27271;
  // tau = 1.5 · 4 / (0.5 · 20 · 5) = 1.2 N/mm² (b_ef = k_cr b, 6.1.7(2)) against 0.27271 · 2.7692 =
  // 0.75520: 1.58898.
  double td = 0, ztd = 0, kv = 0, rtd = 0;
  HASKEL_GetResultsWithoutBracing(m_s, 1, &td, &ztd, &kv, &rtd, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_NEAR(kv, 0.27271, 0.00005);
  EXPECT_NEAR(ztd, 0.75520, 0.0001);
  EXPECT_NEAR(td, 1.2, 1e-9);
  EXPECT_NEAR(rtd, 1.58898, 0.0004);
  // F_t,90,d = 1.3 · 4 · (3 · 0.25 − 2 · 0.125) = 2.6 kN; resistance 0.7552 · 0.5 · 100 / 1.5 / 10 =
  // 2.5173 kN.
  double vd = 0, ft90 = 0, res = 0, rel = 0;
  HASKEL_GetOtherResults1(m_s, 1, &vd, &ft90, &res, &rel, nullptr, nullptr, nullptr);
  EXPECT_NEAR(ft90, 2.6, 1e-9);
  EXPECT_NEAR(res, 2.5173, 0.001);
  EXPECT_NEAR(rel, 1.58898, 0.0004);
  // Boards: tau_ef = 2.6 / (2 · 5 · 20) = 0.13 N/mm² against 0.9 · 0.75 / 1.3 = 0.51923: 0.25037;
  // sigma_t = 2.6 / (2 · 2 · 20) = 0.325 against 0.9 · 10 / 1.3 = 6.9231: 0.046944.
  double f = 0, tef = 0, rtef = 0, st = 0, rst = 0;
  HASKEL_GetResultsWithOutsideBracing(m_s, 1, &f, &tef, &rtef, &st, &rst, nullptr);
  EXPECT_NEAR(f, 2.6, 1e-9);
  EXPECT_NEAR(tef, 0.13, 1e-9);
  EXPECT_NEAR(rtef, 0.25037, 0.0001);
  EXPECT_NEAR(st, 0.325, 1e-9);
  EXPECT_NEAR(rst, 0.046944, 0.0001);
  // Reinforced, the halved end's residual section in shear with k_v = 1 (DIN EN 1995-1-1/NA, NCI to
  // 6.5.2): tau_d = 1.5 · 4 / (20 · 5) · 10 = 0.6 N/mm² against k_cr f_v,d = 0.5 · 2.7692 = 1.3846:
  // 0.43333.
  double tv = 0, ztv = 0, rtv = 0;
  HASKEL_GetResultsReinforcedShear(m_s, 1, &tv, &ztv, &rtv, nullptr);
  EXPECT_NEAR(tv, 0.6, 1e-9);
  EXPECT_NEAR(ztv, 1.3846, 0.0001);
  EXPECT_NEAR(rtv, 0.43333, 0.0001);
  // Seat 20 x 25.2 cm: 4 / 504 = 0.079365 N/mm² against 1.25 · 1.7308: 0.036684; the combination
  // with the reinforced end's residual shear (k_v = 1 in place of the notch's k_v): 0.036684² +
  // 0.43333² = 0.18912.
  double p = 0, rp = 0, q = 0, rq = 0, zz = 0, rz = 0, rk = 0, qz = 0;
  HASKEL_SHEET_GetResultsDiameterLyingSheet(m_s, 1, &p, &rp, &q, &rq, &zz, &rz, &rk, &qz, nullptr);
  EXPECT_NEAR(p, 0.079365, 0.00001);
  EXPECT_NEAR(rp, 0.036684, 0.00001);
  EXPECT_NEAR(rk, 0.18912, 0.0001);
  EXPECT_DOUBLE_EQ(qz, 4.0);
}

// Two groups take the moment as a couple over their distance; at no distance the one group's
// forces hold and no infinite force arises.
TEST_F(HaskelLapJoint, TwoGroupsTakeTheMomentAsACoupleOnlyAtADistance)
{
  struct Case
  {
    int groups;
    double distance, effQ;
  };
  // Q 4 kN, M 2 kNm: one group 4; two at 50 cm: 4 / 2 + 200 / 50 = 6; two at 0: 4.
  for (const Case& c : {Case{0, 0.0, 4.0}, Case{1, 50.0, 6.0}, Case{1, 0.0, 4.0}})
  {
    Open(10.0, 20.0, c.groups, 19, c.distance);
    HASKEL_SetLoadcase2(m_s, 0.0, 4.0, 2.0, 3);
    Calculate();
    double effQ = 0, kfw = 0, vorhF = 0;
    HASKEL_GetResultsFastenerForcesWithIndex(m_s, 1, 0, &effQ, &kfw, &vorhF, nullptr);
    EXPECT_DOUBLE_EQ(effQ, c.effQ) << c.groups << " " << c.distance;
    EXPECT_TRUE(std::isfinite(vorhF));
    EXPECT_NEAR(kfw, std::atan2(c.effQ, 0.0), 1e-12);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// Uncalculated or of another kind, the generic getters answer 0 with a reason and outputs 0.
TEST_F(HaskelLapJoint, GroupGettersAnswerNothingBeforeTheCalculation)
{
  Open(10.0, 20.0, 0, 19, 0.0);
  double effQ = 7, A = 7;
  const char* msg = nullptr;
  EXPECT_EQ(HASKEL_GetResultsFastenerForces(m_s, 0, &effQ, nullptr, nullptr, &msg), 0);
  EXPECT_STRNE(msg, "");
  EXPECT_DOUBLE_EQ(effQ, 0.0);
  HASKEL_SetLoadcase2(m_s, 1.0, 0.0, 0.0, 3);
  Calculate();
  EXPECT_EQ(HASKEL_GetResultsDiameterSectionWithIndex(m_s, 2, 0, 1, &A, nullptr, nullptr, &msg), 0);
  EXPECT_DOUBLE_EQ(A, 0.0);
  EXPECT_EQ(HASKEL_GetResultsDiameterSectionWithIndex(m_s, 1, 3, 1, &A, nullptr, nullptr, &msg), 0);
  const int hanger = HASKEL_StartSession(1);
  EXPECT_EQ(HASKEL_SetOutsideBracingValues(hanger, "SH", 1, 1, 1), 0);
  HASKEL_CloseSession(hanger);
}

}  // namespace
