// Tests of the roof report's result sections: the printed design locations, the extreme design
// values, the groups of the support reactions, the uplift check with its stored forces and the
// chosen locations. The roofs are built by the roof model; the results the design run would
// leave are filled in directly.
#include "C1DachAusgabe.h"

#include "C1Bemessung.h"
#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1DrovikX.h"
#include "C1Exception.h"
#include "C1Ostrel.h"
#include "C1RTFX.h"
#include "C1RTFX_test_support.h"
#include "RoofInputBuilder.h"
#include "RoofReportFixture.h"

#include <gtest/gtest.h>

#include "framework_throw_test.h"

#include <trelm.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace rtfx_test;

namespace
{
using Strings = std::vector<std::string>;

class RoofReportResultsTest : public RoofReportFixture
{
protected:
  RoofReportResultsTest() : RoofReportFixture("roofresults") {}
  // a flat single member of 5 m ("Sparren"), supports "A" at 0 and "B" at 5: positions along
  // it equal the horizontal ones
  C1DachAusgabe& Flat()
  {
    New(0);
    const int r = m_b->Bauteil(1, 5.0, 0.0, 0.0);
    m_b->Lager(r, 1, 0.0, 1, 1, "A");
    m_b->Lager(r, 3, 5.0, 1, 0, "B");
    m_b->Querschnitte();
    ReadInput(1);
    NewDach(std::make_unique<C1DrovikX>());
    BuildModel(false);
    OpenReport();
    // only the locations a test sets
    for (auto& m : m_drovik->m_Orte)
      m.clear();
    return *m_aus;
  }
  static Strings Texts()
  {
    Strings out;
    for (const std::string& c : Rec().calls) {
      std::string t;
      if (c.rfind("18|", 0) == 0)
        t = c.substr(3);
      else if (c.rfind("7|", 0) == 0)
        t = c.substr(c.find('|', 2) + 1);
      else
        continue;
      if (t.rfind("\\ql ", 0) == 0)
        t = t.substr(4);
      const size_t a = t.find_first_not_of(' ');
      const size_t e = t.find_last_not_of(' ');
      t = a == std::string::npos ? std::string() : t.substr(a, e - a + 1);
      out.push_back(t == "\\ql" ? std::string() : t);
    }
    return out;
  }
  static Strings Row(const std::string& first, size_t n)
  {
    const Strings t = Texts();
    const auto it = std::find(t.begin(), t.end(), first);
    if (it == t.end())
      return {};
    return Strings(it, it + std::min<ptrdiff_t>(n, t.end() - it));
  }
  // the row that starts at the last text equal to `first`
  static Strings LastRow(const std::string& first, size_t n)
  {
    const Strings t = Texts();
    const auto it = std::find(t.rbegin(), t.rend(), first);
    if (it == t.rend())
      return {};
    const auto b = it.base() - 1;
    return Strings(b, b + std::min<ptrdiff_t>(n, t.end() - b));
  }
  // the input's section values on the member chains, as the design iteration leaves them
  void SectionValuesOnChain()
  {
    for (int i = 1; i <= 8; ++i)
      m_dach->m_pBemessung->InitQuer(m_input->m_Quer[i]);
    m_dach->SetQuerschnitte();
  }
  static bool Has(const std::string& text)
  {
    for (const std::string& t : Texts())
      if (t.find(text) != std::string::npos)
        return true;
    return false;
  }
  static int Count(const std::string& text)
  {
    const Strings t = Texts();
    return static_cast<int>(std::count(t.begin(), t.end(), text));
  }
};
}  // namespace

TEST_F(RoofReportResultsTest, ExtremeValuesAtThePrintedLocations)
{
  C1DachAusgabe& a = Flat();
  m_input->m_Bauteile[1].desc = "Holzbalkendecke";
  // 2.5 is printed, 2.5005 lies within 1 mm of it, 1.0 is only an edge support
  SOrt o;
  o.x = 2.5;
  o.bMaxFeldM = 1;
  o.Ergebnis.ZustandEMin.N = -1.5;
  o.Ergebnis.ZustandEMax.N = 2.25;
  o.Ergebnis.ZustandEMin.Qz = -3.0;
  o.Ergebnis.ZustandEMax.Qz = 3.5;
  o.Ergebnis.ZustandEMin.My = -0.5;
  o.Ergebnis.ZustandEMax.My = 7.8125;
  o.Ergebnis.VerformungMin.dz = -0.001;
  o.Ergebnis.VerformungMax.dz = 0.0123;
  m_drovik->SetOrt(1, o);
  SOrt o2 = o;
  o2.x = 2.5005;
  m_drovik->SetOrt(1, o2);
  m_drovik->SetOrtAuflRand(1, 1.0, 0);
  SOrt o3;
  o3.x = 4.0;
  o3.bEinzelLastL = 1;
  m_drovik->SetOrt(1, o3);
  m_input->lastkombDubi = 0;
  m_input->kriechen[0] = false;
  EXPECT_EQ(a.WriteSchnittgroessenExtrem(), 1);
  EXPECT_TRUE(Has("extremale Schnittgrößen und Verformungen mit Design-Werten"));
  EXPECT_FALSE(Has("Kriechen"));
  // the deflection in mm: 0.0123 m = 12.30 mm
  EXPECT_EQ(Row("Decke", 10), (Strings{"Decke", "2.50", "-1.50", "2.25", "-3.00", "3.50", "-0.50",
                                       "7.81", "-1.00", "12.30"}));
  EXPECT_EQ(Count("2.50"), 1);
  EXPECT_EQ(Count("1.00"), 0);  // the edge support alone
  // the second row leaves the name empty
  EXPECT_EQ(Row("4.00", 1).size(), 1u);
  const Strings t = Texts();
  const auto it = std::find(t.begin(), t.end(), "4.00");
  ASSERT_NE(it, t.end());
  EXPECT_EQ(*(it - 1), "");

  Flat();
  m_input->kriechen[0] = true;
  m_input->m_Ausg.protSchnittgrExtr = 0;
  EXPECT_EQ(m_aus->WriteSchnittgroessenExtrem(), 0);
  m_input->m_Ausg.protSchnittgrExtr = 1;
  m_aus->WriteSchnittgroessenExtrem();
  EXPECT_TRUE(Has("Bei den Verformungen wird Kriechen berücksichtigt"));
}

