// The post on sill's report: the whole log of the post program's short report, the post base
// with its verdicts by utilisation and density, the load table by components and classes, the
// kind of connection of the post program and the passes of own positions.
#include "CConnectionReport.h"

#include "beamsupport_report_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class SillReport : public BeamSupportReportTest
{
protected:
  SillReport()
  {
    TRELM_SetString(m_doc->hInput, "modulename", "H9");
    TRELM_SetInt(m_anschluss, "Art", 1);
    Member(m_doc->hInput, "Stuetze1", 14, 14);
    Member(m_doc->hInput, "Schwelle", 16, 16);
  }
  // The post program's call: an edge post 14/14 on a sill 16/16, both C24, under EC 5 (DE).
  void UsePostProgram(int nArt)
  {
    const TRELM_HANDLE in = m_doc->hInput;
    TRELM_SetString(in, "progname", "PEMLOR");
    TRELM_SetString(in, "modulename", "H1");
    TRELM_DeleteAllElements(in, "anschluss");
    TRELM_SetInt(in, "norm", 2);
    TRELM_SetInt(in, "NAD", 1);
    TRELM_SetInt(in, "Norm", 0);
    TRELM_SetInt(in, "art", nArt);
    TRELM_SetInt(in, "Rand", 1);
    TRELM_SetDouble(in, "bx_col", 14.0);
    TRELM_SetDouble(in, "by_col", 14.0);
    TRELM_SetString(in, "Mat_col", "C24");
    TRELM_SetDouble(in, "b_cill", 16.0);
    TRELM_SetDouble(in, "h_cill", 16.0);
    TRELM_SetString(in, "Mat_cill", "C24");
    ConnectionDocument::Child(m_doc->hResult, "all");
  }
  void SillLoad(int i, double Az, int kled)
  {
    const TRELM_HANDLE h = ConnectionDocument::Child(m_doc->hData, ("lasten_" + std::to_string(i)).c_str());
    TRELM_SetDouble(h, "Az", Az);
    TRELM_SetInt(h, "kled", kled);
  }
  TRELM_HANDLE Node() const
  {
    const TRELM_HANDLE hAll = TRELM_FindFirstChild(m_doc->hResult, "all");
    return hAll ? hAll : m_doc->hResult;
  }
};

TEST_F(SillReport, PostProgramShortReportLineByLine)
{
  UsePostProgram(1);
  TRELM_SetInt(m_doc->hData, "Anzahl", 1);
  SillLoad(0, 12.5, 2);
  TRELM_SetInt(Node(), "v32", 1);
  TRELM_SetInt(Case(0), "v01", 1);
  const TRELM_HANDLE lf = Case(1);
  TRELM_SetDouble(lf, "v13", 196.0);
  TRELM_SetDouble(lf, "v18", 1.5);
  TRELM_SetDouble(lf, "v07", 0.64);
  TRELM_SetDouble(lf, "v11", 0.25);
  // the post 14/14 in compression: sigma_c,0,d = 12.5 kN / 196 cm² = 0.6378 N/mm² against
  // f_c,0,d = 21 * 0.9 / 1.3 = 14.538 N/mm², 0.6378 / 14.538 = 0.04387 (shown 0.044)
  TRELM_SetInt(Case(0), "v02", 1);
  TRELM_SetDouble(lf, "v14", 196.0);
  TRELM_SetDouble(lf, "v08", 0.6378);
  TRELM_SetDouble(lf, "v12", 0.6378 / 14.538);
  EXPECT_TRUE(Write(0));
  const std::string rtf = (m_dir / "pos1.rtf").string();
  // f_c,90,d = 0.64 / (0.25 * 1.5) = 0.64 / 0.375 = 1.7067
  const Lines expected = {
      "41|quastel.dll \"" + rtf + "\"", "1|" + rtf + "|0|0|1",
      // the input section, short: the heading of the check and the sill
      "7|0|", "7|-4|Nachweis der Querpressung der Schwelle:", "7|0|", "11|2|4.75 10.25", "12|0",
      "11|3|4.75 4.50 5.75", "12|0", "18|\\ql Schwelle:", "18|\\ql b/h = 16.0/16.0 cm", "18| ", "18| ",
      "18|\\ql C24", "18|\\ql Nutzungsklasse 1", "14",
      // one decisive pass: the support force of load case 1 and its check
      "7|0|", "7|0|Maßgebende Auflagerkraft:: A{\\sub z,d} = 12.50 kN", "11|3|0.50 5.00 5.50", "12|0", "18|",
      "18|\\ql Wirksame Querdruckfläche:", "18|\\ql A{\\sub ef} = 196.0 cm²", "18|", "18|\\ql Querdruckbeiwert:",
      "18|\\ql k{\\sub c,90} = 1.50", "18|", "18|\\ql Vorh. Querdruckspannung:",
      "18|\\ql {\\f2 s}{\\sub c,90,d} = 0.64 N/mm²", "18|", "18|\\ql Zul. Querdruckspannung:",
      "18|\\ql f{\\sub c,90,d} = 1.71 N/mm²", "18|", "18|\\ql Auslastung Querdruck:",
      "18|\\ql rel. {\\f2 s}{\\sub c,90,d} = 0.250 {\\f2 £} 1.00", "14", "7|0|",
      // the post's own compression, on its decisive case
      "11|3|0.50 5.00 5.50", "12|0", "18|", "18|\\ql Querschnittsfläche:", "18|\\ql A = 196.0 cm²", "18|",
      "18|\\ql Vorh. Druckspannung:", "18|\\ql {\\f2 s}{\\sub c,0,d} = 0.64 N/mm²", "18|",
      "18|\\ql Zul. Druckspannung:", "18|\\ql f{\\sub c,0,d} = 14.54 N/mm²", "18|", "18|\\ql Auslastung Druck:",
      "18|\\ql rel. {\\f2 s}{\\sub c,0,d} = 0.044 {\\f2 £} 1.00", "14", "7|0|", "2|0"};
  EXPECT_EQ(m_rec.Lines(), expected);
  EXPECT_TRUE(m_pictures->Pictures().empty());
}

