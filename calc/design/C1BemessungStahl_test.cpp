// Steel member design: loading a catalogue profile into the section, the profile cache, the
// checks of one location after EN 1993-1-1, design mode over a candidate list and the
// refusals.
//
// Hand values of IPE 200 (section tables, EN 10365): A 28.48 cm², Iy 1943 cm⁴, Iz 142.4 cm⁴,
// Wel,y 194.3 cm³, Wel,z 28.47 cm³, Wpl,y 220.6 cm³; the library computes them from the
// outline with its fillets, so results hold to about 1 %.
#include "C1BemessungStahl.h"

#include "C1Exception.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
const double kRel = 0.01;

CString Katalog()
{
  return CString((std::string(OSTREL_BUILD_ROOT) + "/profil.qzw").c_str());
}

C1Quer Profil(const char* name, const char* gruppe = "\\IPE")
{
  C1Quer q;
  q.Bemetyp = 2;
  q.iQuer = 3;
  q.Name = name;
  q.Gruppe = gruppe;
  q.DBPath = Katalog();
  q.ProfAchse = 1;
  q.Nachweis = 1;
  return q;
}

MateStahl S235()
{
  MateStahl m;
  m.Name = "S 235";
  m.fyk = 235.0;
  m.gamma_m = m.gamma_m2 = m.gamma_m3 = 1.0;
  return m;
}

void Near(double value, double hand)
{
  EXPECT_NEAR(value, hand, std::fabs(hand) * kRel) << "hand value " << hand;
}

// a position document with a candidate list of profiles of the IPE series
struct Kandidaten
{
  TRELM_HANDLE doc = 0;
  TRELM_HANDLE first = 0;
  explicit Kandidaten(std::initializer_list<const char*> names)
  {
    doc = TRELM_CreateDoc("position");
    const TRELM_HANDLE root = TRELM_GetRootElement(doc);
    for (const char* n : names) {
      const TRELM_HANDLE e = TRELM_AddChildElement(root, "profData");
      TRELM_SetString(e, "DBPath", Katalog());
      TRELM_SetString(e, "profName", n);
      if (!first)
        first = e;
    }
  }
  ~Kandidaten() { TRELM_CloseDoc(doc); }
};

struct Stahl : ::testing::Test
{
  C1BemessungEC3 bem;
  void SetUp() override
  {
    bem.SetMate(S235());
    for (int& s : bem.m_iSchalter)
      s = 1;
  }
};
}  // namespace

TEST_F(Stahl, ProfileValuesReachTheSection)
{
  C1Quer q = Profil("IPE 200");
  EXPECT_EQ(bem.SetQuer(q), 0);
  EXPECT_EQ(q.iProf, 1);
  Near(q.A, 28.48);
  Near(q.W(1), 28.48);
  Near(q.Iy, 1943.0);
  Near(q.Iz, 142.4);
  Near(q.W(32), 194.3);
  Near(q.W(34), 28.47);
  EXPECT_DOUBLE_EQ(q.W(12), 20.0);  // web height + both flanges
  EXPECT_DOUBLE_EQ(q.W(10), 10.0);
  EXPECT_DOUBLE_EQ(q.W(13), 0.85);
  EXPECT_DOUBLE_EQ(q.W(15), 0.56);
  EXPECT_DOUBLE_EQ(q.W(27), 1.2);
  EXPECT_NEAR(q.W(17), 10.0, 1e-9);  // centroid above the lowest fibre
  EXPECT_NEAR(q.W(18), 5.0, 1e-9);
  // Npl,Rd = 28.48 · 23.5 = 669.3 kN, Mpl,y,Rd = 220.6 · 23.5 = 51.84 kNm
  Near(q.W(36), 669.3);
  Near(q.W(37), 51.84);
  EXPECT_DOUBLE_EQ(q.GetH(), 20.0);

  // the same key again opens nothing new
  C1Quer q2 = Profil("IPE 200");
  bem.SetQuer(q2);
  EXPECT_EQ(bem.m_nProfilLaden, 2);
  EXPECT_EQ(bem.m_nProfilGeladen, 1);
  // other partial factors are another key
  C1BemessungDIN4114 din;
  C1Quer q3 = Profil("IPE 200");
  din.SetQuer(q3);
  // Npl,d = 28.48 · 24 / 1.5 = 455.7 kN
  Near(q3.W(36), 455.7);

  // a circular hollow section: depth D, no flanges, the wall as web thickness
  C1Quer c = Profil("CHS 33.7x2.6", "\\CHS");
  bem.SetQuer(c);
  EXPECT_EQ(c.iProf, 51);
  EXPECT_NEAR(c.W(12), 3.37, 1e-9);
  EXPECT_NEAR(c.W(15), 0.26, 1e-9);
  EXPECT_EQ(c.W(10), 0.0);
  EXPECT_EQ(c.W(13), 0.0);
}

