// The older SIA timber design: factors by slenderness and the check of a rectangle by hand.
#include "C1BemessungSIAHolz.h"

#include "C1Exception.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// C24; this design takes no partial factor
C1BemessungSIAHolz Rechteck(double b, double h)
{
  C1BemessungSIAHolz bem(timber_test::C24(1.0));
  timber_test::SetSection(bem, b, h);
  return bem;
}
}  // namespace

TEST(C1BemessungSIAHolz, Construction)
{
  C1BemessungSIAHolz bem;
  EXPECT_EQ(bem.Bemetyp, 13);
  EXPECT_EQ(bem.m_iBemessungsart, 13);
  EXPECT_DOUBLE_EQ(bem.m_Mate.gamma_mg, 1.0);
  EXPECT_DOUBLE_EQ(bem.m_dFaktor1, 1.0);
  EXPECT_EQ(bem.m_iDruck, 0);
}

// kc: 1 up to λ 22, 1.2 − 0.009 λ up to 96, 3100 / λ² up to 200;
// kL: 1 up to λD 10, 1.5 − 0.05 λD up to 20, 200 / λD² beyond.
TEST(C1BemessungSIAHolz, FactorsBySlenderness)
{
  const double kc[][2] = {{10, 1.0}, {22, 1.0},  {50, 0.75},  {96, 0.336},
                          {100, 0.31}, {150, 3100.0 / 22500.0}, {200, 0.0775}};
  for (const auto& c : kc)
    EXPECT_NEAR(C1BemessungSIAHolz::GetKnickbeiwert(c[0]), c[1], 1e-12) << c[0];
  const double kl[][2] = {{5, 1.0}, {10, 1.0}, {15, 0.75}, {20, 0.5}, {25, 0.32}};
  for (const auto& c : kl)
    EXPECT_NEAR(C1BemessungSIAHolz::GetKippbeiwert(c[0]), c[1], 1e-12) << c[0];
}

// 10/20, strengths 0.15 times the material's: fc = 3.15, fm = 3.6, ft = 2.1, fv = 0.6.
// N = −30, My = 3, Qz = 6: σN = 0.15, σm = 0.45;
//   stress max(0.125, (0.15 / (1.1 · 3.15) + 0.125) / 2) = 0.125; shear 6 / 133.33 / 0.6 = 0.075.
// sky = 3 m: λ = 300 / 5.7735 = 51.96, kc = 1.2 − 0.009 · 51.96 = 0.732346;
//   stability 0.15 / (0.732346 · 3.15) + 0.45 / 3.6 = 0.190023 (a smaller kc raises it).
// Lateral buckling over 8 m: λD = sqrt(100 · 8 · 20) / 10 = 12.649, kL = 0.867544:
//   0.065023 + 0.45 / (0.867544 · 3.6) = 0.209107.
TEST(C1BemessungSIAHolz, RectangleInBendingAndCompression)
{
  C1BemessungSIAHolz bem = Rechteck(10, 20);
  bem.SetMitKnicken(1);
  SNachweisInput in;
  in.N = -30.0;
  in.My = 3.0;
  in.Qz = 6.0;
  in.sky = 3.0;
  in.skz = 1.0;
  in.lKipp = 8.0;
  NachweisErgebnis res;
  EXPECT_EQ(bem.CalcSpannungenSIA(in, res), 0);
  EXPECT_NEAR(res.AusnSpann, 0.125, 1e-9);
  EXPECT_NEAR(res.AusnSchub, 0.075, 1e-9);
  EXPECT_NEAR(res.kcy, 0.732346, 1e-6);
  EXPECT_NEAR(res.kcz, 0.732346, 1e-6);
  EXPECT_NEAR(res.lambday, 51.9615, 1e-4);
  EXPECT_NEAR(res.lambdaz, 51.9615, 1e-4);
  EXPECT_NEAR(res.AusnStabi, 0.190023, 1e-6);
  EXPECT_NEAR(res.Ausn, 0.190023, 1e-6);
  EXPECT_DOUBLE_EQ(res.kcrity, 1.0);
  EXPECT_NEAR(res.lambdaRelMy, 12.649111, 1e-6);
  EXPECT_DOUBLE_EQ(res.lambdaRelMz, 0.0);
  EXPECT_NEAR(res.TauD, 0.045, 1e-9);

  bem.SetMitKippen(1);
  bem.CalcSpannungenSIA(in, res);
  EXPECT_NEAR(res.kcrity, 0.867544, 1e-6);
  EXPECT_NEAR(res.kcritz, 0.867544, 1e-6);
  EXPECT_NEAR(res.AusnStabi, 0.209107, 1e-6);
  // the governing values are not touched by this design
  EXPECT_DOUBLE_EQ(bem.m_ExtremStabi.AusnStabi, 0.0);
}

