// The steel worker of the design run: the record of the partial section, the forms of the
// five steel codes, the governing check, and design mode over a profile list.
//
// IPE 200 in S 235 with γM = 1.0 (section tables: A 28.48 cm², Wel,y 194.3 cm³); the design
// library computes the values from the outline, so results hold to about 1 %.
#include "C1DrovikX.h"

#include "C1BemessungStahl.h"
#include "C1Exception.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
CString Katalog()
{
  return CString((std::string(OSTREL_BUILD_ROOT) + "/profil.qzw").c_str());
}

void Near(double value, double hand)
{
  EXPECT_NEAR(value, hand, std::fabs(hand) * 0.01) << "hand value " << hand;
}

// chain 0 of 8 m carrying one steel profile; combination 1 fundamental, 2 accidental
struct SteelRunFixture : ::testing::Test
{
  C1DrovikX d;
  C1BemessungEC3 bem;
  SOrtErgebnis ort;
  const double eins[3] = {1.0, 0.0, 0.0};
  int flag = -1;
  TRELM_HANDLE doc = 0;

  C1Quer Profil(const char* name, int code = 2)
  {
    C1Quer q;
    q.Bemetyp = code;
    q.iQuer = 3;
    q.Name = name;
    q.Gruppe = "\\IPE";
    q.DBPath = Katalog();
    q.xa = 0.0;
    q.xe = 8.0;
    return q;
  }

  void SetUp() override
  {
    MateStahl m;
    m.fyk = 235.0;
    m.gamma_m = m.gamma_m2 = m.gamma_m3 = 1.0;
    bem.SetMate(m);
    d.Stabzug[0].use = 1;
    d.Stabzug[0].TL = 8.0;
    d.m_pBemessung[1] = &bem;
    d.m_iBemetyp[1] = 2;
    C1Quer q = Profil("IPE 200");
    d.SetQuerStabzug(0, 1, &q);
    d.m_Komb.mKombAnz = 2;
    d.m_Komb.m_Komb[1].Art = 1;
    d.m_Komb.m_Komb[2].Art = 2;
    ort.xgl = 2.0;
  }
  void TearDown() override
  {
    if (doc)
      TRELM_CloseDoc(doc);
  }

  int Run(int komb, int resize = 0)
  {
    return d.BemessNachweisX(0, ort, resize, 0, komb, "1.35 G", eins, eins, eins, eins, eins,
                             eins, 0.0, 0.0, 0.0, 0.0, 0.0, &flag);
  }

  void Fundamental(double N, double My, double Mx = 0.0)
  {
    ort.ZustandT = SZustand();
    ort.ZustandT.N = N;
    ort.ZustandT.My = My;
    ort.ZustandT.Mx = Mx;
    ort.ZustandT.KombNr = 1;
    ort.ZustandA = SZustand();
  }

  // section 1 in design mode over a list of IPE candidates, starting at the first
  void DesignList(std::initializer_list<const char*> names)
  {
    doc = TRELM_CreateDoc("position");
    const TRELM_HANDLE root = TRELM_GetRootElement(doc);
    TRELM_HANDLE first = 0;
    for (const char* n : names) {
      const TRELM_HANDLE e = TRELM_AddChildElement(root, "profData");
      TRELM_SetString(e, "DBPath", Katalog());
      TRELM_SetString(e, "profName", n);
      if (!first)
        first = e;
    }
    C1Quer q = Profil(*names.begin());
    q.Nachweis = 2;
    q.ProfNr = 1;
    q.hProfData = first;
    d.SetQuerStabzug(0, 1, &q);
  }

  C1Quer InDerKette()
  {
    C1Quer q[3];
    int nr[3];
    d.GetQuerStabzug(0, ort.xgl, q[0], q[1], q[2], nr[0], nr[1], nr[2]);
    return q[0];
  }
};
}  // namespace

TEST_F(SteelRunFixture, FundamentalCombinationFillsTheRecord)
{
  // the location's defaults: elastic stresses, buckling, lateral buckling and deflection on,
  // plastic resistance off; no deflection check (limits 99999)
  Fundamental(-100.0, 20.0);
  EXPECT_EQ(Run(1), 0);
  EXPECT_GE(flag, 1);
  const SAusnutzung& s = ort.Span1;
  // σ = -100/28.48 - 2000/194.3 = -13.804 kN/cm², 13.804/23.5 = 0.587; the members are held
  // (no buckling lengths at the design object): buckling with χ = 1, Table B.1:
  // (6.61) 0.1494 + (1 - 0.2 · 0.1494) · 0.3858 = 0.524 stays below the stress
  Near(s.Gx, -13.804);
  Near(s.Gv, 13.804);
  Near(s.AusnGx, 0.5874);
  Near(s.Ausn, 0.5874);
  EXPECT_EQ(s.Tau, 0.0);
  EXPECT_LT(s.AusnF, 1e-6);
  EXPECT_EQ(s.infolgeA, 0);
  EXPECT_DOUBLE_EQ(s.gammaM, 1.0);
  EXPECT_DOUBLE_EQ(s.fd, 23.5);
  EXPECT_DOUBLE_EQ(s.fvd, 23.5 / std::sqrt(3.0));
  EXPECT_EQ(s.Zustand.N, -100.0);
  EXPECT_EQ(s.Zustand.My, 20.0);
  EXPECT_EQ(s.Zustand.KombNr, 1);
  EXPECT_EQ(s.Zustand.KombStr, "1.35 G");
  EXPECT_EQ(s.Name, "IPE 200");
  EXPECT_EQ(s.QuerNr, 1);

  // a smaller combination afterwards does not govern
  Fundamental(-50.0, 10.0);
  Run(1);
  EXPECT_EQ(flag, 0);
}