TEST_F(Stahl, RefusedSectionsAndProfiles)
{
  C1Quer kurz(31);
  bool raised = false;
  try {
    bem.SetQuer(kurz);
  } catch (CInvalidArgException* e) {
    raised = true;
    e->Delete();  // framework exceptions are thrown as heap objects
  }
  EXPECT_TRUE(raised);
  C1Quer q = Profil("IPE 999");
  try {
    bem.SetQuer(q);
    ADD_FAILURE() << "no exception";
  } catch (const C1Exception& e) {
    EXPECT_EQ(e.m_sText, "Profil \\IPE\\IPE 999 konnte in Datenbank " + Katalog() +
                             " nicht geöffnet werden");
  }
  C1Quer fehlt = Profil("IPE 200");
  fehlt.DBPath = "/no/such/profil.qzw";
  EXPECT_THROW(bem.SetQuer(fehlt), C1Exception);
}

TEST_F(Stahl, ChecksOfOneLocation)
{
  C1Quer q = Profil("IPE 200");
  bem.SetQuer(q);
  bem.m_iMitDurchbiegung = 1;
  bem.m_dKnickWerte[0] = bem.m_dKnickWerte[1] = 3.0;
  bem.m_Kippen.L[0] = bem.m_Kippen.L[1] = bem.m_Kippen.L[2] = 3.0;
  // N -100 kN, My 20 kNm; deflections 1.0 of 2.0 and 0.3 without a limit
  const double F[10] = {-100.0, 20.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.3, 2.0, 0.0};
  BRENTHdefElastic el;
  BRENTHdefBuckling kn;
  BRENTHdefLTB ki;
  double pl = 0, dubi = 0, ausn = 0;
  EXPECT_EQ(bem.CalcNachweise(F, 0, el, pl, kn, ki, dubi, ausn), 1);
  // σ = 100/28.48 + 2000/194.3 = 13.804 kN/cm², 13.804/23.5 = 0.587
  Near(el.v[1], 0.5874);
  // no allowance for N (100 ≤ 0.5 hw tw fy = 120.4 kN): 20/51.84
  Near(pl, 0.3858);
  // χy 0.9562, χz 0.3698 and Table B.1: (6.62) 0.4040 + 0.6175 · 0.3858 = 0.6422
  Near(kn.chiZ, 0.3698);
  Near(kn.utilisation, 0.6422);
  // χLT 0.6749, Table B.2: (6.62) 0.4040 + 0.9461 · 20/34.99 = 0.9448
  Near(ki.chiLT, 0.6749);
  Near(ki.utilisation, 0.9448);
  EXPECT_DOUBLE_EQ(dubi, 0.5);
  Near(ausn, 0.9448);
  // the curves the library chose are kept: a about y, b about z, a for LTB
  EXPECT_EQ(bem.GetKurve(1), 'a');
  EXPECT_EQ(bem.GetKurve(2), 'b');
  EXPECT_EQ(bem.GetKurve(3), 'a');
  EXPECT_EQ(bem.GetKurve(4), 96);
  // the governing sets
  Near(bem.m_ErgElast.v[1], 0.5874);
  EXPECT_EQ(bem.m_Kipp.bFehler, 0);
  bem.SaveErgebnisse();
  bem.ResetErgebnisse();
  EXPECT_EQ(bem.m_ErgElast.v[1], 0.0);
  bem.RestoreErgebnisse();
  Near(bem.m_ErgElast.v[1], 0.5874);

  // a turned profile bends about its weak axis: σ = 2000/28.47 = 70.25 kN/cm²
  C1Quer t = Profil("IPE 200");
  t.ProfAchse = 2;
  bem.SetQuer(t);
  const double M[10] = {0.0, 20.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0};
  bem.SpannECalc(M, 0, el);
  Near(std::fabs(el.v[BRENTH_EL_SIGMA]), 70.25);
}

TEST_F(Stahl, DeflectionRatio)
{
  double out = -1.0;
  EXPECT_EQ(bem.GetDurchbiegungsAusnutzung(1.0, 2.0, 0.0, 0.0, out), 1);
  EXPECT_EQ(out, 0.0);
  bem.GetDurchbiegungsAusnutzung(1.0, 2.0, 99999.0, 99999.0, out);
  EXPECT_LT(out, 1e-4);
  bem.GetDurchbiegungsAusnutzung(1.0, 2.0, 4.0, 5.0, out);
  EXPECT_DOUBLE_EQ(out, 0.4);
}

