// Design at a design location over its states: a single span under several combinations and
// a rafter pair with tie designed over all its locations, both after DIN 1052:1988.
#include "C1DrovikX.h"

#include "C1BemessungDIN1052.h"
#include "C1BemessungEC5.h"
#include "C1Exception.h"
#include "drovik.h"
#include "drovik_analysis.h"
#include "drovik_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

namespace
{
constexpr double kE = 10000.0;  // N/mm², NH II

C1Quer Holz(double b, double h, double xa, double xe)
{
  C1Quer q;
  q.Bemetyp = 6;
  q.SetW(1, b);
  q.SetW(2, h);
  q.xa = xa;
  q.xe = xe;
  return q;
}

class DesignAtLocationTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    drovik_messages_off();
    a = std::make_unique<C1DrovikX>();
    a->Init("test", 1);
    drovik_mate m;
    InitMateRec(m);
    m.E = kE;
    m.G = 500.0;
    a->RecMate(&m, 1, 1);
    a->PutGele(1, -1.0, -1.0, 0.0);  // pinned
    a->PutGele(2, 0.0, -1.0, 0.0);   // roller
    a->PutGele(3, -1.0, -1.0, 0.0);  // member-end hinge: rotation free
    a->m_pBemessung[1] = &bem;
    a->m_iBemetyp[1] = 6;
    a->m_iBemSchalter = 1;  // deflections of either sign count
    a->m_nDubi = 1;
    a->m_iDubi[0] = 3;      // the deflection check takes the characteristic combinations
  }
  // kernel section of the stiffness: a 10/20 rafter (A = 200 cm², Iy = 6666.67 cm⁴)
  void KernelQuer()
  {
    C1Quer q;
    q.Name = "10/20";
    q.A = 200.0;
    q.Iy = 10.0 * 20 * 20 * 20 / 12;
    q.Iz = 20.0 * 10 * 10 * 10 / 12;
    q.Ix = 1000.0;
    q.iMate = 1;
    a->SetQuer(1, &q);
  }
  // combination k of rule art with the permanent load case at factor f
  // combination k of kind art: the actions with their unfavourable and favourable factors
  struct Anteil
  {
    int einw;
    double o, u;
  };
  void Kombination(int k, int art, std::initializer_list<Anteil> teile)
  {
    a->m_Komb.mKombAnz = std::max(a->m_Komb.mKombAnz, k);
    SKombination* c = a->m_Komb.GetKombination(k);
    c->Art = art;
    c->KLED = 1;
    c->Anz = 0;
    for (const Anteil& t : teile) {
      SEinwirkung rec;
      a->m_Komb.GetEinwirkung(t.einw, rec);
      ++c->Anz;
      c->Lf[c->Anz] = rec.Lf[1];
      c->ga_o[c->Anz] = t.o;
      c->ga_u[c->Anz] = t.u;
      c->ksi[c->Anz] = 1.0;
    }
  }
  // combination k of the first action alone with the factor f
  void Kombination(int k, int art, double f) { Kombination(k, art, {{1, f, f}}); }
  // the single span of 4 m, 10/20, with its permanent load 2 kN/m (action 1); the section's
  // design code bemetyp where it is not 0
  void Balken(int bemetyp = 0)
  {
    a->SetKnot(1, 0.0, 0.0, 0.0, 1, nullptr);
    a->SetKnot(2, 4.0, 0.0, 0.0, 2, nullptr);
    KernelQuer();
    a->SetStab(1, 1, 2, 0, 0, 1);
    a->SetStabzug(0, 1, 1, 1, "Balken");
    C1Quer q = Holz(10, 20, 0.0, 4.0);
    if (bemetyp != 0)
      q.Bemetyp = bemetyp;
    a->SetQuerStabzug(0, 1, &q);
    a->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false);
    a->SetLastStrecke(1, 0, 0.0, 4.0, -2.0, -2.0, "SGZ");
  }
  // the same span designed by ec5
  void EC5Balken(C1BemessungEC5& ec5)
  {
    a->m_pBemessung[1] = &ec5;
    a->m_iBemetyp[1] = 3;
    Balken(3);
  }
  SOrtErgebnis Ort(double x)
  {
    SOrtErgebnis o;
    o.xgl = x;
    o.CalcKipp = 0;
    return o;
  }

  std::unique_ptr<C1DrovikX> a;
  C1BemessungDIN1052 bem;
};
}  // namespace