// Tension N = 21 with My = 3: 0.105 / 2.1 + 0.125 = 0.175; a depth of 40 cm reduces fm by
// 0.75^(1/9) = 0.968541, 30 cm does not.
TEST(C1BemessungSIAHolz, TensionAndSizeFactor)
{
  C1BemessungSIAHolz bem = Rechteck(10, 20);
  SNachweisInput in;
  in.N = 21.0;
  in.My = 3.0;
  NachweisErgebnis res;
  bem.CalcSpannungenSIA(in, res);
  EXPECT_NEAR(res.AusnSpann, 0.175, 1e-9);
  EXPECT_DOUBLE_EQ(res.AusnStabi, 0.0);  // both buckling checks off

  for (const auto& [h, f] : {std::pair{30.0, 1.0}, std::pair{40.0, 0.968541}}) {
    C1BemessungSIAHolz tief = Rechteck(10, h);
    SNachweisInput m;
    m.My = 10.0;
    tief.CalcSpannungenSIA(m, res);
    EXPECT_NEAR(res.AusnSpann, 1000.0 / (10.0 * h * h / 6.0) / (3.6 * f), 1e-6) << h;
  }
}

// A strength factor stored as 0 counts as 1.0 and is kept; 0.8 scales every strength.
TEST(C1BemessungSIAHolz, StrengthFactors)
{
  C1BemessungSIAHolz bem = Rechteck(10, 20);
  bem.m_dFaktor1 = 0.0;
  bem.m_dFaktor2 = 0.8;
  SNachweisInput in;
  in.My = 3.0;
  NachweisErgebnis res;
  bem.CalcSpannungenSIA(in, res);
  EXPECT_DOUBLE_EQ(bem.m_dFaktor1, 1.0);
  EXPECT_NEAR(res.AusnSpann, 0.45 / (3.6 * 0.8), 1e-9);
}

// sky = 12 m: λ = 1200 / 5.7735 = 207.8 > 200 is refused for a compressed member; a member
// without compression is checked.
TEST(C1BemessungSIAHolz, SlendernessAbove200IsRefused)
{
  C1BemessungSIAHolz bem = Rechteck(10, 20);
  bem.SetMitKnicken(1);
  SNachweisInput in;
  in.N = -10.0;
  in.sky = 12.0;
  NachweisErgebnis res;
  double eta = 0.0;
  try {
    bem.CalcNachweis(in, res, eta, 999);
    ADD_FAILURE();
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText,
                 "C1BemessungSIAHolz::CalcSpannungenSIA: Schlankheit lambda = 207.8 > 200 "
                 "unzulässig");
  }
  in.N = 0.0;
  in.My = 3.0;
  EXPECT_NO_THROW(bem.CalcNachweis(in, res, eta, 999));
  EXPECT_NEAR(eta, 0.125, 1e-9);
  // λ just below 200 (sky = 11.5 m, λ = 199.19) still has a factor: 3100 / λ²
  in.N = -10.0;
  in.sky = 11.5;
  bem.CalcSpannungenSIA(in, res);
  const double l = 1150.0 / std::sqrt(6666.6667 / 200.0);
  EXPECT_NEAR(res.kcy, 3100.0 / (l * l), 1e-6);
}
