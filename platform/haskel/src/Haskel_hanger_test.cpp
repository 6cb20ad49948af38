// Tests of the hanger session of the design library against values worked by hand from
// EN 1995-1-1 with the German annex and EN 1993-1-8. C24 (f_m,k 24, f_t,0,k 14.5, f_c,90,k 2.5,
// f_v,k 4.0, rho_k 350, gamma_M 1.3), load-duration class 3 (short), service class 1: k_mod 0.9,
// f_m,d 16.615, f_t,0,d 10.038, f_c,90,d 1.7308, f_v,d 2.7692 N/mm², k_cr 0.5.
#include <haskel.h>

#include "haskel_joints_test_support.h"

#include <gtest/gtest.h>

namespace {

// Case 1: A 24 kN, Q 24 kN, M 5 kNm; case 2: A 12 kN, M 10 kNm.
//   Self-weights, 78.5 kN/m³ · 1.35 (EN 1990 6.10): plate 10 · 2 · 20 = 400 cm³: 0.042390 kN; strap
//   10 · 1.2 · 30 = 360 cm³: 0.038151 kN; bolt M 16 (2.0106 cm²) from under its nut (2 d = 3.2 cm)
//   through the plate 2 cm and the beam 24 cm to the top of its weld 10 cm, 39.2 cm: 0.0083525 kN.
//   Each bolt: (24 + 0.04239) / 2 + 0.0083525 = 12.029548 kN; each strap 12.067699; post 24.135397.
//   Weld: A_Naht = 2 · 4 · 100 = 800 mm², sigma = 12029.548 / 800 = 15.0369, / 202.95 = 0.074091.
//   Bolt: zulN = 157 mm² · 188 = 29.516 kN, 12.029548 / 29.516 = 0.40756.
//   Pressure plate over the bolts, span 10 + 2 · 1.2 + 1.6 = 14 cm, L 20 cm, the beam's 10 cm in the
//   middle: q = 2.4, g = 0.04239 / 20 = 0.0021195 kN/cm, R = 12.021195; M = R · 7 - g · 20² / 8 -
//   q · 10² / 8 = 54.04239 kNcm = 0.54042 kNm; b_n = 10 - 1.7 = 8.3 cm, W_n = 8.3 · 2² / 6 = 5.5333
//   cm³, sigma = 97.667 N/mm²; V = R - g · 3 = 12.014837, tau = 1.5 · 12.014837 / 20 · 10 = 9.0111.
//   Strap: e = 1.2 / 2 + 1.6 / 2 = 1.4 cm, M_La = 12.029548 · 1.4 = 16.841367 kNcm; b_n = 10 - 2 · 1.2
//   = 7.6, A_n 9.12, W_n = 7.6 · 1.44 / 6 = 1.824; sigma = (12.067699 / 9.12 + 16.841367 / 1.824) · 10
//   = 105.564 N/mm².
//   Dowel (8.13) thick plates (t 12 = d): f_h,0,k = 0.082 · 0.88 · 350 = 25.256, M_y,k = 0.3 · 360 ·
//   12^2.6 = 69072 Nmm; (j) 0.5 · 25.256 · 100 · 12 = 15154, (m) 2.3 sqrt(69072 · 25.256 · 12) = 10523 N;
//   R_d = 2 · 0.9 · 10.523 / 1.3 = 14.571 kN; n_ef = min(2, 2^0.9 (84 / 156)^0.25) = 1.5985;
//   F = 24.135397 / (1.5985 · 2) = 7.5493 kN, 0.5181.
//   Post: h_n = 20 - 2 · 1.2 = 17.6, A_n 176 cm², sigma = 1.37133, / 10.038 = 0.13661.
//   Beam bearing on the plate: 10 · 10 = 100 cm², 2.4 N/mm², 2.4 / (1.25 · 1.7308) = 1.1093.
//   Beam: W = 10 · 24² / 6 = 960 cm³, sigma = 500 / 960 · 10 = 5.2083, 0.3135; tau = 1.5 · 24 /
//   (0.5 · 240) · 10 = 3.0, 1.0833. Case 2: sigma 10.417, so its bending governs (check 5).
//   Plain dowels take no axial force: the straps' eccentricity is not carried (not verified).
TEST_F(HaskelJoints, HangerCarriesTheSupportForceThroughPlatesWeldsBoltAndDowels)
{
  OpenHanger();
  HASKEL_HANG_SetLoadcase(m_s, 0, 24, 5, 24, 0, 0, 0, 0, 3);
  HASKEL_HANG_SetLoadcase(m_s, 0, 0, 10, 12, 0, 0, 0, 0, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;

  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
  ASSERT_EQ(HASKEL_HANG_GetResultsSelfWeights(m_s, 1, &a, &b, &c, &d, &msg), 1);
  EXPECT_NEAR(a, 0.042390, 1e-6);
  EXPECT_NEAR(b, 0.0083525, 1e-6);
  EXPECT_NEAR(c, 0.038151, 1e-6);
  EXPECT_EQ(d, 1.35);
  ASSERT_EQ(HASKEL_HANG_GetResultsWeldingLine(m_s, 1, &a, &b, &c, &d, &msg), 1);
  EXPECT_NEAR(a, 800.0, 1e-9);
  EXPECT_NEAR(b, 15.0369, 1e-4);
  EXPECT_NEAR(c, 202.95, 1e-9);
  EXPECT_NEAR(d, 0.074091, 1e-5);
  HASKEL_HANG_GetResultsScrewBolt(m_s, 1, &a, &b, &c, &msg);
  EXPECT_NEAR(a, 12.029548, 1e-5);
  EXPECT_NEAR(b, 29.516, 1e-3);
  EXPECT_NEAR(c, 0.40756, 1e-4);
  HASKEL_HANG_GetResultsPPForces(m_s, 1, &a, &b, &c, &d, &msg);
  EXPECT_NEAR(a, 240.0, 1e-9);        // q, kN/m
  EXPECT_NEAR(b, 0.21195, 1e-5);      // g, kN/m
  EXPECT_NEAR(c, 12.021195, 1e-5);    // one bolt
  EXPECT_NEAR(d, 0.5404239, 1e-6);
  double sec[7] = {};
  HASKEL_HANG_GetResultsPPSection(m_s, 1, &sec[0], &sec[1], &sec[2], &sec[3], &sec[4], &sec[5], &sec[6], &msg);
  EXPECT_NEAR(sec[0], 8.3, 1e-9);     // effective width
  EXPECT_NEAR(sec[1], 10.0, 1e-9);    // load length: the beam's width
  EXPECT_NEAR(sec[2], 14.0, 1e-9);    // span between the bolts
  HASKEL_HANG_GetResultsPPStresses(m_s, 1, &a, &b, &c, &d, &msg);
  EXPECT_NEAR(a, 97.667, 1e-3);
  EXPECT_NEAR(c, 9.0111, 1e-4);
  HASKEL_HANG_GetResultsSMPSection(m_s, 1, &a, &b, &c, &d, &e, &msg);
  EXPECT_NEAR(a, 1.4, 1e-9);
  EXPECT_NEAR(b, 16.841367, 1e-5);
  HASKEL_HANG_GetResultsSMPStresses(m_s, 1, &a, &b, &c, &d, &msg);
  EXPECT_NEAR(a, 105.564, 1e-3);
  ASSERT_EQ(HASKEL_HANG_GetResultsFastener(m_s, 1, &a, &b, &c, &d, &e, &f, &g, &h, &msg), 1) << msg;
  EXPECT_NEAR(c, 14.571, 2e-3);
  EXPECT_NEAR(h, 1.5985, 1e-3);
  EXPECT_NEAR(a, 7.5493, 2e-3);
  EXPECT_NEAR(e, 0.5181, 3e-4);
  EXPECT_EQ(d, 0.0);                  // no axial resistance of a plain dowel
  EXPECT_GE(f, 1e9);                  // its tension: not verified
  HASKEL_HANG_GetResultsHBStressesS(m_s, 1, &a, &b, &c, &d, &msg);
  EXPECT_NEAR(a, 1.37133, 1e-4);
  EXPECT_NEAR(b, 0.13661, 1e-4);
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
  // 56.052 kN against both straps' 24.135397 kN: 0.43059.
  double bs[6] = {};
  ASSERT_EQ(HASKEL_HANG_GetResultsBlockShear(m_s, 1, &bs[0], &bs[1], &bs[2], &bs[3], &bs[4], &bs[5], &msg), 1);
  EXPECT_NEAR(bs[0], 24.135397, 1e-5);
  EXPECT_NEAR(bs[1], 56.052, 0.002);
  EXPECT_NEAR(bs[2], 0.43059, 0.0001);
  EXPECT_NEAR(bs[3], 1800.0, 1e-6);
  EXPECT_NEAR(bs[4], 14457.9, 0.5);
  EXPECT_NEAR(bs[5], 30.193, 0.001);

  int lc[16] = {};
  HASKEL_HANG_GetDecisiveLC1(m_s, &lc[0], &lc[1], &lc[2], &lc[3], &lc[4], &lc[5], &lc[6], &lc[7], &msg);
  HASKEL_HANG_GetDecisiveLC2(m_s, &lc[8], &lc[9], &lc[10], &lc[11], &lc[12], &lc[13], &lc[14], &lc[15], &msg);
  EXPECT_EQ(lc[0], 1);    // post in tension
  EXPECT_EQ(lc[4], 2);    // beam in bending
  EXPECT_EQ(lc[13], 1);   // welds
  // Load case 0 is the case of the largest utilisation, the first of the two not verified.
  HASKEL_HANG_GetResultsWeldingLine(m_s, 0, &a, &b, &c, &d, &msg);
  EXPECT_NEAR(b, 15.0369, 1e-4);
}

// The cross timber 14/12 lies on the beam 10/24 under the post's end, with its own support force
// A_q 6 kN besides the beam's 24 and its own forces there, Q_q 5 kN and M_q 2 kNm: the beam bears on
// the plate with A + A_q = 30 kN, and the plate, bolt and post carry them. k_c,90 f_c,90,d = 1.25 ·
// 1.7308 = 2.16346 N/mm² of either member.
//   The beam on the plate over its width times the plate's, 10 · 10 = 100 cm²: 30 / 100 · 10 = 3.0
//   N/mm², 1.38667 (the cross timber's 14 cm do not bear on the plate).
//   The cross timber on the beam, A_q over the beam's width times the cross timber's, 10 · 14 = 140
//   cm²: 6 / 140 · 10 = 0.42857 N/mm², 0.19810, the beam's upper face and the cross timber's lower
//   face alike.
//   The cross timber's section 14/12, A 168 cm², W = 14 · 12² / 6 = 336 cm³: sigma_m = 200 / 336 · 10
//   = 5.95238 N/mm², / 16.615 = 0.35825; tau = 1.5 · 5 / (0.5 · 168) · 10 = 0.89286, / 2.76923 = 0.32242.
//   The plate carries the beam over the beam's width 10 cm: q = 3.0 kN/cm, R = (30 + 0.04239) / 2 =
//   15.021195, M = R · 7 - g · 20² / 8 - q · 10² / 8 = 67.5424 kNcm.
//   A bolt: (30 + 0.04239) / 2 + its weight over 24 + 12 + 2 + 10 + 3.2 = 51.2 cm, 1.35 · 78.5 ·
//   2.0106 · 51.2e-6 = 0.010909 kN: 15.032104 kN, / 29.516 = 0.50929; the post: 2 (15.032104 +
//   0.038151) = 30.140511 kN, / 176 · 10 = 1.71253 N/mm².
TEST_F(HaskelJoints, HangerCrossTimberLiesOnTheBeam)
{
  OpenHanger();
  C24(2, 14, 12);
  HASKEL_HANG_SetScrewBolt(m_s, 1, 0, 16, 1.57, 188);
  HASKEL_HANG_SetLoadcase(m_s, 0, 0, 0, 24, 0, 5, 2, 6, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  double area = 0, nA = 0, nI = 0, nW = 0;
  HASKEL_HANG_GetResultsHBSection(m_s, 1, &area, &nA, &nI, &nW, &msg);
  EXPECT_NEAR(area, 100.0, 1e-9);
  double s1 = 0, r1 = 0, s0 = 0, r0 = 0;
  HASKEL_HANG_GetResultsHBStressesC(m_s, 1, &s1, &r1, &s0, &r0, &msg);
  EXPECT_NEAR(s1, 0.42857, 1e-5);
  EXPECT_NEAR(r1, 0.19810, 1e-5);
  EXPECT_NEAR(s0, 3.0, 1e-9);
  EXPECT_NEAR(r0, 1.38667, 1e-5);
  double s2 = 0, r2 = 0;
  HASKEL_HANG_GetResultsCBStressesC(m_s, 1, &s2, &r2, &msg);
  EXPECT_NEAR(s2, 0.42857, 1e-5);
  EXPECT_NEAR(r2, 0.19810, 1e-5);
  int ok = 0;
  double A = 0, l = 0, k = 0, s = 0, rs = 0, t = 0, rt = 0;
  ASSERT_EQ(HASKEL_HANG_GetResultsKP(m_s, 1, &ok, &A, &l, &k, &s, &rs, &t, &rt, &msg), 1);
  EXPECT_EQ(ok, 1);
  EXPECT_NEAR(A, 168.0, 1e-9);
  EXPECT_NEAR(s, 5.95238, 1e-5);
  EXPECT_NEAR(rs, 0.35825, 1e-5);
  EXPECT_NEAR(t, 0.89286, 1e-5);
  EXPECT_NEAR(rt, 0.32242, 1e-5);
  double q = 0, g = 0, R = 0, M = 0;
  HASKEL_HANG_GetResultsPPForces(m_s, 1, &q, &g, &R, &M, &msg);
  EXPECT_NEAR(q, 300.0, 1e-9);
  EXPECT_NEAR(R, 15.021195, 1e-5);
  EXPECT_NEAR(M, 0.675424, 1e-6);
  double N = 0, allowed = 0, rel = 0;
  HASKEL_HANG_GetResultsScrewBolt(m_s, 1, &N, &allowed, &rel, &msg);
  EXPECT_NEAR(N, 15.032104, 1e-5);
  EXPECT_NEAR(rel, 0.50929, 1e-4);
  double sp = 0, rp = 0, tp = 0, rtp = 0;
  HASKEL_HANG_GetResultsHBStressesS(m_s, 1, &sp, &rp, &tp, &rtp, &msg);
  EXPECT_NEAR(sp, 1.71253, 1e-4);
  // The decisive cases of the beam's upper face (3), its bearing (4) and the cross timber on the beam
  // (7), in bending (8) and shear (9): the one case.
  int lc[8] = {};
  HASKEL_HANG_GetDecisiveLC1(m_s, &lc[0], &lc[1], &lc[2], &lc[3], &lc[4], &lc[5], &lc[6], &lc[7], &msg);
  EXPECT_EQ(lc[2], 1);
  EXPECT_EQ(lc[6], 1);
}

// Bolts 12 mm (grade 4.6, f_ub 400) instead of the dowels: the straps' eccentricity moment
// M_La = 12.029548 · 1.4 = 16.841367 kNcm (case 1 above) as a couple on the post. Rows at a_3 = 8.4
// and 8.4 + 8.4 = 16.8 cm above the strap's lower edge, two bolts each; the strap 10 cm wide. A bolt
// counts with E_s A / (t_post / 2 + t_s) = 210000 · 113.10 mm² / (50 + 12) against the post's
// E_90 / (t_post / 2) = 11000 / 30 / 50: transformed area n A = 210000 / 366.67 · 1.13097 · 5 / 6.2 =
// 522.370 cm², a row 1044.74 cm². With only the upper row in tension the axis solves
// 10 x² / 2 = 1044.74 (16.8 - x): x = 15.6307 cm (above the lower row: it lies in the compression
// zone); I = 10 x³ / 3 + 1044.74 (16.8 - x)² = 14158.0 cm⁴; sigma = M x / I = 0.018593 kN/cm² =
// 0.18593 N/mm² against k_c,90 f_c,90,d = 1.0 · 0.9 · 2.5 / 1.3 = 1.7308: 0.10743; D = 10 x sigma / 2
// = 1.45312 kN, the upper bolts 522.370 M (16.8 - x) / I = 0.72656 kN each. R_ax,d (8.5.2): bolt
// 0.9 · 400 · 84.3 / 1.25 = 24278 N; the strap as a washer of min(12 · 12, 4 · 12) = 48 mm less the
// hole 13 mm, pi/4 (48² - 13²) = 1676.83 mm² at 3 f_c,90,k: 0.9 · 3 · 2.5 · 1676.83 / 1.3 = 8706.6 N;
// 0.72656 / 8.7066 = 0.083450.
TEST_F(HaskelJoints, HangerStrapEccentricityIsACoupleOfBoltTensionAndPostPressure)
{
  OpenHanger();
  HASKEL_SetGroup(m_s, HASKEL_BOLT, 12, 2, 2, 0.0, 1);
  HASKEL_HANG_SetLoadcase(m_s, 0, 24, 5, 24, 0, 0, 0, 0, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  int ok = 0;
  double An = 0, x = 0, k = 0, s = 0, rs = 0, t = 0, rt = 0;
  ASSERT_EQ(HASKEL_HANG_GetResultsKP(m_s, 1, &ok, &An, &x, &k, &s, &rs, &t, &rt, &msg), 1);
  EXPECT_EQ(ok, 1);
  EXPECT_NEAR(x, 15.6307, 1e-4);
  EXPECT_EQ(k, 1.0);
  double D = 0, sigma = 0, strength = 0, rel = 0, tension = 0;
  ASSERT_EQ(HASKEL_HANG_GetResultsPostPressure(m_s, 1, &D, &sigma, &strength, &rel, &tension, &msg), 1);
  EXPECT_NEAR(D, 1.45312, 1e-4);
  EXPECT_NEAR(sigma, 0.18593, 1e-5);
  EXPECT_NEAR(strength, 1.73077, 1e-4);
  EXPECT_NEAR(rel, 0.10743, 1e-4);
  EXPECT_NEAR(tension, 0.72656, 1e-5);
  double f[8] = {};
  ASSERT_EQ(HASKEL_HANG_GetResultsFastener(m_s, 1, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &msg), 1);
  EXPECT_NEAR(f[1], 1.45312, 1e-4);     // "Zugkraft": one strap's fasteners
  EXPECT_NEAR(f[3], 8.7066, 1e-3);      // R_ax,d: the strap's bearing as a washer
  EXPECT_NEAR(f[5], 0.083450, 1e-5);
  EXPECT_EQ(f[6], 0.0);                 // no (8.28) for bolts
}

// Screws 8/120 (inner thread d_1 5 mm, head 14 mm, f_u 400) from the straps into the post: the
// same moment 16.841367 kNcm. A screw counts with its core pi 5² / 4 = 19.635 mm²: n A = 210000 /
// 366.67 · 0.19635 · 5 / 6.2 = 90.689 cm², a row 181.379 cm²; only the upper row pulled: 10 x² / 2 =
// 181.379 (16.8 - x), x = 12.4957 cm; I = 10 x³ / 3 + 181.379 (16.8 - x)² = 9864.10 cm⁴;
// sigma = M x / I = 0.21334 N/mm²; D = 1.33294 kN; an upper screw 90.689 M (16.8 - x) / I = 0.66647
// kN. F_ax,Rk (8.7.2): the head on steel does not pull through; withdrawal into the post (8.38) over
// min(100, 120 - 12) = 100 mm: 0.52 · 8^-0.5 · 100^-0.1 · 350^0.8 · 8 · 100 = 10064.7 N, tension
// 400 · 19.635 = 7854.0 N: R_ax,d = 0.9 · 7854.0 / 1.3 = 5.4374 kN, 0.66647 / 5.4374 = 0.12257;
// (8.28): 0.12257² plus the square of the lateral utilisation.
TEST_F(HaskelJoints, HangerScrewsTakeTheCoupleByWithdrawalAndInteraction)
{
  OpenHanger();
  HASKEL_SetGroup(m_s, HASKEL_SCREW, 8, 2, 2, 0.0, 11);
  HASKEL_SetFastenerValues(m_s, 1, 1.4);
  HASKEL_SetFastenerValues(m_s, 2, 12.0);
  HASKEL_SetFastenerValues(m_s, 6, 5.0);
  HASKEL_HANG_SetLoadcase(m_s, 0, 24, 5, 24, 0, 0, 0, 0, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  double D = 0, sigma = 0, strength = 0, rel = 0, tension = 0;
  ASSERT_EQ(HASKEL_HANG_GetResultsPostPressure(m_s, 1, &D, &sigma, &strength, &rel, &tension, &msg), 1);
  EXPECT_NEAR(D, 1.33294, 1e-4);
  EXPECT_NEAR(sigma, 0.21334, 1e-4);
  EXPECT_NEAR(tension, 0.66647, 1e-4);
  double f[8] = {};
  ASSERT_EQ(HASKEL_HANG_GetResultsFastener(m_s, 1, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &msg), 1);
  EXPECT_NEAR(f[3], 5.4374, 1e-3);
  EXPECT_NEAR(f[5], 0.12257, 1e-4);
  EXPECT_GT(f[4], 0.0);
  EXPECT_NEAR(f[6], 0.12257 * 0.12257 + f[4] * f[4], 1e-4);
}

// A pressure plate 12 cm long under bolts 10 + 2 · 1.2 + 1.6 = 14 cm apart carries nothing: its
// bending and shear are not verified, and load case 0 is that case.
TEST_F(HaskelJoints, HangerPlateShorterThanTheBoltsDistanceIsNotVerified)
{
  OpenHanger();
  HASKEL_SetGroup(m_s, HASKEL_BOLT, 12, 2, 2, 0.0, 1);
  HASKEL_HANG_SetSteelPlate(m_s, 0, 100, 20, 120, 0, 0, 235, 135.7);
  HASKEL_HANG_SetLoadcase(m_s, 0, 0, 0, 10, 0, 0, 0, 0, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  double s = 0, rs = 0, t = 0, rt = 0;
  ASSERT_EQ(HASKEL_HANG_GetResultsPPStresses(m_s, 0, &s, &rs, &t, &rt, &msg), 1);
  EXPECT_GE(rs, 1e9);
  EXPECT_GE(rt, 1e9);
}

// The bolt through the hung beam ("Bohrung" 1): the straps lie on the post's 10 cm faces and the
// fasteners pass its 20 cm height. The bolts stand 20 + 2 · 1.2 + 1.6 = 24 cm apart under a plate
// 30 cm long (cantilevers 3 cm), loaded over its whole length; the post's net section less the
// bolt holes d + 1 mm: 20 (10 - 2 · 1.3) = 148 cm². A 24 kN: plate 10 · 2 · 30 = 600 cm³, 1.35 · 78.5 · 600e-6 = 0.063585 kN; a bolt
// over 24 + 2 + 10 + 3.2 = 39.2 cm, 0.0083525 kN; a strap 0.038151 kN: the post 2 ((24.063585 / 2 +
// 0.0083525) + 0.038151) = 24.156592 kN, 24.156592 / 148 · 10 = 1.63220 N/mm².
TEST_F(HaskelJoints, HangerWithTheBoltThroughTheBeamTurnsThePost)
{
  OpenHanger();
  HASKEL_SetGroup(m_s, HASKEL_BOLT, 12, 2, 2, 0.0, 1);
  HASKEL_HANG_SetScrewBolt(m_s, 0, 1, 16, 1.57, 188);
  HASKEL_HANG_SetSteelPlate(m_s, 0, 100, 20, 300, 0, 0, 235, 135.7);
  HASKEL_HANG_SetLoadcase(m_s, 0, 0, 0, 24, 0, 0, 0, 0, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  double sec[7] = {};
  HASKEL_HANG_GetResultsPPSection(m_s, 1, &sec[0], &sec[1], &sec[2], &sec[3], &sec[4], &sec[5], &sec[6], &msg);
  EXPECT_NEAR(sec[2], 24.0, 1e-9);   // span
  EXPECT_NEAR(sec[1], 3.0, 1e-9);    // cantilevers
  double q = 0, g = 0, R = 0, M = 0;
  HASKEL_HANG_GetResultsPPForces(m_s, 1, &q, &g, &R, &M, &msg);
  EXPECT_NEAR(q, 24.063585 / 0.30, 1e-4);   // kN/m, the plate's weight included
  double area = 0, A = 0, I = 0, W = 0;
  HASKEL_HANG_GetResultsHBSection(m_s, 1, &area, &A, &I, &W, &msg);
  EXPECT_NEAR(A, 148.0, 1e-9);
  double sp = 0, rp = 0, tp = 0, rtp = 0;
  HASKEL_HANG_GetResultsHBStressesS(m_s, 1, &sp, &rp, &tp, &rtp, &msg);
  EXPECT_NEAR(sp, 1.63220, 1e-4);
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
