// The roof-details report over small documents: the frame with its detail loop and current
// indices, the roof program's one detail, the notches left out without anchorage, the input
// sections with their forces tables, and the result sections with hand-worked numbers.
#include "CConnectionReport.h"

#include "ConnectionExports.h"
#include "hanger_test_support.h"
#include "report_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Ridge() stores pi / 6 under "vw1" with this constant, an angle in radians that the report prints
// as 30.00 degrees.
constexpr double kPi = 3.14159265358979323846;

// Fixture for the report tests. A test builds a document with Own() or Roof(), adds details to its
// input and matching children to its result, then calls Write(), which runs a fresh
// CConnectionReport. The report is handed no recorder, yet its output lands in m_rec and
// m_pictures, so both have to exist while it runs. Assertions then compare recorded lines, whose
// leading number is the operation code, such as 7 for a paragraph or 18 for a table cell.
class RoofDetailsReport : public TimberMaterials
{
protected:
  // The directory carries the running test's name, so tests with different names keep their
  // documents apart even when they run at the same time.
  RoofDetailsReport()
      : m_dir(std::filesystem::temp_directory_path() /
              ("roof_report_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
  {
    std::filesystem::create_directories(m_dir);
  }
  ~RoofDetailsReport() override
  {
    // As a member, m_doc would outlive this destructor body and still be alive while its directory
    // is removed. Releasing it first puts the document's end before the deletion.
    m_doc.reset();
    // With an error code remove_all reports a failure instead of throwing. An exception leaving a
    // destructor would end the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  // An own position of roof details in check mode under EC 5 with the German annex.
  void Own()
  {
    m_doc = std::make_unique<ConnectionDocument>(m_dir / "dach.vkx", "TIRSK", "H8");
    // Write() reads this flag to decide what it passes as data, so Own() and Roof() each have to
    // set it for the document they build.
    m_bRoof = false;
    // An own position spells this key "Norm", the roof's detail in Roof() spells it "norm". Keep
    // each spelling with its mode if the two builders are ever merged.
    TRELM_SetInt(In(), "Norm", 2);
    TRELM_SetInt(In(), "NAD", 1);
    // In an own position the service class and the switch between check (1) and design (0) sit on
    // this child. A roof detail has "Nachweis" directly on the input, so a test that changes the
    // mode must write to the right element.
    m_anschluss = TRELM_AddChildElement(In(), "anschluss");
    TRELM_SetString(m_anschluss, "Feuchte", "Nutzungsklasse 1");
    TRELM_SetInt(m_anschluss, "Nachweis", 1);
  }
  // The roof program's detail of the kind ("calc").
  void Roof(int nCalc, const char* name)
  {
    m_doc = std::make_unique<ConnectionDocument>(m_dir / "roof.vkx", "DOZA", "");
    m_bRoof = true;
    TRELM_SetInt(In(), "norm", 2);
    TRELM_SetInt(In(), "NAD", 1);
    TRELM_SetInt(In(), "calc", nCalc);
    TRELM_SetInt(In(), "Nachweis", 1);
    TRELM_SetString(In(), "extName", name);
    TRELM_SetDouble(In(), "b_Sp", 10.0);
    TRELM_SetString(In(), "Mat_Sp", "C24");
    TRELM_SetDouble(In(), "Alpha_Sp", 35.0);
    // The roof's rafter is split over two elements: width, grade and angle stand on the input, the
    // height on the data element. That makes these documents also test that the report reads hData
    // and not only hInput.
    TRELM_SetDouble(m_doc->hData, "h_Sp", 20.0);
    // A roof document has one detail, and its results hang under this child instead of a numbered
    // one such as "First_0". Tests add "LF_0" below it themselves.
    TRELM_AddChildElement(m_doc->hResult, "all");
  }
  TRELM_HANDLE In() const { return m_doc->hInput; }
  // A detail child of the input with its name and result child (with "LF_0").
  TRELM_HANDLE Detail(const char* pattern, int i, const char* name)
  {
    // The patterns use %ld, so the index must be passed as a long; a plain int would not match the
    // format. "First_%ld" with 1 gives "First_1", and the same name is used for the input child
    // and the result child.
    const CString child = CConnectionReport::Fmt(pattern, static_cast<long>(i));
    const TRELM_HANDLE h = TRELM_AddChildElement(In(), child);
    TRELM_SetString(h, "Name", name);
    const TRELM_HANDLE r = TRELM_AddChildElement(m_doc->hResult, child);
    // Decisive() looks this node up and the tests write their result values there, so Detail() has
    // to run before either is used for a child.
    TRELM_AddChildElement(r, "LF_0");
    return h;
  }
  TRELM_HANDLE Result(const char* child) const { return TRELM_FindFirstChild(m_doc->hResult, child); }
  // Goes through Result(), so it finds a node only for children of m_doc->hResult that have an
  // "LF_0". For a roof detail the matching name is "all".
  TRELM_HANDLE Decisive(const char* child) const { return TRELM_FindFirstChild(Result(child), "LF_0"); }
  // An own notch with rafter 10/20 and a timber middle purlin 12/16, with or without anchorage.
  TRELM_HANDLE Notch(int i, const char* name, bool bAnchorage)
  {
    const TRELM_HANDLE h = Detail("Auskl_%ld", i, name);
    hanger_test::Member(h, "Sparren_Auskl", 10, 20, 2, 35.0);
    hanger_test::Member(h, "Mittelpfette", 12, 16);
    if (bAnchorage)
    {
      // Anchorage needs both halves: the selection in the input and the "Anker" child in the
      // result. With one of them gone the notch is treated as not calculated, which
      // NotchWithoutAnchorageIsLeftOutAndTheLoopGoesOn shows by deleting the second half.
      TRELM_AddChildElement(h, "Verankerung");
      TRELM_AddChildElement(Result(TRELM_GetElementName(h)), "Anker");
    }
    return h;
  }
  // nReport 1 asks for the full form and 0 for the short one; bAppend 1 is what the tests of roof
  // details pass, whose chapter joins another report. The return value is that of WriteReport.
  bool Write(int nReport = 1, BYTE bAppend = 0)
  {
    // Clearing here lets a test write, change a value and write again, with the assertions seeing
    // the last report alone. Only the text recorder is cleared, so the tests that count pictures
    // call Write() once.
    m_rec.Clear();
    CConnectionReport report;
    // the host hands an own position's input over as its data as well
    const TRELM_HANDLE hData = m_bRoof ? m_doc->hData : m_doc->hInput;
    const bool b = report.WriteReport(m_doc->hInput, hData, m_doc->hResult, bAppend, nReport);
    // Table rows are checked on every report, whatever the test is about, so a change that breaks
    // a row fails in many tests at once. The dump shows the recorded lines for finding the place.
    EXPECT_FALSE(m_rec.BrokenRow()) << Dump();
    return b;
  }
  std::string Dump() const
  {
    std::string s;
    for (const std::string& l : m_rec.Lines())
      s += l + "\n";
    return s;
  }
  std::vector<std::string> Headings() const
  {
    std::vector<std::string> out;
    // rfind with position 0 is a starts-with test. "7|-2|First links" passes and loses its five
    // leading characters, leaving "First links"; paragraphs of another level, such as
    // "7|-3|Geometrie:", are dropped.
    for (const std::string& l : m_rec.Lines(7))
      if (l.rfind("7|-2|", 0) == 0)
        out.push_back(l.substr(5));
    return out;
  }

  std::filesystem::path m_dir;
  std::unique_ptr<ConnectionDocument> m_doc;
  TRELM_HANDLE m_anschluss = 0;
  // Chooses the second argument of WriteReport in Write(): hData when true, hInput when false.
  bool m_bRoof = false;
  RtfRecorder m_rec;
  PictureRecorder m_pictures;
};

TEST_F(RoofDetailsReport, OwnRidgesInOrderWithTheirIndexRestored)
{
  Own();
  TRELM_SetInt(In(), "AnzFirst", 2);
  // A value no ridge index here can take, since the two ridges are 0 and 1. If the loop left its
  // own counter behind, the later comparison with 7 would fail.
  TRELM_SetInt(In(), "IFi", 7);
  for (int i = 0; i < 8; ++i)
    TRELM_SetString(In(), CConnectionReport::Fmt("annotation_%ld", static_cast<long>(i)),
                    CConnectionReport::Fmt("Anm %d", i));
  for (int i = 0; i < 2; ++i)
  {
    const TRELM_HANDLE h = Detail("First_%ld", i, i == 0 ? "First links" : "First rechts");
    hanger_test::Member(h, "Sparren_links", 8, 20, 2, 35.0);
    hanger_test::Member(h, "Sparren_rechts", 8, 20, 2, 35.0);
    hanger_test::Member(h, "Firstlasche", 4, 16);
  }
  EXPECT_TRUE(Write());
  // Each ridge gives its name and then its input section, in index order. A swapped or repeated
  // detail changes this list.
  EXPECT_EQ(Headings(), (std::vector<std::string>{"First links", "Eingabedaten", "First rechts", "Eingabedaten"}));
  EXPECT_EQ(TRELM_GetInt(In(), "IFi"), 7);
  // annotations 1 and 7 once, 2 before each ridge's input section, 4 never, 0 not without the
  // variable block
  const int first = m_rec.Find("7|-2|First links"), second = m_rec.Find("7|-2|First rechts");
  EXPECT_LT(m_rec.Find("7|0|Anm 1"), first);
  // The second argument is the line where the search starts, so this finds the annotation that
  // belongs to the first ridge and the next line the one of the second. Both must follow directly
  // on their heading.
  EXPECT_EQ(m_rec.Find("7|0|Anm 2", first), first + 1);
  EXPECT_EQ(m_rec.Find("7|0|Anm 2", second), second + 1);
  EXPECT_GT(m_rec.Find("7|0|Anm 7"), second);
  EXPECT_FALSE(m_rec.Has("7|0|Anm 4"));
  EXPECT_FALSE(m_rec.Has("7|0|Anm 0"));
  // These two records come once for the report, not once per ridge. In an appended report they are
  // missing altogether, as RoofNotchIsOneChapterWithItsPicture expects.
  EXPECT_EQ(m_rec.Lines(1).size(), 1u);
  EXPECT_EQ(m_rec.Lines(2).size(), 1u);
}

TEST_F(RoofDetailsReport, RoofNotchIsOneChapterWithItsPicture)
{
  Roof(3, "Mittelpfette 1");
  hanger_test::Member(In(), "Mittelpfette", 12, 16);
  TRELM_AddChildElement(TRELM_FindFirstChild(m_doc->hResult, "all"), "LF_0");
  // Short form and appended, the way a roof detail is written into a larger report. The notch
  // still gets its "Eingabedaten" heading in this form.
  EXPECT_TRUE(Write(0, 1));
  EXPECT_EQ(Headings(), (std::vector<std::string>{"Mittelpfette 1", "Eingabedaten"}));
  // An appended chapter must not open or close the report around it, so none of these frame
  // operations may be recorded.
  for (int op : {1, 2, 35})
    EXPECT_TRUE(m_rec.Lines(op).empty()) << op;
  EXPECT_FALSE(m_rec.Has("7|-3|Material:"));
  EXPECT_TRUE(m_rec.Has("7|-3|Geometrie:"));
  // no geometry or load picture: only the notch picture of the results, 10 cm wide as an own
  // position's (at 5 cm its texts, held at their printed size, outgrew the chart's bars)
  ASSERT_EQ(m_pictures.Pictures().size(), 1u);
  EXPECT_EQ(m_pictures.Pictures()[0].nDetail, 8);
  EXPECT_EQ(m_pictures.Pictures()[0].nLoadCase, 0);
  EXPECT_TRUE(m_rec.Has("9|TirskGeomGraf.emf|10.00|0.00|exists"));
}

TEST_F(RoofDetailsReport, NotchWithoutAnchorageIsLeftOutAndTheLoopGoesOn)
{
  Own();
  TRELM_SetInt(In(), "AnzAuskl", 3);
  TRELM_SetInt(In(), "AnzFuss", 1);
  // Three notches cover the cases: the first has no anchorage at all, the second has both halves,
  // the third loses its result half below. Just "Kerve 1" may reach the report.
  Notch(0, "Kerve 0", false);
  Notch(1, "Kerve 1", true);
  Notch(2, "Kerve 2", true);
  // a result child without "Anker" counts as not calculated as well
  TRELM_DeleteElement(TRELM_FindFirstChild(Result("Auskl_2"), "Anker"));
  // A foot point after the notches shows that a skipped notch moves the loop on instead of ending
  // it: its heading has to follow that of "Kerve 1".
  const TRELM_HANDLE foot = Detail("Fuss_%ld", 0, "Fuss");
  hanger_test::Member(foot, "Sparren_Fuss", 10, 20, 2, 35.0);
  hanger_test::Member(foot, "Fusspfette", 16, 16);
  EXPECT_TRUE(Write());
  EXPECT_EQ(Headings(), (std::vector<std::string>{"Kerve 1", "Eingabedaten", "Fuss", "Eingabedaten"}));
}

TEST_F(RoofDetailsReport, CollarBeamMembersAndFastenerSectionsByItsParts)
{
  for (int nParts : {0, 1})
  {
    SCOPED_TRACE(nParts);
    // make_unique in Own() builds the new document before the assignment destroys the old one, and
    // both use the same path. Releasing the first document here keeps the two from being alive
    // together.
    m_doc.reset();
    Own();
    TRELM_SetInt(In(), "AnzKehlb", 1);
    const TRELM_HANDLE h = Detail("Kehlb_%ld", 0, "Kehlbalken");
    TRELM_SetInt(h, "Teile", nParts);
    hanger_test::Member(h, "Sparren_Kehl", 8, 20, 2, 35.0);
    hanger_test::Member(h, "Kehlbalken", 8, 16);
    hanger_test::Member(h, "Laschen", 4, 16);
    EXPECT_TRUE(Write());
    // each member row starts with its label cell
    int nRows = 0;
    for (const char* label : {"18|\\ql Sparren:", "18|\\ql Kehlbalken einteilig", "18|\\ql Kehlbalken zweiteilig",
                              "18|\\ql Laschen:"})
      nRows += m_rec.Has(label) ? 1 : 0;
    EXPECT_EQ(nRows, nParts == 0 ? 3 : 2);
    // With "Teile" 1 the rafter is joined to the collar beam directly, so there is one connection
    // and the rows for fasteners at the beam disappear; those at the rafter stay.
    EXPECT_EQ(m_rec.Has("18|\\ql        am Kehlbalken:"), nParts == 0);
    EXPECT_TRUE(m_rec.Has("18|\\ql        am Sparren:"));
  }
}

TEST_F(RoofDetailsReport, ShortFormWritesNoHeadingsButTheNotchKeepsItsGeometry)
{
  Own();
  TRELM_SetInt(In(), "AnzFirst", 1);
  TRELM_SetInt(In(), "AnzKehlb", 1);
  TRELM_SetInt(In(), "AnzAuskl", 1);
  TRELM_SetInt(In(), "AnzFuss", 1);
  const TRELM_HANDLE ridge = Detail("First_%ld", 0, "First");
  hanger_test::Member(ridge, "Firstlasche", 4, 16);
  // The ridge gets a loaded row on purpose. Without one the missing "Schnittgrößen:" heading could
  // be explained by an empty table instead of by the short form.
  TRELM_SetInt(ridge, "AnzahlFi", 1);
  TRELM_SetDouble(TRELM_AddChildElement(ridge, "lasten_0"), "N_Fi", 5.0);
  Detail("Kehlb_%ld", 0, "Kehl");
  Notch(0, "Kerve", true);
  Detail("Fuss_%ld", 0, "Fuss");
  EXPECT_TRUE(Write(0));
  // Of the four kinds just the notch keeps an input section in the short form, so "Eingabedaten"
  // stands once, behind "Kerve".
  EXPECT_EQ(Headings(), (std::vector<std::string>{"First", "Kehl", "Kerve", "Eingabedaten", "Fuss"}));
  EXPECT_TRUE(m_rec.Has("7|-3|Geometrie:"));
  EXPECT_FALSE(m_rec.Has("7|-3|Schnittgrößen:"));
}

// ---- Forces tables

TEST_F(RoofDetailsReport, PurlinRidgeForcesHeadAndSkipUnloadedRows)
{
  Own();
  TRELM_SetInt(In(), "AnzFirst", 1);
  const TRELM_HANDLE h = Detail("First_%ld", 0, "First");
  TRELM_SetInt(h, "AnzahlFi", 2);
  const TRELM_HANDLE l0 = TRELM_AddChildElement(h, "lasten_0");
  // Both forces of the first load case are 0.0009 in size, too small to count as a load on the
  // ridge, so the row is left out although its values are not exactly zero.
  TRELM_SetDouble(l0, "N_Fi", 0.0009);
  TRELM_SetDouble(l0, "Q_Fi", -0.0009);
  TRELM_SetDouble(l0, "Nr_Fi", 9.0);   // not tested: the row has no left load
  // This second case must be printed with its own number 2. Skipping the first row may not
  // renumber the rest, otherwise the case numbers quoted by the checks would point to the wrong
  // row.
  const TRELM_HANDLE l1 = TRELM_AddChildElement(h, "lasten_1");
  TRELM_SetDouble(l1, "N_Fi", -4.5);
  TRELM_SetDouble(l1, "Avr_Fi", 2.25);
  TRELM_SetInt(l1, "KLED_Fi", 3);
  EXPECT_TRUE(Write());
  const int top = m_rec.Find("11|6|1.00 2.00 2.00 2.00 2.00 4.00");
  ASSERT_GE(top, 0);
  // One load case fills two table rows of six cells: number, four left forces and an empty cell,
  // then an empty cell, four right forces and the load duration. "Avr_Fi" 2.25 therefore appears
  // as the fourth cell of the second row. The list stops before the duration cell of the data row,
  // so that cell is not compared.
  const std::vector<std::string> expected = {
      "12|1", "18|\\qc LF", "18|\\qc N\\sub li,d", "18|\\qc V\\sub li,d", "18|\\qc A\\sub v,li,d",
      "18|\\qc A\\sub h,li,d", "18|", "18|", "18|\\qc N\\sub re,d", "18|\\qc V\\sub re,d", "18|\\qc A\\sub v,re,d",
      "18|\\qc A\\sub h,re,d", "18|\\qc Einwirkungsdauer", "12|0", "18|\\qc 2", "18|\\qc -4.50 kN", "18|\\qc 0.00 kN",
      "18|\\qc 0.00 kN", "18|\\qc 0.00 kN", "18|", "18|", "18|\\qc 0.00 kN", "18|\\qc 0.00 kN", "18|\\qc 2.25 kN",
      "18|\\qc 0.00 kN"};
  const std::vector<std::string>& lines = m_rec.Lines();
  // The loop indexes up to the last expected line, so a short report must stop the test here
  // instead of reading past the vector.
  ASSERT_GE(lines.size(), top + 1 + expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(lines[top + 1 + i], expected[i]) << i;
  EXPECT_FALSE(m_rec.Has("18|\\qc 1"));
}

TEST_F(RoofDetailsReport, NotchRowWrittenWhenAnyValueIsNotZero)
{
  Own();
  TRELM_SetInt(In(), "AnzAuskl", 1);
  const TRELM_HANDLE h = Notch(0, "Kerve", true);
  TRELM_SetInt(h, "AnzahlAk", 2);
  // The notch table is stricter than the ridge table: 0.0001 is enough to print row 1, while the
  // ridge skips 0.0009. Row 2 has no values at all and stays out.
  TRELM_SetDouble(TRELM_AddChildElement(h, "lasten_0"), "A_Ah", 0.0001);
  TRELM_AddChildElement(h, "lasten_1");
  EXPECT_TRUE(Write());
  EXPECT_TRUE(m_rec.Has("18|\\qc 1"));
  EXPECT_FALSE(m_rec.Has("18|\\qc 2"));
}

TEST_F(RoofDetailsReport, RoofForcesFromTheDataElement)
{
  Roof(4, "Fusspunkt");
  hanger_test::Member(In(), "Fusspfette", 16, 16);
  TRELM_SetInt(m_doc->hData, "Anzahl", 1);
  // Roof forces stand on the data element under plain keys ("N", "Q", "M", "kled"), whereas an own
  // position keeps them below the detail with a suffix such as "N_Fu". A report that looked below
  // the input would find no row here.
  const TRELM_HANDLE l = TRELM_AddChildElement(m_doc->hData, "lasten_0");
  TRELM_SetDouble(l, "N", -22.0);
  TRELM_SetDouble(l, "Q", 3.0);
  TRELM_SetDouble(l, "M", 1.5);
  TRELM_SetInt(l, "kled", 2);
  EXPECT_TRUE(Write(1, 1));
  const int row = m_rec.Find("18|\\qc 1");
  ASSERT_GE(row, 0);
  // The cells follow the case number in the order N, Q, M. The last one carries kNm, so a swap of
  // shear and moment shows in the unit as well as in the value.
  EXPECT_EQ(m_rec.Lines()[row + 1], "18|\\qc -22.00 kN");
  EXPECT_EQ(m_rec.Lines()[row + 2], "18|\\qc 3.00 kN");
  EXPECT_EQ(m_rec.Lines()[row + 3], "18|\\qc 1.50 kNm");
}

// ---- Foot point
//
// Rafter b = 10, h = 20 cm, foot purlin b_P = 16 cm, notch depth t_v = 3 cm, cleat a1 = 5,
// a2 = 10 cm, "v48" = 4 cm; every decisive load case is case 1 with N = -22 kN.
//   A = b t_v = 30 cm², sigma = 10 * 22 / 30 = 7.333 N/mm²;
//   r = v52 / t_v = 2.4 / 3 = 0.8, f = 10 * 22 / (0.8 * 30) = 9.167 N/mm²;
//   e_N = (16 - 3) / 2 = 6.5 cm, M_e = 6.5 * (-22) / 100 = -1.43 kNm;
//   e_V = 5 + 10 - 4 = 11.0 cm, V = 22 * 6.5 / 11 = 13.00 kN; R_ax,d = 13 / 0.65 = 20.00 kN;
//   washer sigma = 10 * 13 / 20 = 6.500 N/mm², f = 6.5 / 0.5 = 13.000 N/mm²;
//   design mode: zul. t_v = 0.25 * 20 = 5.0 cm, rel. t_v = 4 * 3 / 20 = 0.600.
class RoofFootReport : public RoofDetailsReport
{
protected:
  // Builds a complete foot point whose stored results fit the numbers worked out above the class.
  // tv 0 gives the connection without a notch, bCheck false the design mode. Every call creates a
  // new document, so values changed with Set() must be set again after it.
  void Foot(double tv, bool bCheck = true)
  {
    Own();
    TRELM_SetInt(m_anschluss, "Nachweis", bCheck ? 1 : 0);
    TRELM_SetInt(In(), "AnzFuss", 1);
    m_foot = Detail("Fuss_%ld", 0, "Fuss");
    hanger_test::Member(m_foot, "Sparren_Fuss", 10, 20, 2, 35.0);
    hanger_test::Member(m_foot, "Fusspfette", 16, 16);
    TRELM_SetDouble(m_foot, "tv", tv);
    TRELM_SetDouble(m_foot, "a1", 5.0);
    TRELM_SetDouble(m_foot, "a2", 10.0);
    TRELM_SetDouble(m_foot, "l", 30.0);
    TRELM_SetInt(m_foot, "AnzahlFu", 1);
    TRELM_SetDouble(TRELM_AddChildElement(m_foot, "lasten_0"), "N_Fu", -22.0);
    // Each key holds the number of the load case that governs one check. Numbers start at 1 while
    // the children start at 0, so 1 leads to "lasten_0" and its -22 kN.
    for (const char* key : {"LFKnA", "LFKnZ", "LFKnU", "LFKnS", "LFSpS", "LFSpT"})
      TRELM_SetInt(Result("Fuss_0"), key, 1);
    Set("v48", 4.0);
    Set("v52", 2.4);
    Set("v68", 0.8);
    Set("v50", 0.65);
    Set("v49", 20.0);
    Set("v51", 0.5);
    Set("zulTv", 5.0);
    Set("relTv", 0.6);
    // the seat on the purlin and its side face under the plumb face
    Set("SigRv", 1.459);
    Set("AefPv", 96.0);
    Set("fPv", 2.163);
    Set("relPv", 0.422);
    Set("AefPh", 87.9);
    // The three values of the side face fit together: 1.267 / 1.154 = 1.098, which lies above 1
    // and gives the marked line in NotchedInCheckMode.
    Set("SigPh", 1.267);
    Set("fPh", 1.154);
    Set("relPh", 1.098);
  }
  // Overwrites a single stored result in the decisive load case. Nothing is recalculated, so a
  // test can change one value and see which printed lines depend on it.
  void Set(const char* key, double v) { TRELM_SetDouble(Decisive("Fuss_0"), key, v); }
  TRELM_HANDLE m_foot = 0;
};

// The notch face: sigma = 10 22 / (10 3) = 7.333 N/mm², f_c,0,d = 7.333 / "v68" 0.8 = 9.167; the
// depth 3 against its allowed 5 cm, 0.600, beside it in either mode; the purlin's side face
// above 1 is marked.
TEST_F(RoofFootReport, NotchedInCheckMode)
{
  Foot(3.0);
  EXPECT_TRUE(Write());
  // Some lines are derived from the geometry and not stored: h_n = 20 - 3 = 17.0 cm is the rafter
  // height left above the notch. A ratio up to 1 is printed with the {\f2 £} sign, one above it
  // with \cf6 and ">", as the last line shows.
  for (const char* line :
       {"18|\\ql A = 30.0 cm²", "18|\\ql {\\f2 s}{\\sub c,0,d} = 7.333 N/mm²", "18|\\ql f{\\sub c,0,d} = 9.167 N/mm²",
        "18|\\ql rel. {\\f2 s}{\\sub c,0,d} = 0.800 {\\f2 £} 1.00", "18|\\ql zul. t{\\sub v} = 5.0 cm",
        "18|\\ql rel. t{\\sub v} = 0.600 {\\f2 £} 1.00", "18|\\ql e{\\sub N} = 6.5 cm",
        "18|\\ql M{\\sub e} = -1.43 kNm", "18|\\ql e{\\sub V} = 11.0 cm", "18|\\ql V{\\sub d} = 13.00 kN",
        "18|\\ql R{\\sub ax,d} = 20.00 kN", "18|\\ql {\\f2 s}{\\sub c,90,d} = 6.500 N/mm²",
        "18|\\ql f{\\sub c,90,d} = 13.000 N/mm²", "18|\\ql h{\\sub n} = 17.0 cm",
        "18|\\ql {\\f2 s}{\\sub c,{\\f2 a},v,d} = 1.459 N/mm²", "18|\\ql A{\\sub ef} = 96.00 cm²",
        "18|\\ql rel. {\\f2 s}{\\sub c,90,v,d} = 0.422 {\\f2 £} 1.00", "18|\\ql A{\\sub ef} = 87.90 cm²",
        "18|\\ql {\\f2 s}{\\sub c,90,h,d} = 1.267 N/mm²", "18|\\ql k{\\sub c,90} f{\\sub c,90,d} = 1.154 N/mm²",
        "18|\\ql rel. {\\f2 s}{\\sub c,90,h,d} = 1.098 \\cf6 > 1.00"})
    EXPECT_TRUE(m_rec.Has(line)) << line;
  // a birdsmouth has no cleat: its input rows name the notch, no cleat section, no shear of a cleat
  EXPECT_TRUE(m_rec.Has("18|\\ql Einschnitt:"));
  EXPECT_TRUE(m_rec.Has("18|\\ql Anschlusslänge:"));
  EXPECT_FALSE(m_rec.Has("18|\\ql Knagge:"));
  EXPECT_FALSE(m_rec.Has("18|\\ql Länge der Knagge:"));
  EXPECT_FALSE(m_rec.Has("7|0|\\ul Nachweis im Nettoquerschnitt der Knagge:\\ul0"));
  EXPECT_FALSE(m_rec.Has("18|\\ql Q{\\sub d} = 13.00 kN"));
  EXPECT_FALSE(m_rec.Has("7|0|Der Sparren ist zur Aufnahme der auftretenden Auflagerkräfte zu verankern."));
}

TEST_F(RoofFootReport, BoltAtOneAndDivisorsOfZero)
{
  Foot(3.0);
  Set("v50", 1.0);
  Set("v51", 0.0);
  // Switches on the sentence that the rafter has to be anchored. NotchedInCheckMode leaves the key
  // unset and expects the sentence to be missing.
  TRELM_SetInt(Decisive("Fuss_0"), "v13", 1);
  EXPECT_TRUE(Write());
  // 13 / 1.0 = 13.00 kN, and 1.0 itself is met (as the roof's report decides)
  EXPECT_TRUE(m_rec.Has("18|\\ql R{\\sub ax,d} = 13.00 kN"));
  EXPECT_TRUE(m_rec.Has("18|\\ql rel. R{\\sub ax,d} = 1.000 {\\f2 £} 1.00"));
  // A utilisation of 0 cannot be divided by (6.5 / 0), so the strength is printed as two dashes
  // while the unit stays in place.
  EXPECT_TRUE(m_rec.Has("18|\\ql f{\\sub c,90,d} = -- N/mm²"));
  EXPECT_TRUE(m_rec.Has("7|0|Der Sparren ist zur Aufnahme der auftretenden Auflagerkräfte zu verankern."));
}

// Each bearing check prints the force of its own governing case: the seat's case lifts the
// rafter (A_v -1.5 kN: nothing presses the seat), the plumb face's pushes 4.49 kN across, the
// purlin's checks theirs.
TEST_F(RoofFootReport, SeatForcesOfTheirOwnCases)
{
  Foot(3.0);
  // The sign decides what is printed for the vertical force: a negative one lifts and becomes
  // 0.00. The horizontal force on the next line is given by its size, so -4.49 is printed as 4.49.
  Set("Fv_Fu", -1.5);
  Set("Fh_Fu", -4.49);
  Set("FPv_Fu", 2.62);
  Set("FPh_Fu", 3.71);
  EXPECT_TRUE(Write());
  for (const char* line : {"18|\\ql F{\\sub v,d} = 0.00 kN", "18|\\ql F{\\sub h,d} = 4.49 kN",
                           "18|\\ql F{\\sub v,d} = 2.62 kN", "18|\\ql F{\\sub h,d} = 3.71 kN"})
    EXPECT_TRUE(m_rec.Has(line)) << line;
  // Taking the absolute value of the lifting force would print 1.50 kN as if it pressed on the
  // seat; this line guards against that.
  EXPECT_FALSE(m_rec.Has("18|\\ql F{\\sub v,d} = 1.50 kN"));
}

TEST_F(RoofFootReport, NotchedInDesignMode)
{
  Foot(3.0, false);
  EXPECT_TRUE(Write());
  // "v52" is 2.4 cm, the depth the faces need. The ratio below still uses the built depth of 3 cm,
  // as in check mode, so both modes agree on 0.600.
  EXPECT_TRUE(m_rec.Has("18|\\ql erf. t{\\sub v} = 2.4 cm"));
  EXPECT_TRUE(m_rec.Has("18|\\ql zul. t{\\sub v} = 5.0 cm"));
  EXPECT_TRUE(m_rec.Has("18|\\ql rel. t{\\sub v} = 0.600 {\\f2 £} 1.00"));
}

// The chart's bar "rel.e" (the depth the faces need against the one built) has its line in either
// mode: 2.4 / 3.0 = 0.800; a required 3.3 cm in a notch of 3 cm is 1.100 and marked.
TEST_F(RoofFootReport, TheRequiredDepthAgainstTheBuiltOneHasItsLine)
{
  for (const bool bCheck : {true, false})
  {
    SCOPED_TRACE(bCheck ? "check" : "design");
    Foot(3.0, bCheck);
    EXPECT_TRUE(Write());
    EXPECT_TRUE(m_rec.Has("18|\\ql erf. t{\\sub v} / t{\\sub v} = 2.40 / 3.0 cm"));
    EXPECT_TRUE(m_rec.Has("18|\\ql rel. e = 0.800 {\\f2 £} 1.00"));
  }
  Foot(3.0);
  // "v68" stays at 0.8 while the required depth rises to 3.3 cm. The printed 1.100 can therefore
  // come only from 3.3 / 3.0, not from the stored utilisation.
  Set("v52", 3.3);
  EXPECT_TRUE(Write());
  EXPECT_TRUE(m_rec.Has("18|\\ql rel. e = 1.100 \\cf6 > 1.00"));
}

TEST_F(RoofFootReport, NotNotchedShearOfTheFasteners)
{
  // R_d = 22 / 0.55 = 40.00 kN; a "v68" of 0 has no resistance to print
  Foot(0.0);
  Set("v68", 0.55);
  EXPECT_TRUE(Write());
  EXPECT_TRUE(m_rec.Has("18|\\ql R{\\sub d} = 40.00 kN"));
  EXPECT_TRUE(m_rec.Has("18|\\ql rel. R{\\sub d} = 0.550 {\\f2 £} 1.00"));
  // The same document is written a second time with one value changed. 22 / 0 has no result, so
  // dashes take the place of the resistance.
  Set("v68", 0.0);
  EXPECT_TRUE(Write());
  EXPECT_TRUE(m_rec.Has("18|\\ql R{\\sub d} = -- kN"));
}

TEST_F(RoofFootReport, RoofFootPointReadsThePlainLoadKeys)
{
  Roof(4, "Fusspunkt");
  hanger_test::Member(In(), "Fusspfette", 16, 16);
  TRELM_SetInt(In(), "ver", 1);
  TRELM_SetDouble(In(), "tv", 3.0);
  TRELM_SetDouble(In(), "a1", 5.0);
  TRELM_SetDouble(In(), "a2", 10.0);
  const TRELM_HANDLE all = TRELM_FindFirstChild(m_doc->hResult, "all");
  // The governing case numbers go on "all" and the values on its "LF_0", the same two levels that
  // Foot() fills for an own position with "Fuss_0" and its "LF_0".
  const TRELM_HANDLE lf0 = TRELM_AddChildElement(all, "LF_0");
  for (const char* key : {"LFKnA", "LFKnZ", "LFKnU", "LFKnS", "LFSpS", "LFSpT"})
    TRELM_SetInt(all, key, 1);
  TRELM_SetDouble(lf0, "v48", 4.0);
  // No "Anzahl" is set here, unlike in RoofForcesFromTheDataElement: the checks reach this child
  // through the case number 1 and not by running over a table.
  const TRELM_HANDLE l = TRELM_AddChildElement(m_doc->hData, "lasten_0");
  TRELM_SetDouble(l, "N", -22.0);
  TRELM_SetDouble(l, "M", 2.5);
  TRELM_SetDouble(l, "Q", 4.0);
  EXPECT_TRUE(Write(0, 1));
  EXPECT_TRUE(m_rec.Has("18|\\ql {\\f2 s}{\\sub c,0,d} = 7.333 N/mm²"));
  // The lever arms match those of the own foot point: (16 - 3) / 2 = 6.5 cm and 5 + 10 - 4 = 11
  // cm, so 22 * 6.5 / 11 = 13.00 kN again, now from "N" instead of "N_Fu".
  EXPECT_TRUE(m_rec.Has("18|\\ql V{\\sub d} = 13.00 kN"));
  EXPECT_TRUE(m_rec.Has("18|\\ql M{\\sub d} = 2.50 kNm"));
  EXPECT_TRUE(m_rec.Has("18|\\ql Q{\\sub d} = 4.00 kN"));
}

// ---- Notch and anchorage of one rafter

class RoofNotchChecks : public RoofDetailsReport
{
protected:
  RoofNotchChecks()
  {
    // The document is built in the constructor, so a test starts with one anchored notch and the
    // four handles below already fetched. They belong to this document: after another Own() or
    // after deleting an element they must not be used again.
    Own();
    TRELM_SetInt(In(), "AnzAuskl", 1);
    m_notch = Notch(0, "Kerve", true);
    m_selection = TRELM_FindFirstChild(m_notch, "Verankerung");
    m_anchor = TRELM_FindFirstChild(Result("Auskl_0"), "Anker");
    m_node = Decisive("Auskl_0");
  }
  // The checks of one side, called as the result sections call them.
  bool Check(int nSide, bool bCheckMode = true, int nDetail = 0, int nNoKcr = 0)
  {
    m_rec.Clear();
    // These members are set by hand because WriteReport() is bypassed and a single section is
    // called directly. A new report per call keeps state from an earlier side or mode out of the
    // result.
    m_report = std::make_unique<CConnectionReport>();
    m_report->m_hInput = In();
    m_report->m_hData = In();
    m_report->m_hResult = m_doc->hResult;
    m_report->m_bOwnProgram = true;
    m_report->m_bCheckMode = bCheckMode;
    // Side 0 is the single notch of a middle purlin, 1 the left and 2 the right rafter of a ridge.
    // For the ridge sides a test has to add "First_0" with its anchorage first.
    const bool b = m_report->WriteNotchAndAnchorageChecks(nDetail, nNoKcr, nSide);
    EXPECT_FALSE(m_rec.BrokenRow()) << Dump();
    return b;
  }
  void Verified(const char* art)
  {
    // Marks the anchorage as one to be verified and names its kind, which selects between the
    // screw checks and those of formed parts. Tests that skip this see just the notch checks.
    TRELM_SetInt(m_selection, "nach", 1);
    TRELM_SetString(m_selection, "Art", art);
  }
  void Direction(int i, const char* name, double fd, double rd, double r)
  {
    // Fills one direction of the anchor result: name, force, resistance and ratio share the index
    // i. The pattern uses %i because i is passed as an int here, unlike in Detail().
    TRELM_SetString(m_anchor, CConnectionReport::Fmt("DirName%i", i), name);
    TRELM_SetDouble(m_anchor, CConnectionReport::Fmt("Fd%i", i), fd);
    TRELM_SetDouble(m_anchor, CConnectionReport::Fmt("Rd%i", i), rd);
    TRELM_SetDouble(m_anchor, CConnectionReport::Fmt("rRd%i", i), r);
  }
  TRELM_HANDLE m_notch = 0, m_selection = 0, m_anchor = 0, m_node = 0;
  std::unique_ptr<CConnectionReport> m_report;
};

TEST_F(RoofNotchChecks, PressureOfTheRafterInTheNotch)
{
  // F_v,d = f * rel * A_ef / 10 = 12 * 0.5 * 40 / 10 = 24.00 kN; sigma = 12 * 0.5 = 6.000 N/mm²
  TRELM_SetDouble(m_node, "v31", 12.0);
  TRELM_SetDouble(m_node, "v30", 0.5);
  TRELM_SetDouble(m_node, "AefRv", 40.0);
  // No anchorage has been marked for verification, so the notch checks are written and the result
  // is false. In the later tests true comes together with the cross-tension part.
  EXPECT_FALSE(Check(0));
  for (const char* line : {"18|\\ql F{\\sub v,d} = 24.00 kN", "18|\\ql A{\\sub ef} = 40.00 cm²",
                           "18|\\ql {\\f2 s}{\\sub c,{\\f2 a},v,d} = 6.000 N/mm²",
                           "18|\\ql f{\\sub c,{\\f2 a},v,d} = 12.000 N/mm²",
                           "18|\\ql rel. {\\f2 s}{\\sub c,{\\f2 a},v,d} = 0.500 {\\f2 £} 1.00", "7|-3|Nachweis:"})
    EXPECT_TRUE(m_rec.Has(line)) << line;
  // Present because the purlin of Notch() is timber. With a steel purlin this row is replaced by
  // the lever arm on the flange.
  EXPECT_TRUE(m_rec.Has("18|\\ql Pressung Pfette:"));
}

TEST_F(RoofNotchChecks, SteelPurlinFlangeLeverArm)
{
  CBauteil steel;
  steel.FillCategoryLists(1, 2, 1);
  steel.Kat = hanger_test::IndexOf(steel.Categories, "Stahl");
  steel.Exist = 1;
  steel.Mat = "S235";
  // Removes the timber purlin first, so that the notch is left with a single member of this name,
  // the steel one written next.
  TRELM_DeleteElement(TRELM_FindFirstChild(m_notch, "Mittelpfette"));
  steel.WriteToDocument(m_notch, "Mittelpfette");
  CConnectionReport setup;
  // The purlin has to be loaded into the same report object that writes the checks. Check()
  // creates a new report without this step, so the test uses its own lambda on "setup".
  setup.SetupMember(m_notch, 1, "Mittelpfette", 1);
  ASSERT_TRUE(setup.IsSteel(1));
  // e = M / F_v = 45 / 9 = 5.00 cm; no vertical force leaves it undefined
  TRELM_SetDouble(m_node, "flM", 45.0);
  TRELM_SetDouble(m_node, "flV", 9.0);
  const auto check = [&] {
    m_rec.Clear();
    setup.m_hInput = In();
    setup.m_hData = In();
    setup.m_hResult = m_doc->hResult;
    setup.m_bOwnProgram = true;
    setup.m_bCheckMode = true;
    setup.WriteNotchAndAnchorageChecks(0, 0, 0);
  };
  check();
  EXPECT_TRUE(m_rec.Has("18|\\ql e = 5.00 cm"));
  EXPECT_FALSE(m_rec.Has("18|\\ql Pressung Pfette:"));
  // With no vertical force the division 45 / 0 is avoided and dashes are printed. The row itself
  // stays, since the purlin is still steel.
  TRELM_SetDouble(m_node, "flV", 0.0);
  check();
  EXPECT_TRUE(m_rec.Has("18|\\ql e = -- cm"));
}

TEST_F(RoofNotchChecks, ScrewsAxialOnlyAndTheirLimits)
{
  Verified("Schrauben");
  TRELM_SetDouble(m_anchor, "Fd0", 3.0);
  TRELM_SetDouble(m_anchor, "Rd0", 4.0);
  TRELM_SetDouble(m_anchor, "rRd0", 0.75);
  // -1.0 is the mark for "no combined value": the screws carry axial force alone, so no
  // combination line is written.
  TRELM_SetDouble(m_anchor, "rRdv", -1.0);
  TRELM_SetString(m_anchor, "Anz1", "4");
  // The number of screws equals the user's limit from the start, yet the first report carries no
  // remark about it. The remark is expected only once the utilisation exceeds 1, because then the
  // limit is what prevents more screws.
  TRELM_SetInt(m_selection, "max", 4);
  EXPECT_FALSE(Check(0));
  EXPECT_TRUE(m_rec.Has("18|\\ql F{\\sub ax,d} = 3.00 kN"));
  EXPECT_FALSE(m_rec.Has("18|\\ql Überlagerung:"));
  EXPECT_FALSE(m_rec.Has("7|0|(Die durch den Anwender vorgegebene Höchstzahl wurde erreicht.)"));
  // at the user's highest number and above 1.0 combined
  TRELM_SetDouble(m_anchor, "rRdv", 1.1);
  TRELM_SetDouble(m_anchor, "rRd1", 1.05);
  Check(0);
  EXPECT_TRUE(m_rec.Has("7|0|(Die durch den Anwender vorgegebene Höchstzahl wurde erreicht.)"));
  EXPECT_TRUE(m_rec.Has("7|0|\\b Die Verankerung mit Schrauben ist nicht möglich."));
  // An anchorage that is not possible ends the checks, and no cross-tension part follows for it.
  EXPECT_FALSE(m_rec.Has("7|0|\\ul Nachweis des Querzuges infolge der Verankerung:\\ul0"));
}

TEST_F(RoofNotchChecks, CombinedScrewLineByItsRelativeTolerance)
{
  Verified("Schrauben");
  TRELM_SetDouble(m_anchor, "Fd0", 3.0);
  TRELM_SetDouble(m_anchor, "Fd1", 1.0);
  // -1.0005 lies outside -1.0 within 0.0001 relative: a combined value
  TRELM_SetDouble(m_anchor, "rRdv", -1.0005);
  Check(0);
  EXPECT_TRUE(m_rec.Has("18|\\ql Überlagerung:"));
  // Now the difference is 0.00005, inside the tolerance of 0.0001, so the value counts as the mark
  // -1.0 and the line disappears.
  TRELM_SetDouble(m_anchor, "rRdv", -1.00005);
  Check(0);
  EXPECT_FALSE(m_rec.Has("18|\\ql Überlagerung:"));
}

TEST_F(RoofNotchChecks, FormedPartWithoutResistanceInADirection)
{
  Verified("Sparrenpfettenanker");
  Direction(0, "Fx", 2.0, 4.0, 0.5);
  // Direction 1 is left out to show that a gap does not end the table. Fz has a force of 1.5 but
  // no resistance, which makes the anchor unusable for it even though its stored ratio is 0.
  Direction(2, "Fz", 1.5, 0.0, 0.0);
  TRELM_SetDouble(m_anchor, "rRdv", -1.0005);   // within 0.001 of -1.0: no combined row
  EXPECT_FALSE(Check(0));
  EXPECT_TRUE(m_rec.Has("18|\\qc F{\\sub z,d}"));
  const int row = m_rec.Find("18|\\qc F{\\sub z,d}");
  // Counted from the name cell, the fourth and fifth cells are resistance and ratio. Both become
  // dashes: a ratio printed as 0.000 would look like a check that is easily met.
  EXPECT_EQ(m_rec.Lines()[row + 4], "18|\\qc --");
  EXPECT_EQ(m_rec.Lines()[row + 5], "18|\\qc --");
  EXPECT_TRUE(m_rec.Has("7|0|\\b Die Verankerung mit Sparrenpfettenankern ist nicht möglich, da die vorhandenen "
                        "Kraftrichtungen nicht aufgenommen werden können."));
  EXPECT_FALSE(m_rec.Has("7|0|\\ul Nachweis des Querzuges infolge der Verankerung:\\ul0"));
  EXPECT_FALSE(m_rec.Has("18|\\qc Überl.:"));
  // -0.99 is 0.01 away from the mark, outside the 0.001 used for formed parts. The same -1.0005
  // that counted as a combined value for screws counted as the mark above, so the two tolerances
  // are not interchangeable.
  TRELM_SetDouble(m_anchor, "rRdv", -0.99);
  Check(0);
  EXPECT_TRUE(m_rec.Has("18|\\qc Überl.:"));
}

TEST_F(RoofNotchChecks, FormedPartWhoseCombinationFailsIsNotSufficient)
{
  // every direction within its resistance, the combination 1.2: no cross-tension part follows
  Verified("Sparrenpfettenanker");
  Direction(0, "Fx", 2.0, 4.0, 0.5);
  TRELM_SetDouble(m_anchor, "rRdv", 1.2);
  // Cross-tension values are present from the start. Their absence from the first report is
  // therefore due to the failed combination and not to missing data.
  TRELM_SetDouble(TRELM_AddChildElement(m_node, "QZ"), "rel_R90d_H", 1.5);
  EXPECT_FALSE(Check(0));
  // a timber purlin, the anchors placed vertically
  EXPECT_TRUE(m_rec.Has("7|0|\\b Die Verankerung mit vertikalen Sparrenpfettenankern ist nicht möglich."));
  EXPECT_FALSE(m_rec.Has("7|0|\\ul Nachweis des Querzuges infolge der Verankerung:\\ul0"));
  TRELM_SetDouble(m_anchor, "rRdv", 0.8);
  // Only the combination has changed, from 1.2 to 0.8. The return value turns true together with
  // the appearance of the cross-tension heading.
  EXPECT_TRUE(Check(0));
  EXPECT_TRUE(m_rec.Has("7|0|\\ul Nachweis des Querzuges infolge der Verankerung:\\ul0"));
}

TEST_F(RoofNotchChecks, CrossTensionOfThePurlinBySide)
{
  // ridge purlin with the right rafter's anchorage, and the notch itself
  TRELM_SetInt(In(), "AnzFirst", 1);
  const TRELM_HANDLE ridge = Detail("First_%ld", 0, "First");
  TRELM_SetInt(TRELM_AddChildElement(ridge, "Verankerung_links"), "nach", 1);
  TRELM_SetString(TRELM_FindFirstChild(ridge, "Verankerung_links"), "Art", "Sparrenpfettenanker");
  TRELM_AddChildElement(Result("First_0"), "Anker_links");
  const TRELM_HANDLE left = TRELM_AddChildElement(Decisive("First_0"), "links");
  // Both nodes get the same values, so what differs between the calls for side 1 and side 0 comes
  // from the side alone.
  for (const TRELM_HANDLE node : {left, m_node})
  {
    const TRELM_HANDLE qz = TRELM_AddChildElement(node, "QZ");
    TRELM_SetDouble(qz, "rel_R90d_H", 1.2);
    TRELM_SetDouble(qz, "Ft90d_H_V3", 2.0);
    // 0.0005 kN would be printed as 0.00, so this class must be left out of the list of forces.
    TRELM_SetDouble(qz, "Ft90d_H_V5", 0.0005);
    TRELM_SetInt(qz, "kein_N", 1);
  }
  Verified("Sparrenpfettenanker");
  EXPECT_TRUE(Check(1));
  // For a ridge the force to reinforce for is not written with one rafter: both rafters load the
  // same purlin, and the sum follows after them, as PurlinRidgeCrossTensionOfBothRaftersAndTorsion
  // checks. The single notch below prints it at once.
  EXPECT_FALSE(m_rec.Has("7|0|F{\\sub t, d} = 2.00 kN, KLED = kurz"));
  EXPECT_TRUE(m_rec.Has("18|\\cf6 >"));
  EXPECT_TRUE(m_rec.Has("7|0|Für den linken Sparren ist kein Querzugnachweis erforderlich."));
  EXPECT_TRUE(Check(0));
  EXPECT_TRUE(m_rec.Has("7|0|Für die Pfette ist eine Querzugverstärkung erforderlich, die für folgende Kräfte zu "
                        "bemessen ist:"));
  EXPECT_TRUE(m_rec.Has("7|0|F{\\sub t, d} = 2.00 kN, KLED = kurz"));
  EXPECT_EQ(m_rec.Find("7|0|F{\\sub t, d} = 0.00 kN, KLED = kurz/sehr kurz (Wind)"), -1);
}

TEST_F(RoofNotchChecks, ConstructiveRightRafterAndTheRidgeHeadings)
{
  TRELM_SetInt(In(), "AnzFirst", 1);
  const TRELM_HANDLE ridge = Detail("First_%ld", 0, "First");
  const TRELM_HANDLE sel = TRELM_AddChildElement(ridge, "Verankerung_rechts");
  TRELM_SetInt(sel, "nach", 1);
  // "konst" 1 means the anchorage is provided by detailing only. The notch checks still run, but a
  // closing sentence replaces the anchorage checks and the result is false.
  TRELM_SetInt(TRELM_AddChildElement(Result("First_0"), "Anker_rechts"), "konst", 1);
  TRELM_SetDouble(TRELM_AddChildElement(Decisive("First_0"), "rechts"), "v38", 2.5);
  EXPECT_FALSE(Check(2));
  const int net = m_rec.Find("7|0|\\ul Nachweis des eingeschnittenen Sparrens rechts:\\ul0");
  ASSERT_GE(net, 0);
  const std::vector<std::string>& lines = m_rec.Lines();
  // The sentence has to be the very last line, after the end of the table and an empty paragraph.
  // Anything written behind it would mean that the anchorage checks did not stop.
  EXPECT_EQ(lines.back(), "7|0|Die rechten Sparren sind konstruktiv gegen Abheben zu sichern.");
  EXPECT_EQ(lines[lines.size() - 2], "7|0|");
  EXPECT_EQ(lines[lines.size() - 3], "14");
  // The heading belongs to the left side, which is written first; the right side continues under
  // it.
  EXPECT_FALSE(m_rec.Has("7|-3|Nachweis:"));
  // design mode: the required depth without a heading
  Check(2, false);
  EXPECT_FALSE(m_rec.Has("7|-3|Bemessung:"));
  // "v38" is read differently in the two modes: in design it is the required depth, as here with
  // 2.5 cm, while in check mode it is the built depth and the required one comes from "erf_tv".
  EXPECT_TRUE(m_rec.Has("7|0|Erforderliche Ausklinkungstiefe: erf. t{\\sub v} = 2.5 cm"));
}

// A ridge notches each rafter to its own depth, with the depth its own bearing needs: each
// side's line stands right under that side's caption, over its checks (so that the right one
// keeps with the right rafter's checks and reads as its own), the crack-factor note once under
// the heading. A purlin's single notch has its depth under the heading, over its caption.
TEST_F(RoofNotchChecks, EachRidgeSideHasItsDepthUnderItsOwnCaption)
{
  TRELM_SetInt(In(), "AnzFirst", 1);
  const TRELM_HANDLE ridge = Detail("First_%ld", 0, "First");
  // The sides get different numbers in both values, so a depth taken from the wrong rafter or a
  // swap of built and required depth changes the expected text.
  const struct
  {
    const char *selection, *anchor, *side;
    double depth, required;
  } sides[] = {{"Verankerung_links", "Anker_links", "links", 2.0, 1.5},
               {"Verankerung_rechts", "Anker_rechts", "rechts", 2.5, 2.0}};
  for (const auto& side : sides)
  {
    TRELM_SetInt(TRELM_AddChildElement(ridge, side.selection), "nach", 1);
    TRELM_SetString(TRELM_FindFirstChild(ridge, side.selection), "Art", "Sparrenpfettenanker");
    TRELM_AddChildElement(Result("First_0"), side.anchor);
    const TRELM_HANDLE h = TRELM_AddChildElement(Decisive("First_0"), side.side);
    TRELM_SetDouble(h, "v38", side.depth);
    TRELM_SetDouble(h, "erf_tv", side.required);
  }
  const std::string note = "7|0|Beim Schubnachweis wird der Faktor k{\\sub cr} entsprechend der Anwendervorgabe "
                           "nicht berücksichtigt.";
  const struct
  {
    int nSide;
    std::vector<std::string> lines;  // the first lines, down to the table's layout
  } cases[] = {
      {1,
       {"7|-3|Nachweis:", note, "7|0|", "7|0|\\ul Nachweis der Ausklinkung am linken Sparren:\\ul0",
        "7|0|Ausklinkungstiefe: t{\\sub v} = 2.0 cm, erf. t{\\sub v} = 1.5 cm", "11|4|4.75 4.75 1.75 4.75"}},
      {2,
       {"7|0|\\ul Nachweis der Ausklinkung am rechten Sparren:\\ul0",
        "7|0|Ausklinkungstiefe: t{\\sub v} = 2.5 cm, erf. t{\\sub v} = 2.0 cm", "11|4|4.75 4.75 1.75 4.75"}},
  };
  for (const auto& c : cases)
  {
    // The last argument asks for the crack-factor note. It is passed for both sides, though only
    // the left one may write it.
    Check(c.nSide, true, 0, 1);
    const std::vector<std::string>& lines = m_rec.Lines();
    ASSERT_GE(lines.size(), c.lines.size()) << c.nSide;
    // Only the first lines are compared, in exact order, down to the table layout. The table
    // contents are covered by other tests.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.lines.size()), c.lines) << Dump();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), note), c.nSide == 1 ? 1 : 0) << c.nSide;
  }
  TRELM_SetDouble(m_node, "v38", 3.0);
  TRELM_SetDouble(m_node, "erf_tv", 2.5);
  Check(0, true, 0, 1);
  // With a single notch the order differs from a ridge side: the depth comes first, then the note,
  // then the caption.
  const std::vector<std::string>& lines = m_rec.Lines();
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            (std::vector<std::string>{"7|-3|Nachweis:",
                                      "7|0|Ausklinkungstiefe: t{\\sub v} = 3.0 cm, erf. t{\\sub v} = 2.5 cm", "7|0|",
                                      note, "7|0|", "7|0|\\ul Nachweis der Ausklinkung:\\ul0",
                                      "11|4|4.75 4.75 1.75 4.75"}));
}

TEST_F(RoofNotchChecks, TorsionOfTheMiddlePurlin)
{
  TRELM_SetDouble(Result("Auskl_0"), "MT3_0", -0.75);
  // The digit after "MT" is the duration class, 3 being "kurz", and the last one a running index.
  // 0.0009 lies below the limit, so no line for it may follow; the check on the last paragraph
  // proves that.
  TRELM_SetDouble(Result("Auskl_0"), "MT4_1", 0.0009);
  Check(0);
  EXPECT_TRUE(m_rec.Has("7|0|Die Pfette ist für die Aufnahme der folgenden Torsionsmomente (Werte je Sparren) "
                        "nachzuweisen:"));
  EXPECT_TRUE(m_rec.Has("7|0|M{\\sub t, d} = -0.750 kNm, KLED = kurz"));
  EXPECT_EQ(m_rec.Lines(7).back(), "7|0|M{\\sub t, d} = -0.750 kNm, KLED = kurz");
  // Exactly 0.001 still counts as no moment. With the other value at 0.0009 nothing is left to
  // list, and the introducing sentence must go as well.
  TRELM_SetDouble(Result("Auskl_0"), "MT3_0", 0.001);
  Check(0);
  EXPECT_FALSE(m_rec.Has("7|0|Die Pfette ist für die Aufnahme der folgenden Torsionsmomente (Werte je Sparren) "
                         "nachzuweisen:"));
}

TEST_F(RoofNotchChecks, OwnNotchWithoutAnchorResultWritesNothing)
{
  // After this m_anchor is no longer valid and the test does not touch it again. The missing
  // result stops the section before its first line, so not even the heading is recorded.
  TRELM_DeleteElement(m_anchor);
  EXPECT_FALSE(Check(0));
  EXPECT_TRUE(m_rec.Lines().empty());
  EXPECT_FALSE(Check(3));
  EXPECT_TRUE(m_rec.Lines().empty());
}

// ---- Ridge, purlin ridge and collar beam results

// A member of the given timber grade.
void Timber(TRELM_HANDLE h, const char* name, double b, double hgt, const char* mat, double dAngle = 0.0)
{
  // Unlike the calls of hanger_test::Member in this file, this sets the grade by name, which the
  // pre-drilling tests need for their densities. The angle is that of the member's slope and stays
  // 0 for straps and purlins.
  CBauteil m;
  m.FillCategoryLists(0, 2, 1);
  m.Kat = 0;
  m.Exist = 1;
  m.b.SetValue(b);
  m.h.SetValue(hgt);
  m.WinkG.SetValue(dAngle);
  m.Mat = mat;
  m.WriteToDocument(h, name);
}

// A fastener group of a kind with its first size, stored under the group code.
void StoreGroup(TRELM_HANDLE h, int nBaseCode, int nCode, const char* kind)
{
  // Typ, Art and Durchm are positions in lists, so each list has to be filled before its position
  // is chosen. nBaseCode picks the list of kinds and nCode the place of storage: the collar beam
  // stores two groups, 82 and 83, from the one base 82.
  CVerbind v;
  v.SetDesignCode(2, 1);
  v.SetConnectionSystem(20);
  v.FillKindList(nBaseCode);
  v.Typ = hanger_test::IndexOf(v.m_arrKinds, kind);
  v.RefreshTypeList(false);
  v.Art = 0;
  v.SetMemberSize(true, 4.0, 16.0);
  v.SetMemberSize(false, 8.0, 20.0);
  v.SetMemberMaterials("C24", "C24");
  v.FillSizeList(true, false);
  v.Durchm = 0;
  v.AnzF = v.AnzS = 2;
  v.WriteToDocument(h, nCode);
}

class RoofRidgeReport : public RoofDetailsReport
{
protected:
  void Ridge(const char* plate, const char* left, const char* right)
  {
    // Ridge() is called several times in one test, so the old document is released before Own()
    // builds the next one on the same path.
    m_doc.reset();
    Own();
    TRELM_SetInt(In(), "AnzFirst", 1);
    m_ridge = Detail("First_%ld", 0, "Firstpunkt");
    Timber(m_ridge, "Sparren_links", 8, 20, left, 35.0);
    Timber(m_ridge, "Sparren_rechts", 8, 20, right, 35.0);
    Timber(m_ridge, "Firstlasche", 4, 16, plate);
    StoreGroup(m_ridge, 81, 81, "Nägel");
    m_node = Decisive("First_0");
    TRELM_SetDouble(m_node, "vw1", kPi / 6.0);
    // Says that the chosen fastener type can be used. With 0 the report writes a sentence to that
    // effect and ends the detail, so tests of later lines depend on this 1.
    TRELM_SetInt(m_node, "v16", 1);
    TRELM_SetDouble(TRELM_AddChildElement(m_node, "VG_0"), "relF", 1.0);
  }
  TRELM_HANDLE m_ridge = 0, m_node = 0;
};

TEST_F(RoofRidgeReport, PlatesAngleInDegreesAndUtilisationOfOne)
{
  Ridge("C24", "C24", "C24");
  EXPECT_TRUE(Write());
  // pi / 6 rad = 30 degrees
  EXPECT_TRUE(m_rec.Has("17|@2|30.00"));
  EXPECT_TRUE(m_rec.Has("18|\\qc 1.000"));
  // Exactly 1.0 is met: the cell must appear without the colour that marks an exceeded value.
  EXPECT_FALSE(m_rec.Has("18|\\qc \\cf6 1.000"));
  EXPECT_TRUE(m_rec.Has("7|-3|Nachweis:"));
}

TEST_F(RoofRidgeReport, PreDrillingNotesByDensity)
{
  const std::string plates = "7|0|Aufgrund der Rohdichte des Holzes ist es nicht möglich, die Nägel wie gewählt ohne "
                             "Vorbohren zu verwenden. Die Nägel sind vorzubohren.";
  const std::string left = "7|0|Aufgrund der Rohdichte des Holzes ist es nicht möglich, die Nägel am linken Sparren "
                           "wie gewählt ohne Vorbohren zu verwenden. Die Nägel sind vorzubohren.";
  const std::string right = "7|0|Aufgrund der Rohdichte des Holzes ist es nicht möglich, die Nägel am rechten Sparren "
                            "wie gewählt ohne Vorbohren zu verwenden. Die Nägel sind vorzubohren.";
  // D30 has a characteristic density of 530 kg/m³, C24 of 350
  const struct
  {
    const char *plate, *left, *right;
    // The plates' note takes the place of the left rafter's: with D30 everywhere the plates and
    // the right rafter are named, but not the left one. The left note appears when the plates are
    // C24.
    bool bPlates, bLeft, bRight;
  } cases[] = {{"D30", "C24", "C24", true, false, false},
               {"C24", "D30", "C24", false, true, false},
               {"C24", "D30", "D30", false, true, true},
               {"D30", "D30", "D30", true, false, true},
               {"C24", "C24", "C24", false, false, false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.plate) + c.left + c.right);
    Ridge(c.plate, c.left, c.right);
    EXPECT_TRUE(Write());
    EXPECT_EQ(m_rec.Has(plates), c.bPlates);
    EXPECT_EQ(m_rec.Has(left), c.bLeft);
    EXPECT_EQ(m_rec.Has(right), c.bRight);
  }
}

TEST_F(RoofRidgeReport, FastenerTypeNotPossibleEndsTheDetail)
{
  // D30 plates would normally call for the pre-drilling note. Its absence below shows that nothing
  // more is written for the detail once the type is ruled out.
  Ridge("D30", "C24", "C24");
  TRELM_SetInt(m_node, "v16", 0);
  EXPECT_TRUE(Write());
  const std::string line = "7|0|Die Ausführung des Firstanschlusses mit diesem Verbindungsmitteltyp ist nicht möglich.";
  EXPECT_TRUE(m_rec.Has(line));
  EXPECT_EQ(m_rec.Find("7|0|Aufgrund der Rohdichte des Holzes ist es nicht möglich, die Nägel wie gewählt ohne "
                       "Vorbohren zu verwenden. Die Nägel sind vorzubohren."),
            -1);
}

TEST_F(RoofRidgeReport, PurlinRidgeCrossTensionOfBothRaftersAndTorsion)
{
  Own();
  TRELM_SetInt(In(), "AnzFirst", 1);
  m_ridge = Detail("First_%ld", 0, "Firstpunkt");
  Timber(m_ridge, "Sparren_links", 8, 20, "C24", 35.0);
  Timber(m_ridge, "Sparren_rechts", 8, 20, "C24", 35.0);
  // A purlin instead of the "Firstlasche" plates makes this a purlin ridge, where each rafter is
  // notched and anchored by itself.
  Timber(m_ridge, "Firstpfette", 12, 20, "C24");
  for (const char* side : {"Verankerung_links", "Verankerung_rechts"})
  {
    const TRELM_HANDLE sel = TRELM_AddChildElement(m_ridge, side);
    TRELM_SetInt(sel, "nach", 1);
    TRELM_SetString(sel, "Art", "Sparrenpfettenanker");
  }
  TRELM_AddChildElement(Result("First_0"), "Anker_links");
  TRELM_AddChildElement(Result("First_0"), "Anker_rechts");
  // 2.0 + 1.5 = 3.50 kN in class 3
  const struct
  {
    const char* side;
    double force, rel;
  } qz[] = {{"links", 2.0, 1.2}, {"rechts", 1.5, 0.5}};
  // The right rafter stays within its resistance at 0.5, yet its 1.5 kN enters the sum, because
  // the reinforcement has to carry what both rafters bring into the purlin.
  for (const auto& q : qz)
  {
    const TRELM_HANDLE h = TRELM_AddChildElement(TRELM_AddChildElement(Decisive("First_0"), q.side), "QZ");
    TRELM_SetDouble(h, "Ft90d_H_V3", q.force);
    TRELM_SetDouble(h, "rel_R90d_H", q.rel);
    TRELM_SetInt(h, "kein_N", 1);
  }
  TRELM_SetDouble(Result("First_0"), "MT3_0", -0.75);
  EXPECT_TRUE(Write());
  int n = 0;
  for (const std::string& l : m_rec.Lines())
    n += l.rfind("7|0|F{\\sub t, d} = ", 0) == 0 ? 1 : 0;
  // One line for the whole ridge: a separate force for each rafter would give two and understate
  // the load on the reinforcement.
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(m_rec.Has("7|0|F{\\sub t, d} = 3.50 kN, KLED = kurz"));
  EXPECT_TRUE(m_rec.Has("7|0|Die Pfette ist für die Aufnahme der folgenden Torsionsmomente (Werte je Sparrenpaar) "
                        "nachzuweisen:"));
  EXPECT_TRUE(m_rec.Has("7|0|M{\\sub t, d} = -0.750 kNm, KLED = kurz"));
  // within 0.001: no torsion paragraph
  TRELM_SetDouble(Result("First_0"), "MT3_0", -0.001);
  EXPECT_TRUE(Write());
  EXPECT_EQ(m_rec.Find("7|0|Die Pfette ist für die Aufnahme der folgenden Torsionsmomente (Werte je Sparrenpaar) "
                       "nachzuweisen:"),
            -1);
}

class RoofCollarReport : public RoofDetailsReport
{
protected:
  void Collar(int nParts, const char* kind, bool bCheck)
  {
    m_doc.reset();
    Own();
    TRELM_SetInt(m_anschluss, "Nachweis", bCheck ? 1 : 0);
    TRELM_SetInt(In(), "AnzKehlb", 1);
    m_collar = Detail("Kehlb_%ld", 0, "Kehlbalken");
    TRELM_SetInt(m_collar, "Teile", nParts);
    TRELM_SetInt(m_collar, "BemAufS", 1);
    TRELM_SetInt(m_collar, "BemAufK", 1);
    Timber(m_collar, "Sparren_Kehl", 8, 20, "C24", 35.0);
    Timber(m_collar, "Kehlbalken", 8, 16, "C24");
    Timber(m_collar, "Laschen", 4, 16, "C24");
    // Two groups of the same kind: one for each connection, so the report can describe rafter to
    // strap and beam to strap separately.
    StoreGroup(m_collar, 82, 82, kind);
    StoreGroup(m_collar, 82, 83, kind);
    m_node = Decisive("Kehlb_0");
  }
  TRELM_HANDLE Group(const char* name)
  {
    // Returns the existing group or creates it. Several values can thus be set on "VG_3" one after
    // another without adding a second child of that name.
    const TRELM_HANDLE h = TRELM_FindFirstChild(m_node, name);
    return h ? h : TRELM_AddChildElement(m_node, name);
  }
  TRELM_HANDLE m_collar = 0, m_node = 0;
};

TEST_F(RoofCollarReport, DesignedNumbersCutTowardZero)
{
  Collar(0, "Nägel", false);
  TRELM_SetDouble(Group("VG_3"), "AnzF", 3.7);
  TRELM_SetDouble(Group("VG_3"), "AnzS", 2.2);
  // Above 1 the numbers do not suffice, so the text speaks of the highest possible number. With
  // 0.9 in BoltsAreNotCountedPerSide the same place reads "Erforderliche Anzahl".
  TRELM_SetDouble(Group("VG_3"), "relF", 1.1);
  TRELM_SetInt(In(), "Ausgabe", 8);   // the result pictures on
  EXPECT_TRUE(Write());
  EXPECT_TRUE(m_rec.Has("7|0|Max. mögliche Anzahl je Seite horizontal: n{\\sub h} = 3"));
  EXPECT_TRUE(m_rec.Has("7|0|Max. mögliche Anzahl je Seite vertikal: n{\\sub v} = 2"));
  // connection 2 is written before connection 1
  EXPECT_LT(m_rec.Find("7|-3|Anschluss Kehlbalken - Laschen:"), m_rec.Find("7|-3|Anschluss Sparren - Lasche:"));
  // the picture caption counts the designed group: 3 * 2
  bool bCaption = false;
  for (const std::string& l : m_rec.Lines(7))
    bCaption = bCaption || l.rfind("7|0|Anordnung der Verbindungsmittel Sparren-Lasche (6 * ", 0) == 0;
  EXPECT_TRUE(bCaption);
  ASSERT_EQ(m_pictures.Pictures().size(), 2u);
  EXPECT_EQ(m_pictures.Pictures()[0].nDetail, 32);
  EXPECT_EQ(m_pictures.Pictures()[1].nDetail, 64);
}

TEST_F(RoofCollarReport, BoltsAreNotCountedPerSide)
{
  Collar(1, "Bolzen", false);
  TRELM_SetDouble(Group("VG_3"), "AnzF", 2.0);
  TRELM_SetDouble(Group("VG_3"), "relF", 0.9);
  EXPECT_TRUE(Write());
  // For nails the wording is "je Seite"; for bolts, which pass through all members, the number is
  // given for the connection.
  EXPECT_TRUE(m_rec.Has("7|0|Erforderliche Anzahl horizontal: n{\\sub h} = 2"));
  EXPECT_TRUE(m_rec.Has("7|-3|Anschluss Sparren - Kehlbalken:"));
  EXPECT_FALSE(m_rec.Has("7|-3|Anschluss Kehlbalken - Laschen:"));
}

TEST_F(RoofCollarReport, MorePartsWriteOnlyThePictures)
{
  Collar(2, "Bolzen", true);
  EXPECT_TRUE(Write(0));
  // None of the connection sections may be written for this number of parts, not even a heading,
  // so every paragraph is searched for the word.
  for (const std::string& l : m_rec.Lines(7))
    EXPECT_EQ(l.find("Anschluss"), std::string::npos) << l;
  ASSERT_EQ(m_pictures.Pictures().size(), 1u);
  EXPECT_EQ(m_pictures.Pictures()[0].nDetail, -2);
}

TEST_F(RoofDetailsReport, RoofRidgeFastenersAreNotADowelCircle)
{
  // the roof names its details' module "H3"; their fasteners are laid out in rows all the same
  Roof(1, "Firstpunkt");
  TRELM_SetString(In(), "modulename", "H3");
  TRELM_SetString(In(), "Mat_SpR", "C24");
  TRELM_SetDouble(m_doc->hData, "h_SpR", 20.0);
  hanger_test::Member(In(), "Firstlasche", 4, 16);
  TRELM_SetInt(In(), "eipu", 1);
  TRELM_AddChildElement(TRELM_FindFirstChild(m_doc->hResult, "all"), "LF_0");
  EXPECT_TRUE(Write(0, 1));
  // The rows describing fasteners must be there, otherwise the missing radius below would prove
  // nothing.
  EXPECT_TRUE(m_rec.Has("18|\\ql Verbindungsmittel:"));
  EXPECT_FALSE(m_rec.Has("18|\\ql Radius des Dübelkreises:"));
}

// ---- The shipped example, calculated and reported

TEST_F(RoofDetailsReport, ExampleReportHasItsFourChaptersAndWholeRows)
{
  const std::filesystem::path pos = m_dir / "h8_dachdetails.vkx";
  // Works on a copy, because a "result" child is added to the opened document and the shipped
  // example has to stay as it is.
  std::filesystem::copy_file(std::filesystem::path(TIRSK_EXAMPLES) / "h8_dachdetails.vkx", pos,
                             std::filesystem::copy_options::overwrite_existing);
  const TRELM_HANDLE doc = TRELM_OpenDoc(pos.string().c_str());
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  const TRELM_HANDLE in = TRELM_FindFirstChild(root, "input");
  const TRELM_HANDLE result = TRELM_AddChildElement(root, "result");
  // Input is passed twice, as an own position's data is its input. The report below reads what
  // this call stores in "result", so a failed calculation stops the test here.
  ASSERT_EQ(CalculatePosition1(in, in, result), TRUE);
  m_rec.Clear();
  CConnectionReport report;
  EXPECT_TRUE(report.WriteReport(in, in, result, 0, 1));
  EXPECT_FALSE(m_rec.BrokenRow()) << Dump();
  std::vector<std::string> chapters;
  // "Eingabedaten" repeats under the details; without it the list holds one name per chapter, in
  // the order ridge, collar beam, notch, foot point.
  for (const std::string& h : Headings())
    if (h != "Eingabedaten")
      chapters.push_back(h);
  EXPECT_EQ(chapters, (std::vector<std::string>{"Firstpunkt", "Kehlbalken", "Mittelpfette", "Fusspunkt"}));
  // the foot point's hand-checkable lever arms: e_N = (16 - 4.5) / 2 = 5.75 (printed 5.8),
  // e_V = 5 + 10 - v48
  EXPECT_TRUE(m_rec.Has("18|\\ql e{\\sub N} = 5.8 cm"));
  // All handles used above lead into this document, so it is closed after the last report and
  // assertion.
  TRELM_CloseDoc(doc);
}

TEST_F(RoofDetailsReport, ExampleDesignIsWhatItsPicturesAndFastenerRowsShow)
{
  const std::filesystem::path pos = m_dir / "h8_dachdetails.vkx";
  std::filesystem::copy_file(std::filesystem::path(TIRSK_EXAMPLES) / "h8_dachdetails.vkx", pos,
                             std::filesystem::copy_options::overwrite_existing);
  const TRELM_HANDLE doc = TRELM_OpenDoc(pos.string().c_str());
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  const TRELM_HANDLE in = TRELM_FindFirstChild(root, "input");
  const TRELM_HANDLE result = TRELM_AddChildElement(root, "result");
  ASSERT_EQ(CalculatePosition1(in, in, result), TRUE);
  // The rest of the test makes sense only for a designed example. If the file were switched to
  // check mode, this message tells why.
  ASSERT_EQ(TRELM_GetInt(TRELM_FindFirstChild(in, "anschluss"), "Nachweis"), 0) << "the example is designed";
  m_rec.Clear();
  CConnectionReport report;
  EXPECT_TRUE(report.WriteReport(in, in, result, 0, 1));
  // every picture of the designed details, geometry and load cases, draws the design
  ASSERT_FALSE(m_pictures.Pictures().empty());
  for (const SConnectionPicture& p : m_pictures.Pictures())
    EXPECT_EQ(p.nFlag3, kPictureDesign) << "detail " << p.nDetail << ", load case " << p.nLoadCase;
  // the ridge's nails: 4 x 3 as entered, 1 x 5 per side as designed; the rows give the design
  const TRELM_HANDLE vg = TRELM_FindFirstChild(TRELM_FindFirstChild(TRELM_FindFirstChild(result, "First_0"), "LF_0"),
                                               "VG_0");
  // Confirms the numbers the calculation stored before the report is compared with them, so a
  // change in the design is not mistaken for a fault in the report.
  ASSERT_EQ(TRELM_GetInt(vg, "AnzF"), 1);
  ASSERT_EQ(TRELM_GetInt(vg, "AnzS"), 5);
  const int np = m_rec.Find("18|\\ql n\\sub p");
  const int ns = m_rec.Find("18|\\ql n\\sub s");
  ASSERT_GE(np, 0) << Dump();
  ASSERT_GE(ns, 0);
  // The value stands two records behind its label. It must be the designed 1 and not the entered
  // 4; the same holds for 5 against 3 on the next line.
  EXPECT_EQ(m_rec.Lines()[np + 2], "17|@0|1.00") << Dump();
  EXPECT_EQ(m_rec.Lines()[ns + 2], "17|@0|5.00");
  EXPECT_TRUE(m_rec.Has("7|0|Erforderliche Anzahl je Seite horizontal: n{\\sub h} = 1"));
  EXPECT_TRUE(m_rec.Has("7|0|Erforderliche Anzahl je Seite vertikal: n{\\sub v} = 5"));
  TRELM_CloseDoc(doc);
}

TEST_F(RoofDetailsReport, RoofRidgeDesignedByCountDescribesTheDesignedGroup)
{
  // The roof hands its ridge nails over as a selection without counts; the calculation designed
  // 2 x 5 per side. The fastener rows give that group, no layout of a single nail.
  Roof(1, "Firstpunkt");
  // Roof() sets check mode, so design has to be switched on afterwards.
  TRELM_SetInt(In(), "Nachweis", 0);
  TRELM_SetString(In(), "Mat_SpR", "C24");
  TRELM_SetDouble(m_doc->hData, "h_SpR", 20.0);
  hanger_test::Member(In(), "Firstlasche", 4, 16);
  TRELM_SetInt(In(), "eipu", 1);
  const TRELM_HANDLE decisive = TRELM_AddChildElement(TRELM_FindFirstChild(m_doc->hResult, "all"), "LF_0");
  const TRELM_HANDLE vg = TRELM_AddChildElement(decisive, "VG_0");
  TRELM_SetInt(vg, "AnzF", 2);
  TRELM_SetInt(vg, "AnzS", 5);
  TRELM_SetInt(decisive, "v16", 1);
  EXPECT_TRUE(Write(0, 1));
  const int np = m_rec.Find("18|\\ql n\\sub p");
  const int ns = m_rec.Find("18|\\ql n\\sub s");
  ASSERT_GE(np, 0) << Dump();
  ASSERT_GE(ns, 0);
  EXPECT_EQ(m_rec.Lines()[np + 2], "17|@0|2.00");
  EXPECT_EQ(m_rec.Lines()[ns + 2], "17|@0|5.00");
  // This row belongs to a group described by its layout. A designed group is described by its two
  // counts instead.
  EXPECT_FALSE(m_rec.Has("18|\\ql Gruppenlayout:"));
  // checked, the selection's single nail is the input's and no design is taken
  TRELM_SetInt(In(), "Nachweis", 1);
  EXPECT_TRUE(Write(0, 1));
  EXPECT_EQ(m_rec.Find("18|\\ql n\\sub p"), -1) << Dump();
  EXPECT_TRUE(m_rec.Has("18|\\ql Gruppenlayout:"));
}

}  // namespace
