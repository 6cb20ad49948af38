// Tests of the splice-plate session (kind 4) against values worked by hand from EN 1995-1-1 with
// the German annex and EN 1993-1-1. C24 (f_m,k 24, f_t,0,k 14.5, f_v,k 4.0, rho_k 350, gamma_M
// 1.3), load-duration class 3 (short), service class 1: k_mod 0.9, f_m,d 16.615, f_t,0,d 10.038,
// f_v,d 2.7692 N/mm², k_cr 0.5.
#include <haskel.h>

#include "haskel_joints_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Dowels 12 mm, 2 × 2, N 20 kN, Q 4 kN, kind 0:
//   e = arp + (AnzF - 1) aup / 2 = 8.4 + 4.2 = 12.6 cm, exM = 4 · 12.6 = 50.4 kNcm.
//   Member at the group: A_n = 10 · (20 - 2 · 1.2) = 176 cm², I_n = 10 · 20³ / 12 - 2 · 10 · 1.2 ·
//   2.4² = 6528.43, W_n = 652.843 cm³; sigma = 20 / 176 · 10 + 50.4 / 652.843 · 10 = 1.13636 +
//   0.77201 = 1.90837; 1.13636 / 10.0385 + 0.77201 / 16.6154 = 0.15966; tau = 1.5 · 4 / (0.5 · 176)
//   · 10 = 0.68182, 0.24621.
//   Plates together 8 cm: A_n 140.8, I_n = 8 · 20³ / 12 - 2 · 8 · 1.2 · 5.76 = 5222.74, W_n 522.274;
//   sigma = 1.42045 + 0.96501 = 2.38546, 0.19958; tau 0.85227, 0.30777.
TEST_F(HaskelJoints, SplicePlatesOfTimberCarryTheEccentricShear)
{
  OpenSplice(0, false);
  Group(0, HASKEL_DOWEL, 12, 2, 2, 6);
  HASKEL_SetLoadcase2(m_s, 20, 4, 0, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;

  double exM = 0;
  ASSERT_EQ(HASKEL_GetResultsExcenterMoment(m_s, 1, &exM, &msg), 1);
  EXPECT_NEAR(exM, 50.4, 1e-9);
  double b = 0, rt = 0, rs = 0, tau = 0, sigma = 0;
  ASSERT_EQ(HASKEL_GetResultsDiameterStressesWithIndex(m_s, 1, 0, 0, &b, &rt, &rs, &tau, &sigma, &msg), 1);
  EXPECT_NEAR(b, 10.0, 1e-12);
  EXPECT_NEAR(sigma, 1.90837, 1e-5);
  EXPECT_NEAR(rs, 0.15966, 1e-5);
  EXPECT_NEAR(tau, 0.68182, 1e-5);
  EXPECT_NEAR(rt, 0.24621, 1e-5);
  HASKEL_GetResultsDiameterStressesWithIndex(m_s, 1, 0, 1, &b, &rt, &rs, &tau, &sigma, &msg);
  EXPECT_NEAR(b, 4.0, 1e-12);
  EXPECT_NEAR(sigma, 2.38546, 1e-5);
  EXPECT_NEAR(rs, 0.19958, 1e-5);
  EXPECT_NEAR(tau, 0.85227, 1e-5);
  EXPECT_NEAR(rt, 0.30777, 1e-5);
  // Load case 0 holds the one case; group 1 of kind 0 stays empty.
  double sigma0 = 0;
  HASKEL_GetResultsDiameterStressesWithIndex(m_s, 0, 0, 1, nullptr, nullptr, nullptr, nullptr, &sigma0, &msg);
  EXPECT_DOUBLE_EQ(sigma0, sigma);
  HASKEL_GetResultsDiameterStressesWithIndex(m_s, 1, 1, 0, &b, &rt, &rs, &tau, &sigma, &msg);
  EXPECT_EQ(sigma, 0.0);
}

// Bolts M12 4.6 through 100 mm between plates of 12 mm (= d, thick) on both sides, 0°, (8.13):
//   f_h,0,k = 0.082 · 0.88 · 350 = 25.256, M_y,k = 0.3 · 400 · 12^2.6 = 76747 Nmm; (k) 0.5 · 25.256
//   · 100 · 12 = 15154, (m) 2.3 sqrt(76747 · 25.256 · 12) = 11092 N per plane; R_k = 22.185 kN,
//   R_d = 0.9 · 22.185 / 1.3 = 15.359 kN per bolt.
//   Plates together 2.4 cm less two holes of 13 mm: A_n = 2.4 · (20 - 2.6) = 41.76 cm², sigma =
//   20 / 41.76 · 10 = 4.7893 N/mm², 4.7893 / 235 = 0.020380 governs the net section's 4.7893 /
//   (0.9 · 360 / 1.25) = 0.018477.
TEST_F(HaskelJoints, SplicePlatesOfSteelAfterEn1993)
{
  OpenSplice(0, true);
  Group(0, HASKEL_BOLT, 12, 2, 2, 1);
  HASKEL_SetLoadcase2(m_s, 20, 0, 0, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  double d = 0, nefA = 0, nefS = 0, erfn = 0, relF = 0, Rd = 0;
  const char* size = nullptr;
  int nA = 0, nS = 0;
  ASSERT_EQ(HASKEL_GetResultsDiameterGroupWithIndex(m_s, 1, 0, &d, &size, &nA, &nS, &nefA, &nefS, &erfn, &relF, &Rd,
                                                    &msg),
            1);
  EXPECT_NEAR(Rd, 15.359, 1e-3);
  double b = 0, rt = 0, rs = 0, tau = 0, sigma = 0;
  HASKEL_GetResultsDiameterStressesWithIndex(m_s, 1, 0, 1, &b, &rt, &rs, &tau, &sigma, &msg);
  EXPECT_NEAR(sigma, 4.7893, 1e-4);
  EXPECT_NEAR(rs, 0.020380, 1e-6);
  EXPECT_EQ(tau, 0.0);
}

// Kind 1: two groups share M 2 kNm as a couple over 40 cm: across 4 / 2 + 200 / 40 = 7 kN, along
// 20 / 2 = 10 kN, resultant sqrt(149) = 12.2066 kN. Without a distance the group takes the forces
// of one group (Q 4 across) instead of an infinite couple.
TEST_F(HaskelJoints, SplicePlatesShareTheMomentOverTheirDistance)
{
  for (double distance : {40.0, 0.0})
  {
    OpenSplice(1, false, distance);
    Group(0, HASKEL_DOWEL, 12, 2, 2, 6);
    HASKEL_SetLoadcase2(m_s, 20, 4, 2, 3);
    const char* msg = nullptr;
    ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
    double effQ = 0, kfw = 0, vorhF = 0, relF = 0;
    HASKEL_GetResultsFastenerForcesWithIndex(m_s, 1, 0, &effQ, &kfw, &vorhF, &msg);
    HASKEL_GetResultsDiameterGroupWithIndex(m_s, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            &relF, nullptr, &msg);
    EXPECT_TRUE(std::isfinite(relF));
    if (distance > 0.0)
    {
      EXPECT_NEAR(effQ, 7.0, 1e-12);
      EXPECT_NEAR(vorhF, std::sqrt(149.0), 1e-12);
      EXPECT_NEAR(kfw, std::atan2(7.0, 10.0), 1e-12);
    }
    else
    {
      EXPECT_NEAR(effQ, 4.0, 1e-12);
      EXPECT_NEAR(vorhF, std::sqrt(416.0), 1e-12);
    }
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// A single fastener is a hinge: a given moment is refused, the shear alone passes.
TEST_F(HaskelJoints, SplicePlatesRefuseAMomentOnOneFastener)
{
  OpenSplice(0, false);
  Group(0, HASKEL_DOWEL, 12, 1, 1, 6);
  HASKEL_SetLoadcase2(m_s, 20, 4, 1, 3);
  const char* msg = nullptr;
  EXPECT_EQ(HASKEL_StartCalculation(m_s, &msg), 0);
  EXPECT_NE(std::string(msg).find("Moment"), std::string::npos);
  HASKEL_DeleteAllLoads(m_s);
  HASKEL_SetLoadcase2(m_s, 20, 4, 0, 3);
  EXPECT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  // Nothing is answered of another kind or before a calculation.
  const int other = HASKEL_StartSession(4);
  double exM = 1.0;
  EXPECT_EQ(HASKEL_GetResultsExcenterMoment(other, 0, &exM, &msg), 0);
  EXPECT_EQ(exM, 0.0);
  EXPECT_EQ(HASKEL_SLOTTED_SetType(m_s, 0, 0, 0, 0, 0, 0.0, 1, 0), 0);
  HASKEL_CloseSession(other);
}

// The beam 10/20 between timber plates 4/20 on both faces split by the group's force across the
// grain, Q 4 kN, 2 × 2 dowels 12 mm at a_2 = 4.8 cm: the rows centred over the depth, at (20 - 4.8) /
// 2 = 7.6 and 12.4 cm from either edge (the edge distance passed, 8 cm, is not where they lie):
// h_1 = 76, h_2 = 124 mm from the unloaded edge, h_e = 124 mm, h_e/h = 0.62. German annex (NCI to
// 8.1.4): a_r = 84 mm, k_s = 0.7 + 1.4 · 84 / 200 = 1.288; k_r = 2 / (1 + (76 / 124)²) = 2 / 1.375650 =
// 1.453858; 6.5 + 18 · 0.3844 = 13.4192; f_t,90,d = 0.9 · 0.4 / 1.3 = 0.276923 N/mm².
//   Beam, joined on both faces: t_ef = min(b 100, 12 d = 144) = 100 mm, (100 · 200)^0.8 = 2759.459:
//   F_90,Rd = 1.288 · 1.453858 · 13.4192 · 2759.459 · 0.276923 = 19 202.0 N; 4 / 19.2020 = 0.20831.
//   Each plate by half the force, 2 kN, joined on one face: t_ef = min(40, 40, 6 d = 72) = 40 mm,
//   (40 · 200)^0.8 = 1325.782: F_90,Rd = 9225.6 N; 2 / 9.2256 = 0.21679.
TEST_F(HaskelJoints, SplicePlatesBeamAndPlatesSplitByTheGermanAnnexRule)
{
  OpenSplice(0, false);
  Group(0, HASKEL_DOWEL, 12, 2, 2, 6);
  HASKEL_SetFastenerDistancesWithIndex(m_s, 0, 8.4, 8.4, 4.8, 8.0);
  HASKEL_SetLoadcase2(m_s, 0, 4, 0, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  struct Row
  {
    bool plate;
    double Fv, F90, rel, b, tef;
  };
  for (const Row& r : {Row{false, 4.0, 19.2020, 0.20831, 10.0, 10.0}, Row{true, 2.0, 9.2256, 0.21679, 4.0, 4.0}})
  {
    SCOPED_TRACE(r.plate);
    double v[9] = {};
    const auto get = r.plate ? HASKEL_BUTTSTRAP_GetResultsPlateSplitting : HASKEL_GetResultsSplittingWithIndex;
    ASSERT_EQ(get(m_s, 1, 0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &msg), 1);
    EXPECT_NEAR(v[0], r.Fv, 1e-9);
    EXPECT_NEAR(v[1], r.F90, 5e-4);
    EXPECT_NEAR(v[2], r.rel, 5e-5);
    EXPECT_NEAR(v[3], r.b, 1e-12);
    EXPECT_NEAR(v[4], 12.4, 1e-9);
    EXPECT_NEAR(v[5], 20.0, 1e-12);
    EXPECT_NEAR(v[6], 1.288, 1e-9);
    EXPECT_NEAR(v[7], 1.453858, 1e-6);
    EXPECT_NEAR(v[8], r.tef, 1e-9);
  }
  // The plates' splitting counts in the governing case: load case 0 is the one case.
  double rel0 = 0;
  HASKEL_BUTTSTRAP_GetResultsPlateSplitting(m_s, 0, 0, nullptr, nullptr, &rel0, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, &msg);
  EXPECT_NEAR(rel0, 0.21679, 5e-5);
}

// Steel plates do not split: no check of the plates, the beam's stays.
TEST_F(HaskelJoints, SteelSplicePlatesAreNotCheckedForSplitting)
{
  OpenSplice(0, true);
  Group(0, HASKEL_DOWEL, 12, 2, 2, 6);
  HASKEL_SetLoadcase2(m_s, 0, 4, 0, 3);
  const char* msg = nullptr;
  ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  double Fv = 1, F90 = 1, rel = 1;
  ASSERT_EQ(HASKEL_BUTTSTRAP_GetResultsPlateSplitting(m_s, 1, 0, &Fv, &F90, &rel, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr, &msg),
            1);
  EXPECT_EQ(Fv, 0.0);
  EXPECT_EQ(F90, 0.0);
  EXPECT_EQ(rel, 0.0);
  HASKEL_GetResultsSplittingWithIndex(m_s, 1, 0, &Fv, nullptr, &rel, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, &msg);
  EXPECT_NEAR(Fv, 4.0, 1e-9);
  EXPECT_GT(rel, 0.0);
}

}  // namespace