// Single span of 4 m, 10/20, permanent load 2 kN/m: M = 2 * 16 / 8 = 4 kNm at midspan,
// w = 5 * 2 * 4^4 / (384 * EI) with EI = 1000 kN/cm² * 6666.67 cm⁴ = 666.67 kNm²: 0.01 m.
// Combinations: 1 fundamental x 1.0 (sigma = 400 / 666.67 = 0.6), 2 fundamental x 1.5
// (sigma = 0.9), 3 characteristic x 1.0 (w = 0.01 m against the limit of the location).
TEST_F(DesignAtLocationTest, OneLocationUnderSeveralCombinations)
{
  Balken();
  ASSERT_EQ(a->CalcSystem(0), 1);
  Kombination(1, 1, 1.0);
  Kombination(2, 1, 1.5);
  Kombination(3, 3, 1.0);

  SOrtErgebnis ort = Ort(2.0);
  ort.zulfz[0] = 4.0 / 300;  // 0.013333 m: 0.01 / 0.013333 = 0.75
  int bemessen = -1;
  EXPECT_EQ(a->BemessOrtX(0, 1, 1, 1, ort, 0, 0, &bemessen), 0);
  EXPECT_EQ(bemessen, 0);  // the last state (characteristic) did not govern

  const SAusnutzung& s = ort.Span1;
  EXPECT_NEAR(s.Ausn, 0.9, 1e-6);
  EXPECT_NEAR(s.AusnGx, 0.9, 1e-6);
  EXPECT_NEAR(s.Gx, 0.9, 1e-6);
  EXPECT_NEAR(s.AusnTau, 0.0, 1e-6);  // no shear at midspan
  EXPECT_NEAR(s.AusnStabi, 0.9 / 1.1, 1e-6);
  EXPECT_NEAR(s.AusnF, 0.75, 1e-4);  // the deflection check is kept beside the stresses
  EXPECT_EQ(s.Zustand.KombNr, 2);
  EXPECT_NEAR(std::fabs(s.Zustand.My), 6.0, 1e-6);
  EXPECT_EQ(s.iGZG, 0);
  EXPECT_EQ(ort.ZustandT.KombNr, 2);
  EXPECT_NEAR(std::fabs(ort.ZustandT.My), 6.0, 1e-6);
  // extremes of the ultimate moments 4 and 6 kNm (one sign)
  EXPECT_NEAR(std::max(std::fabs(ort.ZustandEMax.My), std::fabs(ort.ZustandEMin.My)), 6.0, 1e-6);
  EXPECT_NEAR(std::min(std::fabs(ort.ZustandEMax.My), std::fabs(ort.ZustandEMin.My)), 4.0, 1e-6);
  EXPECT_DOUBLE_EQ(ort.ZustandEMax.Mz, 0.0);
  // the deflection record of the check
  EXPECT_NEAR(std::fabs(ort.Verformung[0].dz), 0.01, 1e-6);
  EXPECT_NEAR(ort.Verformung[0].Ausn, 0.75, 1e-4);
  EXPECT_NEAR(a->m_dMaxAusn, 0.9, 1e-6);
  EXPECT_EQ(a->m_iMaxAusnKomb, 2);

  // a tighter limit of 0.01 m: the characteristic combination governs with 1.0; its record
  // keeps the stresses met by the fundamental one
  SOrtErgebnis eng = Ort(2.0);
  eng.zulfz[0] = 0.01;
  EXPECT_EQ(a->BemessOrtX(0, 1, 1, 1, eng, 0, 0, &bemessen), 0);
  EXPECT_EQ(bemessen, 0);  // the combination's second, equal pattern does not govern again
  EXPECT_NEAR(eng.Span1.Ausn, 1.0, 1e-4);
  EXPECT_NEAR(eng.Span1.AusnF, 1.0, 1e-4);
  EXPECT_EQ(eng.Span1.iGZG, 1);
  EXPECT_NEAR(eng.Span1.AusnGx, 0.9, 1e-6);
  EXPECT_NEAR(eng.Span1.Gx, 0.9, 1e-6);
  EXPECT_EQ(eng.Span1.Zustand.KombNr, 2);
  EXPECT_NEAR(std::fabs(eng.ZustandGZG.My), 4.0, 1e-6);
  EXPECT_EQ(a->m_iMaxAusnKomb, 3);
  EXPECT_NEAR(a->m_dMaxAusn, 1.0, 1e-4);
}

