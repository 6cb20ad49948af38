// Tests of the slotted-in plate session (kind 5) against values worked by hand from EN 1995-1-1
// with the German annex, EN 1993-1-1 and EN 1993-1-8. C24 as in the splice-plate tests, class 3,
// service class 1 (k_mod 0.9); a plate of S235 (s0 = 235 / 1.1 as the connection module passes
// it, f_u 360, beta_w 0.8).
#include <haskel.h>

#include "haskel_joints_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// N 20 kN along the grain: 50 mm of timber either side of the plate, (8.11) per plane: (f)
// 25.256 · 50 · 12 = 15154, (g) 15154 (sqrt(2 + 4 · 69072 / (25.256 · 12 · 50²)) - 1) = 8149, (h)
// 2.3 sqrt(69072 · 25.256 · 12) = 10523 N; R_k = 2 · 8.149 = 16.297 kN, R_d = 0.9 · 16.297 / 1.3
// = 11.283 kN per dowel.
TEST_F(HaskelJoints, SlottedPlateDowelsInTwoShearPlanes)
{
  OpenSlotted(1);
  HASKEL_SetLoadcase2(m_s, 20, 0, 0, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  double Rd = 0;
  HASKEL_GetResultsDiameterGroupWithIndex(m_s, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, &Rd, &msg);
  EXPECT_NEAR(Rd, 11.283, 1e-3);
}

// Hinged, N 20 kN, Q 10 kN:
//   e = 8.4 + 8.4 / 2 = 12.6 cm, exM = 126 kNcm; the sections carry M = Q e = 126 kNcm.
//   Timber beside the plate (10 cm together) less two holes of 12 mm: A_n = 10 · 21.6 = 216 cm²,
//   I_n = 10 · 24³ / 12 - 2 · 10 · 1.2 · (1.2² / 12 + 2.4²) = 11378.88, W_n = 948.24 cm³; sigma =
//   0.92593 + 1.32878 = 2.25471; 0.92593 / 10.0385 + 1.32878 / 16.6154 = 0.17221; tau = 1.5 · 10
//   / (0.5 · 216) · 10 = 1.38889, 0.50154; "b" the timber on either side, 5 cm.
//   Plate: A_n = 1 · 17.6 cm², I_n = 20³ / 12 - 2 · 1.2 · (0.12 + 5.76) = 652.555, W_n 65.2555;
//   sigma = 11.3636 + 19.3087 = 30.6723 against 235: 0.130520; tau = 1.5 · 10 / 17.6 · 10 = 8.52273
//   against 235 / sqrt 3 = 135.677: 0.062816.
//   Welds: al 200, aw 4, A = 2 · 4 · 200 = 1600 mm², I = 2 · 4 · 200³ / 12 = 5.3333e6 mm⁴; e = 1 +
//   12.6 = 13.6 cm, Q e = 136 kNcm; sigma_w = 20000 / 1600 + 1.36e6 / 53333 = 12.5 + 25.5 = 38.0,
//   sigma_perp = tau_perp = 38 / sqrt 2 = 26.870 (moment part 18.031), tau_par = 6.25; sigma_VM =
//   sqrt(722 + 3 · (722 + 39.0625)) = 54.820; 54.820 / (360 / (0.8 · 1.25)) = 0.15228, 26.870 /
//   (0.9 · 360 / 1.25) = 0.10367.
TEST_F(HaskelJoints, SlottedPlateSectionsAndEndPlateWelds)
{
  OpenSlotted(1);
  HASKEL_SetLoadcase2(m_s, 20, 10, 0, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  double exM = 0;
  HASKEL_GetResultsExcenterMoment(m_s, 1, &exM, &msg);
  EXPECT_NEAR(exM, 126.0, 1e-9);
  double b = 0, rt = 0, rs = 0, tau = 0, sigma = 0;
  ASSERT_EQ(HASKEL_GetResultsDiameterStressesWithIndex(m_s, 1, 0, 0, &b, &rt, &rs, &tau, &sigma, &msg), 1);
  EXPECT_NEAR(b, 5.0, 1e-12);
  EXPECT_NEAR(sigma, 2.25471, 1e-5);
  EXPECT_NEAR(rs, 0.17221, 1e-5);
  EXPECT_NEAR(tau, 1.38889, 1e-5);
  EXPECT_NEAR(rt, 0.50154, 1e-5);
  HASKEL_GetResultsDiameterStressesWithIndex(m_s, 1, 0, 1, &b, &rt, &rs, &tau, &sigma, &msg);
  EXPECT_NEAR(sigma, 30.6723, 1e-4);
  EXPECT_NEAR(rs, 0.130520, 1e-6);
  EXPECT_NEAR(tau, 8.52273, 1e-5);
  EXPECT_NEAR(rt, 0.062816, 1e-6);

  double g[8] = {};
  ASSERT_EQ(HASKEL_SLOTTED_GetResultsWeldingGeometry(m_s, 1, g, g + 1, g + 2, g + 3, g + 4, g + 5, g + 6, g + 7, &msg),
            1);
  const double geometry[8] = {200, 4, 1600, 5.0e6 * 16.0 / 15.0, 13.6, 136, 8.4, 4.8};
  for (int i = 0; i < 8; ++i)
    EXPECT_NEAR(g[i], geometry[i], 1e-6 * std::max(1.0, geometry[i])) << i;
  double w[9] = {};
  ASSERT_EQ(HASKEL_SLOTTED_GetResultsWeldingForces(m_s, 1, w, w + 1, w + 2, w + 3, w + 4, w + 5, w + 6, w + 7, w + 8,
                                                   &msg),
            1);
  const double forces[9] = {20, 10, 136, 26.8701, 18.0312, 6.25, 54.8196, 0.152277, 0.103666};
  for (int i = 0; i < 9; ++i)
    EXPECT_NEAR(w[i], forces[i], 1e-4) << i;
}

// Bending-stiff with M 3 kNm: the group shares the moment over 40 cm, across 10 / 2 + 300 / 40 =
// 12.5 kN; the weld takes M + Q e = 300 + 136 = 436 kNcm.
TEST_F(HaskelJoints, SlottedPlateBendingStiff)
{
  OpenSlotted(0);
  HASKEL_SetLoadcase2(m_s, 20, 10, 3, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  double effQ = 0, M = 0;
  HASKEL_GetResultsFastenerForcesWithIndex(m_s, 1, 0, &effQ, nullptr, nullptr, &msg);
  EXPECT_NEAR(effQ, 12.5, 1e-12);
  HASKEL_SLOTTED_GetResultsWeldingForces(m_s, 0, nullptr, nullptr, &M, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, &msg);
  EXPECT_NEAR(M, 436.0, 1e-9);
  // Without timber beside the plate nothing is designed.
  HASKEL_SetBeam(m_s, 0, 1.0, 24, "NH", 0.0);
  EXPECT_EQ(HASKEL_StartCalculation(m_s, &msg), 0);
}

// Splitting of the timber beside the plate by the group's force across the grain, hinged, Q 10 kN,
// the rows at a_4 = 9.6 cm and a_2 = 4.8 cm from the unloaded edge: h_1 = 96, h_2 = 144 mm, h_e =
// 240 - 96 = 144 mm, h_e/h = 0.6. German annex (NCI to 8.1.4), the plate inside the member: t_ef =
// min(b = 110 - 10 = 100, 12 d = 144) = 100 mm; a_r = 84 mm, k_s = max(1; 0.7 + 1.4 · 84 / 240) =
// 1.19; k_r = 2 / (1 + (96 / 144)²) = 2 / 1.444444 = 1.384615; F_90,Rd = 1.19 · 1.384615 · (6.5 + 18 ·
// 0.36 = 12.98) · (100 · 240)^0.8 = 3192.780 · 0.9 · 0.4 / 1.3 = 18 909.5 N; 10 / 18.9095 = 0.52884.
TEST_F(HaskelJoints, SlottedPlateTimberSplitByTheGermanAnnexRule)
{
  OpenSlotted(1);
  HASKEL_SetFastenerDistances(m_s, 8.4, 8.4, 4.8, 9.6, 4.8, 8);
  HASKEL_SetLoadcase2(m_s, 0, 10, 0, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  double v[9] = {};
  ASSERT_EQ(HASKEL_GetResultsSplittingWithIndex(m_s, 1, 0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                                &v[8], &msg),
            1);
  EXPECT_NEAR(v[0], 10.0, 1e-9);
  EXPECT_NEAR(v[1], 18.9095, 5e-4);
  EXPECT_NEAR(v[2], 0.52884, 5e-5);
  EXPECT_NEAR(v[3], 10.0, 1e-12);
  EXPECT_NEAR(v[4], 14.4, 1e-9);
  EXPECT_NEAR(v[5], 24.0, 1e-12);
  EXPECT_NEAR(v[6], 1.19, 1e-9);
  EXPECT_NEAR(v[7], 1.384615, 1e-6);
  EXPECT_NEAR(v[8], 10.0, 1e-9);
}

// The shipped slotted-in plate: beam 16/24 with one plate 10 mm, the rows passed at a_4 = 4.8 cm
// from an edge, but they lie centred over the depth, at (24 - 4.8) / 2 = 9.6 and 14.4 cm: h_e = 14.4
// cm (not 24 - 4.8 = 19.2, beyond 0.7 h and so no check), h_e/h = 0.6; h_i = 96, 144 mm, k_r =
// 2 / (1 + (96 / 144)²) = 1.384615; k_s = 0.7 + 1.4 · 84 / 240 = 1.19; t_ef = min(160 - 10 = 150,
// 12 · 12 = 144) = 144 mm, (144 · 240)^0.8 = 4276.56; 6.5 + 18 · 0.36 = 12.98.
//   Q 8 kN, class 3, k_mod 0.9: F_90,Rd = 1.19 · 1.384615 · 12.98 · 4276.56 · 0.9 · 0.4 / 1.3 =
//   25.3145 kN, 8 / 25.3145 = 0.31602; Q 6 kN, class 2, k_mod 0.8: 22.5018 kN, 0.26665.
TEST_F(HaskelJoints, SlottedPlateRowsLieCentredWhateverTheEdgeDistance)
{
  struct Row
  {
    double Q;
    int loadClass;
    double F90, rel;
  };
  for (const Row& r : {Row{8.0, 3, 25.3145, 0.31602}, Row{6.0, 2, 22.5018, 0.26665}})
  {
    SCOPED_TRACE(r.loadClass);
    OpenSlotted(1);
    HASKEL_SetBeam(m_s, 0, 16, 24, "NH", 0.0);
    HASKEL_SetLoadcase2(m_s, 0, r.Q, 0, r.loadClass);
    const char* msg = nullptr;
    ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
    double v[9] = {};
    ASSERT_EQ(HASKEL_GetResultsSplittingWithIndex(m_s, 1, 0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                                  &v[8], &msg),
              1);
    EXPECT_NEAR(v[0], r.Q, 1e-9);
    EXPECT_NEAR(v[1], r.F90, 5e-4);
    EXPECT_NEAR(v[2], r.rel, 5e-5);
    EXPECT_NEAR(v[4], 14.4, 1e-9);
    EXPECT_NEAR(v[7], 1.384615, 1e-6);
    EXPECT_NEAR(v[8], 14.4, 1e-9);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

}  // namespace
