// The hanger's report over small documents: the screw-bolt block with its strength behind the
// allowed force, the areas and lengths from the input, the utilisation marks, the blocks that
// depend on the cross timber, the bolt hole, "ok" and the tension, the short form and the pictures.
#include "ostrel_test_support.h"
#include "CConnectionReport.h"

#include "hanger_test_support.h"
#include "report_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class HangerReport : public TimberMaterials
{
protected:
  HangerReport() : m_dir(ProcessTempPath("hanger_report_test"))
  {
    std::filesystem::create_directories(m_dir);
    m_doc = std::make_unique<ConnectionDocument>(m_dir / "pos1.vkx", "TIRSK", "H1");
    const TRELM_HANDLE in = m_doc->hInput;
    TRELM_SetInt(in, "Norm", 2);
    TRELM_SetInt(in, "NAD", 1);
    TRELM_SetInt(in, "Verfahren", 1);
    m_anschluss = TRELM_AddChildElement(in, "anschluss");
    TRELM_SetString(m_anschluss, "Feuchte", "Nutzungsklasse 1");
    TRELM_SetString(m_anschluss, "Bolzen", "M 20");
    TRELM_SetInt(m_anschluss, "Querholz", 1);
    TRELM_SetInt(m_anschluss, "Bohrung", 1);
    const TRELM_HANDLE naht = TRELM_AddChildElement(in, "naht");
    TRELM_SetDouble(naht, "aw", 4.0);
    TRELM_SetDouble(naht, "al", 60.0);
    hanger_test::Member(in, "balken_0", 12, 24);
    hanger_test::Member(in, "balken_1", 12, 12);
    hanger_test::Member(in, "balken_2", 10, 16);
    hanger_test::Plate(in, "blech_0", 60, 8, 200);
    hanger_test::Plate(in, "blech_1", 120, 15, 160);
    CVerbind v;
    hanger_test::SelectFastener(v, 2, 21, 10, "Bolzen", "M 12", 0.8, 6.0, "S235", 12.0, 12.0, "C24");
    v.AnzF = 2;
    v.AnzS = 2;
    v.aup.SetValue(8.4);
    v.aus.SetValue(4.8);
    v.UpdateFastenerCount();
    v.WriteToDocument(in, 10);
    const TRELM_HANDLE loads = TRELM_AddChildElement(m_doc->hData, "lasten_0");
    TRELM_SetDouble(loads, "Nb", 1.0);
    TRELM_SetDouble(loads, "Ab", 24.0);
    TRELM_SetDouble(loads, "Aq", 20.0);
    TRELM_SetInt(loads, "HZ", 2);
    TRELM_SetInt(m_doc->hResult, "maxLF", 1);
    m_case = TRELM_AddChildElement(m_doc->hResult, "LF_1");
    Set("zulN_Blz", 40.0);
    Set("N_Blz", 8.0);
    Set("rel_N_Blz", 0.8);
    TRELM_SetInt(m_case, "ok", 1);
    Set("Zugkraft", 2.0);
    Set("zulN_H", 10.0);
    Set("relZug", 0.2);
    Set("zulN_Verb", 24.0);
  }
  ~HangerReport() override
  {
    m_doc.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  void Set(const char* key, double v) { TRELM_SetDouble(m_case, key, v); }
  void Write(int nReport = 1)
  {
    m_rec.Clear();
    CConnectionReport report;
    report.WriteReport(m_doc->hInput, m_doc->hData, m_doc->hResult, 0, nReport);
    EXPECT_FALSE(m_rec.BrokenRow());
  }
  // The n lines from the first one equal to the text.
  std::vector<std::string> From(const std::string& line, int n) const
  {
    const int i = m_rec.Find(line);
    if (i < 0)
      return {"(no line " + line + ")"};
    const auto& l = m_rec.Lines();
    return std::vector<std::string>(l.begin() + i, l.begin() + std::min<size_t>(l.size(), i + n));
  }
  bool HasText(const std::string& part) const
  {
    for (const std::string& l : m_rec.Lines())
      if (l.find(part) != std::string::npos)
        return true;
    return false;
  }

  std::filesystem::path m_dir;
  std::unique_ptr<ConnectionDocument> m_doc;
  TRELM_HANDLE m_anschluss = 0, m_case = 0;
  RtfRecorder m_rec;
};

TEST_F(HangerReport, BoltBlockCellByCell)
{
  Write();
  // A_s of M 20 = 245 mm² = 2.45 cm²; allowed stress behind zulN_Blz 40 kN:
  // 40 kN / 2.45 cm² = 16.327 kN/cm² = 163.27 N/mm²
  EXPECT_EQ(From("7|-4|Schraubenbolzen:", 20),
            (std::vector<std::string>{"7|-4|Schraubenbolzen:", "7|0|", "11|3|5.00 5.00 5.00",
                                      "18|", "18|\\ql Querschnitt je Bolzen:", "18|\\ql A = 2.45 cm²",
                                      "18|", "18|\\ql zul. Spannung im Bolzen:", "18|\\ql zul.{\\f2s} = 163.27 N/mm²",
                                      "18|", "18|\\ql zul. Zugkraft je Bolzen:", "18|\\ql N = 40.00 kN",
                                      "18|", "18|\\ql Zugkraft je Bolzen:", "18|\\ql N = 8.00 kN",
                                      "18|", "18|\\ql Auslastung:", "18|\\ql rel.N = 0.800 {\\f2 £} 1.00", "14", "7|0|"}));
}

TEST_F(HangerReport, BoltAreaAndStrengthBySizeAndStandard)
{
  // M 7 is not listed: M 6's 20.1 mm² = 0.20 cm²
  TRELM_SetString(m_anschluss, "Bolzen", "M 7");
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\ql A = 0.20 cm²"));
  // zulN_Blz 0: no stress to print
  TRELM_SetString(m_anschluss, "Bolzen", "M 20");
  Set("zulN_Blz", 0.0);
  Write();
  EXPECT_EQ(From("18|\\ql zul. Spannung im Bolzen:", 2), (std::vector<std::string>{"18|\\ql zul. Spannung im Bolzen:",
                                                                                     "18|\\ql zul.{\\f2s} = 0.00 N/mm²"}));
  // DIN 1052:1988: the bolt's 11.2 kN/cm² gives zulN_Blz = 11.2 * 2.45 = 27.44 kN and back
  // 10 * 27.44 / 2.45 = 112.00 N/mm²
  TRELM_SetInt(m_doc->hInput, "Norm", 0);
  Set("zulN_Blz", 27.44);
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\ql zul.{\\f2s} = 112.00 N/mm²"));
}

TEST_F(HangerReport, UtilisationMarks)
{
  const struct
  {
    double n, rel;
    const char* cell;
  } cases[] = {{8.0, 0.8, "18|\\ql rel.N = 0.800 {\\f2 £} 1.00"},
               {12.0, 1.2, "18|\\ql \\cf6 rel.N = 1.200 > 1.00"},
               // exactly 1.0 passes and reads "1.000 <= 1.00" (the symbol font's "£")
               {10.0, 1.0, "18|\\ql rel.N = 1.000 {\\f2 £} 1.00"}};
  Set("zulN_Blz", 10.0);
  for (const auto& c : cases)
  {
    Set("N_Blz", c.n);
    Set("rel_N_Blz", c.rel);
    Write();
    EXPECT_TRUE(m_rec.Has(c.cell)) << c.cell;
  }
}

TEST_F(HangerReport, AreasLengthsAndResistancesFromTheInput)
{
  Set("A_Naht", 480.0);   // mm²: two welds a 4 mm, l 60 mm, 2 * 4 * 60 = 480 mm² = 4.80 cm²
  // the pressure plate as the calculation gives it: span between the bolts 11.2 cm, cantilevers
  // 2.4 cm, the bolt through the beam so that the load runs over the plate's 16 cm, q 275 kN/m
  // (44 kN / 0.16 m), the effective width b - (d + 1 mm) = 10 cm
  Set("l", 11.2);
  Set("c", 2.4);
  Set("Last", 275.0);
  Set("bm", 10.0);
  Set("NettoA2", 15.0);
  // the steel parts' design self-weights: plate 12 · 1.5 · 16 = 288 cm³ · 78.5 kN/m³ · 1.35 =
  // 0.030521 kN
  Set("G_Platte", 0.030521);
  Set("gamma_G", 1.35);
  // the straps' eccentricity moment from the library in kNcm: 7.2 kNcm = 0.072 kNm
  Set("M_La", 7.2);
  Set("NH", 1.6);
  Write();
  EXPECT_EQ(From("18|\\ql Schweißnahtfläche je Bolzen:", 2),
            (std::vector<std::string>{"18|\\ql Schweißnahtfläche je Bolzen:", "18|\\ql A = 4.80 cm²"}));
  // the cross timber lies on the beam: its own support force (Aq 20 kN) over the beam's 12 cm times
  // the cross timber's 10 cm, 120 cm², in the cross timber's block and as the beam's upper face;
  // the beam bears on the plate with its own and the cross timber's, 24 + 20 = 44 kN
  Set("Druckfl", 144.0);
  Write();
  EXPECT_EQ(From("18|\\ql Querpressung:", 6),
            (std::vector<std::string>{"18|\\ql Querpressung:", "18|\\ql Auflagerkraft:", "18|\\ql Fd = 20.00 kN", "18|",
                                      "18|\\ql Druckfläche:", "18|\\ql A = 120.00 cm²"}));
  EXPECT_EQ(From("18|\\ql Querpressung unten:", 6),
            (std::vector<std::string>{"18|\\ql Querpressung unten:", "18|\\ql Auflagerkraft:", "18|\\ql Fd = 44.00 kN",
                                      "18|", "18|\\ql Druckfläche:", "18|\\ql A = 144.00 cm²"}));
  EXPECT_EQ(From("18|\\ql Querpressung oben:", 6),
            (std::vector<std::string>{"18|\\ql Querpressung oben:", "18|\\ql Auflagerkraft:", "18|\\ql Fd = 20.00 kN",
                                      "18|", "18|\\ql Druckfläche:", "18|\\ql A = 120.00 cm²"}));
  // the cross timber's block comes first, then the beam's: its bearing on the plate, then its upper
  // face under the cross timber
  const auto at = [&](const std::string& line) {
    return std::find(m_rec.Lines().begin(), m_rec.Lines().end(), line) - m_rec.Lines().begin();
  };
  EXPECT_LT(at("7|-4|Querholz über dem aufzuhängenden Bauteil:"), at("7|-4|Aufzuhängender Balken:"));
  EXPECT_LT(at("7|-4|Aufzuhängender Balken:"), at("18|\\ql Querpressung unten:"));
  EXPECT_LT(at("18|\\ql Querpressung unten:"), at("18|\\ql Querpressung oben:"));
  EXPECT_EQ(From("18|\\ql Spannweite:", 2), (std::vector<std::string>{"18|\\ql Spannweite:", "18|\\ql l = 11.20 cm"}));
  EXPECT_EQ(From("18|\\ql Länge Kragarme:", 2),
            (std::vector<std::string>{"18|\\ql Länge Kragarme:", "18|\\ql c = 2.40 cm"}));
  EXPECT_EQ(From("18|\\ql Lastlänge:", 2), (std::vector<std::string>{"18|\\ql Lastlänge:", "18|\\ql l = 16.00 cm"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql q = 275.00 kN/m"));
  EXPECT_TRUE(m_rec.Has("18|\\ql b{\\sub m} = 10.00 cm"));
  EXPECT_TRUE(m_rec.Has("18|\\ql d = 1.50 cm"));
  EXPECT_EQ(From("7|-4|Eigenlasten der Stahlteile:", 6).back(), "18|\\ql G{\\sub d} = 0.031 kN");
  EXPECT_TRUE(m_rec.Has("18|\\ql {\\f2g}{\\sub G} = 1.35"));
  EXPECT_EQ(std::count(m_rec.Lines().begin(), m_rec.Lines().end(), std::string("18|\\ql M = 0.072 kNm")), 2);
  // zulN_Verb 24 kN is one bolt's over both shear planes; the group carries n_ef = 1.6 · 2 = 3.2
  // of them: 76.80 kN
  EXPECT_EQ(From("18|\\ql Je Bolzen übertragbar:", 2),
            (std::vector<std::string>{"18|\\ql Je Bolzen übertragbar:", "18|\\ql R{\\sub d} = 24.00 kN"}));
  EXPECT_EQ(From("18|\\ql Insgesamt übertragbar:", 2),
            (std::vector<std::string>{"18|\\ql Insgesamt übertragbar:", "18|\\ql R{\\sub d} = 76.80 kN"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql 2 x 2 = 4 Bolzen ØM 12"));
  // the member table with the plates in their order b/l/t and b/h/l
  EXPECT_TRUE(m_rec.Has("18|\\ql b/h/t = 120/160/15 mm"));
  EXPECT_TRUE(m_rec.Has("18|\\ql b/h/l = 60/8/200 mm"));
  EXPECT_TRUE(m_rec.Has("18|\\ql b/h = 10.0/16.0 cm"));
}

TEST_F(HangerReport, AllFastenersCompressedAndNegligibleTension)
{
  // the compression zone reaches over every fastener row: no couple, the moment is not carried
  TRELM_SetInt(m_case, "ok", 0);
  Write();
  EXPECT_TRUE(m_rec.Has("7|0|\\ql \\cf6 Alle Verbindungsmittel überdrückt!"));
  EXPECT_FALSE(m_rec.Has("7|-4|Nachweis der Zugkraft in den Bolzen:"));
  EXPECT_FALSE(HasText("vernachlässigbar"));

  TRELM_SetInt(m_case, "ok", 1);
  Set("Zugkraft", 0.05);
  Write();
  EXPECT_TRUE(HasText("im Bolzen ist mit 0.050 kN vernachlässigbar klein."));
  EXPECT_FALSE(m_rec.Has("7|-4|Nachweis der Zugkraft in den Bolzen:"));

  // one strap's fasteners take 2 kN, the most loaded of them 1.2 kN against R_ax,d 10 kN
  Set("Zugkraft", 2.0);
  Set("N_Zug", 1.2);
  Set("relZug", 0.12);
  Write();
  EXPECT_EQ(From("7|-4|Nachweis der Zugkraft in den Bolzen:", 16),
            (std::vector<std::string>{"7|-4|Nachweis der Zugkraft in den Bolzen:", "7|0|", "11|3|5.00 5.00 5.00", "18|",
                                      "18|\\ql Zugkraft je Lasche:", "18|\\ql N{\\sub d} = 2.00 kN", "18|",
                                      "18|\\ql Zulässig je Bolzen:", "18|\\ql R{\\sub ax,d} = 10.00 kN", "18|",
                                      "18|\\ql senkrecht zur Faser:", "18|\\ql n = 2", "18|",
                                      "18|\\ql Vorhandene Zugkraft:", "18|\\ql N{\\sub d} = 1.20 kN", "18|"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql rel.N = 0.120 {\\f2 £} 1.00"));
  EXPECT_FALSE(HasText("keine Zugkraft aufnehmen"));

  // no axial resistance (a plain dowel): the tension is not carried, said in colour 6
  Set("zulN_H", 0.0);
  Set("relZug", 1e9);
  Write();
  EXPECT_TRUE(m_rec.Has("7|0|\\ql \\cf6 Die Verbindungsmittel können keine Zugkraft aufnehmen: der Nachweis ist "
                        "nicht erbracht."));
  EXPECT_FALSE(HasText("1000000000"));
}

TEST_F(HangerReport, WithoutCrossTimber)
{
  Write();
  EXPECT_TRUE(m_rec.Has("7|-4|Querholz über dem aufzuhängenden Bauteil:"));
  EXPECT_TRUE(m_rec.Has("18|\\ql Querpressung oben:"));
  EXPECT_TRUE(m_rec.Has("18|\\qc Querh."));
  TRELM_SetInt(m_anschluss, "Querholz", 0);
  Write();
  EXPECT_FALSE(m_rec.Has("7|-4|Querholz über dem aufzuhängenden Bauteil:"));
  EXPECT_FALSE(m_rec.Has("18|\\ql Querpressung oben:"));
  EXPECT_FALSE(m_rec.Has("18|\\qc Querh."));
  EXPECT_FALSE(m_rec.Has("18|\\ql Querbalken:"));
  // method 1 without cross timber: six columns, LF N Q M A class
  EXPECT_TRUE(m_rec.Has("11|6|1.00 2.00 2.00 2.00 2.00 4.00"));
  EXPECT_EQ(From("18|\\qc 1", 6), (std::vector<std::string>{"18|\\qc 1", "18|\\qc 1.00 kN", "18|\\qc 0.00 kN",
                                                              "18|\\qc 0.00 kNm", "18|\\qc 24.00 kN", "18|\\ql mittel"}));
}

// The cross timber's bending and shear as the calculation leaves them (its A_n 99.6 cm², sigma
// 10.0402 and tau 1.50602 N/mm² of V_q 5 kN and M_q 2 kNm, 0.577894 and 0.543842; see the
// calculation's test): computed, with the forces it took from the load case; not verified where the
// bolt passes the cross timber and the case holds none of its forces (1e9), the missing keys named;
// left out with a note where the bolt does not pass it and the case holds none.
TEST_F(HangerReport, CrossTimberBendingAndShear)
{
  const TRELM_HANDLE loads = TRELM_FindFirstChild(m_doc->hData, "lasten_0");
  const auto count = [&](const std::string& line) { return std::count(m_rec.Lines().begin(), m_rec.Lines().end(), line); };
  TRELM_SetInt(m_anschluss, "Bohrung", 2);
  TRELM_SetDouble(loads, "Qq", 5.0);
  TRELM_SetDouble(loads, "Mq", 2.0);
  Set("NettoA4", 99.6);
  Set("Sigma1", 10.040161);
  Set("relSigma1", 0.577894);
  Set("Schub1", 1.506024);
  Set("relSchub1", 0.543842);
  Write();
  EXPECT_EQ(From("18|\\ql Biegung und Schub:", 24),
            (std::vector<std::string>{"18|\\ql Biegung und Schub:", "18|\\ql Schnittgrößen:", "18|\\ql N{\\sub d} = 0.00 kN",
                                      "18|", "18|", "18|\\ql V{\\sub d} = 5.00 kN",
                                      "18|", "18|", "18|\\ql M{\\sub d} = 2.00 kNm",
                                      "18|", "18|\\ql Fläche:", "18|\\ql A{\\sub n} = 99.60 cm²",
                                      "18|", "18|\\ql vorh. Spannungen:", "18|\\ql vorh.{\\f2s} = 10.04 N/mm²",
                                      "18|", "18|", "18|\\ql vorh.{\\f2t} = 1.51 N/mm²",
                                      "18|", "18|\\ql Ausnutzungen:", "18|\\ql rel.{\\f2s} = 0.578 {\\f2 £} 1.00",
                                      "18|", "18|", "18|\\ql rel.{\\f2t} = 0.544 {\\f2 £} 1.00"}));
  EXPECT_FALSE(HasText("nicht nachgewiesen"));

  TRELM_DeleteAttr(loads, "Qq");
  TRELM_DeleteAttr(loads, "Mq");
  TRELM_DeleteAttr(m_case, "Sigma1");
  TRELM_DeleteAttr(m_case, "Schub1");
  Set("relSigma1", 1e9);
  Set("relSchub1", 1e9);
  Write();
  EXPECT_EQ(From("18|\\ql Biegung und Schub:", 15),
            (std::vector<std::string>{"18|\\ql Biegung und Schub:", "18|\\ql Fläche:", "18|\\ql A{\\sub n} = 99.60 cm²",
                                      "18|", "18|\\ql vorh. Spannungen:", "18|\\ql vorh.{\\f2s} = --",
                                      "18|", "18|", "18|\\ql vorh.{\\f2t} = --",
                                      "18|", "18|\\ql Ausnutzungen:", "18|\\ql \\cf6 rel.{\\f2s}: nicht nachgewiesen",
                                      "18|", "18|", "18|\\ql \\cf6 rel.{\\f2t}: nicht nachgewiesen"}));
  EXPECT_TRUE(m_rec.Has("7|0|\\ql \\cf6 Das Querholz ist auf Biegung und Schub nicht nachgewiesen: der "
                        "Schraubenbolzen durchdringt es, und seine Schnittgrößen am Anschluss fehlen (lasten_0: Nq, "
                        "Qq, Mq)."));
  EXPECT_FALSE(HasText("1000000000"));
  // the cross timber's, the beam's and the pressure plate's groups
  EXPECT_EQ(count("18|\\ql Biegung und Schub:"), 3);

  TRELM_SetInt(m_anschluss, "Bohrung", 1);
  TRELM_DeleteAttr(m_case, "relSigma1");
  TRELM_DeleteAttr(m_case, "relSchub1");
  Write();
  EXPECT_TRUE(m_rec.Has("7|0|Biegung und Schub des Querholzes werden hier nicht nachgewiesen: der Schraubenbolzen "
                        "durchdringt es nicht, und seine Schnittgrößen am Anschluss sind nicht angegeben (lasten_0: "
                        "Nq, Qq, Mq)."));
  EXPECT_EQ(count("18|\\ql Biegung und Schub:"), 2);
  EXPECT_FALSE(HasText("\\cf6 rel."));
}

TEST_F(HangerReport, ShortFormLeavesOutTheInputHeadingsAndTables)
{
  TRELM_SetInt(m_doc->hInput, "Ausgabe", 1);   // materials
  TRELM_SetString(m_doc->hInput, "annotation_1", "Anmerkung eins");
  TRELM_SetString(m_doc->hInput, "annotation_3", "Anmerkung drei");
  Write(1);
  EXPECT_TRUE(m_rec.Has("7|-2|Eingabedaten"));
  EXPECT_TRUE(m_rec.Has("7|0|Anmerkung eins"));
  EXPECT_TRUE(m_rec.Has("7|-3|Materialien:"));
  EXPECT_TRUE(m_rec.Has("7|-3|Schnittgrößen:"));
  // the three members of one timber, straps and plate of one steel: a block each
  const auto& l = m_rec.Lines();
  EXPECT_EQ(std::count(l.begin(), l.end(), "18|\\ql EModul"), 2);
  // f_y,k of S235 (EN 1993-1-1 table 3.1): 235 N/mm²
  EXPECT_EQ(From("18|\\ql f\\sub yk", 3), (std::vector<std::string>{"18|\\ql f\\sub yk", "18|=", "17|@0|235.00"}));
  Write(0);
  for (const char* line : {"7|-2|Eingabedaten", "7|0|Anmerkung eins", "7|0|Anmerkung drei", "7|-3|Materialien:",
                           "7|-3|Schnittgrößen:", "18|\\ql Querbalken:"})
    EXPECT_FALSE(m_rec.Has(line)) << line;
  EXPECT_TRUE(m_rec.Has("18|\\ql Aufgehängter Balken:"));
  EXPECT_TRUE(m_rec.Has("18|\\ql Verbindungsmittel:"));
  EXPECT_TRUE(m_rec.Has("7|-2|Nachweis:"));
}

TEST_F(HangerReport, DecisiveCaseModeReadsEachBlocksLoadCase)
{
  TRELM_SetInt(m_doc->hInput, "Ausgabe", 1 << 7);
  TRELM_SetInt(m_doc->hResult, "maxLF", 3);
  // the support forces of load cases 1 to 3: 10, 20, 30 kN ("NH", the effective fastener count,
  // is no force and is not printed as one)
  for (int k = 1; k <= 3; ++k)
  {
    const TRELM_HANDLE loads = ConnectionDocument::Child(m_doc->hData, ("lasten_" + std::to_string(k - 1)).c_str());
    TRELM_SetDouble(loads, "Ab", 10.0 * k);
    TRELM_SetDouble(ConnectionDocument::Child(m_doc->hResult, ("LF_" + std::to_string(k)).c_str()), "NH", 1.6);
  }
  TRELM_SetInt(m_anschluss, "Querholz", 0);    // the hung beam's bearing is the first of the report
  TRELM_SetInt(m_doc->hResult, "mass4", 2);    // the hung beam's cross pressure: load case 2
  TRELM_SetInt(m_doc->hResult, "mass10", 3);   // the pressure plate's bending: load case 3
  TRELM_SetDouble(ConnectionDocument::Child(m_doc->hResult, "LF_3"), "Last", 30.0);
  Write();
  EXPECT_FALSE(HasText("7|-3|Lastfall"));
  EXPECT_EQ(From("18|\\ql Querpressung unten:", 3),
            (std::vector<std::string>{"18|\\ql Querpressung unten:", "18|\\ql Auflagerkraft:", "18|\\ql Fd = 20.00 kN"}));
  EXPECT_EQ(From("18|\\ql Systemwerte:", 3), (std::vector<std::string>{"18|\\ql Systemwerte:",
                                                                          "18|\\ql Auflagerkraft aus Balken:",
                                                                          "18|\\ql A = 30.00 kN"}));
}

TEST_F(HangerReport, Pictures)
{
  // bit 2 the geometry, bit 5 the hung beam's check picture
  TRELM_SetInt(m_doc->hInput, "Ausgabe", (1 << 2) | (1 << 5));
  {
    PictureRecorder pictures;
    Write();
    const auto& p = pictures.Pictures();
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ((std::vector<int>{p[0].nDetail, p[0].nLoadCase, p[0].nFlag1, p[0].nFlag2, p[0].nFlag3, p[0].nExtra}),
              (std::vector<int>{-2, 1, 1, 0, 0, 0}));
    EXPECT_EQ((std::vector<int>{p[1].nDetail, p[1].nLoadCase, p[1].nFlag1, p[1].nFlag2, p[1].nFlag3, p[1].nExtra}),
              (std::vector<int>{0, -1, 0, 0, 0, 0}));
    // the pressure plate's system: the load case as it is
    EXPECT_EQ((std::vector<int>{p[2].nDetail, p[2].nLoadCase, p[2].nExtra}), (std::vector<int>{-1, 1, 0}));
    EXPECT_TRUE(m_rec.Has("9|TirskGeomGraf.emf|15.00|0.00|exists"));
    EXPECT_TRUE(m_rec.Has("9|TirskNettoGraf.emf|7.50|0.00|exists"));
    EXPECT_TRUE(m_rec.Has("9|TirskNettoGraf.emf|15.00|0.00|exists"));
  }
  // without a drawer no connection picture, while the layout of a grid with an empty position
  // draws itself
  CVerbind v;
  v.ReadFromDocument(m_doc->hInput, 10, false, false);
  v.AktiveVM[3] = false;
  v.WriteToDocument(m_doc->hInput, 10);
  Write();
  EXPECT_TRUE(m_rec.Lines(9).empty());
  EXPECT_EQ(m_rec.Lines(19), std::vector<std::string>{"19|TirskLayoutGraf.emf|4.50|5.00|exists"});
}

}  // namespace