TEST_F(DesignAtLocationTest, RefusalsAndPositionsOffTheChain)
{
  a->SetKnot(1, 0.0, 0.0, 0.0, 1, nullptr);
  a->SetKnot(2, 4.0, 0.0, 0.0, 2, nullptr);
  KernelQuer();
  a->SetStab(1, 1, 2, 0, 0, 1);
  a->SetStabzug(0, 1, 1, 1, "Balken");
  SOrtErgebnis ort = Ort(5.0);
  ort.sky = 1.23;
  int bemessen = -1;
  EXPECT_EQ(a->BemessOrtX(0, 1, 1, 1, ort, 0, 0, &bemessen), -1);
  EXPECT_EQ(bemessen, 0);
  EXPECT_DOUBLE_EQ(ort.sky, 1.23);
  try {
    a->BemessOrtX(10, 1, 1, 1, ort, 0, 0, &bemessen);
    ADD_FAILURE() << "chain 10 accepted";
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "C1DrovikX::BemessOrtX, unzul. Parameter iStabzug");
  }
}

// Rafter pair with tie and a hinge at the apex: eaves (0, 0) pinned and (8, 0) on a roller,
// apex (4, 3); rafters 5 m long (cos 0.8, sin 0.6); 1.5 kN/m vertical per rafter length, i.e.
// q = 1.5 * 5 / 4 = 1.875 kN/m of plan. Reactions V = 7.5 kN, tie H = q * 8² / (8 * 3) = 5 kN.
// At plan distance x from the eaves of the left rafter: M = q x (4 - x) / 2,
// N = -(H cos + (V - q x) sin) = -(4 + 0.6 (7.5 - 1.875 x)).
// Left rafter 10/20 (W = 666.67, A = 200), right rafter 10/24 (W = 960, A = 240).
TEST_F(DesignAtLocationTest, RafterPairDesignedOverAllItsLocations)
{
  a->SetKnot(1, 0.0, 0.0, 0.0, 1, nullptr);
  a->SetKnot(2, 4.0, 0.0, 3.0, 0, nullptr);
  a->SetKnot(3, 8.0, 0.0, 0.0, 2, nullptr);
  KernelQuer();
  a->SetStab(1, 1, 2, 0, 3, 1);  // hinge at the apex end of the left rafter
  a->SetStab(2, 2, 3, 0, 0, 1);
  a->SetStab(3, 1, 3, 3, 3, 1);  // the tie hinged at both ends
  a->SetStabzug(0, 1, 2, 1, "Sparren");
  a->SetStabzug(1, 3, 3, 2, "Zugband");
  C1Quer links = Holz(10, 20, 0.0, 5.0), rechts = Holz(10, 24, 5.0, 10.0);
  a->SetQuerStabzug(0, 1, &links);
  a->SetQuerStabzug(0, 2, &rechts);
  a->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false);
  a->SetLastStrecke(1, 0, 0.0, -2000.0, -1.5, -1.5, "SGZ");
  ASSERT_EQ(a->CalcSystem(0), 1);
  Kombination(1, 1, 1.0);

  // utilisation at plan x = 0, 1, 2, 3, 4 of each rafter: the larger of sigma_m / 1.0 +
  // sigma_N / 0.85 and the shear Q / (A / 1.5) / 0.09 with Q = 0.8 (7.5 - 1.875 x) - 0.6 * 5
  auto expected = [](double x, double W, double A) {
    const double M = 1.875 * x * (4.0 - x) / 2.0;
    const double N = 4.0 + 0.6 * (7.5 - 1.875 * x);
    const double Q = 0.8 * (7.5 - 1.875 * x) - 0.6 * 5.0;
    return std::max(100.0 * M / W + N / A / 0.85, std::fabs(Q) / (A / 1.5) / 0.09);
  };
  double best = -1.0, bestX = -1.0;
  for (int i = 0; i <= 8; ++i) {
    const double s = 1.25 * i;  // chain position
    SOrtErgebnis ort = Ort(s);
    int bemessen = 0;
    ASSERT_GE(a->BemessOrtX(0, 1, 1, 1, ort, 0, 0, &bemessen), 0) << s;
    const bool left = s <= 5.0;
    const double x = left ? 0.8 * s : 8.0 - 0.8 * s;
    const double u = left ? expected(x, 10.0 * 400 / 6, 200.0) : expected(x, 10.0 * 576 / 6, 240.0);
    EXPECT_NEAR(ort.Span1.Ausn, u, 1e-4) << s;
    EXPECT_EQ(ort.Span1.QuerNr, left ? 1 : 2) << s;
    if (ort.Span1.Ausn > best) {
      best = ort.Span1.Ausn;
      bestX = s;
    }
  }
  // the largest: left rafter at plan x = 2 (chain 2.5 m): 0.5625 + 6.25 / 200 / 0.85 = 0.599265
  EXPECT_NEAR(best, 0.599265, 1e-4);
  EXPECT_DOUBLE_EQ(bestX, 2.5);
  EXPECT_NEAR(a->m_dMaxAusn, 0.599265, 1e-4);
  EXPECT_EQ(a->m_iMaxAusnKomb, 1);
}

