// Tests of the roof report's object and its system, material, cross-section and load sections:
// roofs written by the roof-input builder, read by the real readers and built by the roof model,
// the report recorded at the generator's entry points.
#include "C1DachAusgabe.h"

#include "C1Bemessung.h"
#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1DrovikX.h"
#include "C1Ostrel.h"
#include "C1RTFX.h"
#include "C1RTFX_test_support.h"
#include "RoofInputBuilder.h"
#include "RoofReportFixture.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include "framework_throw_test.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace rtfx_test;

namespace
{
std::vector<std::string>& Calls()
{
  return Rec().calls;
}

class RoofReportTest : public RoofReportFixture
{
protected:
  RoofReportTest() : RoofReportFixture("roofreport") {}
  // a rafter of span 5 m at 30°, supports at 0 ("A", held both ways, rigid) and the ridge
  // and, but on a single rafter, a right rafter of the pitch alpha2 with its foot "B"
  RoofInputBuilder& Rafter(int dachtyp, double lku = 0.0, double lko = 0.0, double alpha2 = 30.0)
  {
    New(dachtyp);
    const int r = m_b->Bauteil(1, 5.0, 5.0 * std::tan(30.0 * M_PI / 180.0), 30.0, lku, lko);
    m_b->Lager(r, 1, 0.0, 1, 1, "A", -1.0, 0.0);
    if (dachtyp == 0) {
      m_b->Lager(r, 3, 5.0, 1, 0, "C");
      return *m_b;
    }
    m_b->Lager(r, 2, 5.0, 0, 0, "C");
    const int r2 = m_b->Bauteil(2, 5.0, 5.0 * std::tan(alpha2 * M_PI / 180.0), alpha2);
    m_b->Lager(r2, 1, 0.0, 1, 1, "B");
    return *m_b;
  }
  // reads the input, builds the roof model and opens the report
  C1DachAusgabe& Open(bool bBuild = true, bool bOpen = true)
  {
    if (!m_bQuer)
      m_b->Querschnitte();
    ReadInput(1);
    NewDach(std::make_unique<C1DrovikX>());
    if (bBuild)
      BuildModel(false);
    return OpenReport(bOpen);
  }
  // the section values of the input's slots, as the design iteration leaves them
  void SectionValues()
  {
    for (int i = 1; i <= 8; ++i)
      m_dach->m_pBemessung->InitQuer(m_input->m_Quer[i]);
  }
  // the texts of the recorded cells and paragraphs, in order, trimmed and without "\ql "
  static std::vector<std::string> Texts()
  {
    std::vector<std::string> out;
    for (const std::string& c : Calls()) {
      std::string t;
      if (c.rfind("18|", 0) == 0)
        t = c.substr(3);
      else if (c.rfind("7|", 0) == 0)
        t = c.substr(c.find('|', 2) + 1);
      else
        continue;
      if (t.rfind("\\ql ", 0) == 0)
        t = t.substr(4);
      if (t.rfind("\\b0 ", 0) == 0)
        t = t.substr(4);
      const size_t a = t.find_first_not_of(' ');
      const size_t e = t.find_last_not_of(' ');
      out.push_back(a == std::string::npos ? std::string() : t.substr(a, e - a + 1));
    }
    return out;
  }
  // the n texts that follow the first text equal to `first` (itself included)
  static std::vector<std::string> Row(const std::string& first, size_t n)
  {
    const std::vector<std::string> t = Texts();
    const auto it = std::find(t.begin(), t.end(), first);
    if (it == t.end())
      return {};
    return std::vector<std::string>(it, it + std::min<ptrdiff_t>(n, t.end() - it));
  }
  // text i of that row; empty when the row is shorter or missing
  static std::string RowAt(const std::string& first, size_t i)
  {
    const std::vector<std::string> r = Row(first, i + 1);
    return i < r.size() ? r[i] : std::string("<missing>");
  }
  static bool Has(const std::string& text)
  {
    for (const std::string& t : Texts())
      if (t.find(text) != std::string::npos)
        return true;
    return false;
  }

  bool m_bQuer = false;
};

using Strings = std::vector<std::string>;
}  // namespace

