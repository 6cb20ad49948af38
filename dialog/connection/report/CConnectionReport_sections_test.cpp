// The shared report sections: the check heading by norm and annex, the load table with its
// classes (a load case without forces leaves only its own row out), the steel blocks and the
// load pictures with their captions.
#include "CConnectionReport.h"

#include "report_test_support.h"

#include "ostrel_test_support.h"
#include "timber_test_support.h"

#include <wimbra.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the shared sections by recording what the report writes and comparing it line by line.
// The fixture builds a document and hands its three nodes to the report; a test then sets the
// norm, fills the load cases and calls one section. In a recorded line the leading number tells
// the kind of output, such as 7 for a paragraph, 11 for the start of a table, 14 for its end and
// 18 for a text cell. The picture tests add a drawing surface and a recorder for the picture
// requests. The last test does without the recorder and reads the finished file.
class ReportSections : public TimberMaterials
{
protected:
  ReportSections() : m_doc(ProcessTempPath("sections_pos.vkx"), "STAB", "H1")
  {
    m_report.m_hInput = m_doc.hInput;
    m_report.m_hData = m_doc.hData;
    m_report.m_hResult = m_doc.hResult;
    m_report.m_bOwnProgram = false;
  }
  // Uses the keys that the section reads while m_bOwnProgram is false. A test for an own position
  // has to set "Nb", "Qz", "My" and "HZ" itself.
  void Load(int i, double N, double Q, double M, int nClass)
  {
    const TRELM_HANDLE h = ConnectionDocument::Child(m_doc.hData, ("lasten_" + std::to_string(i)).c_str());
    TRELM_SetDouble(h, "N", N);
    TRELM_SetDouble(h, "Q", Q);
    TRELM_SetDouble(h, "M", M);
    TRELM_SetInt(h, "kled", nClass);
  }
  std::vector<std::string> From(int nFirst) const
  {
    const auto& l = m_rec.Lines();
    return std::vector<std::string>(l.begin() + nFirst, l.end());
  }

  // Declared before the report and therefore destroyed after it: the report holds handles into
  // this document.
  ConnectionDocument m_doc;
  CConnectionReport m_report;
  RtfRecorder m_rec;
};

// Covers both ends of the annex table: 0 and 7 give a heading, 8 lies just past the end and gives
// none. Norms 0 and 3 have no heading either.
TEST_F(ReportSections, CheckHeaderNamesTheStandard)
{
  const struct
  {
    int norm, annex;
    const char* line;  // empty: nothing written
  } cases[] = {{2, 1, "7|-2|Nachweis nach DIN EN 1995-1-1 NA (DE):"},
               {2, 0, "7|-2|Nachweis nach DIN EN 1995-1-1:"},
               {2, 7, "7|-2|Nachweis nach DIN EN 1995-1-1 NA (RO):"},
               {2, 8, ""},
               {1, 0, "7|-2|Nachweis nach DIN 1052:"},
               {0, 0, ""},
               {3, 0, ""}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.norm) + "/" + std::to_string(c.annex));
    // The recorder collects across calls, so without this the second case would also see the first
    // one's line.
    m_rec.Clear();
    m_report.SetNorm(c.norm, c.annex);
    m_report.WriteCheckHeader();
    EXPECT_EQ(m_rec.Lines(), *c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
  }
}

// Of three load cases the middle one is all zero. The expected rows are numbered 1 and 3, which
// shows that the number comes from the index and not from a count of rows.
TEST_F(ReportSections, LoadTableLeavesOutOnlyTheZeroLoadCase)
{
  m_report.SetNorm(2, 1);
  TRELM_SetInt(m_doc.hResult, "maxLF", 3);
  Load(0, 1.0, 0.0, 0.0, 2);
  Load(1, 0.0, 0.0, 0.0, 2);
  Load(2, 2.0, 0.5, 0.0, 12);  // class above 9 under EC 5: written as 1, "lang"
  m_report.WriteLoadClassSection(false, "Belastung");
  const std::vector<std::string> expected = {
      "7|-3|Belastung", "11|5|1.00 2.00 2.00 2.00 4.00", "12|1", "18|\\qc LF", "18|\\qc Nd", "18|\\qc Vd",
      "18|\\qc Md", "18|\\qc Einwirkungsdauer", "12|0",
      "18|\\qc 1", "18|\\qc 1.00 kN", "18|\\qc 0.00 kN", "18|\\qc 0.00 kNm", "18|\\ql mittel",
      "18|\\qc 3", "18|\\qc 2.00 kN", "18|\\qc 0.50 kN", "18|\\qc 0.00 kNm", "18|\\ql lang",
      "14", "7|0|"};
  EXPECT_EQ(m_rec.Lines(), expected);
  EXPECT_FALSE(m_rec.BrokenRow());
}

