// The concrete design object: section set-up, design strengths, refusals, and the bending,
// shear and crack designs of a C30/37 rectangle 30/60 with B500 worked by hand after
// EN 1992-1-1 (fcd = 0.85 x 30 / 1.5 = 17.0, fyd = 500 / 1.15 = 434.78, fctm = 2.9).
#include "C1BemessungBeton.h"
#include "C1Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
C1Quer Rechteck(double b, double h, double d1 = 5.0, double d2 = 5.0)
{
  C1Quer q;
  q.Bemetyp = 1;
  q.iQuer = 1;
  q.SetW(1, b);
  q.SetW(2, h);
  q.d1 = q.d2 = q.d1T = q.d2T = 0.0;
  q.d1 = d1;
  q.d2 = d2;
  q.d1T = d1;
  q.d2T = d2;
  return q;
}

// EC 2 design object with C30/37 and B500 on the 30/60 rectangle
class Beton : public testing::Test
{
protected:
  Beton() : bem(6)
  {
    MateBeton c;
    c.Name = "C30/37";
    c.fck = 30.0;
    c.fctm = 2.9;
    c.Ecm = 33000.0;
    MateBetonstahl s;
    s.Name = "B500";
    bem.SetMate(c, s, s);
    bem.SetQuer(Rechteck(30.0, 60.0));
  }
  C1BemessungBeton bem;
};

void ExpectRefusal(const std::function<void()>& f, const char* text, const char* place)
{
  try {
    f();
    ADD_FAILURE() << "no refusal";
  } catch (const C1Exception& e) {
    EXPECT_EQ(CString(text), e.m_sText);
    EXPECT_EQ(CString(place), e.m_sPlace);
  }
}
}  // namespace

TEST(C1BemessungBetonQuer, NamesAndValuesOfTheShapes)
{
  C1BemessungBeton bem(6);
  bem.SetQuer(Rechteck(30.0, 60.0, 4.0, 4.0));
  EXPECT_EQ(bem.m_Quer.Name, CString("Rechteck 30/60,  d1/d2 =4.0/4.0"));
  EXPECT_DOUBLE_EQ(bem.m_Quer.A, 1800.0);
  EXPECT_DOUBLE_EQ(bem.m_Quer.Iy, 540000.0);
  EXPECT_DOUBLE_EQ(bem.m_Quer.Wy, 18000.0);
  EXPECT_DOUBLE_EQ(bem.m_Quer.gLaenge, 1800.0 * 0.0025);  // 4.5 kN/m
  C1Quer q = Rechteck(30.0, 60.0, 4.0, 4.0);
  q.al = 15.0;
  bem.SetQuer(q);
  EXPECT_EQ(bem.m_Quer.Name, CString("Rechteck 30/60  alpha =15.00,  d1/d2 =4.0/4.0"));

  // torsion constants: 20/20 with k = 0.171 and 20/120 (ratio 6) with k = 0.313
  bem.SetQuer(Rechteck(20.0, 20.0));
  EXPECT_DOUBLE_EQ(bem.m_Quer.Ix, 27360.0);
  bem.SetQuer(Rechteck(20.0, 120.0));
  EXPECT_DOUBLE_EQ(bem.m_Quer.Ix, 0.313 * 120.0 * 8000.0);

  C1Quer k;
  k.Bemetyp = 1;
  k.iQuer = 7;
  k.SetW(1, 40.0);
  k.d1 = 5.0;
  bem.SetQuer(k);
  EXPECT_DOUBLE_EQ(bem.m_Quer.A, 3.14159 * 400.0);
  EXPECT_DOUBLE_EQ(bem.m_Quer.gLaenge, bem.m_Quer.A * 0.0025);
  EXPECT_EQ(bem.m_Quer.Name, CString("Kreis d=40,  d1=5.0"));

  // a shape without library values gets the floors
  C1Quer z;
  z.Bemetyp = 1;
  z.iQuer = 9;
  bem.SetQuer(z);
  EXPECT_DOUBLE_EQ(bem.m_Quer.A, 100.0);
  EXPECT_DOUBLE_EQ(bem.m_Quer.gLaenge, 0.25);
}