TEST_F(RoofReportTest, OpenLeavesEverySlotEmptyAndSwitchesLeaveSectionsOut)
{
  Rafter(2);
  const int ausg = m_b->Ausg();
  for (const char* k : {"protSyst", "protQuer", "protLast", "protLastGen", "protKomb"})
    m_b->SetInt(ausg, k, 0);
  C1DachAusgabe& a = Open();
  for (int k = 0; k < C1RTFX::kSlots; ++k)
    EXPECT_TRUE(m_rtf->GetSlot(k).IsEmpty()) << k;
  EXPECT_EQ(a.WriteAbmessungen(), 0);
  EXPECT_EQ(a.WriteMaterial(), 1);  // no switch of its own
  EXPECT_EQ(a.WriteQuerschnitte(), 0);
  EXPECT_EQ(a.WriteBelastung(), 0);
  EXPECT_EQ(a.WriteLasteinflussbreiten(), 0);
  EXPECT_EQ(a.WriteLastProtokoll(), 0);
  EXPECT_EQ(a.WriteKombinationsregeln(), 0);
  const Strings t = Texts();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t[0], "Material");
  EXPECT_FALSE(Has("Abmessungen"));
  EXPECT_FALSE(Has("Querschnitte"));
  EXPECT_FALSE(Has("Belastung"));
  // an annotation that is empty adds nothing, not even its blank paragraphs
  Calls().clear();
  EXPECT_FALSE(m_rtf->WriteAnmerkung("syst", 1, 1));
  EXPECT_TRUE(Calls().empty());
}

TEST_F(RoofReportTest, SpanTableOfARafter)
{
  // h = 5·tan 30° = 2.887, s = 5 / cos 30° = 5.774; the last row: ls, hs, ss of the span l
  Rafter(2);
  Open().WriteAbmessungen();
  EXPECT_EQ(Texts()[0], "Abmessungen");
  EXPECT_EQ(Row("Sparren links", 3), (Strings{"Sparren links", "\\f2 a \\f1=", "30.0 Grad"}));
  EXPECT_EQ(Row("l1 =", 11), (Strings{"l1 =", "5.00 m", "", "h1 =", "2.89 m", "", "s1 =",
                                     "5.77 m", "", "\\qc A", "\\qc starr"}));
  EXPECT_EQ(Row("ls =", 8),
            (Strings{"ls =", "5.00 m", "", "hs =", "2.89 m", "", "ss =", "5.77 m"}));
  EXPECT_FALSE(Has("lku="));
  EXPECT_FALSE(Has("Kehlbalkendach"));
  EXPECT_FALSE(Has("First werden"));
}

TEST_F(RoofReportTest, LowerCantilever)
{
  // 0.8·tan 30° = 0.462, 0.8 / cos 30° = 0.924
  Rafter(2, 0.8);
  Open().WriteAbmessungen();
  EXPECT_EQ(Row("lku=", 8),
            (Strings{"lku=", "0.80 m", "", "hku=", "0.46 m", "", "sku=", "0.92 m"}));
  EXPECT_EQ(Row("l1 =", 2), (Strings{"l1 =", "5.00 m"}));
  EXPECT_FALSE(Has("l2 ="));
  // 0.05: no lku row, and the spans still start at the second support
  Rafter(2, 0.05);
  Open().WriteAbmessungen();
  EXPECT_FALSE(Has("lku="));
  EXPECT_EQ(Row("l1 =", 2), (Strings{"l1 =", "5.00 m"}));
  EXPECT_FALSE(Has("l2 ="));
}

TEST_F(RoofReportTest, SpringCells)
{
  struct Case { double feder; const char* text; };
  const Case cases[] = {{-1.0, "\\qc starr"}, {-1.0005, "\\qc starr"}, {-0.99, "0 kN/m"},
                        {0.4, "0 kN/m"},      {1500.7, "1500 kN/m"},   {0.0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feder);
    New(0);
    const int r = m_b->Bauteil(1, 5.0, 0.0, 0.0);
    m_b->Lager(r, 1, 0.0, 1, 1, "A", 0.0, c.feder);
    m_b->Lager(r, 3, 5.0, 1, 0, "B");
    Open().WriteAbmessungen();
    EXPECT_EQ(Row("l1 =", 12).back(), c.text);
  }
}