TEST_F(SillReport, PostProgramKindOfConnectionByEdge)
{
  UsePostProgram(1);
  Write();
  EXPECT_EQ(From("18|\\ql Art des Anschlusses:", 2),
            (Lines{"18|\\ql Art des Anschlusses:", "18|\\ql Randstütze über Querpressung"}));
  // the post program's norm, not the own positions' "Norm" 0
  EXPECT_FALSE(HasText("DIN 1052:1988"));
  TRELM_SetInt(m_doc->hInput, "Rand", 0);
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\ql Mittelstütze über Querpressung"));
  // nothing calculated: nothing written
  TRELM_DeleteAllElements(m_doc->hResult, "all");
  EXPECT_TRUE(Write());
  EXPECT_TRUE(m_rec.Lines().empty());
}

TEST_F(SillReport, OwnPositionPassesAndAMissingCase)
{
  TRELM_SetInt(m_doc->hData, "Anzahl", 2);
  SillLoad(0, 10.0, 2);
  SillLoad(1, 8.0, 12);
  TRELM_SetInt(Node(), "v32", 2);
  TRELM_SetDouble(Case(1), "v11", 0.3);
  Write();
  EXPECT_TRUE(m_rec.Has("7|-3|Lastfall 1"));
  // load case 2 has no results: the end of a table and one empty paragraph
  EXPECT_EQ(From("7|-3|Lastfall 2", 5), (Lines{"7|-3|Lastfall 2", "7|0|", "14", "7|0|", "2|0"}));
  // classes above 9 count from 10: 12 is "kurz"
  EXPECT_EQ(From("18|\\qc 2", 3), (Lines{"18|\\qc 2", "18|\\qc 8.00 kN", "18|\\ql kurz"}));
  SillLoad(1, 8.0, 7);
  Write();
  EXPECT_EQ(From("18|\\qc 2", 3), (Lines{"18|\\qc 2", "18|\\qc 8.00 kN", "18|\\ql "}));

  // decisive-case mode: one pass; no load cases: no checks and the report is still closed
  TRELM_SetInt(m_doc->hInput, "Ausgabe", 1 << 3);
  Write();
  EXPECT_FALSE(HasText("|Lastfall"));
  TRELM_SetInt(Node(), "v32", 0);
  Write();
  EXPECT_FALSE(HasText("Querdruckbeiwert"));
  EXPECT_FALSE(HasText("Nachweis nach"));
  EXPECT_EQ(m_rec.Lines().back(), "2|0");
}

TEST_F(SillReport, WithoutConnectionNothingIsWritten)
{
  TRELM_DeleteAllElements(m_doc->hInput, "anschluss");
  Write();
  EXPECT_TRUE(m_rec.Lines().empty());
}