// DIN 1052:1988 designs a fundamental combination with an accidental action as accidental and
// skips serviceability combinations holding one; an action marked as not to be designed keeps
// its combinations out of the design.
TEST_F(DesignAtLocationTest, AccidentalAndUndesignedActions)
{
  Balken();
  a->SetEinwirkung(2, 'A', 0, 5, "Anprall", 0, false, false);
  a->SetEinwirkung(3, 'Q', 1, 3, "ohne Bemessung", 0, false, true);
  a->SetLastStrecke(2, 0, 0.0, 4.0, -1.0, -1.0, "SGZ");
  a->SetLastStrecke(3, 0, 0.0, 4.0, -5.0, -5.0, "SGZ");
  ASSERT_EQ(a->CalcSystem(0), 1);
  // 3 kN/m: M = 6 kNm, sigma = 0.9 against the doubled 2.0: 0.45
  Kombination(1, 1, {{1, 1.0, 1.0}, {2, 1.0, 1.0}});
  // serviceability with the accidental action: skipped
  Kombination(2, 3, {{1, 1.0, 1.0}, {2, 1.0, 1.0}});
  SOrtErgebnis ort = Ort(2.0);
  ort.zulfz[0] = 0.001;
  int bemessen = -1;
  EXPECT_EQ(a->BemessOrtX(0, 1, 1, 1, ort, 0, 0, &bemessen), 0);
  EXPECT_NEAR(ort.Span1.Ausn, 0.45, 1e-6);
  EXPECT_NEAR(ort.Span1.fd, 2.0, 1e-12);
  EXPECT_EQ(ort.Span1.infolgeA, 1);
  EXPECT_EQ(ort.ZustandA.KombNr, 1);
  EXPECT_EQ(ort.ZustandT.KombNr, 0);
  EXPECT_DOUBLE_EQ(ort.Span1.AusnF, 0.0);
  EXPECT_DOUBLE_EQ(ort.Verformung[0].Ausn, 0.0);

  // only combinations with the undesigned action: nothing is designed, the extremes stay
  a->m_Komb.mKombAnz = 0;
  Kombination(1, 1, {{1, 1.0, 1.0}, {3, 1.0, 1.0}});
  SOrtErgebnis leer = Ort(2.0);
  EXPECT_EQ(a->BemessOrtX(0, 1, 1, 1, leer, 0, 0, &bemessen), 0);
  EXPECT_EQ(bemessen, 0);
  EXPECT_DOUBLE_EQ(leer.Span1.Ausn, 0.0);
  EXPECT_DOUBLE_EQ(leer.ZustandEMax.My, -9999999.0);
  EXPECT_DOUBLE_EQ(leer.ZustandEMin.N, 9999999.0);
}