TEST_F(RoofReportTest, RoofNotesAndTie)
{
  struct Case { int dachtyp; const char* note; };
  const Case cases[] = {{3, "Das Kehlbalkendach ist verschieblich"},
                        {4, "Das Kehlbalkendach ist unverschieblich"},
                        {1, "Am First werden keine Kräfte übertragen"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dachtyp);
    Rafter(c.dachtyp);
    Open(false).WriteAbmessungen();
    EXPECT_TRUE(Has(c.note));
  }
  // a collar beam in a rafter roof does not stiffen it; the tie only with both values
  Rafter(2);
  m_b->Bauteil(3, 3.0, 1.5, 0.0);
  m_b->Zugband(10000.0, 0.05);
  Open(false).WriteAbmessungen();
  EXPECT_TRUE(Has("\\b Bauteil Kehlbalken 1 hat keine aussteifende Wirkung"));
  EXPECT_EQ(Row("Kehlbalken 1", 3), (Strings{"Kehlbalken 1", "ho=", "1.50 m"}));
  EXPECT_FALSE(Has("Zugband"));
  Rafter(2);
  m_b->Zugband(10000.0, 12.0);
  Open().WriteAbmessungen();
  EXPECT_TRUE(Has("Zugband zwischen den Fußpunkten: E-Modul=  10000.00 MN/m²,   Fläche=  12.00 cm²"));
}

TEST_F(RoofReportTest, MaterialLines)
{
  // DIN 1052:1988: σb 10.0 times 1.0, 0.8333, 0.75 for the service classes
  const char* strength[] = {"10.00", "8.33", "7.50"};
  for (int nk = 1; nk <= 3; ++nk) {
    SCOPED_TRACE(nk);
    Rafter(2);
    C1DachAusgabe& a = Open(false);
    m_input->m_iBemetyp = 6;
    m_input->nutzKlasse = nk;
    m_input->m_Mate1988.Name = "NH II";
    m_input->m_Mate1988.sigma_b = 10.0;
    m_input->m_Mate1988.Ep = 10000.0;
    a.WriteMaterial();
    EXPECT_EQ(Row("\\b NH II", 6),
              (Strings{"\\b NH II", "\\f2s\\sub\\f1 mk", "=", strength[nk - 1], "", "MN/m²"}));
    EXPECT_EQ(Row("E", 3), (Strings{"E", "=", "10000.00"}));
  }
  // EC 5 with an OSB board: the note on the direction; a long name is cut to 25 characters
  Rafter(2);
  C1DachAusgabe& a = Open(false);
  m_input->m_iBemetyp = 3;
  m_input->m_MateEC5.Art = "OSB/3";
  m_input->m_MateEC5.Name = "OSB/3 Platte nach EN 300, 22 mm";
  a.WriteMaterial();
  EXPECT_EQ(Row("\\b OSB/3 Platte nach EN 300,", 2).size(), 2u);
  EXPECT_TRUE(Has("Aufgrund des richtungsabhängigen Tragverhaltens ist die Einbaurichtung auf "
                  "Übereinstimmung mit der rechnerischen Annahme zu überprüfen"));
}

TEST_F(RoofReportTest, CrossSections)
{
  // 8/20: A = b·h = 160 cm², Wy = b·h²/6 = 533.3 cm³, Iy = b·h³/12 = 5333.3 cm⁴ (truncated)
  Rafter(2);
  Open();
  SectionValues();
  m_aus->WriteQuerschnitte();
  EXPECT_TRUE(Has("\\b Der Sparrenabstand beträgt  0.80 m"));
  const Strings row = Row("Sparren links", 5);
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(row[2], "160");
  EXPECT_EQ(row[3], "533");
  EXPECT_EQ(row[4], "5333");
  EXPECT_FALSE(Has("Querschnittsverstärkungen"));

  // a cantilever section on a single rafter; a reinforcement on 1.0 .. 3.0 along the member
  Rafter(0, 0.8);
  Open();
  m_input->m_QuerZus[0].art = 1;
  m_input->m_QuerZus[0].bauteil = 1;
  m_input->m_QuerZus[0].fazit = "HEA 100";
  C1Quer q;
  q.xa = 1.0;
  q.xe = 3.0;
  m_input->m_QuerZus[0].pQuer = &q;
  m_aus->WriteQuerschnitte();
  m_input->m_QuerZus[0].pQuer = nullptr;
  EXPECT_TRUE(Has("Sparren links Kragarm links"));
  // xa = 1.0·cos 30° − 0.8 = 0.066, xl = 2.0·cos 30° = 1.732
  EXPECT_EQ(Row("\\qc  1", 6),
            (Strings{"\\qc  1", "Sparren links", "0.07", "1.73", "", "\\ql HEA 100"}));
  EXPECT_TRUE(Has("Querschnittsverstärkungen"));

  // a hip rafter has no rafter spacing of its own
  m_input->m_iDachtyp = 6;
  Calls().clear();
  m_aus->WriteQuerschnitte();
  EXPECT_TRUE(Has("Querschnitte"));
  EXPECT_FALSE(Has("Sparrenabstand"));
}

