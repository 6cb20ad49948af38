// The design run of one combination at a location and its timber worker: result fields, the
// governing check and combination, the serviceability reduction, design mode and refusals.
#include "C1DrovikX.h"

#include "C1BemessungDIN1052.h"
#include "C1BemessungEC5.h"
#include "C1BemessungSCHolz.h"
#include "C1BemessungSIAHolz.h"
#include "C1Exception.h"

#include <gtest/gtest.h>

namespace
{
// the span data come from the supports; here one span of 4 m, span type 1
class SpanDrovik : public C1DrovikX
{
public:
  double CalcFeldL(int, double, int) override { return 4.0; }
  int CalcFeldTyp(int, double, int) override { return 1; }
};

C1Quer Rechteck(double b, double h, int bemetyp = 6)
{
  C1Quer q;
  q.Bemetyp = bemetyp;
  q.SetW(1, b);
  q.SetW(2, h);
  q.xa = 0.0;
  q.xe = 8.0;
  return q;
}

// chain 0 of 8 m with a DIN 1052:1988 10/20 rafter ("NH II") and three combinations: 1
// fundamental, 2 accidental, 3 characteristic (serviceability)
struct DesignRunFixture : ::testing::Test
{
  SpanDrovik d;
  C1BemessungDIN1052 bem;
  SOrtErgebnis ort;
  const double eins[3] = {1.0, 0.0, 0.0};
  int flag = -1;

  void SetUp() override
  {
    d.Stabzug[0].use = 1;
    d.Stabzug[0].TL = 8.0;
    d.m_pBemessung[1] = &bem;
    d.m_iBemetyp[1] = 6;
    C1Quer q = Rechteck(10, 20);
    q.Name = "Sparren";
    d.SetQuerStabzug(0, 1, &q);
    d.m_Komb.mKombAnz = 3;
    d.m_Komb.m_Komb[1].Art = 1;
    d.m_Komb.m_Komb[2].Art = 2;
    d.m_Komb.m_Komb[3].Art = 3;
    for (int k = 1; k <= 3; ++k)
      d.m_Komb.m_Komb[k].KLED = 3;
    ort.xgl = 2.0;
  }

  int Run(int komb, int resize = 0, const double* t = nullptr)
  {
    const double* s = t ? t : eins;
    return d.BemessNachweisX(0, ort, resize, 0, komb, "", s, s, s, s, s, s, 0.0, 0.0, 0.0, 0.0,
                             0.0, &flag);
  }

  void Fundamental(double N, double My, double Qz)
  {
    ort.ZustandT = SZustand();
    ort.ZustandT.N = N;
    ort.ZustandT.My = My;
    ort.ZustandT.Qz = Qz;
    ort.ZustandT.KombNr = 1;
    ort.ZustandA = SZustand();
  }
};
}  // namespace

TEST_F(DesignRunFixture, FundamentalCombinationFillsTheRecord)
{
  Fundamental(-20.0, 5.0, 10.0);
  EXPECT_EQ(Run(1), 0);
  EXPECT_EQ(flag, 1);
  const SAusnutzung& s = ort.Span1;
  // A = 200, W = 666.67: sigma_N = 0.1, sigma_m = 0.75, tau = 10 / 133.33 = 0.075 kN/cm²;
  // NH II, class 1, load case H: 0.75 / 1.0 + 0.1 / 0.85 = 0.867647, shear 0.075 / 0.09;
  // stability (omega 1, lambda_B = sqrt(2*400*20/(3.14*100*223.6)) = 0.477, kB 1):
  // 0.75 / 1.1 + 0.1 / 0.85 = 0.799465
  EXPECT_NEAR(s.Ausn, 0.867647, 1e-6);
  EXPECT_NEAR(s.AusnGx, 0.867647, 1e-6);
  EXPECT_NEAR(s.AusnTau, 0.833333, 1e-6);
  EXPECT_NEAR(s.AusnGv, 0.867647, 1e-6);
  EXPECT_NEAR(s.AusnStabi, 0.799465, 1e-6);
  EXPECT_DOUBLE_EQ(s.AusnF, 0.0);
  EXPECT_NEAR(s.Gx, 0.85, 1e-9);
  EXPECT_NEAR(s.Tau, 0.075, 1e-9);
  EXPECT_NEAR(s.fd, 1.0, 1e-12);
  EXPECT_NEAR(s.fvd, 0.09, 1e-12);
  EXPECT_NEAR(s.lambdaRelMy, 0.477365, 1e-5);
  EXPECT_DOUBLE_EQ(s.kcrity, 1.0);
  EXPECT_DOUBLE_EQ(s.kMod, 1.0);  // not written by this standard
  EXPECT_EQ(s.infolgeA, 0);
  EXPECT_EQ(s.iArt, 0);
  EXPECT_EQ(s.iGZG, 0);
  EXPECT_DOUBLE_EQ(s.Zustand.N, -20.0);
  EXPECT_DOUBLE_EQ(s.Zustand.My, 5.0);
  EXPECT_DOUBLE_EQ(s.Zustand.Qz, 10.0);
  EXPECT_EQ(s.Zustand.KombNr, 1);
  EXPECT_EQ(s.Name, "b/d=10/20");  // the interpolated section is named by its set-up
  EXPECT_EQ(s.QuerNr, 1);
}