class PostBaseReport : public SillReport
{
protected:
  PostBaseReport()
  {
    TRELM_SetInt(m_anschluss, "Art", 0);
    TRELM_SetInt(Node(), "v32", 3);
    TRELM_SetInt(m_doc->hData, "Anzahl", 3);
    m_formteil = ConnectionDocument::Child(m_doc->hInput, "Formteil");
    TRELM_SetString(m_formteil, "Art", "Stützenfüße");
    TRELM_SetString(m_formteil, "Reihe", "SF 1");
    for (const char* key : {"F1vorh", "F2vorh", "H1vorh", "H2vorh"})
      TRELM_SetInt(m_formteil, key, 1);
  }
  TRELM_HANDLE m_formteil = 0;
};

TEST_F(PostBaseReport, VerdictByUtilisationAndDensity)
{
  // characteristic densities of EN 338: C50 430 kg/m³, C30 380 kg/m³
  const struct
  {
    double rRd;
    const char* mat;
    bool bImpossible, bPredrill;
  } cases[] = {{1.05, "C50", true, false}, {0.9, "C50", false, true}, {0.9, "C30", false, false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.mat);
    SCOPED_TRACE(c.rRd);
    Member(m_doc->hInput, "Stuetze1", 14, 14, c.mat);
    Direction(0, 10.0, 20.0, 12.0, c.rRd, "Fz", 2);
    Write();
    EXPECT_EQ(m_rec.Has("7|0|\\b Die Ausführung des Stützenfußes ist mit dem gewählten Stahlteil nicht möglich."),
              c.bImpossible);
    EXPECT_EQ(m_rec.Has("7|0|\\b Gemäß Zulassung müssen die Verbindungsmittel vorgebohrt werden."), c.bPredrill);
  }
  // one pass without "Lastfall" heading, the part named by the results' maker and type
  EXPECT_FALSE(HasText("|Lastfall"));
  EXPECT_EQ(From("7|-4|Nachweis des Stützenfußes mit Stahlformteilen:", 10),
            (Lines{"7|-4|Nachweis des Stützenfußes mit Stahlformteilen:", "11|2|4.75 10.00", "12|0",
                   "18|\\ql Art:", "18|\\ql Hersteller A Stützenfüße", "18|\\ql Reihe:", "18|\\ql SF 1",
                   "18|\\ql Typ:", "18|\\ql BV 100", "18|"}));
}

TEST_F(PostBaseReport, LoadTableByComponents)
{
  Direction(0, 10.0, 20.0, 12.0, 0.5, "Fz", 2);
  const TRELM_HANDLE l0 = ConnectionDocument::Child(m_doc->hData, "lasten_0");
  TRELM_SetDouble(l0, "Az", 10.0);
  TRELM_SetDouble(l0, "Ax", 1.5);
  TRELM_SetDouble(l0, "Mx", 2.0);
  TRELM_SetInt(l0, "kled", 1);
  const TRELM_HANDLE l1 = ConnectionDocument::Child(m_doc->hData, "lasten_1");
  TRELM_SetDouble(l1, "Az", 0.0005);
  TRELM_SetDouble(l1, "My", -0.0009);
  const TRELM_HANDLE l2 = ConnectionDocument::Child(m_doc->hData, "lasten_2");
  TRELM_SetDouble(l2, "Ay", -2.0);
  TRELM_SetInt(l2, "kled", 3);
  Write();
  // record 1 is below 0.001 throughout; no moment is carried: 0.00 kNm whatever the record holds
  EXPECT_EQ(From("11|7|1.00 2.00 2.00 2.00 2.00 2.00 4.00", 23),
            (Lines{"11|7|1.00 2.00 2.00 2.00 2.00 2.00 4.00", "12|1", "18|\\qc LF", "18|\\qc F\\sub z,d",
                   "18|\\qc F\\sub x,d", "18|\\qc F\\sub y,d", "18|\\qc M\\sub x,d", "18|\\qc M\\sub y,d",
                   "18|\\qc Einwirkungsdauer", "12|0", "18|\\qc 1", "18|\\qc 10.00 kN", "18|\\qc 1.50 kN",
                   "18|\\qc 0.00 kN", "18|\\qc 0.00 kNm", "18|\\qc 0.00 kNm", "18|\\ql lang", "18|\\qc 3",
                   "18|\\qc 0.00 kN", "18|\\qc 0.00 kN", "18|\\qc -2.00 kN", "18|\\qc 0.00 kNm",
                   "18|\\qc 0.00 kNm"}));
  // with the moments present
  TRELM_SetInt(m_formteil, "M1vorh", 1);
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\qc 2.00 kNm"));
}

}  // namespace