// EN 1995 through the state source of the analysis's standards: the unit-stress pass runs
// first, the governing result is that of the enumeration. "S 10", class 1, permanent load:
// kmod 0.6, fm,d = 24 * 0.6 / 1.3 = 11.077 N/mm²; M = 1.5 * 4 = 6 kNm: 0.9 / 1.1077 = 0.8125
TEST_F(DesignAtLocationTest, EurocodeFiveLocationWithUnitStressPass)
{
  C1BemessungEC5 ec5;
  EC5Balken(ec5);
  ASSERT_EQ(a->CalcSystem(0), 1);
  Kombination(1, 1, 1.0);
  Kombination(2, 1, 1.5);
  SOrtErgebnis ort = Ort(2.0);
  int bemessen = -1;
  EXPECT_EQ(a->BemessOrtX(0, 2, 1, 1, ort, 0, 0, &bemessen), 0);
  EXPECT_NEAR(ort.Span1.Ausn, 0.8125, 1e-4);
  EXPECT_NEAR(ort.Span1.kMod, 0.6, 1e-12);
  EXPECT_EQ(ort.Span1.Zustand.KombNr, 2);
}

// A serviceability state that governs a location keeps the strength state's kmod beside its
// stresses. 4 m span, 10/20 (EI = 666.67 kNm²), permanent 2 kN/m and snow 1 kN/m ("mittel").
// Fundamental 1.35 G + 1.5 S: M = (2.7 + 1.5) · 16 / 8 = 8.4 kNm, σ = 840 / 666.67 = 1.26 kN/cm²;
// kmod 0.8 (service class 1, "mittel"), fm,d = 24 · 0.8 / 1.3 = 14.77 N/mm²: 0.8531.
// Characteristic G alone: w = 5 · 2 · 4⁴ / (384 · 666.67) = 0.010 m against 0.008 m: 1.25, in
// the class "ständig" (kmod 0.6), which is not the strength state's.
TEST_F(DesignAtLocationTest, ServiceabilityStateKeepsTheStrengthKmod)
{
  C1BemessungEC5 ec5;
  EC5Balken(ec5);
  a->m_iNutzungsklasse = 1;
  a->SetEinwirkung(2, 'S', 8, 3, "Schnee", 0, false, false);
  a->SetLastStrecke(2, 0, 0.0, 4.0, -1.0, -1.0, "SGZ");
  ASSERT_EQ(a->CalcSystem(0), 1);
  a->m_Komb.SetKLED("kurz");
  Kombination(1, 1, {{1, 1.35, 1.0}, {2, 1.5, 0.0}});
  Kombination(2, 3, {{1, 1.0, 1.0}});

  SOrtErgebnis ort = Ort(2.0);
  ort.zulfz[0] = 0.008;
  a->BemessOrtX(0, 1, 1, 1, ort, 0, 0, nullptr);
  EXPECT_NEAR(ort.Span1.Ausn, 1.25, 1e-3);
  EXPECT_EQ(ort.Span1.iGZG, 1);
  EXPECT_NEAR(ort.Span1.AusnGx, 1.26 / (2.4 * 0.8 / 1.3), 1e-4);
  EXPECT_NEAR(ort.Span1.kMod, 0.8, 1e-12);
  EXPECT_EQ(ort.ZustandT.KombNr, 1);
}
