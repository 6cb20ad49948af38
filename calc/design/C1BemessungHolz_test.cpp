// Timber section set-up, the design-mode enlargement and the deflection check.
#include "C1BemessungHolz.h"

#include "C1BemessungEC5.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
C1Quer Timber(double b, double h, double t = 0.0)
{
  C1Quer q;
  q.Bemetyp = 3;
  q.SetW(1, b);
  q.SetW(2, h);
  q.tKerbe = t;
  return q;
}
}  // namespace

TEST(C1BemessungHolz, NotchedRectangle)
{
  C1BemessungEC5 bem;
  C1Quer q = Timber(10, 24, 4);
  EXPECT_EQ(bem.InitQuer(q), 0);
  EXPECT_NEAR(q.A2, 240.0, 1e-12);
  EXPECT_NEAR(q.A, 200.0, 1e-12);
  EXPECT_NEAR(q.Iy, 10.0 * 8000 / 12, 1e-9);
  EXPECT_NEAR(q.Iz, 20.0 * 1000 / 12, 1e-9);
  EXPECT_NEAR(q.Wy, 10.0 * 400 / 6, 1e-9);
  EXPECT_EQ(q.Name, "b/d=10/24,  Aufklauung= 4.0");

  C1Quer flat = Timber(10, 4, 3.5);  // less than 1 cm left: 1 cm counts
  bem.InitQuer(flat);
  EXPECT_NEAR(flat.A, 10.0, 1e-12);
  EXPECT_NEAR(flat.A2, 40.0, 1e-12);
}

TEST(C1BemessungHolz, BuiltUpAndCircularSections)
{
  C1BemessungEC5 bem;
  bem.m_dWichte = 5.0;
  for (int teile : {2, 3}) {
    C1Quer q = Timber(6, 16);
    q.nTeile = teile;
    bem.InitQuer(q);
    EXPECT_NEAR(q.A, 2 * 96.0, 1e-12) << teile;
    EXPECT_NEAR(q.Iy, 2 * 6.0 * 4096 / 12, 1e-9) << teile;
    EXPECT_NEAR(q.gLaenge, 192.0 * 1e-4 * 5.0, 1e-12);
    EXPECT_EQ(q.Name.Left(9), "Rechteck ");
  }
  C1Quer c = Timber(20, 0);
  c.iQuer = 2;
  bem.InitQuer(c);
  EXPECT_NEAR(c.A, M_PI * 100, 0.01);
  EXPECT_NEAR(c.Iy, M_PI * 10000 / 4, 1.0);
  EXPECT_EQ(c.Name, "Kreis20");
  // a missing depth in check mode leaves the section as it is
  C1Quer missing = Timber(8, 0);
  EXPECT_EQ(bem.InitQuer(missing), 1);
  EXPECT_EQ(missing.A, 0.0);
}

// Design mode: the width starts at bMin = 8 cm and grows in 2 cm steps. Under My = 10 kNm
// with fm,d = 0.8 · 24 / 1.3 = 14.77 N/mm²: b = 10 gives σ = 1.5 kN/cm² (1.016), b = 12 gives
// 1.25 kN/cm² (0.846).
TEST(C1BemessungHolz, DesignModeEnlargesTheWidth)
{
  MateHolz m;
  m.Art = "NH";
  m.fmk = 24.0;
  m.gamma_mg = 1.3;
  C1BemessungEC5 bem(m);
  C1Quer q = Timber(0, 20);
  q.Nachweis = 2;
  bem.SetQuer(q);
  EXPECT_EQ(q.W(1), 8.0);
  EXPECT_EQ(q.iBemDim, 1);
  EXPECT_EQ(q.ProfNr, 8);
  SNachweisInput in;
  in.My = 10.0;
  in.KLED = 3;
  NachweisErgebnis res;
  double eta = 0;
  bem.CalcNachweis(in, res, eta, 999);
  C1Quer out;
  bem.GetQuer(out);
  EXPECT_EQ(out.W(1), 12.0);
  EXPECT_NEAR(eta, 1.25 / (24 * 0.8 / 13), 1e-6);

  // with one step allowed the first failing size stays
  C1BemessungEC5 one(m);
  C1Quer q1 = Timber(0, 20);
  q1.Nachweis = 2;
  one.SetQuer(q1);
  one.CalcNachweis(in, res, eta, 1);
  EXPECT_GT(eta, 1.0);
}

TEST(C1BemessungHolz, TurningForcesAndPrincipalValues)
{
  C1BemessungEC5 bem;
  SNachweisInput in;
  in.My = 3.0;
  in.Mz = 1.0;
  bem.DreheSchnittgroessen(90.0, in);
  EXPECT_NEAR(in.My, -1.0, 1e-5);
  EXPECT_NEAR(in.Mz, 3.0, 1e-5);
  SNachweisInput small;
  small.My = 3.0;
  bem.DreheSchnittgroessen(0.05, small);
  EXPECT_EQ(small.My, 3.0);
  double a = 0, b = 0;
  DreheHauptwerte(90.0, 5.0, 2.0, a, b);
  EXPECT_NEAR(a, 2.0, 1e-9);
  EXPECT_NEAR(b, 5.0, 1e-9);
}