TEST_F(DesignRunFixture, AccidentalCombinationAndTheGoverningFlag)
{
  Fundamental(-20.0, 5.0, 10.0);
  Run(1);
  // accidental: admissible stresses doubled (2.0, 1.7, 0.18); My = 9: sigma_m = 1.35,
  // 1.35 / 2 + 0.1 / 1.7 = 0.733824 stays below 0.867647: no governing, but the record takes it
  ort.ZustandT = SZustand();
  ort.ZustandA.N = -20.0;
  ort.ZustandA.My = 9.0;
  ort.ZustandA.KombNr = 2;
  Run(2);
  EXPECT_EQ(flag, 0);
  EXPECT_NEAR(ort.Span1.Ausn, 0.733824, 1e-6);
  EXPECT_EQ(ort.Span1.infolgeA, 1);
  EXPECT_EQ(ort.Span1.Zustand.KombNr, 2);
  EXPECT_NEAR(ort.Span1.fd, 2.0, 1e-12);

  // My = 14: sigma_m = 2.1, 2.1 / 2 + 0.1 / 1.7 = 1.108824 exceeds the stored value: governs
  ort.ZustandA.My = 14.0;
  Run(2);
  EXPECT_EQ(flag, 1);
  EXPECT_NEAR(ort.Span1.Ausn, 1.108824, 1e-6);
  EXPECT_EQ(ort.Span1.iArt, 1);

  // equal utilisation does not govern
  Run(2);
  EXPECT_EQ(flag, 0);
}

TEST_F(DesignRunFixture, LoadCaseHZFromTheCombinationFlag)
{
  d.m_bKombFlag = true;
  Fundamental(-20.0, 5.0, 10.0);
  Run(1);
  // HZ: sigma_B 1.25, sigma_D 1.06: 0.75 / 1.25 + 0.1 / 1.06 = 0.694340
  EXPECT_NEAR(ort.Span1.AusnGx, 0.694340, 1e-6);
  EXPECT_NEAR(ort.Span1.fd, 1.25, 1e-12);
}

TEST_F(DesignRunFixture, ServiceabilityCombinationKeepsTheDeflectionOnly)
{
  ort.ZustandGZG.My = 3.0;
  ort.VerformungMax.dz = 0.012;
  ort.VerformungMin.dz = -0.004;
  ort.zulfz[0] = 0.02;
  ort.zulfy[0] = 0.02;
  d.IndexDubi = 0;
  d.m_iBemSchalter = 1;  // negative deflections count
  Run(3);
  const SAusnutzung& s = ort.Span1;
  // 0.012 / 0.02 = 0.6; stresses, stability and shear of the state are dropped
  EXPECT_NEAR(s.Ausn, 0.6, 1e-12);
  EXPECT_NEAR(s.AusnF, 0.6, 1e-12);
  EXPECT_DOUBLE_EQ(s.AusnGx, 0.0);
  EXPECT_DOUBLE_EQ(s.AusnTau, 0.0);
  EXPECT_DOUBLE_EQ(s.AusnStabi, 0.0);
  EXPECT_DOUBLE_EQ(s.AusnGv, 0.0);
  EXPECT_DOUBLE_EQ(s.Gx, 0.0);
  EXPECT_EQ(s.iGZG, 1);
  EXPECT_EQ(s.infolgeA, 0);
  EXPECT_EQ(flag, 1);

  // the larger magnitude of the two extremes: an upward 0.016 gives 0.8
  ort.VerformungMin.dz = -0.016;
  Run(3);
  EXPECT_NEAR(ort.Span1.Ausn, 0.8, 1e-12);
  // only downward deflections count: the largest is 0.012
  d.m_iBemSchalter = 0;
  Run(3);
  EXPECT_NEAR(ort.Span1.Ausn, 0.6, 1e-12);
  ort.VerformungMax.dz = -0.001;
  Run(3);
  EXPECT_DOUBLE_EQ(ort.Span1.Ausn, 0.0);

  // no deflection check: limits of 99999 make the utilisation vanish
  ort.VerformungMax.dz = 0.012;
  d.IndexDubi = -1;
  Run(3);
  EXPECT_LT(ort.Span1.Ausn, 1e-6);

  // an ultimate combination after it is checked in full again
  Fundamental(-20.0, 5.0, 10.0);
  Run(1);
  EXPECT_EQ(ort.Span1.iGZG, 0);
  EXPECT_NEAR(ort.Span1.AusnGx, 0.867647, 1e-6);
}

