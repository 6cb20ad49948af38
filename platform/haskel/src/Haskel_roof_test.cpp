// Tests of the roof details of the design library against values worked by hand from EN 1995-1-1
// with the German annex. C24 (f_m,k 24, f_t,0,k 14.5, f_c,0,k 21, f_c,90,k 2.5, f_v,k 4.0,
// rho_k 350, gamma_M 1.3), load-duration class 3 (short), service class 1: k_mod 0.9,
// f_c,0,d 14.538, f_c,90,d 1.7308, f_m,d 16.615, f_t,0,d 10.038, f_v,d 2.7692 N/mm²; k_cr = 2.0 / 4.0
// = 0.5 (NA to 6.1.7(2)).
#include <haskel.h>

#include "Haskel_roof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

class HaskelRoofDetails : public ::testing::Test
{
protected:
  void TearDown() override
  {
    if (m_s)
      HASKEL_CloseSession(m_s);
  }
  int Open(int kind, int system)
  {
    m_s = HASKEL_StartSession(kind);
    HASKEL_SetCode(m_s, 2, 1);
    HASKEL_SetKCR(m_s, 0);
    HASKEL_SetDampness(m_s, 0);
    if (system)
      HASKEL_DefineSystemValues(m_s, system, 1, 0, 0.0);
    return m_s;
  }
  void C24(int member, double t, double h, double angleDeg, const char* kind = "NH")
  {
    HASKEL_SetBeam(m_s, member, t, h, kind, angleDeg * kDeg);
    const double v[12] = {24, 14.5, 0.4, 21, 2.5, 4.0, 11000, 350, 1.0, 0, 1.0, 1.3};
    for (int i = 0; i < 12; ++i)
      HASKEL_SetBeamSSD(m_s, member, i, v[i]);
  }
  // The foot purlin 14/14 under a rafter 8/20 at 30°, a1 10, a2 30, length 50, M 12 of 4.6 in a
  // birdsmouth (or a cleat of ho), the bolts offered to the design, one load case N, Q of class 3.
  void FootPurlin(bool check, bool notched, std::initializer_list<int> bolts, double N, double Q)
  {
    Open(84, 10);
    HASKEL_BASE_SetType(m_s, check ? 1 : 0, notched ? 1 : 0);
    C24(3, 8, 20, 30);
    C24(4, 14, 14, 0);
    HASKEL_BASE_SetGeometryCleat(m_s, notched ? 0.0 : 10.0, notched ? 2.0 : 0.0, 50.0, 10.0, 30.0);
    HASKEL_SetGroup(m_s, HASKEL_BOLT, 12.0, 2, 1, 0.0, 1);
    HASKEL_SetFastenerDistances(m_s, 30.0, 10.0, 0.0, 0.0, 0.0, 8);
    HASKEL_ResetDiameterToDesign(m_s);
    int index = 0;
    for (int d : bolts)
      HASKEL_AddDiameterToDesign(m_s, &index, d, 0.0, ("M " + std::to_string(d)).c_str());
    HASKEL_SetLoadcase2(m_s, N, Q, 0.0, 3);
  }
  // The foot's bolt in load case 1: its size, count, tension, shear, distance, washer area, bearing.
  struct FootBolt
  {
    const char* bolt = nullptr;
    int count = 0;
    double v50 = 0, v68 = 0, v48 = 0, v49 = 0, v51 = 0;
  };
  FootBolt FootBoltResults() const
  {
    FootBolt f;
    HASKEL_BASE_GetResultsFastener(m_s, 1, &f.bolt, &f.count, &f.v50, &f.v68, &f.v48, &f.v49, &f.v51, nullptr);
    return f;
  }
  // Nails 3.8 x 100 (f_u 600) in group g, AnzF x AnzS, aup, arp, aus, ars (cm).
  void Nails(int g, int along, int across, double aup, double arp, double aus, double ars)
  {
    HASKEL_SetGroupWithIndex(m_s, g, HASKEL_NAIL, 3.8, along, across, 0.0, 12);
    HASKEL_SetFastenerDistancesWithIndex(m_s, g, aup, arp, aus, ars);
    HASKEL_SetFastenerValuesWithIndex(m_s, g, 2, 10.0);
  }
  void Calculate()
  {
    const char* msg = nullptr;
    ASSERT_EQ(HASKEL_StartCalculation(m_s, &msg), 1) << msg;
  }
  int m_s = 0;
};