TEST_F(RoofReportTest, DeadAndSnowLoads)
{
  Rafter(2, 0.0, 0.0, 35.0);
  const int last = m_b->Last();
  m_b->SetDouble(last, "g_l", 0.5);
  m_b->SetDouble(last, "g_r", 0.6);
  m_b->SetDouble(last, "ga_1_l", 0.05);
  m_b->SetDouble(last, "ga_1_r", 0.08);
  m_b->SetDouble(last, "ga_2_l", 0.05);
  m_b->SetDouble(last, "ga_2_r", 0.2);
  m_b->SetInt(last, "NormEC", 0);
  m_b->SetDouble(last, "sk", 0.85);
  m_b->SetDouble(last, "schneeAnsammHL", 0.05);
  m_b->SetDouble(last, "schneeAnsammHR", 0.06);
  C1DachAusgabe& a = Open();
  m_input->m_Bauteile[1].alpha = 20.0;
  m_input->m_Verwehung[2] = {2.0, 1.2, 3.5, 0.0, 0.0};
  EXPECT_EQ(a.WriteBelastung(), 1);
  EXPECT_EQ(Row("Eigengewicht Sparren", 6),
            (Strings{"Eigengewicht Sparren", "bezogen auf DF", "0.50", "kN/m²", "", "0.60"}));
  EXPECT_FALSE(Has("Feld 1"));
  EXPECT_EQ(RowAt("Ausbaulast   Feld 2", 5), "0.20");
  EXPECT_FALSE(Has("Ausbaulast   Kragarm"));
  // "Lastnorm DIN 1055" before "Schneelasten"; no Ce, Ct, Co
  const Strings t = Texts();
  const auto norm = std::find(t.begin(), t.end(), "Lastnorm DIN 1055");
  const auto snow = std::find(t.begin(), t.end(), "Schneelasten");
  ASSERT_NE(norm, t.end());
  EXPECT_LT(norm, snow);
  EXPECT_FALSE(Has("Ce ="));
  EXPECT_FALSE(Has("Topographiebeiwert"));
  // μ1 = 0.8, μ2 = 0.8 + 0.8·20/30 = 1.33 at 20°; at 35° μ1 = 0.8·(60 − 35)/30 = 0.67, μ2 = 1.6
  EXPECT_EQ(Row("Formbeiwerte Sparren links", 6),
            (Strings{"Formbeiwerte Sparren links", "\\f2 m\\f1\\sub 1", "= 0.80", "",
                     "\\f2 m\\f1\\sub 2", "= 1.33"}));
  EXPECT_EQ(RowAt("Formbeiwerte Sparren rechts", 2), "= 0.67");
  EXPECT_EQ(RowAt("Formbeiwerte Sparren rechts", 5), "= 1.60");
  // a drift of 0.05 m prints nothing, 0.06 m both lines
  EXPECT_FALSE(Has("Schneesack am Sparren links"));
  EXPECT_TRUE(Has("Schneesack am Sparren rechts mit der Höhe des Aufbaus von  0.06 m ist vorhanden"));
  EXPECT_TRUE(Has("Schneesackberechnung mit: \\f2 g\\f1 = 2.00 kN/m3,  \\f2 m\\f1\\sub 2 "
                  "\\nosupersub = 1.20,  ls= 3.50 m"));
  EXPECT_TRUE(Has("Windlasten"));

  // the European standard: Ce, Ct and Co
  Rafter(2);
  m_b->SetInt(m_b->Last(), "NormEC", 1);
  m_b->SetDouble(m_b->Last(), "schneeCe", 0.8);
  m_b->SetDouble(m_b->Last(), "schneeCt", 1.0);
  m_b->SetDouble(m_b->Last(), "windCo", 1.0);
  Open().WriteBelastung();
  EXPECT_TRUE(Has("Lastnorm DIN EN 1991"));
  EXPECT_TRUE(Has("Umgebungskoeffizient  Ce =  0.80"));
  EXPECT_TRUE(Has("Temperaturkoeffizient Ct =  1.00"));
  EXPECT_TRUE(Has("Topographiebeiwert Co =  1.00"));
}

