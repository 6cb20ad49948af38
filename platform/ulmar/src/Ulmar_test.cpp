// The concrete section library against values worked by hand after EN 1992-1-1 (the hand
// calculation stands in the comments). The section throughout: C30/37, rectangle b/h = 30/60,
// d1 = d2 = 5 cm (d = 55 cm), B500: fcd = 0.85 x 30 / 1.5 = 17.0, fyd = 500 / 1.15 = 434.78.
#include <ulmar.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
ULMARdefBiegeIn Rechteck(double M, double N)
{
  ULMARdefBiegeIn in{};
  in.iNorm = 6;
  in.M = static_cast<float>(M);
  in.N = static_cast<float>(N);
  in.cArt = 'N';
  in.f = 17.0f;
  in.fyk = 500.0f;
  in.Es = 200000.0f;
  in.eps_yd = 2.17f;
  in.eps_ud = 20.0f;
  in.eps_cu = -3.5f;
  in.iForm = 1;
  in.w[0] = 30.0f;
  in.w[1] = 60.0f;
  in.d1 = 5.0f;
  in.d2 = 5.0f;
  return in;
}

ULMARdefMasqueIn Check(double N, double My, double Mz, int art = 1)
{
  ULMARdefMasqueIn in{};
  in.iNorm = 6;
  in.iBiegeArt = art;
  in.fFaktor = 1.0f;
  in.fcd = 17.0f;
  in.eps_c2 = -2.0f;
  in.eps_cu = -3.5f;
  in.n = 2.0f;
  in.fyd = static_cast<float>(500.0 / 1.15);
  in.eps_yd_neg = -2.17f;
  in.eps_ud = 20.0f;
  in.eps_yd = static_cast<float>(500.0 / 1.15 / 200000.0 * 1000.0);
  in.N = static_cast<float>(N);
  in.My = static_cast<float>(My);
  in.Mz = static_cast<float>(Mz);
  in.iForm = 1;
  in.w[0] = 30.0f;
  in.w[1] = 60.0f;
  in.d1 = in.d2 = in.d1T = in.d2T = 5.0f;
  in.fStart = 0.01f;
  in.fGrenze = 9.0f;
  return in;
}
}  // namespace

TEST(UlmarQuer, RectangleAndTBeamValues)
{
  const double w[10] = {0, 30, 60};
  double o[9];
  ASSERT_EQ(CalcBEMEQUERX(1, 0.0, w, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7],
                          &o[8]),
            0);
  EXPECT_DOUBLE_EQ(o[1], 30.0);
  EXPECT_DOUBLE_EQ(o[3], 30.0 * 216000.0 / 12.0);  // b h³ / 12 = 540000
  EXPECT_DOUBLE_EQ(o[4], 1800.0);
  EXPECT_DOUBLE_EQ(o[7], 18000.0);  // b h² / 6
  // T-beam 100/15 over a web 30/45: A = 1500 + 1350 = 2850; zc = (1500 x 7.5 + 1350 x 37.5)
  // / 2850 = 21.7105; Iy = 100 x 15³/12 + 1500 x 14.2105² + 30 x 45³/12 + 1350 x 15.7895²
  // = 28125 + 302908.6 + 227812.5 + 336565.1 = 895411.2; Wy = Iy / (60 - 21.7105) = 23385.3
  const double t[10] = {0, 100, 15, 30, 45, 0};
  ASSERT_EQ(CalcBEMEQUERX(2, 0.0, t, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7],
                          &o[8]),
            0);
  EXPECT_NEAR(o[1], 21.711, 0.001);
  EXPECT_NEAR(o[3], 895411.2, 0.1);
  EXPECT_DOUBLE_EQ(o[4], 2850.0);
  EXPECT_NEAR(o[7], 23385.3, 0.1);
  EXPECT_EQ(CalcBEMEQUERX(3, 0.0, t, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7],
                          &o[8]),
            9);
}