// The ridge with plates 4/16 on both sides of rafters 8/20 at 30°, 4 x 3 nails 3.8 x 100 per plate
// at aup 5, aus 2.5, arp 8 cm.
//   Nail, (8.6), plate t1 40 mm, point t2 = min(100 - 40, 80) = 60 mm, f_h,k = 0.082 350 3.8^-0.3
//   = 19.229, M_y,k = 0.3 600 3.8^2.6 = 5790 Nmm: (a) 2922.7 (b) 4384.1 (c) 1564.7 (d) 1169.7
//   (e) 1634.2 (f) 1.15 sqrt(2 5790 19.229 3.8) = 1057.9 N; R_d = 0.9 1.0579 / 1.3 = 0.7324 kN.
//   Case 1: N -2.3383, Q -1.35: H = N cos 30 + Q sin 30 = -2.700, V = N sin 30 - Q cos 30 = 0,
//   vw1 = 30°, vw3 = 0; a1 = 50 mm = 13.16 d: k_ef = 0.85 + 3.16 / 4 0.15 = 0.9684, n_ef = 4^0.9684
//   = 3.828, at 30°: 3.828 + 0.172 30/90 = 3.886; relF = 2.700 / (2 3.886 3 0.7324) = 0.158.
//   Case 2: N -3.0, Q -0.5: H -2.848, V -1.067, F 3.041; theta = -159.46°: vw1 9.46°, vw3 20.54°.
//   e = (8 + 3 5 / 2) cos 30 = 13.42 cm, M = 1.067 13.42 = 14.32 kNcm, per plate 7.16 on
//   I_p = 3 (2 7.5² + 2 2.5²) + 4 (2 2.5²) = 425 cm²; the corner (7.5, 2.5): along -3.0/24 - 7.16
//   2.5/425 = -0.1671, across 0.5/24 ... |F| = 0.2227 kN, relF = 0.2227 / 0.7324 = 0.304.
TEST_F(HaskelRoofDetails, RidgePlatesCarryTheRidgeForcesOnTheirNails)
{
  Open(81, 20);
  HASKEL_RIDGE_SetType(m_s, 1, 0);
  C24(0, 8, 20, 30);
  C24(1, 8, 20, 30);
  C24(2, 4, 16, 0);
  Nails(0, 4, 3, 5.0, 8.0, 2.5, 2.5);
  HASKEL_RIDGE_SetLoadcase(m_s, -2.3383, -1.35, 3);
  HASKEL_RIDGE_SetLoadcase(m_s, -3.0, -0.5, 3);
  Calculate();

  double H = 0, V = 0, F = 0, vw1 = 0, vw2 = 0, vw3 = 0, fmax = 0, rd = 0, rel = 0;
  HASKEL_RIDGE_GetResultsForces(m_s, 1, &H, &V, &F, nullptr);
  HASKEL_RIDGE_GetResultsAngles(m_s, 1, &vw1, &vw2, &vw3, nullptr);
  EXPECT_NEAR(H, -2.700, 5e-4);
  EXPECT_NEAR(V, 0.0, 5e-4);
  EXPECT_NEAR(vw1 / kDeg, 30.0, 0.01);
  EXPECT_NEAR(vw3 / kDeg, 0.0, 0.01);
  HASKEL_ROOF_GetResultsFastenerForces(m_s, 1, 0, &fmax, &rd, &rel, nullptr);
  EXPECT_NEAR(rd, 0.7324, 5e-4);
  EXPECT_NEAR(rel, 0.158, 1e-3);
  double d = 0, erfn = 0, nef = 0, nefS = 0;
  int along = 0, across = 0;
  const char* size = nullptr;
  HASKEL_ROOF_GetResultsFastenerGeometry(m_s, 1, 0, &d, &size, &erfn, &along, &across, &nef, &nefS, nullptr);
  EXPECT_NEAR(nef, 3.886, 2e-3);
  EXPECT_DOUBLE_EQ(nefS, 3.0);
  EXPECT_EQ(along, 4);
  EXPECT_EQ(across, 3);
  EXPECT_NEAR(erfn, 12 * 0.158, 0.02);

  HASKEL_RIDGE_GetResultsForces(m_s, 2, &H, &V, &F, nullptr);
  HASKEL_RIDGE_GetResultsAngles(m_s, 2, &vw1, &vw2, &vw3, nullptr);
  EXPECT_NEAR(H, -2.848, 1e-3);
  EXPECT_NEAR(V, -1.067, 1e-3);
  EXPECT_NEAR(F, 3.041, 1e-3);
  EXPECT_NEAR(vw1 / kDeg, 9.46, 0.01);
  EXPECT_NEAR(vw3 / kDeg, 20.54, 0.01);
  HASKEL_ROOF_GetResultsFastenerForces(m_s, 2, 0, &fmax, &rd, &rel, nullptr);
  EXPECT_NEAR(fmax, 0.2227, 2e-4);
  EXPECT_NEAR(rel, 0.304, 1e-3);
  // The governing case is the second.
  HASKEL_ROOF_GetResultsFastenerForces(m_s, 0, 0, &fmax, &rd, &rel, nullptr);
  EXPECT_NEAR(rel, 0.304, 1e-3);

  // Nails are not deducted: plates together 2 4 16 = 128 cm², W 2 4 16² / 6 = 341.33; rafter 160.
  double A = 0, I = 0, W = 0;
  HASKEL_GetResultsDiameterSectionWithIndex(m_s, 0, 0, 1, &A, &I, &W, nullptr);
  EXPECT_NEAR(A, 128.0, 1e-9);
  EXPECT_NEAR(W, 341.333, 1e-3);
  HASKEL_GetResultsDiameterSectionWithIndex(m_s, 0, 0, 0, &A, &I, &W, nullptr);
  EXPECT_NEAR(A, 160.0, 1e-9);
  // Plates in case 2: sigma = 2.848 / 128 + 1.067 8 cos 30 / 341.33 (kN/cm²) = 0.2225 + 0.2166 =
  // 0.439 N/mm², compression (6.19): (0.2225 / 14.538)² + 0.2166 / 16.615 = 0.01327.
  double sigma = 0, tau = 0, rs = 0, rt = 0;
  HASKEL_ROOF_GetResultsBeamStresses(m_s, 2, 0, 1, &sigma, &tau, &rs, &rt, nullptr);
  EXPECT_NEAR(sigma, 0.4391, 5e-4);
  EXPECT_NEAR(rs, 0.01327, 5e-5);
  // tau = 1.5 1.067 / (0.5 128) = 0.2501 N/mm², / 2.7692 = 0.0903
  EXPECT_NEAR(tau, 0.2501, 5e-4);
  EXPECT_NEAR(rt, 0.0903, 2e-4);

  // Splitting, case 2: the rows lie a_4 + j a_2 = 2.5, 5.0 and 7.5 cm from one edge, and the force
  // across the grain may pull towards either. Towards the rows' near edge the farthest row is h_e
  // = 7.5 cm from it: h_e/h = 7.5 / 20 = 0.375 and 7.5 / 16 = 0.469, the German annex's rule
  // (NCI to 8.1.4; from the other edge 17.5 / 20 and 13.5 / 16 beyond 0.7 need no check). The
  // rows at h_i = 12.5, 15, 17.5 cm from the unloaded edge of the rafter, 8.5, 11, 13.5 of the
  // plate; a_r = 3 · 5 = 15 cm; f_t,90,d = 0.9 · 0.4 / 1.3 = 0.276923 N/mm².
  //   Rafter 8/20, nails from both faces: t_ef = min(80, 24 · 3.8) = 80 mm; k_s = 0.7 + 1.4 · 150 /
  //   200 = 1.75, k_r = 3 / (1 + (12.5 / 15)² + (12.5 / 17.5)²) = 3 / 2.204648 = 1.360761; F_90,Rd =
  //   1.75 · 1.360761 · (6.5 + 18 · 0.375² = 9.03125) · (80 · 200)^0.8 = 2308.32 · 0.276923 =
  //   13.7475 kN against 2.3478 kN (below): 0.17078.
  //   Plate 4/16, one face: t_ef = min(40, 40, 12 · 3.8) = 40 mm; k_s = 0.7 + 1.4 · 150 / 160 =
  //   2.0125, k_r = 3 / (1 + (8.5 / 11)² + (8.5 / 13.5)²) = 1.504860; F_90,Rd = 2.0125 · 1.504860 ·
  //   (6.5 + 18 · 0.46875² = 10.45508) · (40 · 160)^0.8 = 1109.03 · 0.276923 = 9.7244 kN against
  //   0.53347 kN: 0.054859.
  for (int part = 0; part < 2; ++part)
  {
    double F90 = 0, ratio = 1, he = 0;
    HASKEL_ROOF_GetResultsSplitting(m_s, 2, 0, part, nullptr, &F90, &ratio, nullptr, &he, nullptr, nullptr, nullptr,
                                    nullptr, nullptr);
    EXPECT_NEAR(F90, part == 0 ? 13.7475 : 9.7244, 5e-4) << part;
    EXPECT_NEAR(ratio, part == 0 ? 0.17078 : 0.054859, 5e-5) << part;
    EXPECT_DOUBLE_EQ(he, 7.5) << part;
  }
  // EN 1995-1-1 8.1.4 (8.4) alone (the design code without the annex), case 2, the rows' near edge
  // loaded, h_e = 7.5 cm:
  //   Rafters 8/20 at 9.46° (left) and theta - 150° folded = 50.54° (right) to F 3.041 kN: the
  //   right one governs, F_v,Ed = 3.041 sin 50.54° = 2.3478 kN; F_90,Rk = 14 80 √(75 / (1 - 0.375))
  //   = 1120 10.9545 = 12 269 N, F_90,Rd = 0.9 12.269 / 1.3 = 8.4939 kN, 0.27641.
  //   Each plate 4/16 takes half of F at 20.54°: 3.041 0.35085 / 2 = 0.53347 kN; 14 40 √(75 /
  //   0.53125) = 560 11.8818 = 6653.8 N, 4.6065 kN, 0.11581.
  HASKEL_SetCode(m_s, 2, 0);
  Calculate();
  HASKEL_RIDGE_GetResultsAngles(m_s, 2, &vw1, &vw2, &vw3, nullptr);
  EXPECT_NEAR(vw2 / kDeg, 50.54, 0.01);
  struct Split
  {
    int part;
    double Fv, F90, rel, b, he, h;
  };
  for (const Split& r : {Split{0, 2.3478, 8.4939, 0.27641, 8, 7.5, 20}, Split{1, 0.53347, 4.6065, 0.11581, 4, 7.5, 16}})
  {
    double Fv = 0, F90 = 0, ratio = 0, b = 0, he = 0, h = 0, ks = 1, kr = 1, tef = 1;
    ASSERT_EQ(HASKEL_ROOF_GetResultsSplitting(m_s, 2, 0, r.part, &Fv, &F90, &ratio, &b, &he, &h, &ks, &kr, &tef, nullptr),
              1);
    // (8.4) has no factors of the annex's rule
    EXPECT_EQ(ks, 0.0);
    EXPECT_EQ(kr, 0.0);
    EXPECT_EQ(tef, 0.0);
    EXPECT_NEAR(Fv, r.Fv, 5e-4) << r.part;
    EXPECT_NEAR(F90, r.F90, 2e-3) << r.part;
    EXPECT_NEAR(ratio, r.rel, 5e-5) << r.part;
    EXPECT_DOUBLE_EQ(b, r.b);
    EXPECT_DOUBLE_EQ(he, r.he);
    EXPECT_DOUBLE_EQ(h, r.h);
  }
}