TEST_F(RoofReportTest, WindAndAdditionalLoads)
{
  Rafter(2);
  C1DachAusgabe& a = Open();
  m_input->m_Texte.windRandNicht = true;
  m_input->m_Texte.windHausB = 10.0;
  m_dach->m_dE4 = 1.25;
  C1DachInput::ZusLastDef z;
  z.art = 2;
  z.bauteil = 1;
  z.lastbreite = 1;
  z.xa = 1.5;
  z.qa = 2.0;
  z.artDesc = "Einzellast";
  z.richtgDesc = "vertikal";
  z.einwArtDesc = "ständig";
  m_input->m_ZusLasten.Add(z);
  m_input->MannlastFeld = true;
  a.WriteBelastung();
  EXPECT_TRUE(Has("Wind auf Randbereich des Daches wird nicht berücksichtigt"));
  EXPECT_FALSE(Has("Wind von links wird nicht"));
  EXPECT_TRUE(Has("Traufenlänge der Randzone F =  1.25 m"));
  EXPECT_TRUE(Has("Gebäudebreite  =  10.00 m"));
  EXPECT_FALSE(Has("Abstand Traufe"));
  EXPECT_EQ(Row("Zusatzlasten", 1).size(), 1u);
  const Strings t = Texts();
  const auto zus = std::find(t.begin(), t.end(), "Einzellast");
  ASSERT_NE(zus, t.end());
  EXPECT_EQ(Strings(zus - 1, zus + 7), (Strings{"Sparren links", "Einzellast", "vertikal",
                                                "ständig", "1.50 m", "\\qc -", "2.00 kN",
                                                "\\qc -"}));
  EXPECT_TRUE(Has("Mannlasten"));
  EXPECT_TRUE(Has("Feld-Mannlast wird mit 1.0 kN angesetzt"));
  EXPECT_FALSE(Has("Kragarm-Mannlast"));
}

TEST_F(RoofReportTest, ProtocolOfGeneratedLoads)
{
  Rafter(2, 0.0);
  m_b->SetInt(m_b->Ausg(), "protLastGen", 1);
  m_b->Bauteil(3, 3.0, 1.5, 0.0, 0.0, 0.0, "Holzbalkendecke 1");
  C1DachAusgabe& a = Open(false);
  m_dach->WriteExportEinw();
  auto last = [](int k, int e, int art, double x, double l, const char* code, const char* name) {
    C1Dach::LastDef d;
    d.iBauteil = k;
    d.iEinw = e;
    d.iArt = art;
    d.xa = x;
    d.l = l;
    d.qa = -1.0;
    d.qe = -2.0;
    d.P1 = 0.5;
    d.P3 = -3.0;
    d.sCode = code;
    d.sEinw = name;
    return d;
  };
  // listed by action, then component: action 6 before action 9
  m_dach->m_Lasten.Add(last(1, 9, 1, 0.0, 2.0, "SLZ", "Wind von links, Mittelzone, min cp"));
  m_dach->m_Lasten.Add(last(1, 6, 1, 0.0, 2.0, "SLZ", "Wind von links, Randzone, max. cp"));
  m_dach->m_Lasten.Add(last(3, 1, 1, 0.5, 1.0, "SGZ", "ständige Lasten"));
  m_dach->m_Lasten.Add(last(1, 1, 2, 1.2, 0.0, "FGS", "ständige Lasten"));
  m_dach->m_Lasten.Add(last(1, 27, 2, 1.2, 0.0, "FGS", "not in use"));
  a.WriteLastProtokoll();
  const Strings t = Texts();
  const auto w6 = std::find(t.begin(), t.end(), "Wind links, Randzone, max");
  const auto w9 = std::find(t.begin(), t.end(), "Wind links, Mittelzone, min");
  ASSERT_NE(w6, t.end());
  ASSERT_NE(w9, t.end());
  EXPECT_LT(w6, w9);
  // positions along the rafter in plan: 0 and 2·cos 30° = 1.73
  EXPECT_EQ(Strings(w6, w6 + 7), (Strings{"Wind links, Randzone, max", "Sparren links",
                                          "senkrecht", "0.00", "1.73", "-1.00", "-2.00"}));
  EXPECT_EQ(Row("Decke 1", 4), (Strings{"Decke 1", "vertikal", "0.50", "1.00"}));
  // the kind-2 sub-heading "Einzellasten" writes nothing; the point-load row has six values
  // in seven columns: the last one goes to the seventh
  const auto p = std::find(t.begin(), t.end(), "vert./hor.");
  ASSERT_NE(p, t.end());
  EXPECT_EQ(Strings(p - 2, p + 5), (Strings{"ständige Lasten", "Sparren links", "vert./hor.",
                                            "1.20", "0.50", "", "-3.00"}));
  EXPECT_FALSE(Has("not in use"));
}