// "Qz" is not set and prints as 0.00. "My" is 1.25 but prints as 0.00 because the call asks for a
// moment-free connection, and class 13 keeps its meaning HZ because norm 0 does not reduce it to
// 1.
TEST_F(ReportSections, LoadTableUnderDin1988HasTheClassLegend)
{
  m_report.SetNorm(0, 0);
  m_report.m_bOwnProgram = true;
  TRELM_SetInt(m_doc.hResult, "maxLF", 1);
  const TRELM_HANDLE h = ConnectionDocument::Child(m_doc.hData, "lasten_0");
  TRELM_SetDouble(h, "Nb", 3.0);
  TRELM_SetDouble(h, "My", 1.25);
  TRELM_SetInt(h, "HZ", 13);
  m_report.ReadAnnotations(5);
  // Slot 3 is the annotation that the section puts above its title, followed by an empty
  // paragraph.
  m_report.m_arrAnnotations[3] = "Lasten aus Pos. 2";
  m_report.WriteLoadClassSection(true, "Belastung");
  const std::vector<std::string> expected = {
      "7|0|Lasten aus Pos. 2", "7|0|", "7|-3|Belastung", "11|2|1.00 6.00",
      "18|\\qc H", "18|\\ql Lastfall H", "18|\\qc HZ", "18|\\ql Lastfall HZ",
      "18|\\qc HZS", "18|\\ql Lastfall HZ, waagerechte Stoßlast", "18|\\qc HZE", "18|\\ql Lastfall HZ, Erdbebenlast",
      "18|\\qc HZM", "18|\\ql Lastfall HZ, Montage/Transport", "18|", "18|", "14",
      "11|5|1.00 2.00 2.00 2.00 1.00", "12|1", "18|LF", "18|\\qc N", "18|\\qc V", "18|\\qc M", "18|\\qc H/HZ", "12|0",
      "18|\\qc 1", "18|\\qc 3.00 kN", "18|\\qc 0.00 kN", "18|\\qc 0.00 kNm", "18|\\qc HZ", "14", "7|0|"};
  EXPECT_EQ(m_rec.Lines(), expected);
}

TEST_F(ReportSections, SteelChecks)
{
  const double w[] = {1, 1, 1, 1, 1, 1};
  m_report.SetNorm(0, 0);
  // WriteSteelChecks does not begin a table, so the test opens one with six columns.
  GetConnectionRtf().pBeginTable(6, w);
  m_report.WriteSteelChecks("Stahl St37", "Stahl St37");
  // The line for the start of the table is taken off, which leaves the length of one steel block.
  const size_t nOne = m_rec.Lines().size() - 1;
  EXPECT_TRUE(m_rec.Find("17|@0|112.00") < 0);
  m_rec.Clear();
  GetConnectionRtf().pBeginTable(6, w);
  m_report.WriteSteelChecks("Stahl St52", "Stahl St37");
  // two blocks, then the three allowable stresses of DIN 1052:1988 (MN/m²)
  EXPECT_GT(m_rec.Lines().size(), 2 * nOne);
  const int n112 = m_rec.Find("17|@0|112.00");
  // The checks below step back four lines from the number, so the test must stop here if the
  // number is missing or too near the start.
  ASSERT_GE(n112, 4);
  EXPECT_EQ(m_rec.Lines()[n112 - 4], "18|");
  EXPECT_EQ(m_rec.Lines()[n112 - 3], "18|Schraubenbolzen LF H+HZ");
  EXPECT_EQ(m_rec.Lines()[n112 - 2], "18|\\ql zul.{\\f2 s}\\sub Z");
  EXPECT_GE(m_rec.Find("17|@0|135.00"), 0);
  EXPECT_GE(m_rec.Find("17|@0|150.00"), 0);
  // The steel property block's own cell list (rows of seven cells, five empty ones at the end)
  // does not close a row of six, so the row flag is not asked here.
  GetConnectionRtf().pEndTable();
  // other norms: two blocks, no allowable stresses
  m_rec.Clear();
  m_report.SetNorm(2, 1);
  // The two steels differ, so here it is the norm and not the equality of the texts that keeps the
  // stresses out.
  m_report.WriteSteelChecks("S355", "S235");
  EXPECT_LT(m_rec.Find("17|@0|112.00"), 0);
}