// Deflection: 12 mm against 20 mm gives 0.6; in design mode a deflection computed with
// Iy = 5333 cm⁴ (8/20) is scaled to the enlarged 8/24 (9216 cm⁴): 0.6 · 5333 / 9216 = 0.347.
TEST(C1BemessungHolz, DeflectionCheck)
{
  C1BemessungEC5 bem;
  C1Quer q = Timber(8, 20);
  bem.SetQuer(q);
  SNachweisInput in;
  in.wz = 12.0;
  in.wzZul = 20.0;
  in.wy = 5.0;
  in.wyZul = 0.0;  // no limit: no check
  EXPECT_NEAR(bem.SpannEDubi(in), 0.6, 1e-12);
  EXPECT_NEAR(bem.m_ExtremDubi.AusnDubi, 0.6, 1e-12);

  C1Quer d = Timber(8, 24);
  d.Nachweis = 2;
  bem.SetQuer(d);
  in.Iyw = 8.0 * 8000 / 12;
  EXPECT_NEAR(bem.SpannEDubi(in), 0.6 * (8.0 * 8000 / 12) / (8.0 * 13824 / 12), 1e-9);

  // a two-part 8/16 whose deflection the analysis computed with both parts (2 · 2731 cm⁴):
  // the same stiffness on both sides, 6.25 mm against l/200 = 20 mm gives 0.3125
  C1BemessungEC5 zwei;
  C1Quer t = Timber(8, 16);
  t.nTeile = 2;
  t.Nachweis = 2;
  zwei.SetQuer(t);
  SNachweisInput w;
  w.wz = 6.25;
  w.wzZul = 20.0;
  w.Iyw = 2.0 * 8.0 * 4096 / 12;
  EXPECT_NEAR(zwei.SpannEDubi(w), 0.3125, 1e-9);

  // in design mode the deeper section replaces the governing record even with a smaller ratio
  EXPECT_EQ(bem.m_ExtremDubi.h, 24.0);
  const double saved = bem.m_ExtremDubi.AusnDubi;
  bem.SaveErgebnisse();
  bem.ResetErgebnisse();
  EXPECT_EQ(bem.m_ExtremDubi.AusnDubi, 0.0);
  bem.RestoreErgebnisse();
  EXPECT_EQ(bem.m_ExtremDubi.AusnDubi, saved);
}

// Reduced-properties method of EN 1995-1-2 4.2.3, GL24h 10/22, 30 min, βn = 0.7 mm/min,
// three sides: residual 5.8 / 19.9 cm, p/Ar = 0.514 m / 0.011542 m² = 44.53 1/m;
// kmod,fi = 1 − p/Ar / 200 (bending), 1 − p/Ar / 125 (compression), 1 − p/Ar / 330 (stiffness),
// each times kfi = 1.15.
TEST(C1BemessungHolz, FireFactorsOfTheReducedPropertiesMethod)
{
  MateHolz m;
  m.Art = "BS";
  C1BemessungEC5 bem(m);
  C1Quer q = Timber(10, 22);
  bem.SetQuer(q);
  BrandschutzDef& f = bem.GetBrandschutz();
  f.t = 30.0;
  f.beta = 0.7;
  f.modus = 1;
  f.brandSeiten = 6;
  EXPECT_NEAR(bem.GetBNachweis(true), 5.8, 1e-12);
  EXPECT_NEAR(bem.GetHNachweis(true), 19.9, 1e-12);
  EXPECT_NEAR(bem.GetPdurchAr(), 44.533, 1e-3);
  EXPECT_NEAR(bem.GetKmodFiBiegung(true), 0.89394, 1e-5);
  EXPECT_NEAR(bem.GetKmodFiDruck(true), 0.74030, 1e-5);
  EXPECT_NEAR(bem.GetKmodFiZug(true), 0.99481, 1e-5);
  EXPECT_EQ(bem.GetKmodFiBiegung(false), 1.0);
  // reduced dimensions: kfi alone
  f.modus = 0;
  EXPECT_EQ(bem.GetKmodFiBiegung(true), 1.15);
  EXPECT_EQ(bem.GetKmodFiSchubmodul(true), 1.15);
}

TEST(C1BemessungHolz, SectionWithoutConstantsIsSetUpEvenWhenUnchanged)
{
  // the object holds a complete 10/20 section; the same dimensions arrive without constants
  C1BemessungEC5 bem;
  C1Quer q = Timber(10, 20);
  bem.SetQuer(q);
  C1Quer raw = Timber(10, 20);
  EXPECT_EQ(bem.SetQuer(raw), 0);
  EXPECT_NEAR(raw.A, 200.0, 1e-12);
  EXPECT_NEAR(raw.Wy, 10.0 * 400 / 6, 1e-9);
  EXPECT_NEAR(bem.m_Quer.Iz, 20.0 * 1000 / 12, 1e-9);
}
