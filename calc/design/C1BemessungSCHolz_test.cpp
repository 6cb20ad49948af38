// Timber design after SIA 265: factor tables and the check of a rectangle, worked by hand.
#include "C1BemessungSCHolz.h"

#include "C1Exception.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

namespace
{
using timber_test::Medium;
using timber_test::SetSection;

// C24 with γM 1.5
MateHolz C24()
{
  return timber_test::C24(1.5);
}
}  // namespace

TEST(C1BemessungSCHolz, Construction)
{
  C1BemessungSCHolz bem;
  EXPECT_EQ(bem.Bemetyp, 23);
  EXPECT_EQ(bem.m_iBemessungsart, 23);
  EXPECT_EQ(bem.GetMitSpannung(), 1);
  EXPECT_EQ(bem.GetMitKnicken(), 0);
  EXPECT_DOUBLE_EQ(bem.m_Mate.gamma_mg, 1.5);
  EXPECT_DOUBLE_EQ(bem.m_Mate.gamma_ma, 1.5);
  C1BemessungSCHolz eigen(C24());
  EXPECT_EQ(eigen.Bemetyp, 23);
  EXPECT_DOUBLE_EQ(eigen.m_Mate.gamma_ma, 1.0);  // the material's own factors stay
}

TEST(C1BemessungSCHolz, FactorTables)
{
  const double kdef[] = {0.6, 0.8, 2.0};
  const double festigkeit[] = {1.0, 0.8, 0.6};
  for (int nkl = 1; nkl <= 3; ++nkl) {
    EXPECT_DOUBLE_EQ(C1BemessungSCHolz::Calc_kDef(nkl), kdef[nkl - 1]);
    EXPECT_DOUBLE_EQ(C1BemessungSCHolz::GetFestigkeitsFaktor(nkl), festigkeit[nkl - 1]);
  }
  EXPECT_DOUBLE_EQ(C1BemessungSCHolz::GetFestigkeitsFaktor(4), 0.6);
  for (int nkl : {0, 4}) {
    try {
      C1BemessungSCHolz::Calc_kDef(nkl);
      ADD_FAILURE() << nkl;
    } catch (const C1Exception& e) {
      EXPECT_STREQ(e.m_sText, "C1BemessungSCHolz::Calc_kDef:  kDef kann nicht ermittelt werden");
    }
  }
  struct Case
  {
    int flag, nkl;
    double f1, f2;
  };
  const Case cases[] = {{0, 1, 1.0, 1.0},  {1, 1, 1.0, 1.0},  {0, 2, 0.8, 0.9}, {-1, 2, 0.8, 0.9},
                        {1, 2, 0.6, 0.4},  {0, 3, 0.6, 0.75}, {1, 3, 0.4, 0.3}, {1, 4, 0.4, 0.3},
                        {0, 0, 1.0, 1.0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(C1BemessungSCHolz::GetNKLFaktor(c.flag, c.nkl), c.f1) << c.flag << c.nkl;
    EXPECT_DOUBLE_EQ(C1BemessungSCHolz::GetNKLFaktor2(c.flag, c.nkl), c.f2) << c.flag << c.nkl;
  }
}

// 10/20 rectangle in service class 2: A = 200, Wy = 666.67, Iy = 6666.67, Iz = 1666.67.
// Strengths 0.8 / 1.5 / 10 of the characteristic values: fc,0,d = 1.12, fm,d = 1.28,
// ft,0,d = 0.746667, fv,d = 0.213333 kN/cm².
// N = −50, My = 4, Qz = 10: σN = 0.25, σm = 0.6;
//   stress (0.25 / 1.12)² + 0.6 / 1.28 = 0.518575; shear 10 / (0.213333 · 133.33) = 0.351563.
// Buckling with kdef 0.8, E05 / 1.8 = 4111.1: sky = 3 m, λy = 300 / 5.7735 = 51.96,
//   λrel = 51.96 / 3.14159 · sqrt(21 / 4111.1) = 1.182122, k = 0.5 (1 + 0.2 · 0.882122 +
//   1.182122²) = 1.286905, kc,y = 0.556920; skz = 1 m, λz = 34.64, λrel = 0.788082,
//   kc,z = 0.831959; km = 0.7 (h / b = 2):
//   max(0.6 / 1.28 + 0.25 / (0.556920 · 1.12), 0.25 / (0.831959 · 1.12) + 0.7 · 0.6 / 1.28)
//   = max(0.46875 + 0.400801, 0.268299 + 0.328125) = 0.869551.
// Lateral buckling over the 10 m span, span type 1: lef = 1000 / 1.13 = 884.96 cm,
//   λrel,m = sqrt(20 · 884.96 / (3.14159 · 10²)) · sqrt(2.4 / sqrt(740 · 46)) = 0.856070,
//   kcrit = 1.56 − 0.75 · 0.856070 = 0.917948: 0.6 / (0.917948 · 1.28) + 0.400801 = 0.911452.
TEST(C1BemessungSCHolz, RectangleInBendingAndCompression)
{
  C1BemessungSCHolz bem(C24());
  SetSection(bem, 10, 20);
  bem.SetMitKnicken(1);
  SNachweisInput in = Medium(2);
  in.N = -50.0;
  in.My = 4.0;
  in.Qz = 10.0;
  in.sky = 3.0;
  in.skz = 1.0;
  in.lFeld = 10.0;
  NachweisErgebnis res;
  EXPECT_EQ(bem.CalcSpannungenSC(in, res), 0);
  EXPECT_NEAR(res.AusnSpann, 0.518575, 1e-6);
  EXPECT_NEAR(res.AusnSchub, 0.351563, 1e-6);
  EXPECT_NEAR(res.kcy, 0.556920, 1e-5);
  EXPECT_NEAR(res.kcz, 0.831959, 1e-5);
  EXPECT_NEAR(res.AusnStabi, 0.869551, 1e-5);
  EXPECT_NEAR(res.Ausn, 0.869551, 1e-5);
  EXPECT_DOUBLE_EQ(res.kcrity, 1.0);  // lateral buckling not checked
  EXPECT_NEAR(res.lambday, 51.9615, 1e-4);
  EXPECT_NEAR(res.kMod, 0.8, 1e-12);  // the strength factor
  EXPECT_NEAR(res.gammaM, 1.5, 1e-12);
  EXPECT_NEAR(res.fmd, 1.28, 1e-12);
  EXPECT_NEAR(res.fvd, 0.213333, 1e-6);
  EXPECT_NEAR(res.TauD, 0.075, 1e-9);
  EXPECT_NEAR(res.Spannung, 0.85, 1e-12);
  // the governing values take the strength factor and no load-duration class
  EXPECT_NEAR(bem.m_ExtremStabi.AusnStabi, 0.869551, 1e-5);
  EXPECT_NEAR(bem.m_ExtremStabi.kMod, 0.8, 1e-12);
  EXPECT_EQ(bem.m_ExtremStabi.KLED, 1);

  bem.SetMitKippen(1);
  NachweisErgebnis kipp;
  bem.CalcSpannungenSC(in, kipp);
  EXPECT_NEAR(kipp.lambdaRelMy, 0.856070, 1e-5);
  EXPECT_NEAR(kipp.kcrity, 0.917948, 1e-5);
  EXPECT_NEAR(kipp.AusnStabi, 0.911452, 1e-5);

  // at a support no flexural buckling: kc = 1
  in.iAuflager = 1;
  bem.SetMitKippen(0);
  NachweisErgebnis lager;
  bem.CalcSpannungenSC(in, lager);
  EXPECT_DOUBLE_EQ(lager.kcy, 1.0);
  EXPECT_NEAR(lager.AusnStabi, 0.46875 + 0.25 / 1.12, 1e-9);
}

// Same section and class: tension N = 30 with My = 4 adds its ratio linearly,
// 0.15 / 0.746667 + 0.46875 = 0.669643; compression alone counts unsquared, 0.25 / 1.12.
TEST(C1BemessungSCHolz, AxialForceWithAndWithoutBending)
{
  C1BemessungSCHolz bem(C24());
  SetSection(bem, 10, 20);
  SNachweisInput in = Medium(2);
  in.N = 30.0;
  in.My = 4.0;
  NachweisErgebnis res;
  bem.CalcSpannungenSC(in, res);
  EXPECT_NEAR(res.AusnSpann, 0.669643, 1e-6);
  in.N = -50.0;
  in.My = 0.0;
  bem.CalcSpannungenSC(in, res);
  EXPECT_NEAR(res.AusnSpann, 0.223214, 1e-6);
  EXPECT_DOUBLE_EQ(res.AusnStabi, 0.0);  // both buckling checks off
  // service class 4 has no creep factor
  in.Nutzungsklasse = 4;
  EXPECT_THROW(bem.CalcSpannungenSC(in, res), C1Exception);
}

// A 10/80 section: fm,d · (600 / 800)^0.1 = 1.6 · 0.971642 in service class 1.
TEST(C1BemessungSCHolz, DeepSectionsLoseBendingStrength)
{
  C1BemessungSCHolz bem(C24());
  SetSection(bem, 10, 80);
  SNachweisInput in = Medium(1);
  in.My = 10.0;
  NachweisErgebnis res;
  bem.CalcSpannungenSC(in, res);
  EXPECT_NEAR(res.fmd, 1.6 * 0.971642, 1e-6);
  EXPECT_NEAR(res.AusnSpann, 1000.0 / (10.0 * 6400.0 / 6.0) / (1.6 * 0.971642), 1e-6);
}

// Design mode in service class 1 (fm,d = 2.4 / 1.5 = 1.6) under My = 10 kNm on width 10:
// 600 / h² / 1.6 is 1.157 at h = 18 and 0.9375 at h = 20, starting from hMin = 12.
TEST(C1BemessungSCHolz, DesignModeEnlargesTheDepth)
{
  C1BemessungSCHolz bem(C24());
  C1Quer q = timber_test::Rechteck(23, 10, 0);
  q.Nachweis = 2;
  q.hMin = 12.0;
  bem.SetQuer(q);
  SNachweisInput in = Medium(1);
  in.My = 10.0;
  NachweisErgebnis res;
  double eta = 0.0;
  bem.CalcNachweis(in, res, eta, 999);
  C1Quer out;
  bem.GetQuer(out);
  EXPECT_DOUBLE_EQ(out.W(2), 20.0);
  EXPECT_NEAR(eta, 0.9375, 1e-9);
  EXPECT_DOUBLE_EQ(in.My, 10.0);  // the caller's record is unchanged
}

// Bearing of 10/20 with overhang 5: Aef = 10 · 26 = 260; class 2 factor 0.6,
// fc,90,d = 0.6 · 0.25 / 1.5 = 0.1: η = (30 / 260) / 0.1 = 1.153846.
TEST(C1BemessungSCHolz, SupportPressure)
{
  C1BemessungSCHolz bem(C24());
  SetSection(bem, 10, 20);
  double eta = 0.0;
  EXPECT_EQ(bem.CalcAuflagerpressung(30.0, 0.0, 5.0, 0.0, 2, eta), 1);
  EXPECT_NEAR(eta, 1.153846, 1e-6);
}