TEST(C1BemessungBetonMate, DesignStrengths)
{
  C1BemessungBeton ec(6);
  EXPECT_NEAR(ec.GetBeton_fcd(false), 0.85 * 20.0 / 1.5, 1e-12);  // 11.33
  EXPECT_NEAR(ec.GetBeton_fcd(true), 20.0 / 1.3, 1e-12);          // 15.38
  MateBeton lc;
  lc.cArt = 'L';
  ec.SetMate(lc, MateBetonstahl(), MateBetonstahl());
  EXPECT_NEAR(ec.GetBeton_fcd(false), 0.75 * 20.0 / 1.5, 1e-12);
  C1BemessungBeton din(3);
  MateBeton hf;
  hf.fck = 70.0;
  din.SetMate(hf, MateBetonstahl(), MateBetonstahl());
  EXPECT_NEAR(din.GetBeton_fcd(false), 0.85 * 70.0 / (1.5 / 0.96), 1e-12);
  C1BemessungBeton sia(4);
  EXPECT_DOUBLE_EQ(sia.eta_fc(20.0), 1.0);
  EXPECT_DOUBLE_EQ(sia.eta_fc(60.0), std::pow(0.5, 0.333));
  EXPECT_EQ(ec.Bemetyp, 1);
  EXPECT_EQ(din.Bemetyp, 7);
  EXPECT_EQ(sia.Bemetyp, 11);
}

TEST(C1BemessungBetonMate, Refusals)
{
  C1BemessungBeton ec(6), din(1), din1(3);
  ExpectRefusal([&] { ec.eta_fc(30.0); }, "Funktion ist nur für SIA (iNorm = 4) zugelassen",
                "C1BemessungBeton::eta_fc");
  ExpectRefusal([&] { din.GetBeton_fctm(); }, "Funktion für DIN 1045 (iNorm = 1) nicht zugelassen",
                "C1BemessungBeton::GetBeton_fctm");
  ExpectRefusal([&] { din.SetnZulagey(2); }, "Funktion für DIN 1045-1 nicht zugelassen",
                "C1BemessungBeton::SetnZulagey");
  ExpectRefusal([&] { ec.SetAsI_AsEz(1.0); }, "Funktion für DIN EN 1992 nicht zugelassen",
                "C1BemessungBeton::SetAsI_AsEz");
  ExpectRefusal([&] { din1.SetiForm(1); }, "Funktion für DIN 1045-1 nicht zugelassen",
                "C1BemessungBeton::SetiForm");
  EXPECT_EQ(din.SetiForm(3), 1);
  EXPECT_EQ(din.GetiForm(), 3);
  C1BemessungBeton copy(din);
  EXPECT_EQ(copy.GetiForm(), 3);
  EXPECT_EQ(copy.iNorm, 1);
}

// mu = 200e6 / (300 x 550² x 17) = 0.129639; with the concrete at -3.5 per mille,
// xi = 0.172523, z = 51.053 cm and As = 200e6 / (510.53 x 434.78) = 9.01 cm².
TEST_F(Beton, BendingDesignOfTheRectangle)
{
  BiegeEinwirkung e;
  e.M = 200.0;
  BetonDatenA r;
  EXPECT_EQ(bem.CalcBiegung(e, r, 1), 0);
  EXPECT_NEAR(r.As1, 9.010, 0.01);
  EXPECT_NEAR(r.As2, 0.0, 1e-6);
  EXPECT_NEAR(r.As, 9.010, 0.01);
  EXPECT_NEAR(r.dWert[8], 51.053, 0.01);  // lever arm for the shear design
  EXPECT_DOUBLE_EQ(r.dWert0, 55.0);
  // about z the section is 60 wide and 30 deep, d = 25: mu = 200e6 / (600 x 250² x 17)
  // = 0.313725 > mu_lim 0.296096: compression reinforcement (code 1)
  e.iAchse = 2;
  EXPECT_EQ(bem.CalcBiegung(e, r, 1), 1);
  EXPECT_GT(r.As2, 0.0);
}

// The mend: the routine has no design and answered a rectangle with 0 cm²; it refuses with
// its code and leaves the result's reinforcement alone.
TEST_F(Beton, LohseCalcRefusesInsteadOfAnsweringNoReinforcement)
{
  BiegeEinwirkung e;
  e.M = 200.0;
  BetonDatenA r;
  r.As = r.As1 = 7.0;
  EXPECT_EQ(bem.LohseCalc(e, r), 50);
  EXPECT_EQ(r.iCode, 50);
  EXPECT_DOUBLE_EQ(r.As, 7.0);
  EXPECT_DOUBLE_EQ(r.As1, 7.0);
  C1BemessungBeton din(1);
  ExpectRefusal([&] { din.LohseCalc(e, r); }, "Funktion für DIN 1045 (iNorm = 1) nicht zugelassen",
                "C1BemessungBeton::LohseCalc");
}