TEST_F(RoofReportResultsTest, SupportReactionGroups)
{
  struct Case
  {
    int einw, extr, design, mitteNicht, randNicht, schnee;
    std::vector<int> groups;
  };
  const Case cases[] = {
      {0, 1, 0, 0, 0, 1, {8, 9, 10, 11}},
      {0, 1, 1, 0, 0, 1, {8, 9, 10, 11, 12}},
      {0, 0, 0, 0, 0, 1, {}},
      {1, 0, 0, 0, 0, 0, {1, 2, 3, 6, 7}},
      {1, 0, 0, 0, 0, 1, {1, 2, 3, 4, 6, 7}},
      {1, 1, 1, 1, 0, 1, {1, 2, 3, 4, 7, 9, 11, 12}},
      {1, 1, 1, 0, 1, 1, {1, 2, 3, 4, 6, 8, 10, 12}},
      {1, 1, 1, 1, 1, 1, {1, 2, 3, 4, 8, 10, 12}},
      {0, 1, 0, 0, 0, 0, {8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.einw << c.extr << c.design << c.mitteNicht
                                    << c.randNicht << c.schnee);
    C1DachInput in(nullptr);
    in.m_Ausg.protAuflEinw = c.einw;
    in.m_Ausg.protAuflExtr = c.extr;
    in.m_Ausg.protAuflDesign = c.design;
    in.m_Texte.windMitteNicht = c.mitteNicht;
    in.m_Texte.windRandNicht = c.randNicht;
    in.m_Texte.schneeZusatzBetrachtung = c.schnee;
    std::vector<int> got;
    for (int g = 0; g <= 13; ++g)
      if (C1DachAusgabe::IsAuflGruppeGedruckt(g, in))
        got.push_back(g);
    EXPECT_EQ(got, c.groups);
  }
}

TEST_F(RoofReportResultsTest, UpliftWorkedByHand)
{
  // permanent Ah = 1.0, Av = 2.0 (largest = smallest); middle-zone wind action 7 with the
  // smallest Ah -0.5 and Av -3.0; no edge-zone wind; fG 1, γG 1.35, γQ 1.5:
  // GAh = 0.9·1.0 = 0.90, GAv = 0.9·2.0 = 1.80; mAh = -0.5·1.5 = -0.75, mAv = -3.0·1.5 = -4.50;
  // UAh = max(0, 0.75 - 0.90) = 0, UAv = 4.50 - 1.80 = 2.70, UA = √(0² + 2.7²) = 2.70
  const double perm[4] = {1.0, 1.0, 2.0, 2.0};
  const C1DachAusgabe::SSogWerte w =
      C1DachAusgabe::CalcSogWerte(perm, {{7, -0.5, -3.0}}, 1.35, 1.5, 1.0);
  EXPECT_NEAR(w.GAh, 0.9, 1e-12);
  EXPECT_NEAR(w.GAv, 1.8, 1e-12);
  EXPECT_NEAR(w.zone[0].mAh, -0.75, 1e-12);
  EXPECT_NEAR(w.zone[0].mAv, -4.5, 1e-12);
  EXPECT_EQ(w.zone[0].UAh, 0.0);
  EXPECT_NEAR(w.zone[0].UAv, 2.7, 1e-12);
  EXPECT_NEAR(w.zone[0].UA, 2.7, 1e-12);
  EXPECT_EQ(w.zone[1].mAv, 0.0);
  EXPECT_EQ(w.zone[1].UA, 0.0);
  EXPECT_EQ(C1DachAusgabe::SogText(w.GAh), "      0.90");
  EXPECT_EQ(C1DachAusgabe::SogText(w.zone[0].mAv), "     -4.50");
  EXPECT_EQ(C1DachAusgabe::SogText(w.zone[0].UAh), "\\qc - ");
  EXPECT_EQ(C1DachAusgabe::SogText(0.0001), "\\qc - ");

  // the support record of the node takes (vertical b, vertical a, horizontal b, horizontal a)
  C1Dach dach(nullptr, nullptr, nullptr);
  C1Dach::EipuLagerDef r;
  r.iKnot = 4;
  r.dVertB = r.dVertA = r.dHoriB = r.dHoriA = 9.0;
  dach.m_EipuLager.Add(r);
  dach.m_EipuLager.Add(r);
  C1DachAusgabe::SetEipuLager(dach, 3, w);  // another node stores nothing
  EXPECT_EQ(dach.m_EipuLager[0].dVertA, 9.0);
  C1DachAusgabe::SetEipuLager(dach, 4, w);
  const C1Dach::EipuLagerDef& e = dach.m_EipuLager[0];
  EXPECT_EQ(e.dVertB, 0.0);
  EXPECT_NEAR(e.dVertA, -2.7, 1e-12);
  EXPECT_EQ(e.dHoriB, 0.0);
  EXPECT_EQ(e.dHoriA, 0.0);
  EXPECT_EQ(dach.m_EipuLager[1].dVertA, 9.0);  // only the first record of the node
}

TEST_F(RoofReportResultsTest, UpliftFactors)
{
  // a negative permanent reaction is unfavourable: -1.0·1.35 = -1.35, the positive 2.0·0.9;
  // an edge-zone action 8 at -2.0 and -4.0: mAh = -3.0, mAv = -6.0; UAh = 3.0 - (-1.35) = 4.35,
  // UAv = 6.0 - 1.8 = 4.2, UA = √(4.35² + 4.2²) = 6.0467; a non-wind action 18 is not read
  const double perm[4] = {-1.0, -1.0, 2.0, 2.0};
  C1DachAusgabe::SSogWerte w = C1DachAusgabe::CalcSogWerte(
      perm, {{8, -2.0, -4.0}, {18, -50.0, -50.0}, {10, -1.0, -1.0}}, 1.35, 1.5, 1.0);
  EXPECT_NEAR(w.GAh, -1.35, 1e-12);
  EXPECT_NEAR(w.G[1], -1.35, 1e-12);
  EXPECT_NEAR(w.GAv, 1.8, 1e-12);
  EXPECT_NEAR(w.zone[1].mAh, -3.0, 1e-12);
  EXPECT_NEAR(w.zone[1].UAh, 4.35, 1e-12);
  EXPECT_NEAR(w.zone[1].UAv, 4.2, 1e-12);
  EXPECT_NEAR(w.zone[1].UA, 6.0467, 1e-4);
  // without middle-zone wind the unfavourable permanent Ah alone is left: UAh = 0 - (-1.35)
  EXPECT_NEAR(w.zone[0].UA, 1.35, 1e-12);
  EXPECT_EQ(w.zone[0].UAv, 0.0);
  // DIN 1052:1988: γG 1.0, γQ 1.1 and fG 1.2 on the permanent values: GAv = 0.9·1.2·2.0 = 2.16,
  // GAh = 1.0·1.2·(-1.0) = -1.2; wind -4.0·1.1 = -4.4
  w = C1DachAusgabe::CalcSogWerte(perm, {{8, -2.0, -4.0}}, 1.0, 1.1, 1.2);
  EXPECT_NEAR(w.GAv, 2.16, 1e-12);
  EXPECT_NEAR(w.GAh, -1.2, 1e-12);
  EXPECT_NEAR(w.zone[1].mAv, -4.4, 1e-12);
  EXPECT_NEAR(w.zone[1].UAv, 4.4 - 2.16, 1e-12);
}

TEST_F(RoofReportResultsTest, UpliftTableFollowsTheSwitchTheRecordsDoNot)
{
  C1DachAusgabe& a = Flat();
  C1Dach::EipuLagerDef r;
  r.iKnot = 1;
  r.dVertA = 9.0;
  m_dach->m_EipuLager.Add(r);
  m_input->m_Ausg.protSognachweis = 0;
  // without the analysis run every support answers zero reactions
  EXPECT_EQ(a.WriteSognachweis(), 0);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(m_dach->m_EipuLager[0].dVertA, 0.0);  // written, though no table was printed

  Flat();
  m_input->m_Ausg.protSognachweis = 1;
  m_input->m_iBemetyp = 6;
  m_input->m_Texte.windMitteNicht = true;
  m_input->sogMitcp1 = false;
  EXPECT_EQ(m_aus->WriteSognachweis(), 1);
  EXPECT_TRUE(Has("Sicherheitsfaktor für ständige Auflagerlasten:  \\f2 g \\f1 =  0.90,  \\f2 g "
                  "\\f1(ungünstig) =  1.00"));
  EXPECT_TRUE(Has("Sicherheitsfaktor für Auflagerlasten infolge Wind: \\f2 g \\f1 =  1.10"));
  EXPECT_TRUE(Has("cp10-Werten"));
  EXPECT_EQ(Count("ständige Lasten"), 2);
  EXPECT_EQ(Count("Windlasten (Randzone)"), 2);
  EXPECT_EQ(Count("\\b abhebende Kräfte (Randzone)"), 2);
  EXPECT_FALSE(Has("Mittelzone"));
}

TEST_F(RoofReportResultsTest, ChosenLocationsAndSupportLines)
{
  C1DachAusgabe& a = Flat();
  EXPECT_EQ(a.WriteLastStellen(), 0);  // neither switch nor chosen position
  m_input->m_Detail.fuerAuflager = true;
  m_input->m_Detail.Wert.Add(1.5);
  C1Dach::LastStellenDef s;
  s.sName = "A";
  s.iKLED = 5;
  s.R1 = 4.567;   // Av
  s.R2 = 0.0005;  // Ah, at most 0.001: empty
  s.sKomb = "Kombination 3";
  m_dach->m_LastStellen.Add(s);
  C1Dach::LastStellenDef p;
  p.iStab = 3;
  p.x = 1.5;
  p.iKLED = 6;
  p.N = -2.0;
  p.Qz = 0.001;
  p.My = 3.14159;
  p.sKomb = "Kombination 4";
  m_dach->m_LastStellen.Add(p);
  p.iStab = 2;
  p.iKLED = 1;
  m_dach->m_LastStellen.Add(p);
  EXPECT_EQ(a.WriteLastStellen(), 1);
  EXPECT_TRUE(Has("Stellen mit detaillierter Schnitgrößenausgabe  (KLED-weise)"));
  EXPECT_EQ(Row("\\qc A", 6),
            (Strings{"\\qc A", "kurz/sehr kurz", "", "4.57", "", "Kombination 3"}));
  EXPECT_EQ(Row("Kelhlbalken 1", 8), (Strings{"Kelhlbalken 1", "1.50", "sehr kurz", "-2.00", "",
                                              "3.14", "", "Kombination 4"}));
  EXPECT_EQ(Row("Sparren rechts", 3), (Strings{"Sparren rechts", "1.50", "ständig"}));

  // a class outside 1 to 6 ends the calculation
  Flat();
  m_input->m_Detail.fuerAuflager = true;
  s.iKLED = 7;
  m_dach->m_LastStellen.Add(s);
  EXPECT_THROWS_FRAMEWORK(m_aus->WriteLastStellen(), CInvalidArgException);
}

TEST_F(RoofReportResultsTest, DeflectionsOfTheSituationsInUse)
{
  C1DachAusgabe& a = Flat();
  m_input->m_iBemetyp = 3;
  for (bool& b : m_input->berechneDubi)
    b = false;
  EXPECT_EQ(a.WriteVerformungen(), 0);  // no situation in use
  // only the initial deflection: its values are the first record; the larger utilisation of
  // the two locations is held with its deflection 0.0123 m = 12.30 mm
  m_input->berechneDubi[2] = true;
  m_input->zulF_Feld[2] = 300.7;  // truncated to 300
  m_input->zulF_Kragarm[2] = 150.0;
  SOrt o;
  o.x = 1.0;
  o.Ergebnis.Verformung[0].dz = 0.0123;
  o.Ergebnis.Verformung[0].Ausn = 0.7;
  o.Ergebnis.Verformung[1].Ausn = 5.0;  // a record no situation uses
  m_drovik->SetOrt(1, o);
  o.x = 2.0;
  o.Ergebnis.Verformung[0].dz = 0.02;
  o.Ergebnis.Verformung[0].Ausn = 0.5;
  m_drovik->SetOrt(1, o);
  m_input->m_Bauteile[1].desc = "Sparren";
  EXPECT_EQ(a.WriteVerformungen(), 1);
  EXPECT_EQ(Row("Sparren", 7), (Strings{"Sparren", "char. (Anfangsverformung)", "w\\sub inst",
                                        "l /  300", "l /  150", "12.30", "0.700"}));
  EXPECT_FALSE(Has("quasi-ständig"));

  // a situation without a positive utilisation prints zeros; design code 6 writes nothing
  Flat();
  m_input->m_iBemetyp = 3;
  m_input->berechneDubi[0] = true;
  m_input->m_Bauteile[1].desc = "Sparren";
  m_aus->WriteVerformungen();
  EXPECT_EQ(Row("Sparren", 7).back(), "0.000");
  EXPECT_EQ(Row("Sparren", 6).back(), "0.00");
  Flat();
  m_input->m_iBemetyp = 6;
  m_input->berechneDubi[0] = true;
  EXPECT_EQ(m_aus->WriteVerformungen(), 0);
  EXPECT_TRUE(Texts().empty());
}

// The chapter's settings by design code; the deflections' combination is named where one
// situation is checked (lastkomb: that situation, -1 all three, which the deflection table names).
TEST_F(RoofReportResultsTest, DesignChapterByCode)
{
  struct Case
  {
    int code, land, negativ, lastkomb, zusArt;
    std::vector<std::string> has, hasNot;
  };
  const Case cases[] = {
      {3, 1, 1, 1, 0,
       {"Bemessung nach DIN EN 1995-1-1", "\\b Nationaler Anhang : NA (DE)",
        "Bei Last-Kombinationen mit Windlasten wird kmod mit der Lastdauerklasse kurz/sehr kurz",
        "Negative  Verformungen sind bemessungsrelevant", "'selten'  (Endverformung)"},
       {"Querschnittsverstärkung"}},
      {3, 2, 0, 0, 1,
       {"\\b Nationaler Anhang : NA (F)", "Negative  Verformungen sind nicht bemessungsrelevant",
        "'quasi-ständig'", "aus Stahl nach DIN EN 1993"},
       {"Bei Last-Kombinationen"}},
      {9, 1, 1, 2, 2,
       {"Bemessung nach DIN 1052", "elastische Anfangsverformung",
        "aus Holz nach DIN 1052:2008"},
       {"Nationaler Anhang", "Bei Last-Kombinationen"}},
      {6, 1, 1, 0, 1,
       {"Bemessung nach DIN 1052:1988", "aus Stahl nach DIN 1050"},
       {"Nationaler Anhang", "Ermittlung der Verformungen", "DIN EN 1995-1-1"}},
      {23, 1, 1, 0, 1,
       {"Nutzklasse  2", "Negative  Verformungen sind bemessungsrelevant"},
       {"Bemessung nach", "Querschnittsverstärkung", "Ermittlung der Verformungen"}},
      {3, 1, 0, -1, 0, {"Bemessung nach DIN EN 1995-1-1"}, {"Ermittlung der Verformungen"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    C1DachAusgabe& a = Flat();
    m_input->m_iBemetyp = c.code;
    m_input->m_iLaendercode = c.land;
    m_input->negativF_relevant = c.negativ;
    for (int k = 0; k < 3; ++k)
      m_input->berechneDubi[k] = c.lastkomb < 0 || k == c.lastkomb;
    m_input->nutzKlasse = 2;
    m_input->m_QuerZus[3].art = c.zusArt;
    a.SetKnicklaenge([](int, double, int) { return 1.0; });
    EXPECT_EQ(a.WriteBemessung(), 1);
    for (const std::string& h : c.has)
      EXPECT_TRUE(Has(h)) << h;
    for (const std::string& h : c.hasNot)
      EXPECT_FALSE(Has(h)) << h;
  }
  Flat();
  m_input->m_Ausg.protBemess = 0;
  EXPECT_EQ(m_aus->WriteBemessung(), 0);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(RoofReportResultsTest, SlendernessByHand)
{
  // 8/20 with both buckling lengths 3.0 m: i = d/√12, λy = 300/(20/√12) = 51.96,
  // λz = 300/(8/√12) = 129.90
  C1DachAusgabe& a = Flat();
  m_input->m_Bauteile[1].desc = "Sparren";
  std::vector<double> xs;
  a.SetKnicklaenge([&xs](int k, double x, int) {
    EXPECT_EQ(k, 1);
    xs.push_back(x);
    return 3.0;
  });
  a.WriteBemessung();
  EXPECT_EQ(Row("Sparren", 6),
            (Strings{"Sparren", "0.00 - 5.00", "3.00", "3.00", "51.96", "129.90"}));
  // asked at the middle between the supports at 0 and 5 m, once per axis
  EXPECT_EQ(xs, (std::vector<double>{2.5, 2.5}));
  EXPECT_TRUE(Has("Knicklängen und Schlankheiten"));
}

// Each segment prints the lengths the design used in it, not the largest of the member: a rafter
// of 5 m held at 0, 2 and 5 m and overhanging by 1 m at its top with lengths of 2.0, 3.0 and
// (cantilever) 2.0 m at the segments' middles; 8/20: λy = 346.4·l / 20 → 34.64, 51.96, 34.64.
TEST_F(RoofReportResultsTest, BucklingLengthsPerSegment)
{
  New(0);
  const int r = m_b->Bauteil(1, 5.0, 0.0, 0.0, 0.0, 1.0);
  m_b->Lager(r, 1, 0.0, 1, 1, "A");
  m_b->Lager(r, 3, 2.0, 1, 0, "B");
  m_b->Lager(r, 3, 5.0, 1, 0, "C");
  m_b->Querschnitte();
  ReadInput(1);
  NewDach(std::make_unique<C1DrovikX>());
  BuildModel(false);
  OpenReport();
  for (auto& m : m_drovik->m_Orte)
    m.clear();
  m_input->m_Bauteile[1].desc = "Sparren";
  std::vector<double> xs;
  m_aus->SetKnicklaenge([&xs](int, double x, int) {
    xs.push_back(x);
    return x < 2.0 ? 2.0 : x < 5.0 ? 3.0 : 2.0;
  });
  m_aus->WriteBemessung();
  EXPECT_EQ(Row("Sparren", 6),
            (Strings{"Sparren", "0.00 - 2.00", "2.00", "2.00", "34.64", "86.60"}));
  EXPECT_EQ(Row("2.00 - 5.00", 5), (Strings{"2.00 - 5.00", "3.00", "3.00", "51.96", "129.90"}));
  EXPECT_EQ(Row("5.00 - 6.00", 5), (Strings{"5.00 - 6.00", "2.00", "2.00", "34.64", "86.60"}));
  EXPECT_EQ(xs, (std::vector<double>{1.0, 1.0, 3.5, 3.5, 5.5, 5.5}));
}

TEST_F(RoofReportResultsTest, DesignTableRows)
{
  C1DachAusgabe& a = Flat();
  m_input->m_Bauteile[1].desc = "Sparren";
  a.SetKnicklaenge([](int, double, int) { return 1.0; });
  SOrt o;
  o.x = 0.03;  // near the rafter's foot without a middle support: not printed
  o.bEinzelLastL = 1;
  m_drovik->SetOrt(1, o);
  SOrt o9;  // marked by the design for the report only
  o9.x = 4.0;
  o9.bSonder = 1;
  m_drovik->SetOrt(1, o9);
  o.x = 2.5;
  o.bMaxFeldM = 1;
  SOrtErgebnis& e = o.Ergebnis;
  e.ZustandT.N = -1.25;
  e.ZustandT.Qz = 0.5;
  e.ZustandT.My = 7.8;
  e.ZustandA.My = 99.0;  // not the governing state
  e.Verformung[0].Ausn = 0.4;
  e.Verformung[0].dz = 0.01;
  e.Verformung[1].Ausn = 0.6;
  e.Verformung[1].dz = 0.015;  // the larger utilisation gives wz = 15.00 mm
  e.Span1.kMod = 0.9;
  e.Span1.AusnGx = 0.55;
  e.Span1.AusnStabi = 0.65;
  e.Span1.AusnTau = 0.2;
  e.Span1.AusnF = 0.6;
  e.Span1.iArt = 4;
  m_drovik->SetOrt(1, o);
  a.WriteBemessung();
  // cell 8 of the row takes the note instead of the bending utilisation max(0.55, 0.65)
  EXPECT_EQ(LastRow("Sparren", 10), (Strings{"Sparren", "2.50", "-1.25", "0.50", "7.80", "15.00",
                                             "0.90", "Schlankheit > 150", "0.200", "0.600"}));
  EXPECT_FALSE(Has("0.03"));
  EXPECT_EQ(Count("4.00"), 1);

  // a reinforcement carrying load: the timber member's share and one row of reinforcement 2
  Flat();
  m_input->m_Bauteile[1].desc = "Sparren";
  m_aus->SetKnicklaenge([](int, double, int) { return 1.0; });
  m_input->m_QuerZus[1].art = 2;
  m_dach->m_QuerZusVonQuer[4] = 1;
  e.Span1.iArt = 0;
  e.Span1.Zustand.N = -0.5;
  e.Span1.Zustand.Qz = 0.25;
  e.Span1.Zustand.My = 3.0;
  e.Span2.Gx = 1.0;
  e.Span2.Ausn = 0.3;
  e.Span2.QuerNr = 4;
  e.Span2.Zustand.My = 4.8;
  e.Span2.kMod = 0.9;
  e.Span2.AusnGx = 0.3;
  e.Span2.AusnTau = 0.1;
  m_drovik->SetOrt(1, o);
  m_aus->WriteBemessung();
  EXPECT_EQ(LastRow("Sparren", 10), (Strings{"Sparren", "2.50", "\\qc Holzträger", "-0.50", "0.25",
                                         "3.00", "0.90", "0.650", "0.200", "0.600"}));
  EXPECT_EQ(Row("\\qc Verstärkung  2", 7), (Strings{"\\qc Verstärkung  2", "0.00", "0.00", "4.80",
                                                   "0.90", "0.300", "0.100"}));

  // reinforcements defined, none at the location: one row of the plain layout
  Flat();
  m_input->m_Bauteile[1].desc = "Sparren";
  m_aus->SetKnicklaenge([](int, double, int) { return 1.0; });
  m_input->m_QuerZus[1].art = 2;
  e.Span2 = SAusnutzung();
  m_drovik->SetOrt(1, o);
  m_aus->WriteBemessung();
  EXPECT_EQ(LastRow("Sparren", 10), (Strings{"Sparren", "2.50", "", "-1.25", "0.50", "7.80",
                                             "0.90", "0.650", "0.200", "0.600"}));
  EXPECT_FALSE(Has("Holzträger"));
}

// A check above 1 is never printed as passed: utilisations are rounded up at the last printed
// decimal (1.00041 would print "1.000" rounded to nearest; it is 1.001), a failed one is set bold
// and its row followed by the verdict; 0.99951 rounds up to 1.000 and passes, as does exactly 1.
TEST_F(RoofReportResultsTest, DesignTableMarksAFailedCheck)
{
  struct Case
  {
    double bending, shear, deflection;
    Strings cells;  // bending, shear, deflection as printed
    bool failed;
  };
  const Case cases[] = {
      {1.00041, 0.2, 0.99951, {"\\b 1.001", "0.200", "1.000"}, true},
      {0.5, 1.0, 1.2, {"0.500", "1.000", "\\b 1.200"}, true},
      {0.42494, 0.0, 1.0, {"0.425", "0.000", "1.000"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bending);
    C1DachAusgabe& a = Flat();
    m_input->m_Bauteile[1].desc = "Sparren";
    a.SetKnicklaenge([](int, double, int) { return 1.0; });
    SOrt o;
    o.x = 2.5;
    o.bMaxFeldM = 1;
    o.Ergebnis.Span1.kMod = 0.9;
    o.Ergebnis.Span1.AusnGx = c.bending;
    o.Ergebnis.Span1.AusnTau = c.shear;
    o.Ergebnis.Span1.AusnF = c.deflection;
    m_drovik->SetOrt(1, o);
    a.WriteBemessung();
    // the row's ten cells, then the verdict row's two: an empty one and the verdict
    const Strings row = LastRow("Sparren", 12);
    ASSERT_EQ(row.size(), c.failed ? 12u : 10u);
    EXPECT_EQ(Strings(row.begin() + 7, row.begin() + 10), c.cells);
    if (c.failed) {
      EXPECT_EQ(row[11], "\\b nicht erfüllt: Ausnutzung > 1");
    }
    EXPECT_EQ(Has("nicht erfüllt"), c.failed);
  }

  // the deflection table rounds up and marks the same way
  Flat();
  m_input->m_iBemetyp = 3;
  m_input->berechneDubi[0] = true;
  m_input->zulF_Feld[0] = 300.0;
  m_input->m_Bauteile[1].desc = "Sparren";
  SOrt o;
  o.x = 2.5;
  o.Ergebnis.Verformung[0].dz = 0.01667;
  o.Ergebnis.Verformung[0].Ausn = 1.00041;
  m_drovik->SetOrt(1, o);
  m_aus->WriteVerformungen();
  EXPECT_EQ(Row("Sparren", 7).back(), "\\b 1.001");
}

// The summary gives the utilisations rounded up to two decimals, so a deflection of 1.005 reads
// 1.01 (rounded to nearest it read "1.00"), and closes with a line per check kind of a member
// that fails (the stresses, the deflection), which "result" also keeps as "nicht_erfuellt";
// exactly 1 passes.
TEST_F(RoofReportResultsTest, SummaryClosesWithTheVerdict)
{
  struct Case
  {
    double strength, deflection;
    const char* line;  // the member's lines, the verdict last
  };
  const Case cases[] = {
      {0.7469, 1.005,
       "Spannungsausnutzungen:\nGratsparren    :   0.75\nAusnutzung infolge Verformung\n"
       "Gratsparren    :   1.01\n"},
      {1.38832, 0.6,
       "Spannungsausnutzungen:\nGratsparren    :   1.39\nAusnutzung infolge Verformung\n"
       "Gratsparren    :   0.60\n"},
      {1.0, 0.99, "Spannungsausnutzungen:\nGratsparren    :   1.00\nAusnutzung infolge Verformung\n"
                  "Gratsparren    :   0.99\n"},
      {2.4, 7.93, "Spannungsausnutzungen:\nGratsparren    :   2.40\nAusnutzung infolge Verformung\n"
                  "Gratsparren    :   7.93\n"},
  };
  const char* const verdicts[] = {"Nachweis nicht erfüllt: Gratsparren Verformung 1.01\n",
                                  "Nachweis nicht erfüllt: Gratsparren Spannungen 1.39\n", "",
                                  "Nachweis nicht erfüllt: Gratsparren Spannungen 2.40\n"
                                  "Nachweis nicht erfüllt: Gratsparren Verformung 7.93\n"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.strength);
    C1DachAusgabe& a = Flat();
    m_input->m_Bauteile[1].desc = "Gratsparren";
    m_input->m_Ausg.protBrandschutz = 0;
    m_dach->m_ZustandsLinienA[1].SetPunkt(0, 1.0, c.strength);
    m_dach->m_ZustandsLinienB[1].SetPunkt(0, 1.0, c.deflection);
    CString versagt;
    const std::string t = std::string(a.SummaryText(&versagt));
    EXPECT_NE(t.find(c.line), std::string::npos) << t;
    EXPECT_EQ(std::string(versagt), verdicts[i]);
    const std::string tail = "mm\n" + std::string(verdicts[i]);
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail) << t;
    const int root = TRELM_GetRootElement(m_b->Doc());
    EXPECT_EQ(a.WriteSummary(), 1);
    EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(root, "result"), "nicht_erfuellt"),
                 verdicts[i]);
  }
}

// The summary names each member as the report does: the hip and valley rafters and the single
// rafter by their own names, not as a left rafter; the values of a block stay in one column.
TEST_F(RoofReportResultsTest, SummaryNamesTheMembersAsTheReport)
{
  for (const char* name : {"Gratsparren", "Kehlsparren", "Sparren"}) {
    SCOPED_TRACE(name);
    C1DachAusgabe& a = Flat();
    m_input->m_Bauteile[1].desc = name;
    m_input->m_Quer[1].Name = "b/d=10/28";
    m_input->m_Ausg.protBrandschutz = 0;
    m_dach->m_ZustandsLinienA[1].SetPunkt(0, 1.0, 0.56);
    m_dach->m_ZustandsLinienB[1].SetPunkt(0, 1.0, 0.85);
    m_dach->m_ZustandsLinien[C1Dach::ZustandsLinienIndex(3, 1, 0)].SetPunkt(0, 1.0, 24.3);
    const std::string n = name;
    const std::string section = n + std::string(14 - n.size(), ' ') + ": b/d=10/28\n";
    const std::string value = n + std::string(15 - n.size(), ' ') + ": ";
    const std::string expected = "Querschnitte:\n" + section + "Spannungsausnutzungen:\n" + value +
                                 "  0.56\nAusnutzung infolge Verformung\n" + value + "  0.85\nVerformungen\n" +
                                 value + "  24.30 mm\n";
    const std::string t = std::string(a.SummaryText());
    EXPECT_EQ(t, expected);
    EXPECT_EQ(t.find("Sparren links"), std::string::npos);
  }
}

// The details' lines: the largest utilisation rounded up to two decimals; a detail whose check the
// connection module could not compute (its 1e9, a splitting capacity of 0 against a force) or
// whose calculation left no result reads "--" and is not verified, named again in the verdict.
TEST_F(RoofReportResultsTest, DetailSummaryLinesAndTheDetailNotVerified)
{
  Flat();
  const int root = TRELM_GetRootElement(m_b->Doc());
  const struct
  {
    const char* name;
    double value;
    const char* line;
    const char* verdict;
  } cases[] = {
      {"Firstpunkt", 0.801, "Firstpunkt: 0.81\n", ""},
      {"Fußpunkt", 1e9, "Fußpunkt: --\n", "Nachweis nicht erfüllt: Fußpunkt --\n"},
      {"Mittelpfette", NAN, "Mittelpfette: --\n", "Nachweis nicht erfüllt: Mittelpfette --\n"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    C1Dach::EipuDef e;
    e.hEingabe = TRELM_AddChildElement(root, "eipu_in");
    TRELM_SetInt(e.hEingabe, "calc", 1);
    TRELM_SetString(e.hEingabe, "Name", c.name);
    e.hErgebnis = TRELM_AddChildElement(root, "eipu_out");
    // a calculation that failed leaves its "error" and no "result"
    if (std::isnan(c.value))
      TRELM_AddChildElement(e.hErgebnis, "error");
    else
      TRELM_SetDouble(TRELM_AddChildElement(e.hErgebnis, "result"), "Value", c.value);
    m_dach->m_Eipu.RemoveAll();
    m_dach->m_Eipu.Add(e);
    CString versagt;
    EXPECT_EQ(std::string(m_aus->DetailSummaryText(&versagt)),
              std::string("Anschlussdetails:\n") + c.line + c.verdict);
    EXPECT_EQ(std::string(versagt), c.verdict);
  }
}

TEST_F(RoofReportResultsTest, SummaryWorkedFromTheFormats)
{
  C1DachAusgabe& a = Flat();
  m_input->m_Bauteile[2].art = 2;  // a right rafter as well
  m_input->m_Quer[1].Name = "b/d=8/20";
  m_input->m_Quer[3].Name = "b/d=8/20";
  m_input->m_Ausg.protBrandschutz = 0;
  m_input->negativF_relevant = 1;
  for (int c = 1; c <= 2; ++c) {
    m_dach->m_ZustandsLinienA[c].SetPunkt(0, 1.0, 0.7254);
    m_dach->m_ZustandsLinienA[c].SetPunkt(1, 2.0, 0.1);
    m_dach->m_ZustandsLinienB[c].SetPunkt(0, 1.0, 0.5);
    m_dach->m_ZustandsLinien[C1Dach::ZustandsLinienIndex(3, c, 0)].SetPunkt(0, 1.0, 12.3456);  // wz max line
    m_dach->m_ZustandsLinien[C1Dach::ZustandsLinienIndex(7, c, 0)].SetPunkt(0, 1.0, -2.0);     // wz min line
  }
  // a failed fire slot says nothing while the fire design is off
  m_input->m_Brand[2].bVersagt = 1;
  const std::string expected =
      "Querschnitte:\nSparren links : b/d=8/20\nSparren rechts: b/d=8/20\nSpannungsausnutzungen:\n"
      "Sparren links  :   0.73\nSparren rechts :   0.73\nAusnutzung infolge Verformung\n"
      "Sparren links  :   0.50\nSparren rechts :   0.50\nVerformungen\n"
      "Sparren links  :   12.35 mm\nSparren rechts :   12.35 mm\n";
  EXPECT_EQ(std::string(a.SummaryText()), expected);

  // the document gains "result" holding only "message"
  const int root = TRELM_GetRootElement(m_b->Doc());
  ASSERT_EQ(TRELM_FindFirstChild(root, "result"), 0);
  EXPECT_EQ(a.WriteSummary(), 1);
  const int result = TRELM_FindFirstChild(root, "result");
  ASSERT_GT(result, 0);
  EXPECT_EQ(std::string(TRELM_GetString(result, "message")), expected);

  // with the fire design: the failed slot adds the line after the utilisations
  m_input->m_Ausg.protBrandschutz = 1;
  const std::string t = std::string(a.SummaryText());
  EXPECT_NE(t.find("Sparren rechts :   0.73\nBrandschutz wird nicht erfüllt\nAusnutzung"),
            std::string::npos);
  m_input->m_Brand[2].bVersagt = 0;
  m_input->m_Brand[5].Ausn = 1.0;  // exactly 1 is not a failure
  EXPECT_EQ(std::string(a.SummaryText()).find("Brandschutz"), std::string::npos);
  m_input->m_Brand[5].Ausn = 1.01;
  CString versagt;
  EXPECT_NE(std::string(a.SummaryText(&versagt)).find("Brandschutz"), std::string::npos);
  EXPECT_EQ(std::string(versagt), "Brandschutz wird nicht erfüllt\n");  // a failed check too

  // a sizing design names the fire design's final section; without one the input's stays
  m_input->m_iBerArt = 2;
  m_input->m_Brand[1].Quer.Name = "b/d=10/24";
  const std::string s = std::string(a.SummaryText());
  EXPECT_NE(s.find("Sparren links : b/d=10/24\nSparren rechts: b/d=8/20\n"), std::string::npos)
      << s;
}

TEST_F(RoofReportResultsTest, SummaryDeflectionSign)
{
  C1DachAusgabe& a = Flat();
  m_input->m_Ausg.protBrandschutz = 0;
  m_dach->m_ZustandsLinien[C1Dach::ZustandsLinienIndex(3, 1, 0)].SetPunkt(0, 1.0, -1.0);  // the maximum stays below 0
  m_dach->m_ZustandsLinien[C1Dach::ZustandsLinienIndex(7, 1, 0)].SetPunkt(0, 1.0, -4.5);
  m_input->negativF_relevant = 0;
  std::string t = std::string(a.SummaryText());
  EXPECT_NE(t.find("Verformungen\nSparren links  :    0.00 mm\n"), std::string::npos) << t;
  EXPECT_EQ(t.find("Sparren rechts"), std::string::npos);
  // relevant: the minimum -4.5 is larger in magnitude than -1.0
  m_input->negativF_relevant = 1;
  t = std::string(a.SummaryText());
  EXPECT_NE(t.find("Verformungen\nSparren links  :   -4.50 mm\n"), std::string::npos) << t;
}

TEST_F(RoofReportResultsTest, FireDesign)
{
  C1DachAusgabe& a = Flat();
  m_input->m_Ausg.protBrandschutz = 1;
  m_input->m_iBemetyp = 6;
  EXPECT_EQ(a.WriteBrandschutz(), 1);  // DIN 1052:1988 has no fire design here
  EXPECT_TRUE(Texts().empty());

  struct Case
  {
    int modus;
    bool geschuetzt;
    double ausn;
    int versagt;
    double aFire;  // area of the fire section against the input's 160 cm²
    bool note32, note34;
  };
  const Case cases[] = {
      {0, false, 1.0, 0, 160.0, false, false}, {1, true, 1.01, 0, 160.0, false, true},
      {0, false, 0.5, 1, 200.0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ausn);
    Flat();
    m_input->m_Ausg.protBrandschutz = 1;
    m_input->m_iBemetyp = 3;
    m_input->m_nQuer = 8;
    m_input->m_Bauteile[1].desc = "Sparren";
    QuerBrandDef& f = m_input->m_Brand[0];
    f.t = 30.0;
    f.beta = 0.8;
    f.brandseitenDesc = "dreiseitig";
    f.modus = c.modus;
    f.geschuetzt = c.geschuetzt;
    f.tch = 12.5;
    m_input->m_Quer[1].A = 160.0;
    m_input->m_Quer[5].A = 160.0;  // cantilever section like the main one: no row
    QuerBrandDef& r = m_input->m_Brand[1];
    r.Quer.A = c.aFire;
    r.Quer.Name = "8/20";
    r.N = -1.0;
    r.Qz = 2.0;
    r.My = 3.5;
    r.bRest = 4.8;
    r.dRest = 18.4;
    r.E0_05 = 7400.9;
    r.fmk = 24.0;
    r.Ausn = c.ausn;
    r.bVersagt = c.versagt;
    m_input->m_Brand[5] = r;
    m_input->m_Brand[2].Quer.A = 0.0;  // no fire section: no row
    EXPECT_EQ(m_aus->WriteBrandschutz(), 1);
    EXPECT_TRUE(Has("Branddauer:  30.0 min"));
    EXPECT_TRUE(Has("Abbrandgeschwindigkeit  0.8 mm/min"));
    EXPECT_TRUE(Has("Brandbeanspruchung: dreiseitig"));
    EXPECT_EQ(Has("Der Holzquerschnitt ist anfänglich vor Brandeinwirkung geschützt"),
              c.geschuetzt);
    EXPECT_EQ(Has("Abbrandverzögerung"), c.geschuetzt);
    EXPECT_EQ(Has("reduzierten Abmessungen"), c.modus == 0);
    EXPECT_EQ(Has("reduzierter Festigkeit"), c.modus != 0);
    EXPECT_EQ(Count("Sparren"), 1);
    EXPECT_EQ(Row("Sparren", 10)[9], c.ausn == 1.0 ? "1.00" : c.ausn == 1.01 ? "1.01" : "0.50");
    EXPECT_EQ(Row("Sparren", 8)[7], "7400");
    EXPECT_EQ(Has("größere Querschnitte"), c.note32);
    EXPECT_EQ(Has("nicht \\b0 erfüllt"), c.note34);
  }
}

TEST_F(RoofReportResultsTest, Fasteners)
{
  C1DachAusgabe& a = Flat();
  m_input->m_Bauteile[1].desc = "Sparren links";
  m_input->m_nQuerZus = 1;
  C1DachInput::QuerZusDef& z = m_input->m_QuerZus[0];
  z.art = 2;
  z.bauteil = 1;
  z.R = 0.005;
  EXPECT_EQ(a.WriteVerbindungsmittel(), 1);  // no entry to list: nothing, not even the heading
  EXPECT_TRUE(Texts().empty());

  struct Case
  {
    const char* text;
    const char* line;
  };
  const Case cases[] = {{"CB Bolzen", "der Bolzen trägt mit"}, {"cb Schraube", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Flat();
    m_input->m_Bauteile[1].desc = "Sparren links";
    m_input->m_nQuerZus = 2;
    C1DachInput::QuerZusDef& q = m_input->m_QuerZus[1];
    q.art = 1;
    q.bauteil = 1;
    q.R = 2.5;
    q.verbMittel = c.text;
    ASSERT_GE(m_drovik->m_nMaxStab, 1);
    const int j = 1;  // the member of the single span
    ASSERT_TRUE(m_drovik->IsFeldInStabzug(1, j));
    double(&e)[11][21] = m_dach->m_VerbMittel[1].d;
    e[0][j] = 10.0;
    e[1][j] = 2.0;
    e[2][j] = 0.4;
    e[10][j] = 1.5;
    e[6][j] = 0.374;
    e[7][j] = 0.3;
    e[8][j] = 1.2;
    e[9][j] = 0.8;
    EXPECT_EQ(m_aus->WriteVerbindungsmittel(), 1);
    EXPECT_TRUE(Has("Nachweis der Verbindungsmittel"));
    EXPECT_TRUE(Has("Querschnittsverstärkung  2"));
    EXPECT_TRUE(Has(c.text));
    EXPECT_TRUE(Has("2.50 kN"));
    EXPECT_EQ(Has("der Bolzen trägt mit"), c.line != nullptr);
    EXPECT_EQ(Row("Sparren links, Feld 1", 10),
              (Strings{"Sparren links, Feld 1", "5.00", "10.00", "2.00", "0.40", "1.50", "0.37",
                       "0.30", "1.20", "0.80"}));
  }
  // a span at a utilisation of 0.001 is not listed
  m_dach->m_VerbMittel[1].d[9][1] = 0.001;
  Rec().calls.clear();
  m_aus->WriteVerbindungsmittel();
  EXPECT_FALSE(Has("Feld 1"));
  EXPECT_TRUE(Has("Querschnittsverstärkung  2"));
}

TEST_F(RoofReportResultsTest, PerActionTableOfTheActionsInUse)
{
  C1DachAusgabe& a = Flat();
  // the sections the roof model gave the chain, then the analysis
  SectionValuesOnChain();
  try {
    m_drovik->CalcSystem(0);
  } catch (const C1Exception& x) {
    FAIL() << "CalcSystem: " << x.m_sText;
  }
  m_drovik->SetOrtMaxFeldM(1, 2.5, 0);
  m_drovik->SetOrtAuflRand(1, 0.0, 0);
  m_input->m_Bauteile[1].desc = "Sparren";
  m_input->m_Ausg.protSchnittgrEinw = 1;
  int inUse = 0, first = 0;
  for (int e = 1; e <= m_drovik->m_Komb.mEinwAnz; ++e) {
    SEinwirkung ew;
    if (m_drovik->m_Komb.GetEinwirkung(e, ew) && ew.use) {
      if (!first)
        first = e;
      ++inUse;
    }
  }
  ASSERT_GT(first, 0);
  ASSERT_GE(inUse, 2);
  m_drovik->SetEinwUse(first, 0);  // an action not in use: no heading, no table
  Rec().calls.clear();
  EXPECT_EQ(a.WriteSchnittgroessenEinw(), 1);
  EXPECT_TRUE(Has("Schnittgrößen und Verformungen einwirkungsweise mit charaktistischen Werten"));
  int headings = 0;
  for (const std::string& t : Texts())
    if (t.rfind("Einwirkung ", 0) == 0)
      ++headings;
  EXPECT_EQ(headings, inUse - 1);
  EXPECT_FALSE(Has("Einwirkung " + std::to_string(first) + " :"));
  // one row per action, only for the field location (the support at 0 is an edge support)
  EXPECT_EQ(Count("Sparren"), inUse - 1);
  EXPECT_EQ(Count("2.50"), inUse - 1);
}

TEST_F(RoofReportResultsTest, ReactionAndUpliftTablesOfACalculatedMember)
{
  C1DachAusgabe& a = Flat();
  SectionValuesOnChain();
  try {
    m_drovik->CalcSystem(0);
  } catch (const C1Exception& x) {
    FAIL() << "CalcSystem: " << x.m_sText;
  }
  m_input->m_Ausg.protAuflEinw = 0;
  m_input->m_Ausg.protAuflExtr = 1;
  m_input->m_Ausg.protAuflDesign = 1;
  EXPECT_EQ(a.WriteAuflagerreaktionen(), 1);
  EXPECT_TRUE(Has("Auflagerreaktionen (charakteristisch)"));
  EXPECT_TRUE(Has("(5) = zugehöriges KLED = 'kurz/sehr kurz'"));
  EXPECT_TRUE(Has("(6) = zugehöriges KLED = 'sehr kurz'"));
  EXPECT_TRUE(Has("min Ah\\line [kN/m]"));  // reactions per metre of the spacing, the unit below
  EXPECT_FALSE(Has("ständige Lasten"));  // the groups per action are off
  EXPECT_EQ(Count("\\qc A"), 1);          // the name in the support's first row only
  EXPECT_EQ(Count("\\qc B"), 1);
  EXPECT_EQ(Count("\\b Extremal (Design)"), 2);  // group 12 with the design values

  // the uplift table: one permanent row per support and the rows of both zones
  Rec().calls.clear();
  m_input->m_Ausg.protSognachweis = 1;
  EXPECT_EQ(a.WriteSognachweis(), 1);
  EXPECT_EQ(Count("ständige Lasten"), 2);
  EXPECT_EQ(Count("Windlasten (Mittelzone)"), 2);
  EXPECT_EQ(Count("\\b abhebende Kräfte (Mittelzone)"), 2);
  EXPECT_TRUE(Has("Die Windlasten werden mit cp1-Werten ermittelt"));
}