// mu = M / (b d² fcd) = 200e6 / (300 x 550² x 17) = 0.129639. The steel strain would be below
// 20 per mille, so the concrete is at -3.5: alpha_R = 17/21, k_a = 99/238, and
// mu = alpha_R xi (1 - k_a xi) gives xi = 0.172523, z = (1 - k_a xi) d = 51.053 cm,
// As = M / (z fyd) = 200e6 / (510.53 x 434.78) = 901.0 mm² = 9.01 cm².
TEST(UlmarBiege, RequiredReinforcementForBending)
{
  ULMARdefBiegeIn in = Rechteck(200.0, 0.0);
  ULMARdefBiegeOut out{};
  EXPECT_EQ(BiegeCalc(&in, &out), ULMAR_BIEGE_OK);
  EXPECT_NEAR(out.As1, 9.010, 0.01);
  EXPECT_NEAR(out.As2, 0.0, 1e-6);
  EXPECT_NEAR(out.out[3], 0.1725, 0.0005);   // xi
  EXPECT_NEAR(out.out[5], 51.053, 0.01);     // z
  EXPECT_NEAR(out.out[0], -3.5, 1e-4);       // compressed edge
  EXPECT_NEAR(out.out[1], 16.79, 0.02);      // 3.5 (1 - xi) / xi
  EXPECT_DOUBLE_EQ(out.out[7], 55.0);
  // the other sign puts the same reinforcement at the top
  in = Rechteck(-200.0, 0.0);
  EXPECT_EQ(BiegeCalc(&in, &out), ULMAR_BIEGE_OK);
  EXPECT_NEAR(out.As2, 9.010, 0.01);
  EXPECT_NEAR(out.As1, 0.0, 1e-6);
}

// Each row worked by hand (see the comments of the table).
TEST(UlmarBiege, AxialForceCases)
{
  struct Case
  {
    double M, N, As1, As2;
    int code;
  } cases[] = {
      // N = -300: MEds = 200 + 300 x 0.25 = 275 kNm, mu = 0.178254, xi = 0.245206,
      // z = 49.390 cm; As = (275e6 / 493.90 - 300e3) / 434.78 = 590.6 mm²
      {200.0, -300.0, 5.906, 0.0, ULMAR_BIEGE_OK},
      // N = +500 with M = 50: e = 0.10 m < zs1 = 0.25: As1 = N (zs2 + e) / (2 zs fyd)
      // = 500 x 0.35 / (0.5 x 43.478) = 8.050, As2 = 500 x 0.15 / 21.739 = 3.450
      {50.0, 500.0, 8.050, 3.450, ULMAR_BIEGE_OK},
      // M = 600: mu = 0.388917 above mu_lim = alpha_R 0.45 (1 - k_a 0.45) = 0.296096, so
      // M_lim = 456.80 kNm and dM = 143.20 kNm on d - d2 = 50 cm: F2 = 286.40 kN. At xi_lim
      // the top layer is at -3.5 x 19.75 / 24.75 = -2.79 (yielding) and displaces concrete at
      // fcd: As2 = 286400 / (434.78 - 17) = 685.5 mm²; Fc = alpha_R 0.45 b d fcd = 1021821 N,
      // As1 = (1021821 + 286400) / 434.78 = 3008.9 mm²
      {600.0, 0.0, 30.089, 6.855, ULMAR_BIEGE_DRUCKBEWEHRUNG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.M);
    ULMARdefBiegeIn in = Rechteck(c.M, c.N);
    ULMARdefBiegeOut out{};
    EXPECT_EQ(BiegeCalc(&in, &out), c.code);
    EXPECT_NEAR(out.As1, c.As1, 0.01);
    EXPECT_NEAR(out.As2, c.As2, 0.01);
  }
}

TEST(UlmarBiege, RefusesWhatItCannotDesign)
{
  ULMARdefBiegeIn in = Rechteck(100.0, 0.0);
  in.iForm = 5;
  ULMARdefBiegeOut out{};
  EXPECT_EQ(BiegeCalc(&in, &out), ULMAR_BIEGE_UNZULAESSIG);
  in = Rechteck(100.0, 0.0);
  in.d1 = 40.0f;
  in.d2 = 30.0f;
  EXPECT_EQ(BiegeCalc(&in, &out), ULMAR_BIEGE_UNZULAESSIG);
  EXPECT_EQ(BiegeCalc(nullptr, &out), ULMAR_BIEGE_UNZULAESSIG);
}