TEST_F(Stahl, DesignModeTakesTheSmallestSufficientProfile)
{
  // elastic check only, My 20 kNm: Wel,y ≥ 2000/23.5 = 85.1 cm³; IPE 140 has 77.3,
  // IPE 160 109 cm³ (σ = 2000/109 = 18.35, 0.781)
  for (int& s : bem.m_iSchalter)
    s = 0;
  bem.m_iSchalter[0] = 1;
  Kandidaten k({"IPE 100", "IPE 120", "IPE 140", "IPE 160", "IPE 180"});
  C1Quer q = Profil("IPE 100");
  q.Nachweis = 2;
  q.ProfNr = 1;
  q.hProfData = k.first;
  EXPECT_EQ(bem.SetQuer(q), 0);
  const double F[10] = {0.0, 20.0, 0, 0, 0, 0, 0, 0, 0, 0};
  BRENTHdefElastic el;
  BRENTHdefBuckling kn;
  BRENTHdefLTB ki;
  double pl, dubi, ausn;
  EXPECT_EQ(bem.CalcNachweise(F, 0, el, pl, kn, ki, dubi, ausn), 1);
  C1Quer out;
  bem.GetQuer(out);
  EXPECT_EQ(out.Name, "IPE 160");
  EXPECT_EQ(out.ProfNr, 4);
  Near(ausn, 2000.0 / 109.0 / 23.5);
  Near(out.W(32), 109.0);

  // a first profile that suffices runs one pass and loads nothing more
  C1BemessungEC3 b2;
  b2.SetMate(S235());
  b2.m_iSchalter[0] = 1;
  C1Quer q2 = Profil("IPE 160");
  Kandidaten k2({"IPE 160", "IPE 180"});
  q2.Nachweis = 2;
  q2.ProfNr = 1;
  q2.hProfData = k2.first;
  b2.SetQuer(q2);
  EXPECT_EQ(b2.CalcNachweise(F, 0, el, pl, kn, ki, dubi, ausn), 1);
  EXPECT_EQ(b2.m_nProfilLaden, 1);
}

TEST_F(Stahl, DesignModeRunningOutOfProfilesAnswers100)
{
  // My 60 kNm needs Wel,y ≥ 255 cm³: none of the three (IPE 180: 146 cm³)
  for (int& s : bem.m_iSchalter)
    s = 0;
  bem.m_iSchalter[0] = 1;
  Kandidaten k({"IPE 140", "IPE 160", "IPE 180"});
  C1Quer q = Profil("IPE 140");
  q.Nachweis = 2;
  q.ProfNr = 1;
  q.hProfData = k.first;
  bem.SetQuer(q);
  const double F[10] = {0.0, 60.0, 0, 0, 0, 0, 0, 0, 0, 0};
  BRENTHdefElastic el;
  BRENTHdefBuckling kn;
  BRENTHdefLTB ki;
  double pl, dubi, ausn;
  EXPECT_EQ(bem.CalcNachweise(F, 0, el, pl, kn, ki, dubi, ausn), 100);
  EXPECT_EQ(bem.m_nProfilLaden, 3);  // the search that found no fourth candidate loads nothing
  C1Quer out;
  bem.GetQuer(out);
  EXPECT_EQ(out.Name, "IPE 180");  // the last profile stays
  // σ = 6000/146.3 = 41.0 kN/cm² of the last profile
  Near(ausn, 6000.0 / 146.3 / 23.5);

  // an empty list: nothing to check, the list has run out at once
  C1BemessungEC3 b2;
  b2.SetMate(S235());
  b2.m_iSchalter[0] = 1;
  C1Quer leer = Profil("IPE 140");
  leer.Nachweis = 2;
  leer.ProfNr = 0;
  EXPECT_EQ(b2.SetQuer(leer), 3);
  EXPECT_EQ(b2.CalcNachweise(F, 0, el, pl, kn, ki, dubi, ausn), 100);
}

TEST_F(Stahl, ClosedSectionsMarkTheirLateralBucklingFailed)
{
  C1Quer c = Profil("CHS 33.7x2.6", "\\CHS");
  bem.SetQuer(c);
  const double F[10] = {0.0, 0.1, 0, 0, 0, 0, 0, 0, 0, 0};
  BRENTHdefElastic el;
  BRENTHdefBuckling kn;
  BRENTHdefLTB ki;
  double pl, dubi, ausn;
  EXPECT_EQ(bem.CalcNachweise(F, 0, el, pl, kn, ki, dubi, ausn), 1);
  EXPECT_EQ(bem.m_Kipp.bFehler, 1);
}
