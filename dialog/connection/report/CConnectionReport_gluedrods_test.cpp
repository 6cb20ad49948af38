// The glued-in rods' report over small documents: the decisive rods' tables in per cent, the
// sections under their -1 tests, the design results and closing picture, the internal-force
// table, the actions and loads of the combination data with its protocol files and session.
#include "CConnectionReport.h"

#include "hanger_test_support.h"
#include "report_test_support.h"
#include "timber_test_support.h"

#include <dorsel.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Fixture with one finished H10 position: a timber member, a group of glued-in rods and made-up
// results that each test adjusts before it calls Write. The recorder keeps the report's calls as
// text lines, "7|style|text" for a paragraph, "11|" and "14" for the begin and end of a table,
// "12|" for a row style, "18|" for a cell, "9|" for a picture and "35|" for an inserted file.
// Tests compare these lines instead of a finished document.
class GluedRodReport : public TimberMaterials
{
protected:
  // The program name selects the kind of caller: "TIRSK" stands for an own position, any other
  // name for a foreign caller with separate data. The process number in the folder name keeps test
  // processes running side by side apart.
  explicit GluedRodReport(const char* progname = "TIRSK")
      : m_dir(std::filesystem::temp_directory_path() / ("gluedrods_report_test_" + std::to_string(getpid())))
  {
    std::filesystem::create_directories(m_dir);
    m_doc = std::make_unique<ConnectionDocument>(m_dir / "pos10.vkx", progname, "H10");
    m_bOwn = std::string(progname) == "TIRSK";
    const TRELM_HANDLE in = m_doc->hInput;
    TRELM_SetInt(in, "Norm", 2);
    TRELM_SetInt(in, "NAD", 1);
    TRELM_SetInt(in, "norm", 2);
    TRELM_SetInt(in, "calc", 100);
    TRELM_SetString(in, "annotation_4", "Schlussbemerkung");
    m_anschluss = TRELM_AddChildElement(in, "anschluss");
    TRELM_SetInt(m_anschluss, "Feuchte", 0);
    TRELM_SetInt(m_anschluss, "Nachweis", 1);
    TRELM_SetInt(m_anschluss, "Design", 1);
    // Without this the cross-tension section would be missing from every test, because the report
    // prints it only for a "Faser" other than 0.
    TRELM_SetInt(m_anschluss, "Faser", 1);   // across the grain: the cross-tension check applies
    hanger_test::Member(in, "balken", 16, 24);
    CVerbind v;
    hanger_test::SelectFastener(v, 2, 31, 100, "Eingeklebte Verbindungsmittel", "M 16", 16, 24, "C24", 16, 24, "C24");
    v.Fest = 5;
    v.AnzF = 2;
    v.AnzS = 2;
    v.lad.SetValue(25.0);
    // Called after AnzF and AnzS are set and before the group is written, so that the document
    // receives the updated state. The 100 in WriteToDocument is the number under which the report
    // sets up its joint part.
    v.UpdateFastenerCount();
    v.WriteToDocument(in, 100);
    if (!m_bOwn)
    {
      // The report takes the member's width and height from the data element for other callers;
      // they match the "balken" entries of 16 and 24.
      TRELM_SetDouble(m_doc->hData, "b", 16.0);
      TRELM_SetDouble(m_doc->hData, "h", 24.0);
    }
    const TRELM_HANDLE root = Results();
    // The pairs name three different rods, so a report that mixed up the failure modes would print
    // recognisably wrong values. The two -1 switch the timber tension off until a test sets it.
    SetInts(root, {{"maxRAXL", 1}, {"maxRAXS", 0}, {"maxRLAL", 0}, {"maxRLAS", 3}, {"maxRKL", 1}, {"maxRKS", 2},
                   {"maxRHZL", -1}, {"maxRHZS", -1}, {"maxRQZL", 2}});
    // The Qy of 99.0 is a decoy: this rod is decisive for withdrawal only, and the shear row must
    // show the 1.2 of LK_0/St_3 instead.
    SetDoubles(Rod(1, 0), {{"N", 12.5}, {"Raxd", 27.84}, {"RelRax", 0.456}, {"Qy", 99.0}});
    SetDoubles(Rod(0, 3), {{"Qy", 1.2}, {"Qz", 3.4}, {"ResQ", 3.6}, {"Rlad", 15.0}, {"RelRla", 0.24}});
    SetDoubles(Rod(1, 2), {{"RelKomb", 0.3}});
    SetDoubles(Case(2), {{"N", 8.0}, {"R90d", 16.0}, {"RelR90d", 0.5}});
  }
  ~GluedRodReport() override
  {
    // The document lives in the folder, so it is released before the folder is deleted; left to
    // the member's own destruction, it would go only after this body has run.
    m_doc.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  TRELM_HANDLE Results() const
  {
    // Own positions keep the results directly on the result element, other callers one level lower
    // under "all".
    return m_bOwn ? m_doc->hResult : ConnectionDocument::Child(m_doc->hResult, "all");
  }
  TRELM_HANDLE Case(int i) const { return ConnectionDocument::Child(Results(), ("LK_" + std::to_string(i)).c_str()); }
  TRELM_HANDLE Rod(int i, int j) const { return ConnectionDocument::Child(Case(i), ("St_" + std::to_string(j)).c_str()); }
  static void SetInts(TRELM_HANDLE h, std::initializer_list<std::pair<const char*, int>> values)
  {
    for (const auto& v : values)
      TRELM_SetInt(h, v.first, v.second);
  }
  static void SetDoubles(TRELM_HANDLE h, std::initializer_list<std::pair<const char*, double>> values)
  {
    for (const auto& v : values)
      TRELM_SetDouble(h, v.first, v.second);
  }
  // Own positions: a load below the data's "Lasten".
  TRELM_HANDLE Load()
  {
    return TRELM_AddChildElement(ConnectionDocument::Child(m_doc->hInput, "Lasten"), "last");
  }
  // Runs the whole report once. The recorder is emptied first, so a test may change the document
  // and call this again without seeing older lines. Own positions pass the input element as the
  // data as well. Each run also checks that no table row was left incomplete.
  void Write(int nReport = 1)
  {
    m_rec.Clear();
    CConnectionReport report;
    report.WriteReport(m_doc->hInput, m_bOwn ? m_doc->hInput : m_doc->hData, m_doc->hResult, 0, nReport);
    EXPECT_FALSE(m_rec.BrokenRow());
  }
  // Up to n lines beginning at the first one equal to the given text. If it is not found, a single
  // line naming it is returned, so the failed comparison shows what was missing instead of reading
  // out of range.
  std::vector<std::string> From(const std::string& line, size_t n = 1000) const
  {
    const int i = m_rec.Find(line);
    if (i < 0)
      return {"(no line " + line + ")"};
    const auto& l = m_rec.Lines();
    return std::vector<std::string>(l.begin() + i, l.begin() + std::min(l.size(), i + n));
  }
  // Searches within the lines, whereas the recorder's Has is used with complete ones.
  bool HasText(const std::string& part) const
  {
    for (const std::string& l : m_rec.Lines())
      if (l.find(part) != std::string::npos)
        return true;
    return false;
  }

  std::filesystem::path m_dir;
  std::unique_ptr<ConnectionDocument> m_doc;
  bool m_bOwn = true;
  // Kept so that tests can switch the check mode, the design task, the kind of loads and the grain
  // direction before a run.
  TRELM_HANDLE m_anschluss = 0;
  RtfRecorder m_rec;
};

class GluedRodReportOther : public GluedRodReport
{
protected:
  // Any name but "TIRSK" would do here: it makes the fixture store its results under "all" and
  // pass the separate data element.
  GluedRodReportOther() : GluedRodReport("STAB") {}
};

TEST_F(GluedRodReport, CheckModeResultsCallByCall)
{
  // Has to exist before the report runs, so that the pictures it draws are recorded.
  PictureRecorder pictures;
  Write();
  // the pairs pick their rods: pulling out LK_1/St_0, shearing LK_0/St_3, combined LK_1/St_2;
  // utilisations 0.456, 0.24, 0.3, cross tension of LK_2 8 / 16 = 0.5, each with its verdict;
  // no timber tension (-1), no closing picture in check mode
  EXPECT_EQ(From("7|-2|Nachweis:"),
            (std::vector<std::string>{
                "7|-2|Nachweis:", "7|0|",
                "7|0|Beanspruchungen des maßgebenden Stabes für das jeweils maßgebende Kollektiv:", "11|2|4.75 5.00",
                "18|\\ql Herausziehen:", "18|\\ql N{\\sub d} = 12.50 kN", "18|\\ql Abscheren:",
                "18|\\ql V{\\sub y,d} = 1.20 kN", "18|", "18|\\ql V{\\sub z,d} = 3.40 kN", "18|",
                "18|\\ql V{\\sub Res,d} = 3.60 kN", "14", "7|0|",
                "7|0|Beanspruchbarkeiten des maßgebenden Stabes für das jeweils maßgebende Kollektiv:",
                "11|2|4.75 5.00", "18|\\ql Herausziehen:", "18|\\ql R{\\sub ax,d} = 27.84 kN", "18|\\ql Abscheren:",
                "18|\\ql R{\\sub la,d} = 15.00 kN", "14", "7|0|", "7|0|Maximale Auslastungen des maßgebenden Stabes:",
                "11|2|4.75 5.00", "18|\\ql Herausziehen:", "18|\\ql R{\\sub rel,ax,d} = 0.456 {\\f2 £} 1.00", "18|\\ql Abscheren:",
                "18|\\ql R{\\sub rel,la,d} = 0.240 {\\f2 £} 1.00", "18|\\ql Kombinierte Beanspruchung:",
                "18|\\ql R{\\sub rel,K,d} = 0.300 {\\f2 £} 1.00", "14", "7|0|", "7|0|Nachweis des Querzuges im Holz:",
                "11|2|4.75 5.00", "18|\\ql Normalkraft:", "18|\\ql F{\\sub 90,d} = 8.00 kN",
                "18|\\ql Aufnehmbare Zugkraft:", "18|\\ql R{\\sub 90,d} = 16.00 kN", "18|\\ql Rel. Zugkraft:",
                "18|\\ql R{\\sub rel,90,d} = 0.500 {\\f2 £} 1.00", "14", "7|0|", "7|0|Schlussbemerkung", "2|0"}));
  EXPECT_TRUE(pictures.Pictures().empty());
}

TEST_F(GluedRodReport, SectionsUnderTheirMinusOneTests)
{
  // the timber tension of LK_1/St_1: 3.13 N/mm² at 0.62, f_t,0,d = 3.13 / 0.62 = 5.05 N/mm²
  SetInts(Results(), {{"maxRHZL", 1}, {"maxRHZS", 1}});
  // All four values belong to one rod; the strength is not among them, because the report derives
  // it from the stress and the utilisation.
  SetDoubles(Rod(1, 1), {{"N", 20.0}, {"Aeff", 64.0}, {"SigmaZ", 3.13}, {"RelSigmaZ", 0.62}});
  Write();
  EXPECT_EQ(From("7|0|Nachweis der Zugspannung im Holz am Ende des Stahlstabes:", 13),
            (std::vector<std::string>{"7|0|Nachweis der Zugspannung im Holz am Ende des Stahlstabes:", "11|2|4.75 5.00",
                                      "18|\\ql Normalkraft:", "18|\\ql N{\\sub t,d} = 20.00 kN",
                                      "18|\\ql Wirks. Querschnittsfläche:", "18|\\ql A{\\sub eff} = 64.00 cm²",
                                      "18|\\ql Zugspannung:", "18|\\ql {\\f2 s}{\\sub t,d} = 3.13 N/mm²",
                                      "18|\\ql Zugfestigkeit:", "18|\\ql f{\\sub t,0,d} = 5.05 N/mm²",
                                      "18|\\ql Rel. Zugspannung:", "18|\\ql {\\f2 s}{\\sub rel,t,d} = 0.620 {\\f2 £} 1.00", "14"}));

  // The first row turns the tension off through the utilisation, the second through the
  // combination number and the third through the rod number. The third also removes the cross
  // tension through its combination, the fourth through its utilisation. The rows that keep one
  // section show that the two are independent.
  const struct
  {
    int nHzl, nHzs;
    double dRelSigma;
    int nQzl;
    double dRelR90;
    bool bTension, bCross;
  } cases[] = {{1, 1, -1.0, 2, 0.5, false, true},
               {-1, 1, 0.62, 2, 0.5, false, true},
               {1, -1, 0.62, -1, 0.5, false, false},
               {1, 1, 0.62, 2, -1.0, true, false}};
  for (const auto& c : cases)
  {
    // Every round sets all the values the two sections test, so nothing carries over from the
    // round before.
    SetInts(Results(), {{"maxRHZL", c.nHzl}, {"maxRHZS", c.nHzs}, {"maxRQZL", c.nQzl}});
    TRELM_SetDouble(Rod(1, 1), "RelSigmaZ", c.dRelSigma);
    TRELM_SetDouble(Case(2), "RelR90d", c.dRelR90);
    Write();
    EXPECT_EQ(m_rec.Has("7|0|Nachweis der Zugspannung im Holz am Ende des Stahlstabes:"), c.bTension) << c.nHzl;
    EXPECT_EQ(m_rec.Has("7|0|Nachweis des Querzuges im Holz:"), c.bCross) << c.nQzl;
  }
  // rods along the grain: no cross tension, so no row of it, whatever the result holds
  TRELM_SetInt(m_anschluss, "Faser", 0);
  // The combination is valid and the utilisation is 0.0 rather than -1, so neither sentinel
  // applies and the grain direction alone has to suppress the section.
  SetInts(Results(), {{"maxRQZL", 2}});
  TRELM_SetDouble(Case(2), "RelR90d", 0.0);
  TRELM_SetDouble(Case(2), "R90d", 0.0);
  Write();
  EXPECT_FALSE(m_rec.Has("7|0|Nachweis des Querzuges im Holz:"));
  // Looks for the zero value as well as the heading, so a row left without its section would also
  // be noticed.
  EXPECT_FALSE(m_rec.Has("18|\\ql R{\\sub 90,d} = 0.00 kN"));
}

TEST_F(GluedRodReport, CombinedRowNeedsBothUtilisations)
{
  for (const char* key : {"RelRax", "RelRla"})
  {
    // Both utilisations are restored first, so that in each round exactly one of them is 0 and the
    // second round does not inherit the zero of the first.
    TRELM_SetDouble(Rod(1, 0), "RelRax", 0.456);
    TRELM_SetDouble(Rod(0, 3), "RelRla", 0.24);
    TRELM_SetDouble(key == std::string("RelRax") ? Rod(1, 0) : Rod(0, 3), key, 0.0);
    Write();
    EXPECT_FALSE(m_rec.Has("18|\\ql Kombinierte Beanspruchung:")) << key;
    // A utilisation of 0 removes only the combined row; the single row stays and prints 0.000 with
    // its verdict.
    EXPECT_TRUE(m_rec.Has("18|\\ql R{\\sub rel,la,d} = " +
                          std::string(key == std::string("RelRla") ? "0.000" : "0.240") + " {\\f2 £} 1.00"));
  }
}

// A utilisation above 1.00 prints coloured as failed with its verdict: the combined 1.0988 (shown
// rounded up, 1.099) and the cross tension's 1.2; the withdrawal's 0.456 stays plain. One that
// could not be computed reads "--" and fails, never as a percentage of a huge number.
TEST_F(GluedRodReport, UtilisationsAboveAHundredPercentAreMarked)
{
  TRELM_SetDouble(Rod(1, 2), "RelKomb", 1.0988);
  TRELM_SetDouble(Case(2), "RelR90d", 1.2);
  Write();
  // 1.0988 becomes 1.099 with three decimals. The failed verdict brings its colour \cf6 and ">" in
  // place of the sign that the 0.456 below still has.
  EXPECT_TRUE(m_rec.Has("18|\\ql R{\\sub rel,K,d} = 1.099 \\cf6 > 1.00"));
  EXPECT_TRUE(m_rec.Has("18|\\ql R{\\sub rel,90,d} = 1.200 \\cf6 > 1.00"));
  EXPECT_TRUE(m_rec.Has("18|\\ql R{\\sub rel,ax,d} = 0.456 {\\f2 £} 1.00"));
  // the design library's utilisation of a check without resistance, and no number at all
  TRELM_SetDouble(Rod(1, 2), "RelKomb", 22437885529.018);
  // A NaN is unequal to -1.0, so the section is still printed and the missing number shows up in
  // its last row.
  TRELM_SetDouble(Case(2), "RelR90d", std::nan(""));
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\ql R{\\sub rel,K,d} = -- \\cf6 > 1.00"));
  EXPECT_TRUE(m_rec.Has("18|\\ql R{\\sub rel,90,d} = -- \\cf6 > 1.00"));
  // No line may hold a percent sign: this excludes values in per cent as well as a placeholder
  // left over from the two-stage formatting of the verdict.
  EXPECT_FALSE(HasText("%"));
}

TEST_F(GluedRodReport, DesignResultsAndClosingPicture)
{
  PictureRecorder pictures;
  // Check mode off and task 1, the numbers in both directions; with nReport at its default of 1
  // the closing picture is due as well.
  TRELM_SetInt(m_anschluss, "Nachweis", 0);
  TRELM_SetInt(m_anschluss, "BemAuf", 1);
  SetInts(Results(), {{"AnzY", 2}, {"AnzZ", 3}});
  Write();
  EXPECT_EQ(From("7|-2|Bemessung der erforderlichen Anzahl:", 5),
            (std::vector<std::string>{"7|-2|Bemessung der erforderlichen Anzahl:", "7|0|",
                                      "7|0|Erforderliche bzw. max. mögliche Anzahl:", "7|0|Anzahl y-Richtung = 2",
                                      "7|0|Anzahl z-Richtung = 3"}));
  EXPECT_FALSE(m_rec.Has("7|-2|Nachweis:"));
  // Four lines up to the end of the report fix the order: heading, picture, annotation 4, close.
  EXPECT_EQ(From("7|0|Geometrie nach der Bemessung:", 4),
            (std::vector<std::string>{"7|0|Geometrie nach der Bemessung:", "9|TirskGeomGraf.emf|15.00|0.00|exists",
                                      "7|0|Schlussbemerkung", "2|0"}));
  // Asserted rather than expected, because the next line reads the first element.
  ASSERT_EQ(pictures.Pictures().size(), 1u);
  const SConnectionPicture& p = pictures.Pictures()[0];
  // The six numbers follow the three handles in the order in which the report fills the picture:
  // no particular load case (-1), then 1, 0, 1, 0, 0.
  EXPECT_EQ(std::vector<int>({p.nLoadCase, p.nFlag1, p.nFlag2, p.nFlag3, p.nDetail, p.nExtra}),
            std::vector<int>({-1, 1, 0, 1, 0, 0}));

  // the spacings: ay, az from the results root
  TRELM_SetInt(m_anschluss, "BemAuf", 0);
  SetDoubles(Results(), {{"ay", 12.5}, {"az", 8.0}});
  Write();
  EXPECT_EQ(From("7|-2|Bemessung der erforderlichen Abstände:", 5),
            (std::vector<std::string>{"7|-2|Bemessung der erforderlichen Abstände:", "7|0|",
                                      "7|0|Erforderliche bzw. max. mögliche Abstände:", "7|0|ay = 12.5 cm",
                                      "7|0|az = 8.0 cm"}));
  // without the report argument no closing picture
  Write(0);
  // With nReport 0 the design branch of the condition fails, and the "Grafik" branch does not
  // apply to an own position.
  EXPECT_FALSE(m_rec.Has("7|0|Geometrie nach der Bemessung:"));
}

// The fixture's "Design" = 1 leads to the internal-force table. It has eight columns, so each load
// takes eight cells, numbered in the order in which the loads were added.
TEST_F(GluedRodReport, DesignForcesTableInDocumentOrder)
{
  const TRELM_HANDLE a = Load();
  SetDoubles(a, {{"N", 10.0}, {"Qy", 1.5}, {"Qz", -2.25}, {"Mx", 0.1}, {"My", 0.0}, {"Mz", 3.0}});
  TRELM_SetInt(a, "kled", 2);
  const TRELM_HANDLE b = Load();
  // Only N is set; the other forces and moments are absent from the element and must print as
  // 0.00, not shift the row.
  SetDoubles(b, {{"N", -4.0}});
  TRELM_SetInt(b, "kled", 3);
  Write();
  // The 31 lines are 3 for heading, table and row style, 8 head cells, 1 row style, two rows of 8,
  // the table end and two empty paragraphs, one after the table and one from the end of the input
  // part.
  EXPECT_EQ(From("7|-3|Schnittgrößen:", 31),
            (std::vector<std::string>{
                "7|-3|Schnittgrößen:", "11|8|1.00 2.00 2.00 2.00 2.00 2.00 2.00 4.00", "12|1", "18|\\qc LF",
                "18|\\qc N\\sub d", "18|\\qc V\\sub y,d", "18|\\qc V\\sub z,d", "18|\\qc M\\sub x,d",
                "18|\\qc M\\sub y,d", "18|\\qc M\\sub z,d", "18|\\qc Einwirkungsdauer", "12|0", "18|\\qc 1",
                "18|\\qc 10.00 kN", "18|\\qc 1.50 kN", "18|\\qc -2.25 kN", "18|\\qc 0.10 kNm", "18|\\qc 0.00 kNm",
                "18|\\qc 3.00 kNm", "18|\\ql mittel", "18|\\qc 2", "18|\\qc -4.00 kN", "18|\\qc 0.00 kN",
                "18|\\qc 0.00 kN", "18|\\qc 0.00 kNm", "18|\\qc 0.00 kNm", "18|\\qc 0.00 kNm", "18|\\ql kurz", "14",
                "7|0|", "7|0|"}));
}

TEST_F(GluedRodReport, ActionsAndLoadsOfTheCombinationData)
{
  // Leaves the internal-force table out and sends the loads through the report's actions and loads
  // tables instead.
  TRELM_SetInt(m_anschluss, "Design", 0);
  const TRELM_HANDLE lu = TRELM_AddChildElement(m_doc->hInput, "lastUeberlagerung");
  TRELM_SetInt(lu, "modus", 3);
  TRELM_SetInt(lu, "version", 1);
  const TRELM_HANDLE e = TRELM_AddChildElement(TRELM_AddChildElement(lu, "einwirkungen"), "einwirkung");
  TRELM_SetInt(e, "einw", 1);
  const struct
  {
    int nArt, nDir;
    double qa;
    const char* text;
  } loads[] = {{0, 2, 4.5, "Druck"}, {1, 0, 1.25, "Torsion"}, {2, 1, 9.0, "Streckenlast"}, {0, 0, -3.0, "Zug"}};
  // The four loads cover a force in z, a moment about x, a kind that is neither, and a negative
  // force in x. The unknown kind is followed by another load on purpose, to show that the next row
  // still starts in its first column.
  for (const auto& l : loads)
  {
    const TRELM_HANDLE h = Load();
    SetInts(h, {{"einwirkung", 1}, {"Lastfall", 1}, {"art", l.nArt}, {"Richtung", l.nDir}});
    TRELM_SetDouble(h, "qa", l.qa);
    TRELM_SetString(h, "Text", l.text);
  }
  // the session handle the report's combination data gets is the next one
  const int nBefore = DORSEL_StartSession();
  DORSEL_CloseSession(nBefore);
  Write();
  EXPECT_FALSE(m_rec.Has("7|-3|Schnittgrößen:"));
  // The 33 lines are 10 up to the first load, three rows of 6 cells and the first 5 cells of the
  // last row; its sixth cell, the value, is checked separately below.
  EXPECT_EQ(From("7|-3|Lasten:", 33),
            (std::vector<std::string>{
                "7|-3|Lasten:", "11|6|1.00 1.00 5.00 3.00 3.00 3.00", "12|1", "18|\\qc Einw", "18|\\qc LF",
                "18|\\qc Beschreibung", "18|\\qc Lastart", "18|\\qc Richtung", "18|\\qc Lastwert", "12|0", "18|\\qc 1",
                "18|\\qc 1", "18|\\ql Druck", "18|\\ql Einzellast", "18|\\ql z-Richtung", "18|\\ql V = 4.50 kN",
                "18|\\qc 1", "18|\\qc 1", "18|\\ql Torsion", "18|\\ql Einzelmoment", "18|\\ql um x-Achse",
                "18|\\ql M = 1.25 kNm",
                // a kind neither force nor moment: three empty cells keep the next row in place
                "18|\\qc 1", "18|\\qc 1", "18|\\ql Streckenlast", "18|", "18|", "18|", "18|\\qc 1", "18|\\qc 1",
                "18|\\ql Zug", "18|\\ql Einzellast", "18|\\ql x-Richtung"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql V = -3.00 kN"));
  const int e1 = m_rec.Find("7|-3|Einwirkungen:");
  // The lines behind this index are read directly, so the test must not go on without it.
  ASSERT_GE(e1, 0);
  EXPECT_EQ(m_rec.Lines()[e1 + 1], "11|4|1.00 3.50 5.00 3.00");
  // Counted from the heading: the table at +1, a row style at +2, four head cells at +3 to +6, the
  // second row style at +7 and then the first cell of the action.
  EXPECT_EQ(m_rec.Lines()[e1 + 8], "18|\\qc 1");   // the action's number
  // the report's session is closed: an open one would still answer with its standard, and the
  // next session is the one after it, so the report opened exactly one
  EXPECT_STREQ(DORSEL_GetNorm(nBefore + 1), "");
  // One number is used up by the probe above, one by the report and one by this call; a second
  // session opened in the report would push the result to nBefore + 3.
  const int nAfter = DORSEL_StartSession();
  DORSEL_CloseSession(nAfter);
  EXPECT_EQ(nAfter, nBefore + 2);
}

TEST_F(GluedRodReport, CombinationProtocolsGoThroughThePrivateFolder)
{
  // Both settings are needed: the protocols are written only on the way through the actions, and
  // 32 is the output bit that asks for them.
  TRELM_SetInt(m_anschluss, "Design", 0);
  TRELM_SetInt(m_doc->hInput, "Ausgabe", 32);
  const std::string factors = "{\\rtf1 Beiwerte}", rules = "{\\rtf1 Regeln}";
  // The report looks for the blocks below the document's root element, not below the position.
  const TRELM_HANDLE files = ConnectionDocument::Child(m_doc->Root(), "rtfFiles");
  TRELM_SetBinData(files, "lastueberlagerung_gammaPsi", static_cast<int>(factors.size()), factors.data(), 0);
  TRELM_SetBinData(files, "lastueberlagerung_kombRegeln", static_cast<int>(rules.size()), rules.data(), 0);
  // a user's file of that name in the current folder stays untouched
  const std::filesystem::path cwd = std::filesystem::current_path();
  // The current folder is where a file named without a path would end up, so a report writing
  // there would overwrite the user's file placed in it.
  std::filesystem::current_path(m_dir);
  { std::ofstream(m_dir / "Dorsel_GammaPsi.rtf") << "eigene Datei"; }
  Write();
  // Set back before the checks, because the folder is deleted with the fixture and other tests in
  // the process need a valid current folder.
  std::filesystem::current_path(cwd);
  // "exists" at the end of the recorded line shows that each file was present when it was
  // inserted; further down the test looks for the same files to be gone.
  EXPECT_EQ(From("7|-3|Kombinationsbeiwerte:", 5),
            (std::vector<std::string>{"7|-3|Kombinationsbeiwerte:", "35|Dorsel_GammaPsi.rtf||10|0|exists",
                                      "7|-3|Kombinationsregeln:", "35|Dorsel_KombRegeln.rtf||10|0|exists", "7|0|"}));
  // Guards the loop below, which would pass without checking anything on an empty list.
  ASSERT_EQ(m_rec.InsertedPaths().size(), 2u);
  for (const std::string& p : m_rec.InsertedPaths())
  {
    EXPECT_NE(std::filesystem::path(p).parent_path(), m_dir) << p;
    EXPECT_FALSE(std::filesystem::exists(p)) << p;   // removed after the report
  }
  std::ifstream own(m_dir / "Dorsel_GammaPsi.rtf");
  std::string text;
  std::getline(own, text);
  EXPECT_EQ(text, "eigene Datei");
  // There was no such file in the folder before, so its absence shows that the second protocol was
  // neither written nor left there.
  EXPECT_FALSE(std::filesystem::exists(m_dir / "Dorsel_KombRegeln.rtf"));
}

// The fixture is in check mode, so the design branch of the picture's condition cannot apply and
// "Grafik" alone decides.
TEST_F(GluedRodReportOther, PictureOnlyWithTheCallersFlag)
{
  PictureRecorder pictures;
  TRELM_SetString(m_doc->hInput, "Name", "Anschluss A");
  TRELM_SetInt(m_doc->hInput, "Grafik", 0);
  Write();
  // Another caller's report begins with an empty paragraph and the position's name as a heading,
  // which own positions do not get.
  EXPECT_EQ(From("7|0|", 2), (std::vector<std::string>{"7|0|", "7|-2|Anschluss A"}));
  // Confirms that the result tables are written for this caller too.
  EXPECT_TRUE(m_rec.Has("18|\\ql Herausziehen:"));
  EXPECT_TRUE(m_rec.Lines(9).empty());
  TRELM_SetInt(m_doc->hInput, "Grafik", 1);
  Write();
  // 9 cm wide instead of the 15 cm of an own position, and without the heading that goes with a
  // design.
  EXPECT_EQ(m_rec.Lines(9), std::vector<std::string>{"9|TirskGeomGraf.emf|9.00|0.00|exists"});
  EXPECT_FALSE(m_rec.Has("7|0|Geometrie nach der Bemessung:"));
}

}  // namespace