// Symmetric reinforcement of the section check for normal forces alone:
// - tension 500 kN: both layers at fyd, As = 500e3 / 434.78 = 1150.0 mm²;
// - compression 3500 kN: uniform -2.0 per mille, concrete 1800 x 1.7 = 3060 kN, steel at
//   200000 x 0.002 = 400 N/mm² less the displaced concrete 17: As = 440e3 / 383 = 1148.8 mm²;
// - compression 3000 kN is carried by the concrete alone.
TEST(UlmarMasque, NormalForceCases)
{
  struct Case
  {
    double N, As;
  } cases[] = {{500.0, 11.500}, {-3500.0, 11.488}, {-3000.0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    ULMARdefMasqueIn in = Check(c.N, 0.0, 0.0);
    ULMARdefMasqueOut out{};
    EXPECT_EQ(CalcBEMEMASQUE(0, 0, &in, &out), ULMAR_MASQUE_OK);
    EXPECT_NEAR(ULMAR_MASQUE_E(&out, 4), c.As, 0.01);
  }
}

// Bending alone with half of As at each face needs at least the bending design's 9.01 cm² in
// the tension layer (the compression layer helps only a little): As/2 between 8.8 and 9.01.
// About z the same section is 60/30 wide and deep with d = 25 cm: a much larger need.
TEST(UlmarMasque, BendingAndBiaxialBending)
{
  ULMARdefMasqueIn in = Check(0.0, 200.0, 0.0);
  ULMARdefMasqueOut out{};
  ASSERT_EQ(CalcBEMEMASQUE(0, 0, &in, &out), ULMAR_MASQUE_OK);
  const double As = ULMAR_MASQUE_E(&out, 4);
  EXPECT_GT(As / 2.0, 8.8);
  EXPECT_LE(As / 2.0, 9.02);
  EXPECT_NEAR(ULMAR_MASQUE_E(&out, 8), 200.0, 0.5);  // resistance of the result
  // an ultimate state: the top edge within -3.5 and the tension layer between yield and 20
  EXPECT_GE(ULMAR_MASQUE_E(&out, 16), -3.5001);
  EXPECT_LT(ULMAR_MASQUE_E(&out, 16), 0.0);
  EXPECT_GT(ULMAR_MASQUE_E(&out, 18), 2.17);
  EXPECT_LE(ULMAR_MASQUE_E(&out, 18), 20.0001);

  // biaxial: with a = 1 (N = 0) the two ratios add up, so more than about either axis alone
  ULMARdefMasqueIn iz = Check(0.0, 0.0, 100.0);
  ULMARdefMasqueOut oz{};
  ASSERT_EQ(CalcBEMEMASQUE(0, 0, &iz, &oz), ULMAR_MASQUE_OK);
  ULMARdefMasqueIn ib = Check(0.0, 200.0, 100.0);
  ULMARdefMasqueOut ob{};
  ASSERT_EQ(CalcBEMEMASQUE(0, 0, &ib, &ob), ULMAR_MASQUE_OK);
  EXPECT_GT(ULMAR_MASQUE_E(&ob, 4), std::max(As, double(ULMAR_MASQUE_E(&oz, 4))));

  // beyond 9 % of the section the check gives up
  ULMARdefMasqueIn big = Check(0.0, 2000.0, 0.0);
  EXPECT_EQ(CalcBEMEMASQUE(0, 0, &big, &out), ULMAR_MASQUE_NICHT_MOEGLICH);
}

// Stress state of a given reinforcement: a tension of 200 kN on 5 + 5 cm² is carried by the
// steel alone at 200 N/mm², strain 200 / Es; the steel-stress routine gives 200 back.
TEST(UlmarMasque, StressStateOfGivenReinforcement)
{
  ULMARdefMasqueIn in = Check(200.0, 0.0, 0.0, 2);
  in.As1 = in.As2 = 5.0f;
  ULMARdefMasqueOut out{};
  ASSERT_EQ(CalcBEMEMASQUE(0, 0, &in, &out), ULMAR_MASQUE_OK);
  const double fyd = 500.0 / 1.15, eyd = fyd / 200000.0 * 1000.0;
  EXPECT_NEAR(ULMAR_MASQUE_E(&out, 18), 1.0, 0.001);  // 200 / 200000 = 1 per mille
  EXPECT_NEAR(CalcSTAHL_SPANNUNG(6, ULMAR_MASQUE_E(&out, 18), fyd, eyd), 200.0, 0.2);
  EXPECT_GT(ULMAR_MASQUE_E(&out, 16), 0.0);  // no compression anywhere
  EXPECT_LE(CalcSTAHL_SPANNUNG(6, -1.0, fyd, eyd), 0.0);
  EXPECT_DOUBLE_EQ(CalcSTAHL_SPANNUNG(6, 5.0, fyd, eyd), fyd);
}

// Shear after 6.2 with Asl = 9.0 cm²: rho_l = 9 / (30 x 55) = 0.005455, k = 1 + sqrt(200/550)
// = 1.6030, vRd,c = 0.12 x 1.6030 x (100 x 0.005455 x 30)^(1/3) = 0.48837 N/mm² (above vmin
// = 0.38908), VRd,c = 0.48837 x 300 x 550 = 80.58 kN. z = 0.9 d = 49.5 cm, nu1 = 0.528,
// bw z nu1 fcd = 1332.94 kN: VRd,max = 459.63 at cot theta 2.5 and 666.47 at 1.
// asw,min = 0.08 sqrt(30) / 500 x 30 x 100 = 2.629 cm²/m.
TEST(UlmarSchub, WithoutAndWithLinks)
{
  struct Case
  {
    double V;
    int status;
    double asw, cot;
  } cases[] = {
      {60.0, ULMAR_SCHUB_OHNE_BUEGEL, 0.0, 2.5},
      // asw = 300 / (49.5 x 43.478 x 2.5) x 100 = 5.576 cm²/m
      {300.0, ULMAR_SCHUB_MIT_BUEGEL, 5.576, 2.5},
      // 1332.94 c / (1 + c²) = 550: c = 1.89613, asw = 550 / (49.5 x 43.478 x c) x 100 = 13.478
      {550.0, ULMAR_SCHUB_MIT_BUEGEL, 13.478, 1.8961},
      {700.0, ULMAR_SCHUB_DRUCKSTREBE, 700.0 / (49.5 * 500.0 / 1.15 * 0.1) * 100.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.V);
    ULMARdefSchubIn in{};
    in.iNorm = 6;
    in.V = static_cast<float>(c.V);
    in.M = 100.0f;
    in.fck = 30.0f;
    in.fywk = 500.0f;
    in.gamma_c = 1.5f;
    in.gamma_s = 1.15f;
    in.iForm = 1;
    in.w[0] = 30.0f;
    in.w[1] = 60.0f;
    in.d1 = in.d2 = 5.0f;
    in.Asl1 = 9.0f;
    in.alpha = 90.0f;
    ULMARdefSchubOut out{};
    EXPECT_EQ(SchubCalc(&in, &out), c.status);
    EXPECT_NEAR(out.e[1], 80.58, 0.02);   // VRd,c
    EXPECT_NEAR(out.e[3], c.asw, 0.005);  // required links
    EXPECT_NEAR(out.e[4], 2.629, 0.001);  // minimum links
    EXPECT_NEAR(out.e[11], c.cot, 1e-3);
  }
}

// Table 7.2N: 200 N/mm² allows 32, 25, 16 mm for wk 0.4, 0.3, 0.2; 220 N/mm² halfway between
// 200 and 240 allows (25 + 16) / 2 = 20.5 mm for wk 0.3; back from 20.5 mm it is 220 N/mm².
TEST(UlmarRiss, LimitDiameterTable)
{
  double ds = 0.0, s = 200.0;
  CalcZWANG_TABELLE_LIM_DS(6, 1, 4, 0, &ds, &s);
  EXPECT_DOUBLE_EQ(ds, 32.0);
  CalcZWANG_TABELLE_LIM_DS(6, 1, 3, 0, &ds, &s);
  EXPECT_DOUBLE_EQ(ds, 25.0);
  CalcZWANG_TABELLE_LIM_DS(6, 1, 2, 0, &ds, &s);
  EXPECT_DOUBLE_EQ(ds, 16.0);
  s = 220.0;
  CalcZWANG_TABELLE_LIM_DS(6, 1, 3, 0, &ds, &s);
  EXPECT_DOUBLE_EQ(ds, 20.5);
  double back = 0.0;
  CalcZWANG_TABELLE_LIM_DS(6, 2, 3, 0, &ds, &back);
  EXPECT_DOUBLE_EQ(back, 220.0);
  EXPECT_EQ(CalcZWANG_TABELLE_LIM_DS(6, 3, 3, 0, &ds, &back), 9);
}

// Restraint zones of the 30/60 rectangle: the whole section 1800 cm², each bending tension
// zone 900 cm²; at cracking a bending zone carries the stress triangle, 0.5 x 900 x fct.
TEST(UlmarRiss, RestraintZones)
{
  const double w[10] = {0, 30, 60};
  double o[7];
  ASSERT_EQ(CalcQUER_FLAECHEN(1, w, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6]), 0);
  EXPECT_NEAR(o[0], 1800.0, 1e-6);
  EXPECT_NEAR(o[1], 900.0, 1e-6);
  EXPECT_NEAR(o[2], 900.0, 1e-6);
  EXPECT_DOUBLE_EQ(o[3], 60.0);
  EXPECT_DOUBLE_EQ(o[4], 30.0);
  double G, v, A;
  ASSERT_EQ(CalcZUGFLAECHE_I(6, 1, w, 10.0, 1, 1, &G, &v, &A), 0);
  EXPECT_NEAR(G, 0.5 * 900.0 * 0.1, 0.01);
  EXPECT_NEAR(CalcDehnungSchwerAchse(6, 1, A, w, 10.0, 1, 1), 0.5, 1e-3);
  EXPECT_DOUBLE_EQ(CalcDehnungSchwerAchse(6, 1, A, w, 0.0, 3, 2), 2.25);
}