// One row of nails 3 cm from an edge of the ridge: towards that edge h_e = 3 cm, h_e/h = 3 / 20 =
// 0.15 in the rafter and 3 / 16 = 0.1875 in a plate, below 0.2: the German annex (NCI to 8.1.4)
// admits short-term actions only. Case N -3.0, Q -0.5 (above: F_v,Ed 2.3478 kN on the right rafter,
// 0.53347 kN on each plate); one row k_r = 1, a_r = 3 · 5 = 15 cm.
//   Class 3 (short), k_mod 0.9, f_t,90,d 0.276923: rafter k_s 1.75, t_ef 80 mm, F_90,Rd = 1.75 ·
//   (6.5 + 18 · 0.0225 = 6.905) · (80 · 200)^0.8 = 2308.320 · 0.276923 = 7.7243 kN, 0.30395; plate
//   k_s 2.0125, t_ef 40 mm, 2.0125 · (6.5 + 18 · 0.035156 = 7.132813) · 1109.032 · 0.276923 = 4.4086
//   kN, 0.12101.
//   Class 0 (permanent), k_mod 0.6: F_90,Rd 2/3 of these, the check not admitted: not verified.
TEST_F(HaskelRoofDetails, RowsCloseToAnEdgeCarryShortTermActionsOnly)
{
  struct Row
  {
    int loadClass;
    double F90[2], rel[2];
  };
  for (const Row& r : {Row{3, {7.7243, 4.4086}, {0.30395, 0.12101}},
                       Row{0, {7.7243 * 0.6 / 0.9, 4.4086 * 0.6 / 0.9}, {1e9, 1e9}}})
  {
    SCOPED_TRACE(r.loadClass);
    Open(81, 20);
    HASKEL_RIDGE_SetType(m_s, 1, 0);
    C24(0, 8, 20, 30);
    C24(1, 8, 20, 30);
    C24(2, 4, 16, 0);
    Nails(0, 4, 1, 5.0, 8.0, 2.5, 3.0);
    HASKEL_RIDGE_SetLoadcase(m_s, -3.0, -0.5, r.loadClass);
    Calculate();
    for (int part = 0; part < 2; ++part)
    {
      double F90 = 0, ratio = 0, he = 0, kr = 0;
      ASSERT_EQ(HASKEL_ROOF_GetResultsSplitting(m_s, 1, 0, part, nullptr, &F90, &ratio, nullptr, &he, nullptr, nullptr,
                                                &kr, nullptr, nullptr),
                1);
      EXPECT_NEAR(F90, r.F90[part], 5e-4) << part;
      EXPECT_NEAR(ratio, r.rel[part], r.rel[part] > 1e8 ? 1.0 : 5e-5) << part;
      EXPECT_DOUBLE_EQ(he, 3.0) << part;
      EXPECT_DOUBLE_EQ(kr, 1.0) << part;
    }
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// The designs of the ridge plates: by count and by size.
//   Count, H = -2.7 (N -2.7 cos 30, Q -1.35): minima at 30° for d 3.8 < 5, rho 350 (Table 8.2):
//   a2 5 d = 1.9, a4,t (5 + 2 sin 30) d = 2.28 cm; aus 2.5 given is kept; rows on the narrower
//   16 cm: floor((16 - 2 2.28) / 2.5) + 1 = 5; one nail a row: relF = 2.7 / (2 1 5 0.7324) = 0.369.
//   Size, F = 15 (N -15 cos 30, Q -7.5), 4 x 3: 3.1 x 80 first: t1 = t2 = 40, f_h,k 20.434,
//   M_y,k 3410, (f) 755.9 N, R_d 0.5233, n_ef = 4 (a1 16 d): 15 / (2 4 3 0.5233) = 1.194 fails;
//   3.8 x 100: 15 / (2 3.886 3 0.7324) = 0.878 carries.
TEST_F(HaskelRoofDetails, RidgePlatesDesignedByCountOrSize)
{
  struct Case
  {
    int task;
    double F;
    int along, across;
    double rel;
    const char* size;
  };
  const Case cases[] = {{1, 2.7, 1, 5, 0.369, ""}, {2, 15.0, 4, 3, 0.878, "3.8x100"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.task);
    Open(81, 20);
    HASKEL_RIDGE_SetType(m_s, 0, c.task);
    C24(0, 8, 20, 30);
    C24(1, 8, 20, 30);
    C24(2, 4, 16, 0);
    if (c.task == 1)
      Nails(0, 1, 1, 5.0, 8.0, 2.5, 0.0);
    else
    {
      HASKEL_SetGroup(m_s, HASKEL_NAIL, 0.0, 4, 3, 0.0, 12);
      HASKEL_SetFastenerDistances(m_s, 5.0, 8.0, 2.5, 2.5, 0.0, 8);
      int index = 0;
      HASKEL_AddDiameterToDesign(m_s, &index, 3.1, 0.0, "3.1x80");
      HASKEL_SetDiameterToDesignValues(m_s, index, 2, 8.0);
      HASKEL_AddDiameterToDesign(m_s, &index, 3.8, 0.0, "3.8x100");
      HASKEL_SetDiameterToDesignValues(m_s, index, 2, 10.0);
    }
    HASKEL_RIDGE_SetLoadcase(m_s, -c.F * std::cos(30 * kDeg), -c.F * std::sin(30 * kDeg), 3);
    Calculate();
    double rel = 0, d = 0;
    int along = 0, across = 0;
    const char* size = nullptr;
    HASKEL_ROOF_GetResultsFastenerForces(m_s, 0, 0, nullptr, nullptr, &rel, nullptr);
    HASKEL_ROOF_GetResultsFastenerGeometry(m_s, 0, 0, &d, &size, nullptr, &along, &across, nullptr, nullptr, nullptr);
    EXPECT_EQ(along, c.along);
    EXPECT_EQ(across, c.across);
    EXPECT_NEAR(rel, c.rel, 1e-3);
    EXPECT_STREQ(size, c.size);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// The collar beam 8/16 between straps 2 x 4/16 on a rafter 8/20 at 45°, 4 x 3 nails a group.
//   Nk -6.0, Qk 0.8 (the collar beam's end forces, z downwards): it puts (-6.0, -0.8) on the
//   joint, upwards, F = 6.053 at 180° + 7.59° (outwards and down); the rafter's axis rises at
//   45°: vw4 = 45° - 7.59° = 37.41° to the rafter, vw5 = vw6 = 7.59°.
//   Group 1 (rafter): n_ef = 3.828 + 0.172 37.41 / 90 = 3.900, relF = 6.053 / (2 3.900 3 0.7324)
//   = 0.353; group 2 (collar beam): n_ef 3.843, relF 0.358.
//   Straps: sigma = 6.0 / 128 = 0.469 N/mm², (0.469 / 14.538)² = 0.0010; tau = 1.5 0.8 / (0.5 128) =
//   0.1875, / 2.7692 = 0.0677. Rafter N -4, Q 2.5, M 0.8: sigma = 4 / 160 + 80 / 533.33 = 0.25 +
//   1.50 = 1.75, (0.25 / 14.538)² + 1.50 / 16.615 = 0.0906; tau = 1.5 2.5 / (0.5 160) = 0.469, 0.169.
TEST_F(HaskelRoofDetails, CollarBeamGroupsAtRafterAndCollarBeam)
{
  for (int parts : {0, 1})
  {
    SCOPED_TRACE(parts);
    Open(82, 20);
    HASKEL_COLLAR_SetType(m_s, 1, 0, 0, parts);
    C24(5, 8, 20, 45);
    C24(6, parts ? 4 : 8, 16, 0);
    C24(7, 4, 16, 0);
    Nails(1, 4, 3, 5.0, 8.0, 2.5, 2.5);
    Nails(2, 4, 3, 5.0, 8.0, 2.5, 2.5);
    HASKEL_COLLAR_SetLoadcase(m_s, -4.0, 2.5, 0.8, -6.0, 0.8, 3);
    Calculate();
    double vw4 = 0, vw5 = 0, vw6 = 0, F1 = 0, F2 = 0, rel1 = 0, rel2 = 0, nef1 = 0, nef2 = 0;
    HASKEL_COLLAR_GetResultsAngles(m_s, 1, &vw4, &vw5, &vw6, nullptr);
    HASKEL_COLLAR_GetResultsForces(m_s, 1, 1, &F1, nullptr);
    HASKEL_COLLAR_GetResultsForces(m_s, 1, 2, &F2, nullptr);
    HASKEL_ROOF_GetResultsFastenerForces(m_s, 0, 1, nullptr, nullptr, &rel1, nullptr);
    HASKEL_ROOF_GetResultsFastenerForces(m_s, 0, 2, nullptr, nullptr, &rel2, nullptr);
    HASKEL_ROOF_GetResultsFastenerGeometry(m_s, 0, 1, nullptr, nullptr, nullptr, nullptr, nullptr, &nef1, nullptr,
                                           nullptr);
    HASKEL_ROOF_GetResultsFastenerGeometry(m_s, 0, 2, nullptr, nullptr, nullptr, nullptr, nullptr, &nef2, nullptr,
                                           nullptr);
    EXPECT_NEAR(vw4 / kDeg, 37.41, 0.01);
    EXPECT_NEAR(vw5 / kDeg, 7.59, 0.01);
    EXPECT_NEAR(vw6 / kDeg, 7.59, 0.01);
    EXPECT_NEAR(F1, 6.053, 1e-3);
    EXPECT_NEAR(rel1, 0.353, 1e-3);
    EXPECT_NEAR(nef1, 3.900, 1e-3);
    double sigma = 0, tau = 0, rs = 0, rt = 0;
    HASKEL_ROOF_GetResultsBeamStresses(m_s, 0, 1, 1, &sigma, &tau, &rs, &rt, nullptr);
    EXPECT_NEAR(sigma, 0.469, 1e-3);   // straps, or the two-part collar beam 2 x 4/16 alike
    EXPECT_NEAR(rs, 0.0010, 1e-4);
    EXPECT_NEAR(tau, 0.1875, 1e-4);
    EXPECT_NEAR(rt, 0.0677, 1e-4);
    HASKEL_ROOF_GetResultsBeamStresses(m_s, 0, 1, 0, &sigma, &tau, &rs, &rt, nullptr);
    EXPECT_NEAR(sigma, 1.75, 1e-3);
    EXPECT_NEAR(rs, 0.0906, 1e-4);
    EXPECT_NEAR(tau, 0.469, 1e-3);
    EXPECT_NEAR(rt, 0.169, 1e-3);
    if (parts == 0)
    {
      EXPECT_NEAR(F2, 6.053, 1e-3);
      EXPECT_NEAR(rel2, 0.358, 1e-3);
      EXPECT_NEAR(nef2, 3.843, 1e-3);
    }
    else
    {
      // Joined directly: the collar beam's group does not exist.
      EXPECT_EQ(F2, 0.0);
      EXPECT_EQ(rel2, 0.0);
    }
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// The force-to-grain angles of a collar-beam joint from the collar beam's end forces (z downwards,
// the beam running from the joint towards the ridge's plumb line): the joint gets (Nk, Qk), upwards
// (Nk, -Qk), at atan(Qk / |Nk|) below the horizontal.
//   The fixed collar-beam roof's permanent case, the same at both joints of the symmetric roof
//   (the right one mirrored): Nk -3.1457, Qk 0.4798 push the rafter outwards and down, 8.672°
//   below the horizontal: vw4 = 45° - 8.672° = 36.328°, on a rafter at 30° 21.328°; vw5 = vw6 =
//   8.672°.
//   A collar beam in tension carrying its weight, Nk 2.0, Qk 0.5: inwards and down, 14.036° below
//   the horizontal, vw4 = 45° + 14.036° = 59.036°, vw5 = 14.036°.
//   Its weight alone, Nk 0, Qk 0.5: vertical, vw4 = 45°, vw5 = 90°.
TEST_F(HaskelRoofDetails, CollarBeamForceAnglesFollowTheForceOnTheJoint)
{
  const struct
  {
    double alpha, Nk, Qk, vw4, vw5;
  } cases[] = {{45.0, -3.1457, 0.4798, 36.328, 8.672},
               {30.0, -3.1457, 0.4798, 21.328, 8.672},
               {45.0, 2.0, 0.5, 59.036, 14.036},
               {45.0, 0.0, 0.5, 45.0, 90.0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.alpha << " " << c.Nk << " " << c.Qk);
    Open(82, 20);
    HASKEL_COLLAR_SetType(m_s, 1, 0, 0, 0);
    C24(5, 8, 20, c.alpha);
    C24(6, 8, 16, 0);
    C24(7, 4, 16, 0);
    Nails(1, 4, 3, 5.0, 8.0, 2.5, 2.5);
    Nails(2, 4, 3, 5.0, 8.0, 2.5, 2.5);
    HASKEL_COLLAR_SetLoadcase(m_s, -4.0, 2.5, 0.8, c.Nk, c.Qk, 3);
    Calculate();
    double vw4 = 0, vw5 = 0, vw6 = 0;
    HASKEL_COLLAR_GetResultsAngles(m_s, 1, &vw4, &vw5, &vw6, nullptr);
    EXPECT_NEAR(vw4 / kDeg, c.vw4, 1e-3);
    EXPECT_NEAR(vw5 / kDeg, c.vw5, 1e-3);
    EXPECT_NEAR(vw6 / kDeg, c.vw5, 1e-3);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// Splitting by the German annex's rule (DIN EN 1995-1-1/NA, NCI to 8.1.4) at the collar beam 2 x 4/16
// joined directly to the rafter 8/20 at 45° (the load as above: F = 6.053 kN at vw4 = 37.41° to the
// rafter, vw5 = 7.59° to the collar beam), 4 x 3 nails 3.8 x 100 at aup 5, aus 2.5 and ars 7 cm: the
// rows 7, 9.5 and 12 cm from one edge of both members, the force across the grain towards either
// edge; a_r = 3 · 50 = 150 mm; f_t,90,d = 0.9 · 0.4 / 1.3 = 0.276923 N/mm².
//   Rafter, the middle member nailed from both faces, h = 200, t_ef = min(80, 24 · 3.8 = 91.2) = 80
//   mm, (80 · 200)^0.8 = 2308.320, k_s = 0.7 + 1.4 · 150 / 200 = 1.75; F_v,Ed = F sin(vw4) = |Nk
//   sin 45° + Qk cos 45°| = 5.2 · 0.707107 = 3.6770 kN. Towards the rows' near edge h_e = 120 mm
//   (0.6), the rows at h_i = 80, 105, 130 mm from the other: Σ (80 / h_i)² = 1 + 0.580499 + 0.378698
//   = 1.959197, k_r = 1.531240, 6.5 + 18 · 0.36 = 12.98: F_90,Rd = 1.75 · 1.531240 · 12.98 · 2308.320
//   · 0.276923 = 22 233.7 N, 0.16538. Towards the far edge h_e = 130 mm (0.65), h_i = 70, 95, 120:
//   k_r = 3 / 1.883214 = 1.593021, 14.105: 25 135.5 N, 0.14629. The near edge governs.
//   A collar beam half, joined on one face, h = 160: towards the near edge h_e = 120 mm, 0.75 > 0.7
//   needs no check; towards the far edge h_e = 90 mm (0.5625), k_r = 1.593021, k_s = 0.7 + 1.4 ·
//   150 / 160 = 2.0125, t_ef = min(40, 40, 12 · 3.8 = 45.6) = 40 mm, (40 · 160)^0.8 = 1109.032,
//   6.5 + 18 · 0.316406 = 12.195313: F_90,Rd = 2.0125 · 1.593021 · 12.195313 · 1109.032 · 0.276923 =
//   12 007.5 N; F_v,Ed = F sin(vw5) / 2 = |Qk| / 2 = 0.4 kN, 0.033313.
TEST_F(HaskelRoofDetails, CollarBeamSplittingByTheGermanAnnexRule)
{
  Open(82, 20);
  HASKEL_COLLAR_SetType(m_s, 1, 0, 0, 1);
  C24(5, 8, 20, 45);
  C24(6, 4, 16, 0);
  Nails(1, 4, 3, 5.0, 8.0, 2.5, 7.0);
  HASKEL_COLLAR_SetLoadcase(m_s, -4.0, 2.5, 0.8, -6.0, 0.8, 3);
  Calculate();
  struct Split
  {
    int part;
    double Fv, F90, rel, b, he, h, ks, kr, tef;
  };
  for (const Split& r : {Split{0, 3.6770, 22.2337, 0.16538, 8, 12, 20, 1.75, 1.531240, 8},
                         Split{1, 0.4, 12.0075, 0.033313, 4, 9, 16, 2.0125, 1.593021, 4}})
  {
    SCOPED_TRACE(r.part);
    double Fv = 0, F90 = 0, ratio = 0, b = 0, he = 0, h = 0, ks = 0, kr = 0, tef = 0;
    ASSERT_EQ(HASKEL_ROOF_GetResultsSplitting(m_s, 1, 1, r.part, &Fv, &F90, &ratio, &b, &he, &h, &ks, &kr, &tef, nullptr),
              1);
    EXPECT_NEAR(Fv, r.Fv, 5e-4);
    EXPECT_NEAR(F90, r.F90, 2e-3);
    EXPECT_NEAR(ratio, r.rel, 5e-5);
    EXPECT_DOUBLE_EQ(b, r.b);
    EXPECT_NEAR(he, r.he, 1e-9);
    EXPECT_DOUBLE_EQ(h, r.h);
    EXPECT_NEAR(ks, r.ks, 1e-9);
    EXPECT_NEAR(kr, r.kr, 1e-6);
    EXPECT_NEAR(tef, r.tef, 1e-9);
  }
}

// The collar beam's force reversed (the collar in compression instead of tension: Nk 6, Qk -0.8)
// pulls the eccentric rows towards the other edge of both members: the check takes both edges in
// either case, so the rafter's near edge governs alike (F_v,Ed 3.6770, h_e 12 cm, 0.16538, above).
TEST_F(HaskelRoofDetails, CollarBeamSplittingAlikeForTheReversedForce)
{
  for (const double sign : {1.0, -1.0})
  {
    SCOPED_TRACE(sign);
    Open(82, 20);
    HASKEL_COLLAR_SetType(m_s, 1, 0, 0, 1);
    C24(5, 8, 20, 45);
    C24(6, 4, 16, 0);
    Nails(1, 4, 3, 5.0, 8.0, 2.5, 7.0);
    HASKEL_COLLAR_SetLoadcase(m_s, -4.0, 2.5, 0.8, -6.0 * sign, 0.8 * sign, 3);
    Calculate();
    double Fv = 0, ratio = 0, he = 0;
    ASSERT_EQ(HASKEL_ROOF_GetResultsSplitting(m_s, 1, 1, 0, &Fv, nullptr, &ratio, nullptr, &he, nullptr, nullptr, nullptr,
                                              nullptr, nullptr),
              1);
    EXPECT_NEAR(Fv, 3.6770, 5e-4);
    EXPECT_NEAR(ratio, 0.16538, 5e-5);
    EXPECT_NEAR(he, 12.0, 1e-9);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// The notch of a rafter 8/20 at 30° over a purlin 12/16, t_v 3.0 cm, N -5, Q 4, M 1.5, Av 8, Ah 2.
//   l_s = 3 / sin 30 = 6.0, l_p = 3 / cos 30 = 3.464; A_ef 8 6 = 48.0, 8 3.464 = 27.71; on the
//   purlin (6.1.5(1)) the contact grows along the purlin's grain, the rafter's width: (8 + 2 3) 6 =
//   84.0, (8 + 2 3) 3.464 = 48.497 cm². (6.16): f_c,60,d = 14.538 / (14.538 / 1.7308 0.75 + 0.25)
//   = 2.2196, f_c,30,d = 5.1012; the purlin spans between posts and takes the rafter on its face:
//   k_c,90 = 1.0 (6.1.5(2)), 1.7308. v30 = 1.6667 / 2.2196 = 0.7509, v32 = 0.95238 / 1.7308 =
//   0.5503, v34 = 0.7217 / 5.1012 = 0.1415, v36 = 0.41240 / 1.7308 = 0.2383.
//   h_n 17, A_n 136, W_n 385.33: sigma = 0.368 + 3.893 = 4.260, (0.368 / 14.538)² + 3.893 / 16.615 =
//   0.2349; (6.62) h 200, alpha 0.85, x 30 mm: k_v = 5 / (14.142 (0.3571 + 0.12 0.6738)) = 0.8073;
//   tau = 1.5 4 / (0.5 136) = 0.8824, / (0.8073 2.7692) = 0.3947.
TEST_F(HaskelRoofDetails, NotchAtAMiddlePurlin)
{
  Open(83, 0);
  HASKEL_RECESS_SetType(m_s, 1, 3.0);
  C24(8, 8, 20, 30);
  C24(9, 12, 16, 0);
  HASKEL_RECESS_SetLoadcase(m_s, -5.0, 4.0, 1.5, 8.0, 2.0, 3);
  Calculate();
  unsigned char notched = 0;
  double depth = 0, hn = 0, kv = 0;
  HASKEL_RECESS_GetResultsNotch(m_s, 1, &notched, &depth, &hn, &kv, nullptr);
  EXPECT_EQ(notched, 1);
  EXPECT_DOUBLE_EQ(depth, 3.0);
  EXPECT_DOUBLE_EQ(hn, 17.0);
  EXPECT_NEAR(kv, 0.8073, 1e-4);
  double a[4] = {};
  HASKEL_RECESS_GetResultsAreas(m_s, 1, &a[0], &a[1], &a[2], &a[3], nullptr);
  EXPECT_NEAR(a[0], 48.0, 1e-9);
  EXPECT_NEAR(a[1], 27.713, 1e-3);
  EXPECT_NEAR(a[2], 84.0, 1e-9);
  EXPECT_NEAR(a[3], 48.497, 1e-3);
  double v[8] = {};
  HASKEL_RECESS_GetResultsStresses(m_s, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], nullptr);
  const double expected[8] = {0.7509, 2.2196, 0.5503, 1.7308, 0.1415, 5.1012, 0.2383, 1.7308};
  for (int k = 0; k < 8; ++k)
    EXPECT_NEAR(v[k], expected[k], 1e-4) << k;
  // the report's F_v,d = v31 v30 AefRv / 10 = 8.0 kN
  EXPECT_NEAR(v[1] * v[0] * a[0] / 10.0, 8.0, 1e-9);
  double A = 0, I = 0, W = 0, sigma = 0, tau = 0, rs = 0, rt = 0;
  HASKEL_RECESS_GetResultsGeometry(m_s, 1, &A, &I, &W, &sigma, &tau, &rs, &rt, nullptr);
  EXPECT_DOUBLE_EQ(A, 136.0);
  EXPECT_NEAR(W, 385.333, 1e-3);
  EXPECT_NEAR(sigma, 4.260, 1e-3);
  EXPECT_NEAR(rs, 0.2349, 1e-4);
  EXPECT_NEAR(tau, 0.8824, 1e-4);
  EXPECT_NEAR(rt, 0.3947, 1e-4);
  int ls = 0, lt = 0;
  HASKEL_RECESS_GetResultsLoadcases(m_s, &ls, &lt, nullptr);
  EXPECT_EQ(ls, 1);
  EXPECT_EQ(lt, 1);
}

// Designed, the depth is the first of 1.5, 2.0, … cm whose bearing passes: the rafter's seat at
// 2.0 cm carries 8 / (8 4) = 2.5 N/mm² > 2.2196, at 2.5 cm 8 / (8 5) = 2.0 (0.901); the allowed
// depth at 90° - 30° = 60° is h / 6 = 3.33 cm.
TEST_F(HaskelRoofDetails, NotchDepthDesignedByItsBearing)
{
  Open(83, 0);
  HASKEL_RECESS_SetType(m_s, 0, 0.0);
  C24(8, 8, 20, 30);
  C24(9, 12, 16, 0);
  HASKEL_RECESS_SetLoadcase(m_s, -5.0, 4.0, 1.5, 8.0, 2.0, 3);
  Calculate();
  double depth = 0, v30 = 0;
  HASKEL_RECESS_GetResultsNotch(m_s, 0, nullptr, &depth, nullptr, nullptr, nullptr);
  HASKEL_RECESS_GetResultsStresses(m_s, 0, &v30, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr);
  EXPECT_DOUBLE_EQ(depth, 2.5);
  EXPECT_NEAR(v30, 0.9010, 1e-4);
}

// A notch checked at the depth it is cut, not at the one its bearing needs: rafter 8/18 at 30°
// over a purlin 12/16, N -5, Q 4, M 1.5, Av 8, Ah 2 (class 3).
//   The depth the bearing needs: the seat l_s = t / sin 30 = 2 t, sigma = 8 / (8 2 t) 10 = 5 / t
//   against f_c,60,d 2.2196: t >= 2.253, so 2.5 (the purlin (8 + 2 3) 2 t: 2.857 / t against
//   1.7308 needs 1.65; the plumb faces less); the same 2.5 whatever depth is checked.
//   At t: h_n = 18 - t, alpha = h_n / 18, x = l_s / 2 = t (cm), (6.62) k_v = 5 / (sqrt 180
//   (sqrt(alpha (1 - alpha)) + 0.8 x / 180 sqrt(1 / alpha - alpha²))), tau = 1.5 4 / (0.5 8 h_n) 10,
//   (6.60) tau / (k_v f_v,d), f_v,d = 0.9 4 / 1.3 = 2.7692; the seat 5 / t / 2.2196:
//   t 2.5: alpha 0.8611, k_v = 5 / (13.416 (0.34583 + 0.11111 0.64790)) = 0.8920, tau 0.9677, 0.3918;
//          seat 0.9011.
//   t 4.0: alpha 0.7778, k_v = 5 / (13.416 (0.41574 + 0.17778 0.82509)) = 0.6626, tau 1.0714, 0.5839;
//          seat 0.5632.
//   t 8.0: alpha 0.5556, k_v = 5 / (13.416 (0.49690 + 0.35556 1.22121)) = 0.4003, tau 1.5, 1.3533
//          (too deep for the rafter's shear); seat 0.2816.
TEST_F(HaskelRoofDetails, NotchCheckedAtItsDepthWithTheDepthItsBearingNeeds)
{
  const struct
  {
    double t, hn, kv, tau, relTau, seat;
  } cases[] = {{2.5, 15.5, 0.8920, 0.9677, 0.3918, 0.9011},
               {4.0, 14.0, 0.6626, 1.0714, 0.5839, 0.5632},
               {8.0, 10.0, 0.4003, 1.5, 1.3533, 0.2816}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.t);
    Open(83, 0);
    HASKEL_RECESS_SetType(m_s, 1, c.t);
    C24(8, 8, 18, 30);
    C24(9, 12, 16, 0);
    HASKEL_RECESS_SetLoadcase(m_s, -5.0, 4.0, 1.5, 8.0, 2.0, 3);
    Calculate();
    double depth = 0, hn = 0, kv = 0, required = 0;
    HASKEL_RECESS_GetResultsNotch(m_s, 0, nullptr, &depth, &hn, &kv, nullptr);
    EXPECT_DOUBLE_EQ(depth, c.t);
    EXPECT_DOUBLE_EQ(hn, c.hn);
    EXPECT_NEAR(kv, c.kv, 1e-4);
    ASSERT_EQ(HASKEL_RECESS_GetRequiredDepth(m_s, &required, nullptr), 1);
    EXPECT_DOUBLE_EQ(required, 2.5);
    double A = 0, tau = 0, rt = 0, v30 = 0;
    HASKEL_RECESS_GetResultsGeometry(m_s, 0, &A, nullptr, nullptr, nullptr, &tau, nullptr, &rt, nullptr);
    HASKEL_RECESS_GetResultsStresses(m_s, 0, &v30, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr);
    EXPECT_NEAR(tau, c.tau, 1e-4);
    EXPECT_NEAR(rt, c.relTau, 1e-4);
    EXPECT_NEAR(v30, c.seat, 1e-4);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// The ridge over a purlin 14/20 (or a steel IPE 200: b 100, t_w 5.6, t_f 8.5, r 12 mm, f_y 235),
// rafters 8/20 at 30° notched 2.0 cm: left N -5, Q 2, Ah 3, Av 6; right Nr -4, Qr 1, Ahr -2, Avr 5.
//   Seat 8 4 = 32 cm²: left 6 / 32 = 1.875 N/mm² / 2.2196 = 0.8447, right 1.5625 / 2.2196 = 0.7040.
//   Torsion, class 3: Ah (20 / 2 - 2 / (2 cos 30)) / 100 = 3 0.088453 = 0.26536 kNm left, -2 0.088453
//   = -0.17691 right.
//   Steel flange under the left rafter: l_f = (10 - 0.56) / 2 - 1.2 = 3.52, b_ef 8, A 6.8, W 8 0.85² / 6
//   = 0.96333, I 0.40942; M = 6 3.52 / 2 = 10.56 kNcm, sigma 109.62 N/mm² / 235 = 0.4665; tau = 1.5 6
//   / (8 0.85) = 13.235 / 135.68 = 0.0975.
TEST_F(HaskelRoofDetails, RidgeOverAPurlin)
{
  for (bool steel : {false, true})
  {
    SCOPED_TRACE(steel);
    Open(81, 20);
    HASKEL_RIDGE_SetType(m_s, 1, 0);
    C24(0, 8, 20, 30);
    C24(1, 8, 20, 30);
    if (steel)
    {
      HASKEL_SetBeam(m_s, 2, 10.0, 20.0, "Stahl", 0.0);
      HASKEL_SetBeamSSD(m_s, 2, 9, 235.0);
      HASKEL_SetBeamProfileGeometry(m_s, 2, 5.6, 8.5, 8.5, 12.0, 12.0);
    }
    else
      C24(2, 14, 20, 0);
    HASKEL_RIDGE_SetTypeNotch(m_s, 1, 2.0, 2.0);
    HASKEL_RIDGE_SetLoadcaseWithPurlin(m_s, -5.0, 2.0, 3.0, 6.0, -4.0, 1.0, -2.0, 5.0, 3);
    Calculate();
    double vl = 0, vr = 0;
    HASKEL_RIDGE_GetResultsStresses(m_s, 1, 1, &vl, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
    HASKEL_RIDGE_GetResultsStresses(m_s, 1, 0, &vr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
    EXPECT_NEAR(vl, 0.8447, 1e-4);
    EXPECT_NEAR(vr, 0.7040, 1e-4);
    double left = 0, right = 0;
    HASKEL_ROOF_GetResultsTorsion(m_s, 3, &left, &right, nullptr);
    EXPECT_NEAR(left, 0.26536, 1e-5);
    EXPECT_NEAR(right, -0.17691, 1e-5);
    HASKEL_ROOF_GetResultsTorsion(m_s, 0, &left, &right, nullptr);
    EXPECT_EQ(left, 0.0);
    double g[5] = {}, f[7] = {};
    HASKEL_ROOF_GetResultsSteelFlangeGeometry(m_s, &g[0], &g[1], &g[2], &g[3], &g[4], nullptr);
    HASKEL_ROOF_GetResultsSteelFlangeStresses(m_s, 1, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], nullptr);
    if (!steel)
    {
      EXPECT_EQ(g[0], 0.0);
      EXPECT_EQ(f[5], 0.0);
      double v32 = 0;
      HASKEL_RIDGE_GetResultsStresses(m_s, 1, 1, nullptr, nullptr, &v32, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr);
      EXPECT_GT(v32, 0.0);
      continue;
    }
    const double eg[5] = {3.52, 8.0, 6.8, 0.96333, 0.40942};
    for (int k = 0; k < 5; ++k)
      EXPECT_NEAR(g[k], eg[k], 1e-5) << k;
    EXPECT_DOUBLE_EQ(f[1], 6.0);
    EXPECT_NEAR(f[2], 10.56, 1e-9);
    EXPECT_NEAR(f[3], 109.62, 0.01);
    EXPECT_NEAR(f[5], 0.4665, 1e-4);
    EXPECT_NEAR(f[6], 0.09755, 1e-5);
    // A steel purlin has no bearing of its own.
    double v32 = 1, v36 = 1;
    HASKEL_RIDGE_GetResultsStresses(m_s, 1, 1, nullptr, nullptr, &v32, nullptr, nullptr, nullptr, &v36, nullptr,
                                    nullptr);
    EXPECT_EQ(v32, 0.0);
    EXPECT_EQ(v36, 0.0);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// The foot purlin 14/14 under a rafter 8/20 at 30°, a1 10, a2 30, M 12 (4.6), N -12, Q 3.
//   e_N = (14 - t_v) / 2, e_V = a2 = 30; F_t,Rd = 0.9 400 84.3 / 1.25 = 24.278 kN; washer 36² -
//   pi 13² / 4 = 1163.3 mm². Birdsmouth 2.0: e_N 6, V = 12 6 / 30 = 2.4: N needs 10 12 / (8 14.538)
//   = 1.0317 cm, v68 = 1.0317 / 2 = 0.5159; the seat (F_v = 3 cos 30 + 12 sin 30 = 8.598 kN on l_s =
//   4 cm at f_c,60,d = 2.2196) needs 8.598 10 0.5 / (8 2.2196) = 2.4211 cm, the purlin's side face
//   under the plumb face (F_h = -12 cos 30 + 3 sin 30 = -8.8923 kN on (8 + 2 3) 2 / cos 30 =
//   32.332 cm²: 2.7503 N/mm² against f_c,90,d 1.7308, 1.5891) 2 1.5891 = 3.1782 cm = v52, v50 =
//   0.0989, v51 = 2.4 / 11.633 10 / (3 1.7308) = 0.3973; rafter A_n 8 18 =
//   144, (0.8333 / 14.538)² = 0.0033, tau = 1.5 3 / (0.5 144) = 0.625, k_v (x 20 mm, alpha 0.9) = 1.0,
//   0.2257.
//   Cleat 10 cm (no birdsmouth): e_N 7, V 2.8; bolts (8.6) t1 100, t2 200, f_h,0,k = 0.082 0.88 350 =
//   25.256, M_y,k = 0.3 400 12^2.6 = 76746: (f) 1.15 sqrt(2 76746 25.256 12) = 7843.6 N, R_d 5.4302,
//   n_ef = min(2, 2^0.9 (300 / 156)^0.25 = 2.198) = 2: v68 = 12 / (2 5.4302) = 1.1049. Cleat 6.7 x 10:
//   A 67, W 111.67, M = 7 12 / 100 = 0.84 kNm, sigma 1.791 + 7.522 = 9.313, (1.791 / 14.538)² + 7.522 /
//   16.615 = 0.4679; tau = 1.5 2.8 / (0.5 67) = 1.2537, 0.4527.
TEST_F(HaskelRoofDetails, FootPurlinWithBirdsmouthOrCleat)
{
  for (bool notched : {true, false})
  {
    SCOPED_TRACE(notched);
    FootPurlin(true, notched, {6, 8, 10, 12, 16}, -12.0, 3.0);
    Calculate();
    const auto [bolt, count, v50, v68, v48, v49, v51] = FootBoltResults();
    EXPECT_STREQ(bolt, "M 12");
    EXPECT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(v48, 10.0);
    EXPECT_NEAR(v49, 11.633, 1e-3);
    double c[9] = {}, r[7] = {};
    HASKEL_BASE_GetResultsCleat(m_s, 1, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], nullptr);
    HASKEL_BASE_GetResultsRafter(m_s, 1, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], nullptr);
    if (notched)
    {
      EXPECT_NEAR(v50, 0.0989, 1e-4);
      EXPECT_NEAR(v68, 0.5159, 1e-4);
      EXPECT_NEAR(v51, 0.3973, 1e-4);
      EXPECT_NEAR(c[0], 3.1782, 1e-4);
      for (int k = 1; k < 9; ++k)
        EXPECT_EQ(c[k], 0.0) << k;
      EXPECT_DOUBLE_EQ(r[0], 144.0);
      EXPECT_NEAR(r[5], 0.0033, 1e-4);
      EXPECT_NEAR(r[4], 0.625, 1e-9);
      EXPECT_NEAR(r[6], 0.2257, 1e-4);
    }
    else
    {
      EXPECT_NEAR(v50, 2.8 / 24.278, 1e-4);
      EXPECT_NEAR(v68, 1.1049, 1e-4);
      EXPECT_EQ(c[0], 0.0);
      EXPECT_NEAR(c[1], 67.0, 1e-9);
      EXPECT_NEAR(c[3], 111.667, 1e-3);
      EXPECT_NEAR(c[4], 0.84, 1e-9);
      EXPECT_NEAR(c[5], 9.313, 1e-3);
      EXPECT_NEAR(c[7], 0.4679, 1e-4);
      EXPECT_NEAR(c[6], 1.2537, 1e-4);
      EXPECT_NEAR(c[8], 0.4527, 1e-4);
      EXPECT_DOUBLE_EQ(r[0], 160.0);
    }
    int cases[6] = {};
    HASKEL_BASE_GetResultsLoadcases(m_s, &cases[0], &cases[1], &cases[2], &cases[3], &cases[4], &cases[5], nullptr);
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(cases[k], 1) << k;
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// A designed washer is a size of the catalogue with that size's bearing, never an area held at the
// limit. The foot of the test above with its birdsmouth 2.0 under N -40: V = 40 6 / 30 = 8.0 kN,
// F_t,Rd of M 12 24.278 kN (0.3295). The 3 d washer of 11.633 cm² carries 3 1.7308 11.633 / 10 =
// 6.040 kN (1.3245); the net area needed is 8 10 / (3 1.7308) = 15.408 cm²: 40 mm gives 1600 -
// 132.73 = 14.673 cm², too small; 50 mm gives 2500 - 132.73 = 23.673 cm², bearing 80 / (23.673 3
// 1.7308) = 0.6508. Checked, the same foot keeps the 3 d washer and fails at 1.3245.
TEST_F(HaskelRoofDetails, ADesignedWasherIsACatalogueSizeWithItsOwnBearing)
{
  for (bool check : {false, true})
  {
    SCOPED_TRACE(check);
    FootPurlin(check, true, {12, 16}, -40.0, 3.0);
    Calculate();
    const auto [bolt, count, v50, v68, v48, v49, v51] = FootBoltResults();
    EXPECT_STREQ(bolt, "M 12");
    EXPECT_NEAR(v50, 0.3295, 1e-4);
    EXPECT_NEAR(v49, check ? 11.633 : 23.673, 1e-3);
    EXPECT_NEAR(v51, check ? 1.3245 : 0.6508, 1e-4);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// Designing the ridge plates' spacings (task 0), the nails' minimum spacings of Table 8.2 hold in
// every member each nail passes, each at its own force-to-grain angle. Rafters at 30°, plates 4/16,
// nails 3.8 (d < 5 mm, rho_k 350, not predrilled: a1 = (5 + 5 |cos alpha|) d, a2 = 5 d). The force
// at -10° to the horizontal (N 0.7660, Q 0.6428: H = 0.9848, V = -0.1736): left rafter 40°, right
// rafter 20°, plates 10°. a1: rafters (5 + 5 cos 20°) 3.8 = 36.85 mm (the right one governs the
// rafters; cos 40° gives 33.56), plates (5 + 5 cos 10°) 3.8 = 37.71 mm: a1 = 3.771 cm, not the
// rafters' 3.685; a2 = 5 3.8 = 19 mm in both.
TEST_F(HaskelRoofDetails, RidgeNailSpacingsHoldInPlateAndRafter)
{
  Open(81, 20);
  HASKEL_RIDGE_SetType(m_s, 0, 0);
  C24(0, 8, 20, 30);
  C24(1, 8, 20, 30);
  C24(2, 4, 16, 0);
  Nails(0, 4, 3, 5.0, 8.0, 2.5, 2.5);
  HASKEL_RIDGE_SetLoadcase(m_s, 0.7660, 0.6428, 3);
  Calculate();
  double vw[3] = {};
  HASKEL_RIDGE_GetResultsAngles(m_s, 1, &vw[0], &vw[1], &vw[2], nullptr);
  EXPECT_NEAR(vw[0] / kDeg, 40.0, 0.01);
  EXPECT_NEAR(vw[1] / kDeg, 20.0, 0.01);
  EXPECT_NEAR(vw[2] / kDeg, 10.0, 0.01);
  double aup = 0, arp = 0, aus = 0, ars = 0;
  HASKEL_GetResultsDiameterDistancesWithIndex(m_s, 0, 0, &aup, &arp, &aus, &ars, nullptr);
  EXPECT_NEAR(aup, 3.7711, 1e-4);
  EXPECT_NEAR(aus, 1.9, 1e-9);
}

// The purlin's contact area of 6.1.5(1) for a seat of l_s = 5.23 cm under a rafter 8 wide: the
// 30 mm lengthening lies along the purlin's grain, the rafter's width, on each side the purlin
// leaves free, capped by the contact length and by what is free.
TEST(PurlinContact, LengthenedAlongThePurlinsGrain)
{
  const struct
  {
    double b, before, after, expected;
  } cases[] = {
      {8.0, haskel::kPurlinContinues, haskel::kPurlinContinues, (8.0 + 3.0 + 3.0) * 5.23},   // 73.22
      {8.0, 0.0, haskel::kPurlinContinues, (8.0 + 3.0) * 5.23},                               // 57.53
      {8.0, 0.0, 0.0, 8.0 * 5.23},                                                             // 41.84
      {8.0, 1.5, 2.0, (8.0 + 1.5 + 2.0) * 5.23},                                               // 60.145
      {2.0, haskel::kPurlinContinues, haskel::kPurlinContinues, (2.0 + 2.0 + 2.0) * 5.23},   // 31.38
  };
  for (const auto& c : cases)
    EXPECT_NEAR(haskel::PurlinContactArea(c.b, 5.23, c.before, c.after), c.expected, 1e-9)
        << c.b << " " << c.before << " " << c.after;
  EXPECT_EQ(haskel::PurlinContactArea(0.0, 5.23, 1.0, 1.0), 0.0);
}

// The rafter roof's foot: rafter 10/22 at 30° with a birdsmouth on the foot purlin 14/14 C24, the
// shipped example's governing support case N -11.2704, Q 4.5016 kN in the class short/very short
// (wind), k_mod (0.9 + 1.1) / 2 = 1.0: f_c,0,d = 21 / 1.3 = 16.154, f_c,90,d = 2.5 / 1.3 =
// 1.9231 N/mm². Without the support's reaction the library resolves N and Q.
//   F_v = Q cos 30 - N sin 30 = 3.8985 + 5.6352 = 9.5337 kN, F_h = N cos 30 + Q sin 30 = -9.7604 +
//   2.2508 = -7.5096 kN.
//   Seat face l_s = t_v / sin 30 = 2 t_v, (6.16) at 60°: f = 16.154 / (8.4 0.75 + 0.25) = 2.4662;
//   plumb face l_p = t_v / cos 30 = 1.1547 t_v at 30°: f = 16.154 / (8.4 0.25 + 0.75) = 5.6681;
//   purlin (6.1.5) A_ef = (10 + 2 3) l_s, k_c,90 f_c,90,d = 1.25 1.9231 = 2.4038; its side face
//   A_ef = (10 + 2 3) l_p with k_c,90 = 1.0: f = 1.9231.
//   t_v 2.0: A 40, 23.094, 64, 36.950 cm²: sigma 2.3834, 3.2517, 1.4896, 2.0324; rel 0.9664,
//   0.5737, 0.6197, 1.0568; depth 2.0 against 22 / 4 = 5.5: 0.3636.
//   t_v 1.5: A 30, 17.321, 48, 27.713 cm²: sigma 3.1779, 4.3357, 1.9862, 2.7098; rel 1.2886, 0.7649,
//   0.8263, 1.4091; depth 0.2727.
TEST_F(HaskelRoofDetails, FootSeatOnThePurlin)
{
  const struct
  {
    double tv, A[4], sigma[4], rel[4], depth;
  } cases[] = {
      {2.0, {40.0, 23.094, 64.0, 36.950}, {2.3834, 3.2517, 1.4896, 2.0324}, {0.9664, 0.5737, 0.6197, 1.0568}, 0.3636},
      {1.5, {30.0, 17.321, 48.0, 27.713}, {3.1779, 4.3357, 1.9862, 2.7098}, {1.2886, 0.7649, 0.8263, 1.4091}, 0.2727},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.tv);
    Open(84, 10);
    HASKEL_BASE_SetType(m_s, 1, 1);
    C24(3, 10, 22, 30);
    C24(4, 14, 14, 0);
    HASKEL_BASE_SetGeometryCleat(m_s, 0.0, c.tv, 50.0, 10.0, 30.0);
    HASKEL_SetGroup(m_s, HASKEL_BOLT, 12.0, 2, 1, 0.0, 1);
    HASKEL_SetFastenerDistances(m_s, 30.0, 10.0, 0.0, 0.0, 0.0, 8);
    HASKEL_SetLoadcase2(m_s, -11.2704, 4.5016, 0.0, 5);
    Calculate();
    double F[4] = {}, A[4] = {}, sigma[4] = {}, f[4] = {}, rel[4] = {};
    int cases4[4] = {};
    ASSERT_EQ(HASKEL_BASE_GetResultsSeat(m_s, 0, F, A, sigma, f, rel, cases4, nullptr), 1);
    const double force[4] = {9.5337, -7.5096, 9.5337, -7.5096};
    const double strength[4] = {2.4662, 5.6681, 2.4038, 1.9231};
    for (int k = 0; k < 4; ++k)
    {
      EXPECT_NEAR(F[k], force[k], 1e-4) << k;
      EXPECT_NEAR(A[k], c.A[k], 1e-3) << k;
      EXPECT_NEAR(sigma[k], c.sigma[k], 1e-4) << k;
      EXPECT_NEAR(f[k], strength[k], 1e-4) << k;
      EXPECT_NEAR(rel[k], c.rel[k], 1e-4) << k;
      EXPECT_EQ(cases4[k], 1) << k;
    }
    double tv = 0, allowed = 0, depth = 0;
    ASSERT_EQ(HASKEL_BASE_GetResultsDepth(m_s, 1, &tv, &allowed, &depth, nullptr), 1);
    EXPECT_DOUBLE_EQ(tv, c.tv);
    EXPECT_DOUBLE_EQ(allowed, 5.5);
    EXPECT_NEAR(depth, c.depth, 1e-4);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// The seat bears the support's reaction, not the rafter's end force inside the support: with an
// eaves overhang they differ. The collar-beam roof's foot: rafter 8/20 at 45° with a birdsmouth
// of 3 cm on the foot purlin 14/14 C24; l_s = l_p = 3 / sin 45 = 4.2426 cm, rafter faces A = 8
// 4.2426 = 33.941 cm², purlin faces A_ef = (8 + 2 3) 4.2426 = 59.397 cm².
//   Case 1, permanent (k_mod 0.6: f_c,0,d 9.6923, f_c,90,d 1.1538): N -7.9884, Q 1.0268 at the
//   support give F_v = (1.0268 + 7.9884) 0.7071 = 6.3748 kN, but the reaction is A_v 6.9483, A_h
//   -4.9226 kN. (6.16) at 45°: f = 9.6923 / (8.4 0.5 + 0.5) = 2.0622. Seat 6.9483 10 / 33.941 =
//   2.0472, rel 0.9927 (from N and Q 0.9108); plumb face 4.9226 10 / 33.941 = 1.4503, 0.7033;
//   purlin 6.9483 10 / 59.397 = 1.1698 against 1.25 1.1538 = 1.4423, 0.8111; its side face 4.9226
//   10 / 59.397 = 0.8288 against 1.1538, 0.7183.
//   Case 2, uplift in the class short/very short (k_mod 1.0: f at 45° 3.4370, f_c,90,d 1.9231): A_v
//   -2.5 lifts the rafter off its seat (seat and purlin under it 0), A_h -9.0: plumb face 90 /
//   33.941 = 2.6517, 0.7715, side face 90 / 59.397 = 1.5152, 0.7879. The governing values of the
//   seat and the purlin are case 1's with its F_v, those of the plumb and side faces case 2's
//   with its F_h.
TEST_F(HaskelRoofDetails, FootSeatTakesTheSupportReaction)
{
  Open(84, 10);
  HASKEL_BASE_SetType(m_s, 1, 1);
  C24(3, 8, 20, 45);
  C24(4, 14, 14, 0);
  HASKEL_BASE_SetGeometryCleat(m_s, 0.0, 3.0, 50.0, 10.0, 30.0);
  HASKEL_SetGroup(m_s, HASKEL_BOLT, 12.0, 2, 1, 0.0, 1);
  HASKEL_SetFastenerDistances(m_s, 30.0, 10.0, 0.0, 0.0, 0.0, 8);
  HASKEL_BASE_SetLoadcase(m_s, -7.9884, 1.0268, -0.1422, 6.9483, -4.9226, 0);
  HASKEL_BASE_SetLoadcase(m_s, -2.3520, -5.8943, 0.0, -2.5, -9.0, 5);
  Calculate();
  double F[4] = {}, A[4] = {}, sigma[4] = {}, f[4] = {}, rel[4] = {};
  int cases[4] = {};
  const struct
  {
    int loadcase;
    double F[4], sigma[4], rel[4];
    int cases[4];
  } expected[] = {
      {1, {6.9483, -4.9226, 6.9483, -4.9226}, {2.0472, 1.4503, 1.1698, 0.8288}, {0.9927, 0.7033, 0.8111, 0.7183}, {1, 2, 1, 2}},
      {2, {-2.5, -9.0, -2.5, -9.0}, {0.0, 2.6517, 0.0, 1.5152}, {0.0, 0.7715, 0.0, 0.7879}, {1, 2, 1, 2}},
      {0, {6.9483, -9.0, 6.9483, -9.0}, {2.0472, 2.6517, 1.1698, 1.5152}, {0.9927, 0.7715, 0.8111, 0.7879}, {1, 2, 1, 2}},
  };
  for (const auto& e : expected)
  {
    SCOPED_TRACE(e.loadcase);
    ASSERT_EQ(HASKEL_BASE_GetResultsSeat(m_s, e.loadcase, F, A, sigma, f, rel, cases, nullptr), 1);
    for (int k = 0; k < 4; ++k)
    {
      EXPECT_NEAR(F[k], e.F[k], 1e-4) << k;
      EXPECT_NEAR(A[k], k < 2 ? 33.941 : 59.397, 1e-3) << k;
      EXPECT_NEAR(sigma[k], e.sigma[k], 1e-4) << k;
      EXPECT_NEAR(rel[k], e.rel[k], 1e-4) << k;
      EXPECT_EQ(cases[k], e.cases[k]) << k;
    }
  }

  // the same case without its reaction: the end force inside the support understates the seat
  HASKEL_CloseSession(m_s);
  Open(84, 10);
  HASKEL_BASE_SetType(m_s, 1, 1);
  C24(3, 8, 20, 45);
  C24(4, 14, 14, 0);
  HASKEL_BASE_SetGeometryCleat(m_s, 0.0, 3.0, 50.0, 10.0, 30.0);
  HASKEL_SetGroup(m_s, HASKEL_BOLT, 12.0, 2, 1, 0.0, 1);
  HASKEL_SetFastenerDistances(m_s, 30.0, 10.0, 0.0, 0.0, 0.0, 8);
  HASKEL_SetLoadcase2(m_s, -7.9884, 1.0268, -0.1422, 0);
  Calculate();
  ASSERT_EQ(HASKEL_BASE_GetResultsSeat(m_s, 1, F, A, sigma, f, rel, cases, nullptr), 1);
  EXPECT_NEAR(F[0], 6.3748, 1e-4);
  EXPECT_NEAR(rel[0], 0.9108, 1e-4);
}

// The shipped roof-detail position's foot: rafter 10/20 at 35°, birdsmouth 4.5 cm on a purlin
// 16/16 C24, N -15, Q 2 kN permanent (k_mod 0.6, f_c,90,d = 1.1538). F_h = -15 cos 35 + 2 sin 35 =
// -11.1401 kN on the purlin's side face (10 + 2 3) 4.5 / cos 35 = 16 5.4935 = 87.896 cm²: 1.2674
// N/mm², 1.0984 with k_c,90 = 1.0.
TEST_F(HaskelRoofDetails, FootPurlinSideFaceUnderThePlumbFace)
{
  Open(84, 10);
  HASKEL_BASE_SetType(m_s, 1, 1);
  C24(3, 10, 20, 35);
  C24(4, 16, 16, 0);
  HASKEL_BASE_SetGeometryCleat(m_s, 4.0, 4.5, 30.0, 5.0, 10.0);
  HASKEL_SetGroup(m_s, HASKEL_BOLT, 12.0, 2, 1, 0.0, 1);
  HASKEL_SetFastenerDistances(m_s, 10.0, 5.0, 0.0, 0.0, 0.0, 8);
  HASKEL_SetLoadcase2(m_s, -15.0, 2.0, 0.0, 0);
  Calculate();
  double F[4] = {}, A[4] = {}, sigma[4] = {}, f[4] = {}, rel[4] = {};
  ASSERT_EQ(HASKEL_BASE_GetResultsSeat(m_s, 1, F, A, sigma, f, rel, nullptr, nullptr), 1);
  EXPECT_NEAR(F[3], -11.1401, 1e-4);
  EXPECT_NEAR(A[3], 87.896, 1e-3);
  EXPECT_NEAR(sigma[3], 1.2674, 1e-4);
  EXPECT_NEAR(f[3], 1.1538, 1e-4);
  EXPECT_NEAR(rel[3], 1.0984, 1e-4);
}

// Designing, the first bolt offered that passes is taken and the washer is the catalogue's first
// that carries it: M 6 carries V = 2.4 in tension (0.9 400 20.1 / 1.25 = 5.789 kN, 0.415), its
// washer 18² - pi 7² / 4 = 285.5 mm² would bear 2.4 / 2.855 10 / 5.1923 = 1.619: V / (3 f_c,90,d)
// = 2400 / 5.1923 = 462.2 mm² are needed; 20 mm give 400 - 38.48 = 361.5 mm², 30 mm 900 - 38.48 =
// 861.5 mm², bearing 2.4 / 8.6152 10 / 5.1923 = 0.5365. (This test held the washer at the area it
// needs with a bearing of 1.0, a size no catalogue has.)
TEST_F(HaskelRoofDetails, FootPurlinDesignedTakesTheFirstBoltThatPasses)
{
  FootPurlin(false, true, {6, 8, 10, 12}, -12.0, 3.0);
  Calculate();
  const char* bolt = nullptr;
  double v50 = 0, v49 = 0, v51 = 0;
  HASKEL_BASE_GetResultsFastener(m_s, 0, &bolt, nullptr, &v50, nullptr, nullptr, &v49, &v51, nullptr);
  EXPECT_STREQ(bolt, "M 6");
  EXPECT_NEAR(v50, 0.4146, 1e-4);
  EXPECT_NEAR(v49, 8.6152, 1e-4);
  EXPECT_NEAR(v51, 0.5365, 1e-4);
}

// What the roof details refuse: the codes without rules, a force that is no number, a getter of a
// session not calculated or of a case beyond the last.
TEST_F(HaskelRoofDetails, Refusals)
{
  struct Case
  {
    int code;
    double N;
    const char* message;
  };
  const Case cases[] = {{0, -1.0, "Funktion für DIN 1052:1988 nicht zugelassen"},
                        {3, -1.0, "Funktion für SIA 265 nicht zugelassen"},
                        {2, std::nan(""), "Lastfall 1: Schnittgröße ist keine Zahl"}};
  for (const Case& c : cases)
  {
    Open(83, 0);
    HASKEL_SetCode(m_s, c.code, 1);
    HASKEL_RECESS_SetType(m_s, 1, 3.0);
    C24(8, 8, 20, 30);
    C24(9, 12, 16, 0);
    HASKEL_RECESS_SetLoadcase(m_s, c.N, 1.0, 0.0, 1.0, 0.0, 3);
    const char* msg = nullptr;
    EXPECT_EQ(HASKEL_StartCalculation(m_s, &msg), 0);
    EXPECT_STREQ(msg, c.message);
    double v30 = 7.0;
    EXPECT_EQ(HASKEL_RECESS_GetResultsStresses(m_s, 0, &v30, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, &msg),
              0);
    EXPECT_EQ(v30, 0.0);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
  Open(83, 0);
  HASKEL_RECESS_SetType(m_s, 1, 3.0);
  C24(8, 8, 20, 30);
  C24(9, 12, 16, 0);
  HASKEL_RECESS_SetLoadcase(m_s, -1.0, 1.0, 0.0, 1.0, 0.0, 3);
  Calculate();
  const char* msg = nullptr;
  EXPECT_EQ(HASKEL_RECESS_GetResultsNotch(m_s, 2, nullptr, nullptr, nullptr, nullptr, &msg), 0);
  EXPECT_STREQ(msg, "Lastfall 2 fehlt");
  // a setter of another kind is refused
  EXPECT_EQ(HASKEL_RIDGE_SetType(m_s, 1, 0), 0);
}

}  // namespace
