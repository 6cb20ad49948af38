// Tests of the hanger session of the design library against values worked by hand from
// EN 1995-1-1 with the German annex and EN 1993-1-8. C24 (f_m,k 24, f_t,0,k 14.5, f_c,90,k 2.5,
// f_v,k 4.0, rho_k 350, gamma_M 1.3), load-duration class 3 (short), service class 1: k_mod 0.9,
// f_m,d 16.615, f_t,0,d 10.038, f_c,90,d 1.7308, f_v,d 2.7692 N/mm², k_cr 0.5.
#include <haskel.h>

#include "haskel_joints_test_support.h"

#include <gtest/gtest.h>

namespace {

// Case 1: A 24 kN, Q 24 kN, M 5 kNm; case 2: A 12 kN, M 10 kNm.
//   Weld: A_Naht = 2 · 4 · 100 = 800 mm², sigma = 12000 / 800 = 15.0, 15.0 / 202.95 = 0.0739.
//   Bolt: zulN = 157 mm² · 188 = 29.516 kN, 24 / 29.516 = 0.8131.
//   Pressure plate: bm = 10 + 1.2 = 11.2 cm, M = 24 / 4 · (11.2 - 10 / 2) = 37.2 kNcm = 0.372 kNm;
//   b_n = 10 - 1.7 = 8.3 cm, W_n = 8.3 · 2² / 6 = 5.5333 cm³, sigma = 67.229 N/mm²;
//   tau = 1.5 · 12 / (10 · 2) = 0.9 kN/cm² = 9.0 N/mm².
//   Strap: b_n = 10 - 2 · 1.2 = 7.6, A_n 9.12, W_n = 7.6 · 1.44 / 6 = 1.824; exz 0.6, M_La 7.2 kNcm;
//   sigma = (12 / 9.12 + 7.2 / 1.824) · 10 = 52.632 N/mm².
//   Dowel (8.13) thick plates (t 12 = d): f_h,0,k = 0.082 · 0.88 · 350 = 25.256, M_y,k = 0.3 · 360 ·
//   12^2.6 = 69072 Nmm; (j) 0.5 · 25.256 · 100 · 12 = 15154, (m) 2.3 sqrt(69072 · 25.256 · 12) = 10523 N;
//   R_d = 2 · 0.9 · 10.523 / 1.3 = 14.571 kN; n_ef = min(2, 2^0.9 (84 / 156)^0.25) = 1.5985;
//   F = 24 / (1.5985 · 2) = 7.507 kN, 0.5152.
//   Post: h_n = 20 - 2 · 1.2 = 17.6, A_n 176 cm², sigma = 1.3636, 1.3636 / 10.038 = 0.1358.
//   Beam bearing on the plate: 10 · 10 = 100 cm², 2.4 N/mm², 2.4 / (1.25 · 1.7308) = 1.1093.
//   Beam: W = 10 · 24² / 6 = 960 cm³, sigma = 500 / 960 · 10 = 5.2083, 0.3135; tau = 1.5 · 24 /
//   (0.5 · 240) · 10 = 3.0, 1.0833. Case 2: sigma 10.417, so its bending governs (check 5).
TEST_F(HaskelJoints, HangerCarriesTheSupportForceThroughPlatesWeldsBoltAndDowels)
{
  OpenHanger();
  HASKEL_HANG_SetLoadcase(m_s, 0, 24, 5, 24, 0, 0, 0, 0, 3);
  HASKEL_HANG_SetLoadcase(m_s, 0, 0, 10, 12, 0, 0, 0, 0, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;

  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
  ASSERT_EQ(HASKEL_HANG_GetResultsWeldingLine(m_s, 1, &a, &b, &c, &d, &msg), 1);
  EXPECT_NEAR(a, 800.0, 1e-9);
  EXPECT_NEAR(b, 15.0, 1e-9);
  EXPECT_NEAR(c, 202.95, 1e-9);
  EXPECT_NEAR(d, 0.0739, 1e-4);
  HASKEL_HANG_GetResultsScrewBolt(m_s, 1, &a, &b, &c, &msg);
  EXPECT_NEAR(b, 29.516, 1e-3);
  EXPECT_NEAR(c, 0.8131, 1e-4);
  HASKEL_HANG_GetResultsPPForces(m_s, 1, &a, &b, &c, &d, &msg);
  EXPECT_NEAR(d, 0.372, 1e-9);
  HASKEL_HANG_GetResultsPPStresses(m_s, 1, &a, &b, &c, &d, &msg);
  EXPECT_NEAR(a, 67.229, 1e-3);
  EXPECT_NEAR(c, 9.0, 1e-9);
  HASKEL_HANG_GetResultsSMPStresses(m_s, 1, &a, &b, &c, &d, &msg);
  EXPECT_NEAR(a, 52.632, 1e-3);
  ASSERT_EQ(HASKEL_HANG_GetResultsFastener(m_s, 1, &a, &b, &c, &d, &e, &f, &g, &h, &msg), 1) << msg;
  EXPECT_NEAR(c, 14.571, 2e-3);
  EXPECT_NEAR(h, 1.5985, 1e-3);
  EXPECT_NEAR(a, 7.507, 2e-3);
  EXPECT_NEAR(e, 0.5152, 3e-4);
  HASKEL_HANG_GetResultsHBStressesS(m_s, 1, &a, &b, &c, &d, &msg);
  EXPECT_NEAR(a, 1.3636, 1e-4);
  EXPECT_NEAR(b, 0.1358, 1e-4);
  HASKEL_HANG_GetResultsCBStressesC(m_s, 1, &a, &b, &msg);
  EXPECT_NEAR(a, 2.4, 1e-9);
  EXPECT_NEAR(b, 1.1093, 1e-4);
  HASKEL_HANG_GetResultsCBStressesS(m_s, 1, &a, &b, &c, &d, &msg);
  EXPECT_NEAR(a, 5.2083, 1e-4);
  EXPECT_NEAR(b, 0.3135, 1e-4);
  EXPECT_NEAR(c, 3.0, 1e-9);
  EXPECT_NEAR(d, 1.0833, 1e-4);

  // Block shear of the post at the four dowels, Annex A: straps t 12 mm = d are thick, (8.13) m
  // 10523 N < j 0.5 · 25.256 · 100 · 12 = 15154 N: t_ef = 2 sqrt(69071 / (25.256 · 12)) = 30.193 mm
  // (A.4); L_net,t = 48 - 12 = 36 mm, L_net,v = 2 (84 + 84 - 1.5 · 12) = 300 mm; per face
  // A_net,t = 36 · 50 = 1800 mm², A_net,v = 300 / 2 (36 + 2 · 30.193) = 14457.9 mm²; F_bs,Rk =
  // max(1.5 · 1800 · 14.5, 0.7 · 14457.9 · 4.0) = 40482 N; F_bs,Rd = 2 · 0.9 · 40.482 / 1.3 =
  // 56.052 kN against 24 kN: 0.42817.
  double bs[6] = {};
  ASSERT_EQ(HASKEL_HANG_GetResultsBlockShear(m_s, 1, &bs[0], &bs[1], &bs[2], &bs[3], &bs[4], &bs[5], &msg), 1);
  EXPECT_NEAR(bs[0], 24.0, 1e-9);
  EXPECT_NEAR(bs[1], 56.052, 0.002);
  EXPECT_NEAR(bs[2], 0.42817, 0.0001);
  EXPECT_NEAR(bs[3], 1800.0, 1e-6);
  EXPECT_NEAR(bs[4], 14457.9, 0.5);
  EXPECT_NEAR(bs[5], 30.193, 0.001);

  int lc[16] = {};
  HASKEL_HANG_GetDecisiveLC1(m_s, &lc[0], &lc[1], &lc[2], &lc[3], &lc[4], &lc[5], &lc[6], &lc[7], &msg);
  HASKEL_HANG_GetDecisiveLC2(m_s, &lc[8], &lc[9], &lc[10], &lc[11], &lc[12], &lc[13], &lc[14], &lc[15], &msg);
  EXPECT_EQ(lc[0], 1);    // post in tension
  EXPECT_EQ(lc[4], 2);    // beam in bending
  EXPECT_EQ(lc[13], 1);   // welds
  // Load case 0 is the case of the largest utilisation (bearing 1.109 in case 1).
  HASKEL_HANG_GetResultsWeldingLine(m_s, 0, &a, &b, &c, &d, &msg);
  EXPECT_NEAR(b, 15.0, 1e-9);
}

// The cross timber 10/12 under the beam with its own support force A_q 6 kN besides the beam's 24:
// the plate, bolt and post carry A + A_q = 30 kN. The cross timber bears on the plate over
// 10 · 10 cm²: 30 / 100 · 10 = 3.0 N/mm²; it spans bm = 11.2 cm as a beam: sigma_m = 30 · 11.2 / 4 /
// (10 · 144 / 6) · 10 = 3.5 N/mm², tau = 1.5 · 15 / (0.5 · 120) · 10 = 3.75. The beam bears on it
// over its width times the cross timber's, 10 · 10: 24 / 100 · 10 = 2.4 N/mm², against
// k_c,90 f_c,90,d = 1.25 · 1.7308 of either member: 1.1093. The bolt: 30 / 29.516 = 1.0164; the
// post: 30 / 176 · 10 = 1.7045 N/mm².
TEST_F(HaskelJoints, HangerCrossTimberSpansBetweenTheStraps)
{
  OpenHanger();
  C24(2, 10, 12);
  HASKEL_HANG_SetScrewBolt(m_s, 1, 0, 16, 1.57, 188);
  HASKEL_HANG_SetLoadcase(m_s, 0, 0, 0, 24, 0, 0, 0, 6, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  int ok = 0;
  double A = 0, l = 0, k = 0, s = 0, rs = 0, t = 0, rt = 0;
  ASSERT_EQ(HASKEL_HANG_GetResultsKP(m_s, 1, &ok, &A, &l, &k, &s, &rs, &t, &rt, &msg), 1);
  EXPECT_EQ(ok, 1);
  EXPECT_NEAR(A, 120.0, 1e-9);
  EXPECT_NEAR(s, 3.5, 1e-9);
  EXPECT_NEAR(rs, 3.5 / 16.615, 1e-4);
  EXPECT_NEAR(t, 3.75, 1e-9);
  double s1 = 0, r1 = 0, s0 = 0, r0 = 0;
  HASKEL_HANG_GetResultsHBStressesC(m_s, 1, &s1, &r1, &s0, &r0, &msg);
  EXPECT_NEAR(s1, 3.0, 1e-9);
  EXPECT_NEAR(s0, 2.4, 1e-9);
  EXPECT_NEAR(r0, 1.1093, 1e-4);
  double s2 = 0, r2 = 0;
  HASKEL_HANG_GetResultsCBStressesC(m_s, 1, &s2, &r2, &msg);
  EXPECT_NEAR(s2, 2.4, 1e-9);
  EXPECT_NEAR(r2, 1.1093, 1e-4);
  double N = 0, allowed = 0, rel = 0;
  HASKEL_HANG_GetResultsScrewBolt(m_s, 1, &N, &allowed, &rel, &msg);
  EXPECT_NEAR(N, 30.0, 1e-9);
  EXPECT_NEAR(rel, 30.0 / 29.516, 1e-3);
  double sp = 0, rp = 0, tp = 0, rtp = 0;
  HASKEL_HANG_GetResultsHBStressesS(m_s, 1, &sp, &rp, &tp, &rtp, &msg);
  EXPECT_NEAR(sp, 1.7045, 1e-4);
}

// DIN 1052:1988 is not designed by the library, and a getter before the calculation answers 0.
TEST_F(HaskelJoints, HangerRefusesTheOldCodeAndAnswersNothingUncalculated)
{
  OpenHanger(0);
  HASKEL_HANG_SetLoadcase(m_s, 0, 0, 0, 24, 0, 0, 0, 0, 3);
  double a = 1, b = 1, c = 1;
  const char* msg = nullptr;
  EXPECT_EQ(HASKEL_HANG_GetResultsScrewBolt(m_s, 1, &a, &b, &c, &msg), 0);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(HASKEL_StartCalculation(m_s, &msg), 0);
  EXPECT_NE(std::string(msg), "");
}

}  // namespace