TEST_F(RoofReportTest, CombinationRules)
{
  Rafter(2);
  m_b->SetInt(m_b->Ausg(), "protKomb", 1);
  C1DachAusgabe& a = Open();
  C1Komb& k = m_drovik->m_Komb;
  const int lfG = k.GetLastfall(1, 0);
  const int lfG2 = k.GetLastfall(1, 1);
  const int lfW = k.GetLastfall(6, 0);
  k.m_Beiwerte.SetKategorie(k.GetEinwirkungPtr(6)->Art, "Windlasten", 0.6, 0.2, 0.0);
  k.GetEinwirkungPtr(1)->KLED = 1;
  k.mKombAnz = 2;
  SKombination* c = k.GetKombination(1);
  c->Art = 1;
  c->Anz = 3;
  const int lf[3] = {lfG, lfG2, lfW};
  for (int j = 0; j < 3; ++j) {
    c->Lf[j + 1] = lf[j];
    c->ga_o[j + 1] = j < 2 ? 1.35 : 1.5;
    c->ga_u[j + 1] = j < 2 ? 1.0 : 0.0;
    c->ksi[j + 1] = j < 2 ? 1.0 : 0.6;
  }
  *k.GetKombination(2) = *c;
  k.GetKombination(2)->Art = 4;
  ASSERT_EQ(m_input->m_iLaendercode, 1);
  a.WriteKombinationsregeln();
  // two load cases of action 1 in a row give one row; the number only in the first row
  EXPECT_EQ(Row("1", 8), (Strings{"1", "ständige Lasten", "ständig", "1.35", "1.00", "1.00",
                                  "", "Tragfähigkeit"}));
  EXPECT_EQ(Row("Wind links, Randzone, max", 7),
            (Strings{"Wind links, Randzone, max", "kurz/sehr kurz", "1.50", "0.00", "0.60", "",
                     "Tragfähigkeit"}));
  int rows = 0;
  for (const std::string& s : Texts())
    rows += s == "Tragfähigkeit";
  EXPECT_EQ(rows, 2);  // combination 2 of kind 4 writes nothing
  // without the national annex only "kurz"
  m_input->m_iLaendercode = 0;
  Calls().clear();
  a.WriteKombinationsregeln();
  EXPECT_EQ(RowAt("Wind links, Randzone, max", 1), "kurz");
  // DIN 1052:1988 writes no combination rules
  m_input->m_iBemetyp = 6;
  Calls().clear();
  EXPECT_EQ(a.WriteKombinationsregeln(), 0);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(RoofReportTest, IndexOutsideTheInputEndsTheSection)
{
  Rafter(2);
  C1DachAusgabe& a = Open();
  C1DachInput::LastBreiteDef b;
  b.bauteil = 12;
  m_input->m_LastBreiten.Add(b);
  EXPECT_THROWS_FRAMEWORK(a.WriteLasteinflussbreiten(), CInvalidArgException);
}

TEST_F(RoofReportTest, ShortNamesAndDirections)
{
  struct Case { const char* desc; const char* kurz; };
  const Case cases[] = {{"Wind von links, Mittelzone, min cp", "Wind links, Mittelzone, min"},
                        {"Wind von links, Randzone, max. cp", "Wind links, Randzone, max"},
                        {"Wind von rechts, Randzone, min. cp", "Wind rechts, Randzone, min"},
                        {"Wind auf Giebel, Mittelzone, max cp", "Wind Giebel, Mittelzone, max"},
                        {"Schnee Verteilung a", "Schnee Verteilung a"}};
  for (const Case& c : cases)
    EXPECT_EQ(C1DachAusgabe::KurzName(c.desc), c.kurz);
  EXPECT_EQ(C1DachAusgabe::RichtungsText("SPZ", false), "vert./proj.");
  EXPECT_EQ(C1DachAusgabe::RichtungsText("SPZ", true), "vert./proj");
  EXPECT_EQ(C1DachAusgabe::RichtungsText("FLS", true), "senkr./paral.");
  EXPECT_EQ(C1DachAusgabe::RichtungsText("XYZ", false), "XYZ");
}

namespace
{
// The report steps of the calculation entry that these sections cover: open, the annotations
// "var" and "steu", system and material, cross-sections, loads, and the closing annotation.
bool WriteReportSteps(C1DachAusgabe& a, C1RTFX& rtf)
{
  a.OpenRtf();
  rtf.WriteAnmerkung("var", 1, 1);
  rtf.WriteAnmerkung("steu", 1, 1);
  rtf.WriteAnmerkung("syst", 1, 1);
  a.WriteAbmessungen();
  a.WriteMaterial();
  rtf.WriteAnmerkung("quer", 1, 1);
  a.WriteQuerschnitte();
  rtf.WriteAnmerkung("last", 1, 1);
  a.WriteBelastung();
  a.WriteLasteinflussbreiten();
  a.WriteLastProtokoll();
  a.WriteKombinationsregeln();
  rtf.WriteAnmerkung("resu", 1, 1);
  return rtf.Close(0);
}
}  // namespace

// The report of a rafter roof written by the report generator itself; left as
// build/tests/output/roof_report.rtf for a look (soffice --headless --convert-to pdf).
TEST_F(RoofReportTest, ReportFileOfARafterRoof)
{
  Rafter(2, 0.5);
  const int root = TRELM_GetRootElement(m_b->Doc());
  const int notes = TRELM_AddChildElement(TRELM_FindFirstChild(root, "input"), "annotations");
  TRELM_SetString(notes, "syst", "Bestandsdach, Sparren nach Aufmaß.");
  TRELM_SetString(notes, "resu", "Ende der Berechnung.");
  // with the element "ausg" present, a switch it does not hold is off
  for (const char* k : {"protSyst", "protQuer", "protLast", "protLastGen"})
    m_b->SetInt(m_b->Ausg(), k, 1);
  m_b->SetDouble(m_b->Last(), "sk", 0.85);
  m_b->SetDouble(m_b->Last(), "g_l", 0.5);
  m_b->SetDouble(m_b->Last(), "g_r", 0.5);
  SetRtfGenerator(nullptr);
  C1DachAusgabe& a = Open(true, false);
  SectionValues();
  C1Dach::LastDef l;
  l.iBauteil = 1;
  l.iEinw = 1;
  l.iArt = 1;
  l.l = 5.77;
  l.qa = l.qe = -0.4;
  l.sCode = "SGZ";
  l.sEinw = "ständige Lasten";
  m_dach->m_Lasten.Add(l);
  ASSERT_TRUE(WriteReportSteps(a, *m_rtf));

  const fs::path report = fs::path(std::string(m_ostrel->m_sFiledpf) + ".rtf");
  ASSERT_TRUE(fs::exists(report)) << report;
  std::ifstream in(report, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string rtf = ss.str();
  size_t at = 0;
  for (const char* heading : {"Bestandsdach", "Abmessungen", "Material", "Querschnitte",
                              "Belastung", "Schneelasten", "Windlasten", "Protokoll der",
                              "Ende der Berechnung"}) {
    const size_t p = rtf.find(heading, at);
    EXPECT_NE(p, std::string::npos) << heading;
    if (p != std::string::npos)
      at = p;
  }
  const fs::path sample = fs::path(OSTREL_BUILD_ROOT) / "tests" / "output" / "roof_report.rtf";
  fs::create_directories(sample.parent_path());
  fs::copy_file(report, sample, fs::copy_options::overwrite_existing);
}