TEST_F(DesignRunFixture, GoverningCheckByOverallUtilisationIncludingStability)
{
  // check 1: a slender strut (lambda_z = 500 / 2.887 = 173 > 150): stress 0.05 / 0.85 =
  // 0.058824, stability at least 1.01; check 2: My = 5 accidental, 0.75 / 2 = 0.375.
  // The larger stress utilisation is check 2's, the larger overall one check 1's.
  ort.skz = 5.0;
  ort.ZustandT.N = -10.0;
  ort.ZustandT.KombNr = 1;
  ort.ZustandA.My = 5.0;
  ort.ZustandA.KombNr = 2;
  Run(1);
  EXPECT_EQ(ort.Span1.infolgeA, 0);
  EXPECT_NEAR(ort.Span1.Ausn, 1.01, 1e-12);
  EXPECT_NEAR(ort.Span1.AusnStabi, 1.01, 1e-12);
  EXPECT_NEAR(ort.Span1.AusnGx, 0.058824, 1e-6);
  EXPECT_EQ(ort.Span1.iArt, 4);
  EXPECT_DOUBLE_EQ(ort.Span1.Zustand.N, -10.0);
}

TEST_F(DesignRunFixture, DesignModeStoresTheEnlargedSection)
{
  C1Quer q = Rechteck(10, 0);  // depth to be designed from 8 cm in steps of 2
  q.Nachweis = 2;
  d.SetQuerStabzug(0, 1, &q);
  Fundamental(0.0, 5.0, 0.0);
  // sigma = 500 / (10 h² / 6) = 300 / h² <= 1.0 needs h >= 17.3: h = 18, 300 / 324 = 0.925926
  EXPECT_EQ(Run(1, 1), 1);
  EXPECT_NEAR(ort.Span1.Ausn, 0.925926, 1e-6);
  const C1Quer& stored = d.m_Quer[1];
  EXPECT_DOUBLE_EQ(stored.W(2), 18.0);
  EXPECT_EQ(stored.ProfNr, 18);
  // the stored section needs no further step
  EXPECT_EQ(Run(1, 1), 0);
  // check mode stores nothing
  C1Quer p = Rechteck(10, 0);
  p.Nachweis = 2;
  d.SetQuerStabzug(0, 1, &p);
  EXPECT_EQ(Run(1, 0), 0);
  EXPECT_DOUBLE_EQ(d.m_Quer[1].W(2), 0.0);
}

TEST_F(DesignRunFixture, PartialSectionsAndSectionsWithoutDesign)
{
  d.m_iQuerModus = 2;  // overlapping partial sections
  C1Quer v = Rechteck(6, 16);
  v.Name = "Verstärkung";
  v.Nachweis = 2;
  C1Quer ohne = Rechteck(0, 0, 0);
  ohne.Name = "ohne Material";
  d.SetQuerStabzug(0, 2, &v);
  d.SetQuerStabzug(0, 3, &ohne);
  C1Quer erster = Rechteck(10, 0);
  erster.Nachweis = 2;
  d.SetQuerStabzug(0, 1, &erster);
  Fundamental(0.0, 5.0, 0.0);
  const double t[3] = {0.6, 0.4, 0.0};
  // section 1 is enlarged, but section 2 is designed after it: the result is its 0
  EXPECT_EQ(Run(1, 1, t), 0);
  EXPECT_EQ(d.m_Quer[1].ProfNr, 14);  // 0.6 * 300 / h² <= 1 needs h >= 13.4
  // section 2: My = 2 kNm on 6/16 (W = 256): 200 / 256 = 0.78125
  EXPECT_NEAR(ort.Span2.Ausn, 0.78125, 1e-9);
  EXPECT_EQ(ort.Span2.Name, "Verstärkung");
  EXPECT_EQ(ort.Span2.QuerNr, 2);
  EXPECT_EQ(ort.Span3.Name, "ohne Material");
  EXPECT_EQ(ort.Span3.QuerNr, 3);
  EXPECT_DOUBLE_EQ(ort.Span3.Ausn, 0.0);
  // section 1 (0.6 * 300 / 196 = 0.918367) is the most utilised: governs with its index 1
  EXPECT_NEAR(ort.Span1.Ausn, 0.918367, 1e-6);
  EXPECT_EQ(flag, 1);
  // a switched-off partial section is not designed
  d.m_bTeilQuer[1] = false;
  SOrtErgebnis leer;
  leer.xgl = 2.0;
  leer.ZustandT = ort.ZustandT;
  ort = leer;
  Run(1, 0, t);
  EXPECT_TRUE(ort.Span2.Name.IsEmpty());
}