TEST_F(SteelRunFixture, FormsOfTheSteelCodes)
{
  struct Form
  {
    int code;
    bool mx, strengths;
  } forms[] = {{2, true, true}, {5, false, true}, {8, true, true}, {12, false, false},
               {22, true, true}};
  for (const Form& f : forms) {
    ort = SOrtErgebnis();
    ort.xgl = 2.0;
    C1Quer q = Profil("IPE 200", f.code);
    d.SetQuerStabzug(0, 1, &q);
    Fundamental(-100.0, 20.0, 0.5);
    Run(1);
    EXPECT_EQ(ort.Span1.Zustand.Mx, f.mx ? 0.5 : 0.0) << f.code;
    EXPECT_EQ(ort.Span1.fd, f.strengths ? 23.5 : 0.0) << f.code;
    // every form checks the torsion: τ = 50 kNcm / (It/tf = 6.98/0.85) = 6.089 kN/cm²,
    // σv = √(13.804² + 3 · 6.089²) = 17.372, 17.372/23.5 = 0.739
    Near(ort.Span1.Ausn, 0.7392);
  }
}

TEST_F(SteelRunFixture, TheLargerCheckGoverns)
{
  // the accidental state is larger: check 2 governs
  Fundamental(0.0, 10.0);
  ort.ZustandA.My = 20.0;
  ort.ZustandA.KombNr = 2;
  Run(2);
  EXPECT_EQ(ort.Span1.infolgeA, 1);
  Near(ort.Span1.Ausn, 2000.0 / 194.3 / 23.5);
  // equal states: check 1
  ort = SOrtErgebnis();
  ort.xgl = 2.0;
  Fundamental(0.0, 20.0);
  ort.ZustandA = ort.ZustandT;
  Run(1);
  EXPECT_EQ(ort.Span1.infolgeA, 0);
}

TEST_F(SteelRunFixture, DesignModeStoresTheSmallestSufficientProfile)
{
  // My 20 kNm with the stress check alone: Wel,y ≥ 85.1 cm³, IPE 140 77.3, IPE 160 109
  ort.CalcKnick = ort.CalcKipp = ort.CalcVerform = 0;
  DesignList({"IPE 100", "IPE 120", "IPE 140", "IPE 160", "IPE 180"});
  Fundamental(0.0, 20.0);
  EXPECT_EQ(Run(1, 1), 1);
  const C1Quer q = InDerKette();
  EXPECT_EQ(q.Name, "IPE 160");
  EXPECT_EQ(q.ProfNr, 4);
  Near(ort.Span1.Ausn, 2000.0 / 108.7 / 23.5);
  // once more: the stored profile suffices and is not enlarged
  EXPECT_EQ(Run(1, 1), 0);
  EXPECT_EQ(InDerKette().Name, "IPE 160");
}

TEST_F(SteelRunFixture, DesignModeWithoutASufficientProfile)
{
  // My 60 kNm needs Wel,y ≥ 255 cm³; IPE 180 has 146.3: the list runs out (status 100), the
  // last profile is stored, no enlargement is reported
  ort.CalcKnick = ort.CalcKipp = ort.CalcVerform = 0;
  DesignList({"IPE 140", "IPE 160", "IPE 180"});
  Fundamental(0.0, 60.0);
  EXPECT_EQ(Run(1, 1), 0);
  EXPECT_EQ(InDerKette().Name, "IPE 180");
  Near(ort.Span1.Ausn, 6000.0 / 146.3 / 23.5);
}

TEST_F(SteelRunFixture, TheFinalPassOnlyVerifies)
{
  ort.CalcKnick = ort.CalcKipp = ort.CalcVerform = 0;
  DesignList({"IPE 140", "IPE 160"});
  Fundamental(0.0, 20.0);
  EXPECT_EQ(Run(1, 0), 0);
  EXPECT_EQ(InDerKette().Name, "IPE 140");
  // IPE 140: 2000/77.3/23.5 = 1.10
  Near(ort.Span1.Ausn, 2000.0 / 77.3 / 23.5);
}

TEST_F(SteelRunFixture, RefusesAForeignDesignObject)
{
  C1Bemessung plain;
  d.m_pBemessung[1] = &plain;
  Fundamental(0.0, 20.0);
  try {
    Run(1);
    ADD_FAILURE() << "no exception";
  } catch (const C1Exception& e) {
    EXPECT_EQ(e.m_sText, "C1DrovikX::BemessStahl, Material 1 ist kein Stahl");
  }
}