// Gives the report a drawing surface to work on. The report gets a bare pointer while m_graph owns
// the object, so the destructor first clears the pointer, then frees the object and only then
// shuts the library down.
class ReportPictures : public ReportSections
{
protected:
  ReportPictures()
  {
    Wimbra_Create2D(600, 400, 1);
    m_graph = std::make_unique<CPlavox2D>(*Wimbra_GetPlavox2DPtr());
    m_report.m_pPlavox2D = m_graph.get();
  }
  ~ReportPictures() override
  {
    m_report.m_pPlavox2D = nullptr;
    m_graph.reset();
    Wimbra_Destroy();
  }
  std::unique_ptr<CPlavox2D> m_graph;
};

TEST_F(ReportPictures, GeometryPicture)
{
  PictureRecorder pictures;
  // Passes height 0.0 and width 15.0; the recorded line shows the width first, as 15.00 and then
  // 0.00.
  m_report.WriteGeometryGraphic(-2, 0, 0.0, 15.0);
  ASSERT_EQ(pictures.Pictures().size(), 1u);
  const SConnectionPicture& p = pictures.Pictures()[0];
  EXPECT_EQ(p.hInput, m_doc.hInput);
  EXPECT_EQ(std::vector<int>({p.nLoadCase, p.nFlag1, p.nFlag2, p.nFlag3, p.nDetail, p.nExtra}),
            std::vector<int>({1, 1, 0, 0, -2, 0}));
  EXPECT_EQ(m_rec.Lines(), std::vector<std::string>{"9|TirskGeomGraf.emf|15.00|0.00|exists"});
}

TEST_F(ReportPictures, LoadPicturesSkipLoadCasesWithoutForces)
{
  for (int i = 0; i < 3; ++i)
  {
    const TRELM_HANDLE h = ConnectionDocument::Child(m_doc.hData, ("lasten_" + std::to_string(i)).c_str());
    // Index 0 gives 2.0 and index 2 gives 2.0 + 2.0 * 2 = 6.0. Index 1 gives 0.0009, stored with a
    // minus sign, so the case is below the limit of 0.001 only if the absolute value is compared.
    const double f = i == 1 ? 0.0009 : 2.0 + 2.0 * i;   // moments 2 and 6 in cases 1 and 3
    // In the loaded cases only "M" differs from zero, so a single force has to be enough for a
    // picture.
    for (const char* key : {"A", "N", "Q", "M"})
      TRELM_SetDouble(h, key, i == 1 ? -f : (key[0] == 'M' ? f : 0.0));
  }
  const struct
  {
    const char* module;
    int kind;
    std::vector<int> loadCases;
    std::vector<std::string> captions;
  } cases[] = {{"H1", 2, {1, 3}, {"7|0|Lastfall 1: ", "7|0|Lastfall 3: "}},
               {"H10", 2, {1, 3}, {"7|0|Lastfall 1: ", "7|0|Lastfall 3: "}},
               {"H1", 0, {1, 2, 3}, {"7|0|Lastfall 1: ", "7|0|Lastfall 2: ", "7|0|Lastfall 3: "}}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.module) + " " + std::to_string(c.kind));
    m_rec.Clear();
    // Created anew for each case, so that the pictures of the case before are not counted again.
    PictureRecorder pictures;
    m_report.m_strModuleName = c.module;
    // The last argument is left to its default, which the check below expects to arrive as nFlag3
    // = 0.
    m_report.WriteLoadPictures(m_doc.hInput, m_doc.hData, m_doc.hResult, 5, 3, c.kind, 7.5, 0.0);
    std::vector<int> loadCases;
    for (const SConnectionPicture& p : pictures.Pictures())
    {
      loadCases.push_back(p.nLoadCase);
      EXPECT_EQ(std::vector<int>({p.nFlag1, p.nFlag2, p.nFlag3, p.nDetail, p.nExtra}),
                std::vector<int>({0, 1, 0, 5, 0}));
    }
    // each picture draws the case of its caption: the drawers read "lasten_%ld" with the number
    // less one, whose moment is the caption's own
    EXPECT_EQ(loadCases, c.loadCases);
    // Caption 3, for instance, must lead to "lasten_2" with the moment 2.0 + 2.0 * 2 = 6.0.
    for (const int k : loadCases)
    {
      const TRELM_HANDLE h = TRELM_FindFirstChild(m_doc.hData, ("lasten_" + std::to_string(k - 1)).c_str());
      EXPECT_DOUBLE_EQ(TRELM_GetDouble(h, "M"), k == 2 ? -0.0009 : 2.0 + 2.0 * (k - 1)) << k;
    }
    EXPECT_EQ(m_rec.Lines(7), c.captions);
    EXPECT_EQ(m_rec.Lines(9).size(), c.captions.size());
    EXPECT_EQ(m_rec.Lines(9)[0], "9|TirskLastGraf.emf|7.50|0.00|exists");
  }
}