TEST_F(DesignRunFixture, RefusesWhatNamesNoDesignObjectOrCombination)
{
  Fundamental(-20.0, 5.0, 10.0);
  auto message = [this](int komb) {
    try {
      Run(komb);
    } catch (const C1Exception& e) {
      return CString(e.m_sText);
    }
    return CString("kein Fehler");
  };
  EXPECT_EQ(message(4), "C1DrovikX::BemessNachweisX, Kombination 4 nicht vorhanden");
  // combination 0 carries the unit states of the stress-estimate pass: designed as ultimate
  EXPECT_EQ(message(0), "kein Fehler");
  EXPECT_EQ(message(-1), "C1DrovikX::BemessNachweisX, Kombination -1 nicht vorhanden");

  C1Quer q = Rechteck(10, 20);
  q.iMate = 2;  // an empty slot
  d.SetQuerStabzug(0, 1, &q);
  EXPECT_EQ(message(1), "C1DrovikX::BemessNachweisX, kein Bemessungsobjekt für Material 2");
  q.iMate = 4;
  d.SetQuerStabzug(0, 1, &q);
  EXPECT_EQ(message(1),
            "C1DrovikX::BemessNachweisX, unzul. Materialnummer 4 (zulässig 1 bis 3)");
  q.iMate = 1;
  q.Bemetyp = 2;  // a steel section with a timber design object
  d.SetQuerStabzug(0, 1, &q);
  EXPECT_EQ(message(1), "C1DrovikX::BemessStahl, Material 1 ist kein Stahl");
}

TEST_F(DesignRunFixture, NoSectionAtTheLocationDesignsNothing)
{
  SpanDrovik leer;
  leer.Stabzug[0].TL = 8.0;
  leer.m_Komb.mKombAnz = 1;
  leer.m_Komb.m_Komb[1].Art = 1;
  const double* s = eins;
  EXPECT_EQ(leer.BemessNachweisX(0, ort, 0, 0, 1, "", s, s, s, s, s, s, 0, 0, 0, 0, 0, &flag),
            0);
  EXPECT_EQ(flag, 0);
  EXPECT_THROW(
      leer.BemessNachweisX(10, ort, 0, 0, 1, "", s, s, s, s, s, s, 0, 0, 0, 0, 0, &flag),
      C1Exception);
}

TEST_F(DesignRunFixture, DesignObjectsAtAPosition)
{
  C1BemessungEC5 other;
  C1Bemessung* p[3] = {nullptr, &other, &other};
  EXPECT_EQ(d.GetBemessungStabzug(0, 2.0, &p[0], &p[1], &p[2]), 1);
  EXPECT_EQ(p[0], &bem);
  EXPECT_EQ(p[1], nullptr);
  EXPECT_EQ(p[2], nullptr);
}

