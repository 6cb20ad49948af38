// The dowel circle's report over small documents: one whole report against its log, the
// overhang in check mode, the decisive-case table of all load cases, design mode, the dowel rows
// and the DIN 1052:1988 texts.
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

class DowelCircleReport : public TimberMaterials, public RecordedLines
{
protected:
  DowelCircleReport() : m_dir(ProcessTempPath("dowelcircle_report_test")) { Make(); }
  ~DowelCircleReport() override
  {
    m_doc.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  // An own position: post 2 × 8/24 and rail 12/20 of C24, four dowels of the kind on a radius,
  // their minimum spacing a1 5.0 cm, check mode, one load case with the record of the one circle.
  void Make(double dRadius = 8.0, int nNorm = 2, const char* kind = "Stabdübel", const char* size = "12 mm",
            int nCircles = 1, double dApart = 0.0)
  {
    m_doc.reset();
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    m_doc = std::make_unique<ConnectionDocument>(m_dir / "pos1.vkx", "TIRSK", "H3");
    m_in = m_doc->hInput;
    TRELM_SetInt(m_in, "Norm", nNorm);
    TRELM_SetInt(m_in, "NAD", nNorm == 2 ? 1 : 0);
    m_anschluss = TRELM_AddChildElement(m_in, "anschluss");
    TRELM_SetInt(m_anschluss, "Nachweis", 1);
    hanger_test::Member(m_in, "Stuetze", 8, 24, nNorm);
    hanger_test::Member(m_in, "Riegel", 12, 20, nNorm);
    CVerbind v;
    v.SetDesignCode(nNorm, 1);
    v.SetConnectionSystem(20);
    v.FillKindList(30);
    v.Typ = hanger_test::IndexOf(v.m_arrKinds, kind);
    v.RefreshTypeList(false);
    v.Art = 0;
    v.SetMemberSize(true, 8, 24);
    v.SetMemberSize(false, 12, 20);
    v.SetMemberMaterials("C24", "C24");
    v.FillSizeList(true, false);
    // the size by name, else the first of the list
    v.Durchm = 0;
    for (INT_PTR i = 0; size && i < v.m_arrSizes.GetSize(); ++i)
      if (v.m_arrSizes[i] == size)
        v.Durchm = static_cast<int>(i);
    v.AnzF = 4;
    v.AnzS = nCircles;
    v.aus.SetValue(dApart);
    v.Radius.SetValue(dRadius);
    v.min_aup.SetValue(5.0);
    v.UpdateFastenerCount();
    v.WriteToDocument(m_in, 30);
    Cases(1, 1);
  }
  // n load cases with m circle records each, circle i of radius 8 − 3 i with 4 dowels; LF_0 the
  // decisive one.
  void Cases(int n, int m)
  {
    TRELM_SetInt(m_doc->hResult, "maxLF", n);
    for (int k = 0; k <= n; ++k)
    {
      const TRELM_HANDLE c = CaseNode(k);
      TRELM_SetDouble(c, "H", 1.5 * k);
      TRELM_SetDouble(c, "V", 2.25);
      TRELM_SetDouble(c, "DM", 1.1);
      TRELM_SetDouble(c, "DH", 0.4);
      TRELM_SetDouble(c, "DV", 0.6);
      TRELM_SetDouble(c, "Qh", 3.2);
      TRELM_SetDouble(c, "Qv", 2.8);
      TRELM_SetInt(c, "Anzahl", m);
      for (int i = 0; i < m; ++i)
      {
        const TRELM_HANDLE d = Dowel(k, i);
        TRELM_SetDouble(d, "Radius", 8.0 - 3.0 * i);
        TRELM_SetInt(d, "gewn", 4);
        TRELM_SetDouble(d, "resP", 1.25);
        TRELM_SetDouble(d, "WinkelR", 15.0);
        TRELM_SetDouble(d, "Richtung", 75.0);
        TRELM_SetDouble(d, "Rd", 4.5);
        TRELM_SetDouble(d, "relVE", 0.278);
      }
      TRELM_SetDouble(Dowel(k, 0), "relF", 0.278);
      // the members' shear stresses behind the utilisations: f_v,d = 0.42 / 0.15 = 2.80 and
      // 0.588 / 0.21 = 2.80 N/mm²
      TRELM_SetDouble(Dowel(k, 0), "Schub0", 0.42);
      TRELM_SetDouble(Dowel(k, 0), "rel_Schub0", 0.15);
      TRELM_SetDouble(Dowel(k, 0), "Schub1", 0.588);
      TRELM_SetDouble(Dowel(k, 0), "rel_Schub1", 0.21);
    }
  }
  TRELM_HANDLE CaseNode(int k)
  {
    return ConnectionDocument::Child(m_doc->hResult, ("LF_" + std::to_string(k)).c_str());
  }
  TRELM_HANDLE Dowel(int k, int i) { return ConnectionDocument::Child(CaseNode(k), ("Erg_" + std::to_string(i)).c_str()); }
  void Write(int nReport = 1)
  {
    m_rec.Clear();
    CConnectionReport report;
    report.WriteReport(m_doc->hInput, m_doc->hInput, m_doc->hResult, 0, nReport);
    EXPECT_FALSE(m_rec.BrokenRow());
  }
  int CountPrefix(const std::string& prefix) const
  {
    return static_cast<int>(std::count_if(m_rec.Lines().begin(), m_rec.Lines().end(),
                                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }

  std::filesystem::path m_dir;
  std::unique_ptr<ConnectionDocument> m_doc;
  TRELM_HANDLE m_in = 0, m_anschluss = 0;
};

const char* const kPostOverhang = "7|0|Die Stütze muss mindestens 3.0 cm über den Riegel überstehen.";
const char* const kRailOverhang = "7|0|Der Riegel muss mindestens 3.0 cm über die Stütze überstehen.";

TEST_F(DowelCircleReport, WholeReportInCheckMode)
{
  // One load case of four dowels 12 mm on r = 8 cm: the smaller height 20 cm leaves
  // e = 20 / 2 - 5.0 = 5.0 cm, so the members overhang by r - e = 3.0 cm; no picture in check mode.
  PictureRecorder pictures;
  Write();
  EXPECT_EQ(LogInFolder(m_rec, m_dir), ReadLogFile(std::filesystem::path(REPORT_TESTDATA) / "dowelcircle_check.log"));
  EXPECT_TRUE(pictures.Pictures().empty());
}

TEST_F(DowelCircleReport, OverhangByTheRadius)
{
  for (const double r : {8.0, 5.0})
  {
    SCOPED_TRACE(r);
    Make(r);
    Write();
    // r 5.0 does not exceed e = 5.0 cm
    EXPECT_EQ(m_rec.Has(kPostOverhang), r > 5.0);
    EXPECT_EQ(m_rec.Has(kRailOverhang), r > 5.0);
  }
}

TEST_F(DowelCircleReport, DecisiveCaseTableOfAllLoadCases)
{
  Cases(3, 1);
  TRELM_SetInt(m_in, "Ausgabe", 16);
  Write();
  EXPECT_EQ(CountPrefix("7|-3|Lastfall"), 0);
  EXPECT_EQ(Count("7|0|KFW = Kraft-Faser-Winkel"), 1);   // one pass
  // H of load case j is 1.5 j kN
  EXPECT_EQ(From("7|0|Hd = Horizontalkraft", 34),
            (std::vector<std::string>{
                "7|0|Hd = Horizontalkraft", "7|0|Vd = Vertikalkraft", "7|0|DMd = Kraft je Dübel aus Moment",
                "7|0|DHd = Kraft je Dübel aus Horizontalkraft", "7|0|DVd = Kraft je Dübel aus Vertikalkraft",
                "11|6|1.00 2.00 2.00 2.00 2.00 2.00", "12|1", "18|\\qc LF", "18|\\qc Hd", "18|\\qc Vd", "18|\\qc DMd",
                "18|\\qc DHd", "18|\\qc DVd", "12|0",
                "18|\\qc 1", "18|\\ql 1.50 kN", "18|\\ql 2.25 kN", "18|\\ql 1.10 kN", "18|\\ql 0.40 kN", "18|\\ql 0.60 kN",
                "18|\\qc 2", "18|\\ql 3.00 kN", "18|\\ql 2.25 kN", "18|\\ql 1.10 kN", "18|\\ql 0.40 kN", "18|\\ql 0.60 kN",
                "18|\\qc 3", "18|\\ql 4.50 kN", "18|\\ql 2.25 kN", "18|\\ql 1.10 kN", "18|\\ql 0.40 kN", "18|\\ql 0.60 kN",
                "14", "7|0|"}));
}

TEST_F(DowelCircleReport, DesignModeSummaryOnceAndThePicture)
{
  Cases(3, 1);
  TRELM_SetInt(m_anschluss, "Nachweis", 0);
  TRELM_SetInt(m_anschluss, "BemAuf", 1);
  for (int k = 0; k <= 3; ++k)
    TRELM_SetInt(Dowel(k, 0), "gewn", 6);
  PictureRecorder pictures;
  Write();
  EXPECT_EQ(Count("7|-2|Bemessung der erforderlichen Anzahl:"), 1);
  EXPECT_EQ(Count("7|0|Erforderliche Anzahl: n = 6"), 1);
  const int summary = m_rec.Find("7|0|Erforderliche Anzahl: n = 6");
  EXPECT_LT(summary, m_rec.Find("18|\\ql Horizontalkraft:"));
  // the design's result under its chapter heading, then the load cases under it
  EXPECT_LT(m_rec.Find("7|-2|Bemessung der erforderlichen Anzahl:"), summary);
  EXPECT_LT(summary, m_rec.Find("7|-3|Lastfall 1"));
  // one circle's row in each of the three passes
  EXPECT_EQ(Count("7|0|Kreis 1: r = 8.0 cm, n = 6"), 3);
  EXPECT_EQ(Count("18|\\qc 1"), 3);
  EXPECT_EQ(Count("18|\\qc 2"), 0);
  EXPECT_FALSE(m_rec.Has(kPostOverhang));
  EXPECT_TRUE(m_rec.Has("7|-2|Bemessenes System und maßgebende Auslastungen:"));
  ASSERT_EQ(pictures.Pictures().size(), 1u);
  EXPECT_TRUE(m_rec.Has("9|TirskGeomGraf.emf|15.00|10.00|exists"));
  const SConnectionPicture& p = pictures.Pictures()[0];
  EXPECT_EQ(p.hInput, m_in);
  EXPECT_EQ(p.hData, m_in);
  EXPECT_EQ(p.nFlag1, 1);
  EXPECT_EQ(p.nFlag3, 1);
  EXPECT_EQ(p.nDetail, 0);
}

TEST_F(DowelCircleReport, OneRowPerCircle)
{
  // three circles of 4 dowels, r 8, 5 and 2 cm, 3 cm apart: the input names them, each gets its
  // line and its row; circle 2's Richtung 30° gives the post's angle 90 - 30 = 60°, its relVE 1.05
  // is over the limit; the moment's share is the outermost circle's
  Make(8.0, 2, "Stabdübel", "12 mm", 3, 3.0);
  Cases(1, 3);
  TRELM_SetDouble(Dowel(1, 1), "Richtung", 30.0);
  TRELM_SetDouble(Dowel(1, 1), "relVE", 1.05);
  Write();
  EXPECT_EQ(From("18|\\ql Anzahl der Dübelkreise:", 11),
            (std::vector<std::string>{"18|\\ql Anzahl der Dübelkreise:", "18|\\ql n\\sub K", "18|=", "17|@0|3.00",
                                      "18|", "18|", "18|\\ql Abstand der Dübelkreise:", "18|\\ql a\\sub K", "18|=",
                                      "17|@1|3.00", "18|\\ql cm"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql Anzahl der Dübel je Kreis:"));
  EXPECT_FALSE(m_rec.Has("18|\\ql Anzahl der Dübel:"));
  EXPECT_TRUE(m_rec.Has("18|\\ql Kraft je Dübel aus Moment, äußerer Kreis:"));
  EXPECT_EQ(From("7|0|Kreis 1: r = 8.0 cm, n = 4", 4),
            (std::vector<std::string>{"7|0|Kreis 1: r = 8.0 cm, n = 4", "7|0|Kreis 2: r = 5.0 cm, n = 4",
                                      "7|0|Kreis 3: r = 2.0 cm, n = 4",
                                      "7|0|Je Kreis der Dübel mit der größten Auslastung"}));
  EXPECT_TRUE(m_rec.Has("18|\\qc Kreis"));
  EXPECT_FALSE(m_rec.Has("18|\\qc Düb."));
  EXPECT_EQ(From("18|\\qc 2", 6), (std::vector<std::string>{"18|\\qc 2", "18|\\qc 1.25 kN", "18|\\qc 15.00°",
                                                            "18|\\qc 60.00°", "18|\\qc 4.50 kN",
                                                            "18|\\qc \\cf6 1.050"}));
  EXPECT_TRUE(m_rec.Has("18|\\qc 3"));
  EXPECT_FALSE(m_rec.Has("18|\\qc 4"));
  // a circle whose record is missing gets no row of zeros
  TRELM_DeleteElement(Dowel(1, 2));
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\qc 2"));
  EXPECT_FALSE(m_rec.Has("18|\\qc 3"));

  // design of the count on several circles: the count is each circle's
  TRELM_SetInt(m_anschluss, "Nachweis", 0);
  TRELM_SetInt(m_anschluss, "BemAuf", 1);
  TRELM_SetDouble(Dowel(1, 0), "relF", 0.9);
  TRELM_SetInt(Dowel(1, 0), "gewn", 6);
  Write();
  EXPECT_TRUE(m_rec.Has("7|0|Erforderliche Anzahl: n = 6 je Kreis"));

  // special dowels: the resultant is twice "resP", 2 * 2.5 = 5.00 kN
  Make(8.0, 2, "Dübel bes. Bauart", nullptr);
  TRELM_SetDouble(Dowel(1, 0), "resP", 2.5);
  Write();
  EXPECT_EQ(From("18|\\qc 1", 2), (std::vector<std::string>{"18|\\qc 1", "18|\\qc 5.00 kN"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql Kraft je Dübel aus Moment:"));
}

// Every utilisation above 1.0 prints coloured: the post's and the beam's shear as the circles'
// rows, and the members' splitting. Each shear check prints its force, its shear stress, the
// strength behind the utilisation and the utilisation with its verdict.
TEST_F(DowelCircleReport, UtilisationsAboveOneAreMarked)
{
  // tau_d 3.136 N/mm² over f_v,d 2.80: 3.136 / 2.80 = 1.12
  TRELM_SetDouble(Dowel(1, 0), "Schub0", 3.136);
  TRELM_SetDouble(Dowel(1, 0), "rel_Schub0", 1.12);
  const TRELM_HANDLE split = ConnectionDocument::Child(CaseNode(1), "Spalt_Riegel");
  TRELM_SetDouble(split, "FvEd", 6.0);
  TRELM_SetDouble(split, "F90Rd", 5.0);
  TRELM_SetDouble(split, "rel_Spalt", 1.2);
  Write();
  EXPECT_EQ(From("7|0|Schubnachweis der Stütze:", 12),
            (std::vector<std::string>{"7|0|Schubnachweis der Stütze:", "7|0|", "11|2|7.00 5.00",
                                      "18|\\ql Maximale Querkraft:", "18|\\ql V{\\sub d} = 3.20 kN",
                                      "18|\\ql Schubspannung:", "18|\\ql {\\f2 t}{\\sub d} = 3.14 N/mm²",
                                      "18|\\ql Schubfestigkeit:", "18|\\ql f{\\sub v,d} = 2.80 N/mm²",
                                      "18|\\ql Ausnutzung:", "18|\\ql \\cf6 rel. {\\f2 t}{\\sub d} = 1.120 \\cf6 > 1.00",
                                      "14"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql rel. {\\f2 t}{\\sub d} = 0.210 {\\f2 £} 1.00"));
  // the splitting's utilisation under the values above it, its verdict beside it
  EXPECT_EQ(From("18|\\ql \\cf6 1.200", 3),
            (std::vector<std::string>{"18|\\ql \\cf6 1.200", "18|\\ql \\cf6 > 1.00", "18|"}));

  TRELM_SetDouble(Dowel(1, 0), "Schub0", 0.42);
  TRELM_SetDouble(Dowel(1, 0), "rel_Schub0", 0.15);
  TRELM_SetDouble(Dowel(1, 0), "Schub1", 2.94);
  TRELM_SetDouble(Dowel(1, 0), "rel_Schub1", 1.05);
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\ql rel. {\\f2 t}{\\sub d} = 0.150 {\\f2 £} 1.00"));
  EXPECT_TRUE(m_rec.Has("18|\\ql \\cf6 rel. {\\f2 t}{\\sub d} = 1.050 \\cf6 > 1.00"));
}

TEST_F(DowelCircleReport, OldDinTexts)
{
  Make(8.0, 0);
  const TRELM_HANDLE l = TRELM_AddChildElement(m_in, "lasten_0");
  TRELM_SetInt(l, "HZ", 11);
  Write();
  const int note = m_rec.Find("7|0|Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T2 3.2 und DIN "
                              "1052 T1 5.1.6 erhöht.");
  ASSERT_GE(note, 0);
  EXPECT_GT(note, m_rec.Find("7|-3|Lastfall 1"));
  // the chapter heading stands over its first load case, not after it
  ASSERT_GE(m_rec.Find("7|-2|Nachweis:"), 0);
  EXPECT_LT(m_rec.Find("7|-2|Nachweis:"), m_rec.Find("7|-3|Lastfall 1"));
  EXPECT_TRUE(m_rec.Has("18|\\ql H = 1.50 kN"));
  EXPECT_TRUE(m_rec.Has("7|0|res. F = resultierende Dübelkraft aus M, H und V"));
  EXPECT_TRUE(m_rec.Has("18|\\ql max. Q = 3.20 kN"));

  TRELM_SetInt(m_in, "Ausgabe", 16);
  Write();
  EXPECT_TRUE(m_rec.Has("7|0|H = Horizontalkraft"));
  EXPECT_TRUE(m_rec.Has("18|\\qc DM"));
}

TEST_F(DowelCircleReport, DesignOfTheDiameter)
{
  for (const double relF : {0.5, 1.2})
  {
    SCOPED_TRACE(relF);
    Make(8.0);
    TRELM_SetInt(m_anschluss, "Nachweis", 0);
    TRELM_SetInt(m_anschluss, "BemAuf", 2);
    TRELM_SetDouble(Dowel(1, 0), "relF", relF);
    TRELM_SetInt(Dowel(1, 0), "Durchm", 3);   // 16 mm of 8, 10, 12, 16 … mm
    Write();
    EXPECT_TRUE(m_rec.Has("7|-2|Bemessung des erforderlichen Durchmessers:"));
    EXPECT_TRUE(m_rec.Has(relF > 1.0 ? "7|0|Max. möglicher Durchmesser: d = 16 mm"
                                     : "7|0|Erforderlicher Durchmesser: d = 16 mm"));
  }
}

TEST(DowelCircleExample, CalculatesAndWritesWholeRows)
{
  const std::filesystem::path dir = ProcessTempPath("dowelcircle_example_test");
  {
    CalculatedExample ex(std::filesystem::path(TIRSK_EXAMPLES) / "h3_duebelkreis.vkx", dir);
    ASSERT_TRUE(ex.bCalculated);
    EXPECT_EQ(TRELM_FindFirstChild(ex.hResult, "error"), 0);
    RtfRecorder rec;
    CConnectionReport report;
    report.WriteReport(ex.hInput, ex.hInput, ex.hResult, 0, 1);
    EXPECT_FALSE(rec.BrokenRow());
    EXPECT_TRUE(rec.Has("7|0|KFW = Kraft-Faser-Winkel"));
    EXPECT_TRUE(rec.Has("7|0|Schubnachweis der Stütze:"));
    EXPECT_TRUE(rec.Has("18|\\ql b/h = 2 * 8.0/24.0 cm"));
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