TEST_F(ReportPictures, WithoutDrawerNoCaptionsAndNoPictures)
{
  // The connection drawings install their drawer when the library loads.
  const ConnectionDrawer installed = GetConnectionDrawer();
  // The drawer is shared by the whole process, so it is put back at the end. The check in between
  // is an EXPECT, which lets the test run on to that line even when it fails.
  SetConnectionDrawer(nullptr);
  // Kind 0 filters no load case, so the empty log can only come from the missing drawer.
  m_report.WriteLoadPictures(m_doc.hInput, m_doc.hData, m_doc.hResult, 5, 3, 0, 7.5, 0.0);
  m_report.WriteGeometryGraphic(-2, 0, 0.0, 15.0);
  EXPECT_TRUE(m_rec.Lines().empty());
  SetConnectionDrawer(installed);
}

}  // namespace

namespace {

// The sections written through the report generator itself give a report file.
TEST_F(ReportSections, RealReportFile)
{
  // Takes the recorder out of the way, so that the text goes through the report generator into a
  // file.
  SetConnectionRtf(nullptr);
  const TempFolder folder;
  ConnectionDocument d(folder / "pos1.vkx", "TIRSK", "H1");
  CConnectionReport r;
  r.m_hInputDoc = TRELM_GetDocument(d.hInput);
  r.m_hInput = d.hInput;
  r.m_hData = d.hData;
  r.m_hResult = d.hResult;
  // Selects the keys "Nb", "Qz" and "HZ" used below; under norm 2 the value 3 in "HZ" is a
  // duration class.
  r.m_bOwnProgram = true;
  r.SetNorm(2, 1);
  TRELM_SetInt(d.hResult, "maxLF", 2);
  for (int i = 0; i < 2; ++i)
  {
    const TRELM_HANDLE h = ConnectionDocument::Child(d.hData, ("lasten_" + std::to_string(i)).c_str());
    TRELM_SetDouble(h, "Nb", 10.0 * (i + 1));
    TRELM_SetDouble(h, "Qz", 2.5);
    TRELM_SetInt(h, "HZ", 3);
  }
  r.OpenReport("Name=Velk-Tirsk/H1%cTitel=Aufhängung%cVersion=  %s%c%c", 0);
  r.ReadAnnotations(5);
  r.WriteLoadClassSection(false, "Belastung");
  r.WriteCheckHeader();
  // Has to come before the file is read, and takes the same append value 0 as OpenReport.
  r.CloseReport(0);
  const std::string rtf = folder.Read("pos1.rtf");
  // rfind with start position 0 can match only at the very beginning, so this asks whether the
  // file starts with the RTF header.
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rtf.find("Velk-Tirsk/H1"), std::string::npos);
  // The axial force of the second load case, 10.0 * (1 + 1).
  EXPECT_NE(rtf.find("20.00 kN"), std::string::npos);
  EXPECT_NE(rtf.find("NA (DE)"), std::string::npos);
}

}  // namespace