TEST_F(DesignRunFixture, EurocodeFiveSectionWritesItsFactors)
{
  // "S 10" (fmk 24 N/mm², gamma_M 1.3), service class 1, class "mittel": kmod 0.8,
  // fm,d = 24 * 0.8 / 1.3 = 14.769 N/mm²; My = 5 kNm on 10/20: 0.75 / 1.4769 = 0.507813
  C1BemessungEC5 ec5;
  d.m_pBemessung[1] = &ec5;
  d.m_iBemetyp[1] = 3;
  C1Quer q = Rechteck(10, 20, 3);
  d.SetQuerStabzug(0, 1, &q);
  ort.CalcKipp = 0;
  Fundamental(0.0, 5.0, 0.0);
  Run(1);
  const SAusnutzung& s = ort.Span1;
  EXPECT_NEAR(s.Ausn, 0.507813, 1e-6);
  EXPECT_NEAR(s.kMod, 0.8, 1e-12);
  EXPECT_NEAR(s.gammaM, 1.3, 1e-12);
  EXPECT_NEAR(s.fd, 24.0 * 0.8 / 1.3 / 10.0, 1e-9);
  EXPECT_EQ(flag, 1);
  // a serviceability combination flags all three records
  ort.ZustandGZG.My = 5.0;
  Run(3);
  EXPECT_EQ(ort.Span1.iGZG, 1);
  EXPECT_EQ(ort.Span2.iGZG, 1);
  EXPECT_EQ(ort.Span3.iGZG, 1);
}

TEST_F(DesignRunFixture, SwissTimberSectionsTakeTheirOwnChecks)
{
  // SIA 265 ("S 10", γM 1.5) in service class 2: fm,d = 0.8 · 24 / 1.5 = 12.8 N/mm²;
  // My = 5 kNm on 10/20: 0.75 / 1.28 = 0.585938, stability the same (kc = kcrit = 1)
  C1BemessungSCHolz sc;
  d.m_pBemessung[1] = &sc;
  d.m_iBemetyp[1] = 23;
  d.m_iNutzungsklasse = 2;
  C1Quer q = Rechteck(10, 20, 23);
  d.SetQuerStabzug(0, 1, &q);
  Fundamental(0.0, 5.0, 0.0);
  Run(1);
  EXPECT_NEAR(ort.Span1.Ausn, 0.585938, 1e-6);
  EXPECT_NEAR(ort.Span1.AusnGx, 0.585938, 1e-6);
  EXPECT_NEAR(ort.Span1.kMod, 0.8, 1e-12);
  EXPECT_NEAR(ort.Span1.gammaM, 1.5, 1e-12);
  EXPECT_NEAR(ort.Span1.fd, 1.28, 1e-12);
  EXPECT_DOUBLE_EQ(ort.Span1.Zustand.My, 5.0);
  // a serviceability combination is checked with the ultimate states, no flag is set
  ort.ZustandGZG.My = 3.0;
  Run(3);
  EXPECT_NEAR(ort.Span1.Ausn, 0.585938, 1e-6);
  EXPECT_EQ(ort.Span1.iGZG, 0);
  EXPECT_EQ(ort.Span2.iGZG, 0);

  // the older SIA design: fm = 0.15 · 24 = 3.6, fc = 3.15 kN/cm²; N = −20, My = 5:
  // stress 0.75 / 3.6 = 0.208333, stability 0.1 / 3.15 + 0.208333 = 0.240079; the record keeps
  // no forces and no stress utilisation of its own
  C1BemessungSIAHolz sia;
  d.m_pBemessung[1] = &sia;
  d.m_iBemetyp[1] = 13;
  C1Quer r = Rechteck(10, 20, 13);
  d.SetQuerStabzug(0, 1, &r);
  ort = SOrtErgebnis();
  ort.xgl = 2.0;
  Fundamental(-20.0, 5.0, 10.0);
  Run(1);
  EXPECT_NEAR(ort.Span1.Ausn, 0.240079, 1e-6);
  EXPECT_NEAR(ort.Span1.AusnStabi, 0.240079, 1e-6);
  EXPECT_DOUBLE_EQ(ort.Span1.AusnGx, 0.0);
  EXPECT_DOUBLE_EQ(ort.Span1.Zustand.N, 0.0);
  EXPECT_DOUBLE_EQ(ort.Span1.kMod, 1.0);
  EXPECT_EQ(ort.Span1.Zustand.KombNr, 1);
  EXPECT_EQ(flag, 1);
}

TEST_F(DesignRunFixture, SwissSectionNeedsItsDesignObject)
{
  C1BemessungEC5 ec5;
  d.m_pBemessung[1] = &ec5;
  for (int code : {13, 23}) {
    C1Quer q = Rechteck(10, 20, code);
    d.SetQuerStabzug(0, 1, &q);
    Fundamental(0.0, 5.0, 0.0);
    CString text;
    try {
      Run(1);
    } catch (const C1Exception& e) {
      text = e.m_sText;
    }
    CString expected;
    expected.Format(
        "C1DrovikX::BemessHolz, Bemessungsobjekt von Material 1 passt nicht zu Bemessungstyp %d",
        code);
    EXPECT_EQ(text, expected);
  }
}