TEST_F(Beton, SectionCheckCacheAndZeroAction)
{
  MasqueEingabe m;
  BetonDatenB r;
  EXPECT_EQ(bem.CalcMasque(m, r, 0), 0);
  EXPECT_DOUBLE_EQ(r.As, 0.0);
  EXPECT_DOUBLE_EQ(r.dWert[1], 99.0);
  EXPECT_EQ(bem.GetAnzMasqueBerechnet(), 0);
  bem.SetBiegeArt(1);
  m.My = 200.0;
  bem.CalcMasque(m, r, 0);
  const double As = r.As;
  EXPECT_EQ(bem.GetAnzMasqueBerechnet(), 1);
  bem.CalcMasque(m, r, 0);
  EXPECT_EQ(bem.GetAnzMasqueBerechnet(), 1);
  EXPECT_DOUBLE_EQ(r.As, As);
  EXPECT_NEAR(r.Rho, As * 100.0 / 1800.0, 1e-12);
  // a deeper cover is another section: computed anew
  C1Quer q = Rechteck(30.0, 60.0, 7.0, 7.0);
  bem.SetQuer(q);
  bem.CalcMasque(m, r, 0);
  EXPECT_EQ(bem.GetAnzMasqueBerechnet(), 2);
  EXPECT_GT(r.As, As);
}

// Bounds of the section-check design under EC 2:
// - bending member, M = 10 kNm: min1 = 0.26 x 30 x 60 x 2.9 / 500 = 2.7144 cm² governs
//   (min2 = 0.0013 x 1800 = 2.34, the library's need is below 1 cm²); without the flag no
//   minimum;
// - compression member, N = -3000 kN carried by the concrete: min1 = 0.1 x 3000 / 43.478
//   = 6.900 cm², min2 = 0.002 x 1800 = 3.6.
TEST_F(Beton, MinimumReinforcementOfTheSectionCheck)
{
  bem.SetBiegeArt(1);
  MasqueEingabe m;
  m.My = 10.0;
  BetonDatenB r;
  EXPECT_EQ(bem.CalcMasque(m, r, 1), 0);
  EXPECT_NEAR(r.As, 2.7144, 1e-4);
  bem.CalcMasque(m, r, 0);
  EXPECT_LT(r.As, 1.0);
  C1Quer q = Rechteck(30.0, 60.0);
  q.bDruckglied = 1;
  bem.SetQuer(q);
  MasqueEingabe n;
  n.N = -3000.0;
  EXPECT_EQ(bem.CalcMasque(n, r, 1), 0);
  EXPECT_NEAR(r.As, 3000.0 * 0.1 / (500.0 / 1.15 * 0.1), 1e-3);
}

// Shear with Asl = 9.0 cm²: VRd,c = 80.58 kN; VEd = 60 needs no links (minimum 2.629 cm²/m);
// VEd = 300 with cot theta = 2.5: asw = 300 / (49.5 x 43.478 x 2.5) x 100 = 5.576 cm²/m
// (z = 0.9 d from a bending result without lever arm).
TEST_F(Beton, ShearWithoutAndWithLinks)
{
  struct Case
  {
    double V, asw;
  } cases[] = {{60.0, 0.0}, {300.0, 5.576}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.V);
    SchubEingabe e;
    e.dEinw[1] = c.V;
    e.dEinw[7] = 100.0;
    BetonDatenA a;
    a.As1 = 9.0;
    bem.GetSchubInputFromBiegung(a, BetonDatenB(), e);
    BetonDatenC r;
    EXPECT_EQ(bem.CalcSchub(e, r, nullptr), 0);
    EXPECT_NEAR(r.dWert[2], 80.58, 0.02);
    EXPECT_NEAR(r.dWert[4], c.asw, 0.005);
    EXPECT_NEAR(r.dWert[5], 2.629, 0.001);
    EXPECT_NEAR(r.dWert[10], 2.5, 1e-6);
  }
  // struts fail at 700 kN (VRd,max = 666.47 at cot theta = 1): code 2
  SchubEingabe e;
  e.dEinw[1] = 700.0;
  e.Asl1 = 9.0;
  BetonDatenC r;
  EXPECT_EQ(bem.CalcSchub(e, r, nullptr), 2);
}