// Torsion after 6.3.2 on the 30/60 rectangle: tef = max(A / u, 2 d1) = max(1800 / 180, 10) = 10,
// Ak = 20 x 50 = 1000 cm², uk = 140 cm. T = 20 kNm: TRd,max at cot theta 2.5 = 2 x 0.528 x 17
// x 1000 x 10 x 2.5 / 7.25 x 0.1 / 100 = 61.90 kNm carries it; links of both legs 2 x 2000 /
// (2 x 1000 x 43.478 x 2.5) x 100 = 1.840 cm²/m, longitudinal bars 2000 x 140 x 2.5 / (2 x 1000
// x 43.478) = 8.050 cm².
TEST(UlmarSchub, Torsion)
{
  ULMARdefSchubIn in{};
  in.iNorm = 6;
  in.T = 20.0f;
  in.fck = 30.0f;
  in.fywk = 500.0f;
  in.iForm = 1;
  in.w[0] = 30.0f;
  in.w[1] = 60.0f;
  in.d1 = in.d2 = 5.0f;
  in.alpha = 90.0f;
  ULMARdefSchubOut out{};
  EXPECT_EQ(SchubCalc(&in, &out), ULMAR_SCHUB_MIT_BUEGEL);
  EXPECT_NEAR(out.e[3], 1.840, 0.001);
  EXPECT_NEAR(out.e[14], 8.050, 0.001);
  EXPECT_NEAR(out.e[11], 2.5, 1e-9);
}