TEST_F(Beton, ShearRefusalsAndTheEquivalentRectangle)
{
  C1BemessungBeton other(2);
  other.SetQuer(Rechteck(30.0, 60.0));
  SchubEingabe e;
  BetonDatenC r;
  ExpectRefusal([&] { other.CalcSchub(e, r, nullptr); },
                "Funktion für gewählte Norm nicht zugelassen", "C1BemessungBeton::CalcSchub");
  C1Quer k;
  k.Bemetyp = 1;
  k.iQuer = 7;
  k.SetW(1, 1.5);
  k.d1 = 0.5;
  bem.SetQuer(k);
  e.dEinw[1] = 10.0;
  e.dEinw[7] = 1.0;
  EXPECT_EQ(bem.CalcSchub(e, r, nullptr), 99);
  EXPECT_EQ(r.Text, CString("unzulässiger Ersatzquerschnitt"));
  EXPECT_DOUBLE_EQ(r.dWert[4], 0.0);
}

// Crack width under load: 196 kN tension on 5 + 5 cm² stresses the steel to 196 N/mm²;
// table 7.2N between 160 and 200 N/mm² allows 32 - 0.9 x 7 = 25.7 mm for wk = 0.3 and
// 40 - 0.9 x 8 = 32.8 mm for wk = 0.4, truncated to 25 and 32. The tension-zone factor of
// the pure tension comes out negative, so the table value stands. A compressed section has
// no steel stress and gets 56 mm.
TEST_F(Beton, CrackWidthUnderLoad)
{
  RissEingabe e;
  e.bLast = 1;
  e.N = 196.0;
  e.dZusatz1 = e.dZusatz2 = 5.0;
  e.wk = 0.3;
  RissErgebnis r;
  EXPECT_EQ(bem.RissCalc(e, r), 1);
  EXPECT_NEAR(r.sigma_s, 196.0, 0.01);
  EXPECT_EQ(r.ds, 25);
  e.wk = 0.4;
  bem.RissCalcLast(e, r);
  EXPECT_EQ(r.ds, 32);
  e.N = -500.0;
  bem.RissCalcLast(e, r);
  EXPECT_EQ(r.ds, 56);
  EXPECT_EQ(bem.GetBiegeArt(), 0);  // the stress-state method lasted for the call only
}

// Restraint: central restraint of the whole 30/60 section (zone 3, kind 2) with 12 mm bars and
// wk = 0.3: ds* = 12 x 2.9 / 2.9 = 12 mm gives sigma_s = 280 N/mm²; k = 1 (v = min(60, 30)),
// kc = 1: As = 2.9 x 1800 / 280 = 18.643 cm². Bending restraint of the lower zone (kind 1):
// Act = 900, k = 1 - 30 x 0.35 / 50 = 0.79 (v = 60), kc = max(0.5, 0.9 x 0.5) = 0.5:
// As = 0.5 x 0.79 x 2.9 x 900 / 280 = 3.682 cm².
TEST_F(Beton, CrackWidthUnderRestraint)
{
  RissEingabe e;
  e.bZwang = 1;
  e.wk = 0.3;
  e.ds = 12;
  e.iArt[0] = 2;
  e.bZone[0] = 1;
  e.dKappe = 1.0;
  RissErgebnis r;
  EXPECT_EQ(bem.RissCalcZwang(3, e, r), 1);
  EXPECT_NEAR(r.As[0], 2.9 * 1800.0 / 280.0, 1e-6);
  EXPECT_DOUBLE_EQ(r.fct, 2.9);
  e.iArt[1] = 1;
  e.bZone[1] = 1;
  EXPECT_EQ(bem.RissCalcZwang(1, e, r), 1);
  EXPECT_NEAR(r.As[1], 0.5 * 0.79 * 2.9 * 900.0 / 280.0, 1e-6);
  // zone 2 of kind 0 designs nothing
  EXPECT_EQ(bem.RissCalcZwang(2, e, r), 0);
  e.My = 5.0;
  e.Mz = 5.0;
  ExpectRefusal([&] { bem.RissCalcZwang(1, e, r); }, "schiefe Biegung nicht möglich",
                "C1BemessungEC2::RissCalcZwang");
}
