// The step joint's report over small documents: the allowed depth, the single step's table call
// by call, the angle rows and symbols of the step types, the double steps' faces, design-mode
// failures and "ok", decisive-case mode, the net section and the internal-force tables.
#include "CConnectionReport.h"

#include "CConnectionBase.h"
#include "hanger_test_support.h"
#include "report_test_support.h"
#include "timber_test_support.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Sets up a one-sided front step in check mode with one load case, which the tests alter before
// calling Write. The recorder keeps one line per output call, the leading number telling the kind:
// 7 a paragraph, 11 a table start with its widths, 12 a row style, 17 a number cell with template
// and value, 18 a text cell, 14 the table's end.
class StepJointReport : public TimberMaterials
{
protected:
  // The process id in the directory name keeps test processes running side by side from sharing a
  // document.
  StepJointReport() : m_dir(std::filesystem::temp_directory_path() / ("stepjoint_report_test_" + std::to_string(getpid())))
  {
    std::filesystem::create_directories(m_dir);
    m_doc = std::make_unique<ConnectionDocument>(m_dir / "pos6.vkx", "TIRSK", "H6");
    const TRELM_HANDLE in = m_doc->hInput;
    TRELM_SetInt(in, "Norm", 2);
    TRELM_SetInt(in, "NAD", 1);
    m_anschluss = TRELM_AddChildElement(in, "anschluss");
    TRELM_SetString(m_anschluss, "Feuchte", "nutzungsklasse 1");
    TRELM_SetString(m_anschluss, "Art", "Stirnversatz");
    TRELM_SetInt(m_anschluss, "Einseitig", 1);
    TRELM_SetInt(m_anschluss, "Nachweis", 1);
    hanger_test::Member(in, "balken", 12, 24);
    TRELM_SetDouble(Node("balken"), "lv", 20.0);
    hanger_test::Member(in, "strebe_0", 12, 14, 2, 45.0);
    // "tvv" is the given front depth and "tvh" the rear one; the single step reads the front
    // depth, and the rear one matters for the double steps.
    TRELM_SetDouble(Node("strebe_0"), "tvv", 3.0);
    TRELM_SetDouble(Node("strebe_0"), "tvh", 2.0);
    // The input counts load cases from 0, the results from 1: this node and Case(1) describe the
    // same load case.
    m_loads = TRELM_AddChildElement(in, "lasten_0");
    TRELM_SetDouble(m_loads, "N1", -30.0);
    TRELM_SetInt(m_loads, "HZ", 2);
    TRELM_SetInt(m_doc->hResult, "maxLF", 1);
    m_case = Case(1);
    // The values agree with each other: a force of 30 kN against "zulN1" = 40 gives the
    // utilisation "relN1" = 0.75. A test that changes the force or the capacity without "relN1"
    // should not look at the utilisation row.
    Set(m_case, {{"tv1v", 2.1}, {"lv1v", 12.4}, {"zulN1", 40.0}, {"Sigma1v", 5.5}, {"zSA1", 12.1}, {"Scher1v", 0.6},
                 {"FaktorHZ", 1.0}, {"relN1", 0.75}});
  }
  ~StepJointReport() override
  {
    // The document is released before its directory is deleted. The error_code overload keeps a
    // failed deletion from throwing out of the destructor.
    m_doc.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  TRELM_HANDLE Node(const char* name) const { return ConnectionDocument::Child(m_doc->hInput, name); }
  TRELM_HANDLE Case(int n) const { return ConnectionDocument::Child(m_doc->hResult, ("LF_" + std::to_string(n)).c_str()); }
  static void Set(TRELM_HANDLE h, std::initializer_list<std::pair<const char*, double>> values)
  {
    for (const auto& v : values)
      TRELM_SetDouble(h, v.first, v.second);
  }
  // Starts from an empty recording and a new report object, so a test can write several times
  // without traces of the run before. The default of 1 asks for the full input part, and the check
  // for broken rows runs after each writing.
  void Write(int nReport = 1)
  {
    m_rec.Clear();
    CConnectionReport report;
    report.WriteReport(m_doc->hInput, m_doc->hInput, m_doc->hResult, 0, nReport);
    EXPECT_FALSE(m_rec.BrokenRow());
  }
  // Returns up to n recorded lines from the first match at or after nFrom. If the line is missing,
  // the result holds a message naming it, so a failed comparison shows what was searched for. Near
  // the end the range is cut short, which lets a large n mean "to the end".
  Lines From(const std::string& line, size_t n, int nFrom = 0) const
  {
    const int i = m_rec.Find(line, nFrom);
    if (i < 0)
      return {"(no line " + line + ")"};
    const auto& l = m_rec.Lines();
    return Lines(l.begin() + i, l.begin() + std::min(l.size(), i + n));
  }
  int Count(const std::string& line) const
  {
    return static_cast<int>(std::count(m_rec.Lines().begin(), m_rec.Lines().end(), line));
  }
  // The cells of a check row from its label on (ten lines).
  Lines Row(const std::string& label, int nFrom = 0) const { return From("18|\\ql " + label, 10, nFrom); }

  std::filesystem::path m_dir;
  std::unique_ptr<ConnectionDocument> m_doc;
  TRELM_HANDLE m_anschluss = 0, m_loads = 0, m_case = 0;
  RtfRecorder m_rec;
};

// A check row as FormatCheckCell writes it when the value is within the limit.
Lines Within(const std::string& label, const std::string& symbol, const std::string& tmpl, const std::string& value,
             const std::string& unit, const std::string& limitSymbol, const std::string& limit)
{
  // The ten cells are label, symbol, equals sign, value and unit, then the comparison sign and the
  // same four for the limit. Tests index into this order: [3] is the value, [5] the sign, [6] the
  // limit's symbol and [8] the limit.
  return {"18|\\ql " + label, "18|\\ql " + symbol, "18|\\qc =", "17|" + tmpl + "|" + value, "18|\\ql " + unit,
          "18|\\qc \\f2 £", "18|\\ql " + limitSymbol, "18|\\qc =", "17|" + tmpl + "|" + limit, "18|\\ql " + unit};
}

Lines Join(std::initializer_list<Lines> parts)
{
  Lines out;
  for (const Lines& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(StepJointAllowedDepth, CutToWholeMillimetres)
{
  // h / d with d = 4 below 50°, 6 above 60°, 4 + 0.2 (α − 50) between, 6 for two struts
  const struct
  {
    double h, alpha;
    bool bTwo;
    double expected;
  } cases[] = {
      {24.0, 45.0, false, 6.0},   // 240 / 4 = 60 mm
      {24.0, 55.0, false, 4.8},   // d = 5: 48 mm
      {24.0, 57.0, false, 4.4},   // d = 5.4: 240 / 5.4 = 44.4 mm → 44 mm
      {24.0, 65.0, false, 4.0},   // 240 / 6 = 40 mm
      {24.0, 45.0, true, 4.0},    // two struts: 240 / 6
      {24.0, 57.0, true, 4.0},
      {25.0, 45.0, false, 6.2},   // 62.5 mm cut to 62 mm
      {21.0, 51.0, false, 5.0},   // d = 4.2: 210 / 4.2 = 50 mm, not 49
  };
  // The case 21.0 at 51° guards the cut to millimetres: in binary arithmetic 210 / 4.2 may land
  // just under 50, and a plain cut would then give 49 mm.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(CConnectionBase::AllowedStepDepth(c.h, c.alpha, c.bTwo), c.expected) << c.h << " " << c.alpha;
}

// Runs some of the depths above through the whole report, to show that beam height, strut angle
// and "Einseitig" reach the calculation and that the result lands in the limit cell.
TEST_F(StepJointReport, AllowedDepthCellOfTheReport)
{
  const struct
  {
    double h, alpha;
    int nOneSided;
    const char* cell;
  } cases[] = {{24.0, 45.0, 1, "17|@1|6.00"}, {24.0, 57.0, 1, "17|@1|4.40"}, {24.0, 45.0, 0, "17|@1|4.00"},
               {25.0, 45.0, 1, "17|@1|6.20"}, {21.0, 51.0, 1, "17|@1|5.00"}};
  for (const auto& c : cases)
  {
    TRELM_SetDouble(Node("balken"), "h", c.h);
    TRELM_SetDouble(Node("strebe_0"), "WinkG", c.alpha);
    TRELM_SetInt(m_anschluss, "Einseitig", c.nOneSided);
    Write();
    // The search starts at the first "Versatztiefe:" and takes the next row with an empty label,
    // the one that compares the given depth with the allowed one. The symbol checked in row[6]
    // confirms that it is the right row.
    const Lines row = Row("", m_rec.Find("18|\\ql Versatztiefe:"));
    ASSERT_EQ(row.size(), 10u);
    EXPECT_EQ(row[6], "18|\\ql zul t\\sub v") << c.h << " " << c.alpha;
    EXPECT_EQ(row[8], c.cell) << c.h << " " << c.alpha;
  }
}

TEST_F(StepJointReport, SingleStepCheckCallByCall)
{
  // Has to exist before Write so that it sees the picture request made near the end of the report.
  PictureRecorder pictures;
  Write();
  // α/2 = 45 / 2 = 22.5°; the strut's force −N1 = 30 kN; the fore-wood's allowed shear
  // f_v,d = FaktorHZ · k_mod · f_v,k / γ_M = 1.0 · 0.8 · 4.0 / 1.3 = 2.46 N/mm² (C24, medium term,
  // service class 1, EN 1995-1-1 table 3.1 and the German annex's γ_M); zul t_v = 240 / 4 mm = 6.0 cm
  const Lines expected = Join(
      {{"7|-2|Nachweis:", "7|0|", "7|0|Hinweis zur Vorholzlänge:",
        "7|0|Die Vorholzlänge sollte wegen der Gefahr von Trockenrissen nicht kleiner als 20 cm sein. Die im "
        "folgenden angegebenen Vorholzlängen sind die rechnerisch und nicht die konstruktiv erforderlichen.",
        "7|-3|Lastfall 1", "7|0|", "7|0|\\ql Strebe:", "11|10|4.75 1.75 0.50 1.50 1.50 0.50 1.50 0.50 1.50 1.50", "12|0",
        "18|\\ql Kraft - Faser - Winkel:", "18|\\ql {\\f2 a}/2", "18|=", "17|@1|22.50", "18|\\ql °", "18|", "18|", "18|",
        "18|", "18|"},
       Within("Versatztiefe:", "erf t\\sub v", "@1", "2.10", "cm", "vorh t\\sub v", "3.00"),
       Within("", "vorh t\\sub v", "@1", "3.00", "cm", "zul t\\sub v", "6.00"),
       Within("Strebenkraft:", "F\\sub 1,d", "@2", "30.00", "kN", "R\\sub 1,d", "40.00"),
       // its utilisation, the chart's bar: 30 / 40 = 0.750
       Within("", "rel F\\sub 1,d", "@3", "0.75", "", "zul rel", "1.00"),
       Within("Spannung Versatzfläche:", "{\\f2 s}\\sub c,{\\f2 a}/2,d", "@2", "5.50", "N/mm²", "f\\sub c,{\\f2 a}/2,d",
              "12.10"),
       Within("Vorholzlänge:", "erf l\\sub v", "@1", "12.40", "cm", "vorh l\\sub v", "20.00"),
       Within("Spannung im Vorholz:", "{\\f2 t}\\sub d", "@2", "0.60", "N/mm²", "f\\sub v,d", "2.46"),
       {"14", "7|0|", "7|0|", "9|TirskGeomGraf.emf|7.00|0.00|exists", "7|0|", "2|0"}});
  // Asking for 1000 lines compares everything from the heading to the end of the report, so an
  // extra, missing or reordered call fails the test, the closing calls included.
  EXPECT_EQ(From("7|-2|Nachweis:", 1000), expected);
  ASSERT_EQ(pictures.Pictures().size(), 1u);
  const SConnectionPicture& p = pictures.Pictures()[0];
  EXPECT_EQ(p.hData, m_doc->hInput);
  // The picture belongs to the joint as a whole, so its load case is 0 although the report has
  // just written case 1.
  EXPECT_EQ(std::vector<int>({p.nLoadCase, p.nFlag1, p.nFlag2, p.nFlag3, p.nDetail, p.nExtra}),
            std::vector<int>({0, 0, 0, 1, 1, 0}));
  // the struts' numbers are the report's own
  EXPECT_FALSE(m_rec.Has("7|0|Die Lasten der Strebe 1 können durch den Versatz nicht aufgenommen werden."));
}

// The front step works with half the strut angle, 45 / 2 = 22.50°, and the heel step with the full
// 45.00°. The symbol in the stress row has to follow the same choice. A name that does not match
// exactly, the empty one included, is treated as the front step.
TEST_F(StepJointReport, AngleRowAndStressSymbolsByStepType)
{
  const struct
  {
    const char* art;
    const char* angle;
    const char* value;
    const char* stress;
  } cases[] = {{"Stirnversatz", "18|\\ql {\\f2 a}/2", "17|@1|22.50", "18|\\ql {\\f2 s}\\sub c,{\\f2 a}/2,d"},
               {"Fersenversatz", "18|\\ql {\\f2 a}", "17|@1|45.00", "18|\\ql {\\f2 s}\\sub c,{\\f2 a},d"},
               // a name of another case is not the heel step: the front step that was calculated
               {"fersenversatz", "18|\\ql {\\f2 a}/2", "17|@1|22.50", "18|\\ql {\\f2 s}\\sub c,{\\f2 a}/2,d"},
               {"", "18|\\ql {\\f2 a}/2", "17|@1|22.50", "18|\\ql {\\f2 s}\\sub c,{\\f2 a}/2,d"}};
  for (const auto& c : cases)
  {
    TRELM_SetString(m_anschluss, "Art", c.art);
    Write();
    const Lines row = From("18|\\ql Kraft - Faser - Winkel:", 4);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[1], c.angle) << c.art;
    EXPECT_EQ(row[3], c.value) << c.art;
    EXPECT_EQ(Row("Spannung Versatzfläche:")[1], c.stress) << c.art;
    // The capital F decides which title is expected, so the lower-case name has to come out as
    // "Stirnversatz" in the input part as well.
    EXPECT_TRUE(m_rec.Has(std::string("18|\\ql Einseitiger ") + (*c.art == 'F' ? "Fersenversatz" : "Stirnversatz")))
        << c.art;
  }
}

TEST_F(StepJointReport, StrutForceAboveTheCapacityMarksTheValueAndTheLimit)
{
  // existing 30.00 kN against R: met at R itself; above it (by 0.0005 as well, as the verdict
  // decides) the value and the limit side are marked in colour 6
  TRELM_SetDouble(m_case, "zulN1", 30.0);
  Write();
  EXPECT_EQ(Row("Strebenkraft:")[3], "17|@2|30.00");
  EXPECT_EQ(Row("Strebenkraft:")[5], "18|\\qc \\f2 £");
  TRELM_SetDouble(m_case, "zulN1", 29.9995);
  Write();
  // Both numbers print as 30.00 because 29.9995 rounds up at two decimals. The colour and the ">"
  // are thus the sole sign that the verdict used the unrounded values.
  EXPECT_EQ(Row("Strebenkraft:"),
            (Lines{"18|\\ql Strebenkraft:", "18|\\ql F\\sub 1,d", "18|\\qc =", "17|\\cf6 @2|30.00", "18|\\ql kN",
                   "18|\\qc \\cf6 >", "18|\\ql \\cf6 R\\sub 1,d", "18|\\qc \\cf6 =", "17|\\cf6 @2|30.00",
                   "18|\\ql \\cf6 kN"}));
}

TEST_F(StepJointReport, DoubleStepFacesByType)
{
  // R_v 20, R_h 10 of R 30: the faces carry 20 · 30 / 30 = 20.00 kN and 10.00 kN
  Set(m_case, {{"zulN1", 30.0}, {"zulN1v", 20.0}, {"zulN1h", 10.0}, {"lv1h", 15.0}, {"Sigma1h", 4.0}, {"zSA1h", 9.0},
               {"Scher1h", 0.3}});
  // The length available to the rear face is stored at the root of the results, not in the load
  // case node with the other values.
  TRELM_SetDouble(m_doc->hResult, "exlv1h", 30.0);
  const struct
  {
    const char* art;
    const char* front;
    const char* rear;
  } cases[] = {{"Stirn-Fersenversatz", "18|\\ql {\\f2 a}/2", "18|\\ql {\\f2 a}"},
               {"Brust-Fersenversatz", "18|\\ql {\\f2 a}/2", "18|\\ql {\\f2 a}"},
               {"Doppelter Fersenversatz", "18|\\ql {\\f2 a}", "18|\\ql {\\f2 a}"},
               {"Doppelter Stirnversatz", "18|\\ql {\\f2 a}/2", "18|\\ql {\\f2 a}/2"}};
  for (const auto& c : cases)
  {
    TRELM_SetString(m_anschluss, "Art", c.art);
    Write();
    // The second check requires the rear face to come after the front one; the two positions then
    // separate rows that carry the same labels in both tables.
    const int f = m_rec.Find("18|\\ql Vordere Versatzfläche:"), r = m_rec.Find("18|\\ql Hintere Versatzfläche:");
    ASSERT_GE(f, 0) << c.art;
    ASSERT_GT(r, f) << c.art;
    EXPECT_EQ(From("18|\\ql Kraft - Faser - Winkel:", 2, f)[1], c.front) << c.art;
    EXPECT_EQ(From("18|\\ql Kraft - Faser - Winkel:", 2, r)[1], c.rear) << c.art;
  }
  // the front face compares with the beam's "lv", the rear one with "exlv1h"
  const int f = m_rec.Find("18|\\ql Vordere Versatzfläche:"), r = m_rec.Find("18|\\ql Hintere Versatzfläche:");
  // The recording still holds the last type of the loop, "Doppelter Stirnversatz", so the
  // following checks use its positions.
  EXPECT_EQ(Row("Vorholzlänge:", f)[8], "17|@1|20.00");
  EXPECT_EQ(Row("Vorholzlänge:", r)[3], "17|@1|15.00");
  EXPECT_EQ(Row("Vorholzlänge:", r)[8], "17|@1|30.00");
  // A face row names the capacity first and the force second, the reverse of the other check rows.
  // The passing sign is therefore ">", and it appears here at equality, 20.00 against 20.00.
  EXPECT_EQ(From("18|\\ql Aufnehmbare Strebenkraft:", 10),
            (Lines{"18|\\ql Aufnehmbare Strebenkraft:", "18|\\ql R\\sub 1,d", "18|=", "17|@2|20.00", "18|\\ql kN",
                   "18|\\qc >", "18|\\ql F\\sub 1,d", "18|=", "17|@2|20.00", "18|\\ql kN"}));
  // the given rear depth "tvh" 2.0 in check mode; the summary with |N| = 30
  EXPECT_EQ(Row("Versatztiefe:", r)[3], "17|@1|2.00");
  // The face tables use the label "Aufnehmbare Strebenkraft:" too. Searching from the next table
  // start after the rear face leads to the summary of the whole strut.
  EXPECT_EQ(Row("Aufnehmbare Strebenkraft:", m_rec.Find("11|10|4.75 1.75 0.50 1.50 1.50 0.50 1.50 0.50 1.50 1.50", r)),
            Within("Aufnehmbare Strebenkraft:", "vorh N{\\sub D}", "@2", "30.00", "kN", "zul N{\\sub D}", "30.00"));

  // a face capacity below the face force: the red "<"
  TRELM_SetDouble(m_case, "zulN1v", 19.0);
  Write();
  // F_v = 19 · 30 / 30 = 19.00 against itself: capacity not below it
  EXPECT_EQ(From("18|\\ql Aufnehmbare Strebenkraft:", 10)[5], "18|\\qc >");
  // The total capacity stays at 30, so raising the force to 31.5 pushes the front face's share
  // above its own capacity of 19.
  TRELM_SetDouble(m_loads, "N1", -31.5);
  Write();
  // F_v = 19 · 31.5 / 30 = 19.95 kN > 19.00
  EXPECT_EQ(From("18|\\ql Aufnehmbare Strebenkraft:", 10),
            (Lines{"18|\\ql Aufnehmbare Strebenkraft:", "18|\\ql R\\sub 1,d", "18|=", "17|@2|19.00", "18|\\ql kN",
                   "18|\\qc \\cf6 <", "18|\\ql \\cf6 F\\sub 1,d", "18|\\cf6 =", "17|\\cf6 @2|19.95",
                   "18|\\ql \\cf6 kN"}));
}

TEST_F(StepJointReport, RearStepGoverns)
{
  TRELM_SetString(m_anschluss, "Art", "Doppelter Stirnversatz");
  // "zulN1h" equal to "zulN1" is what selects the explanation in place of the two face tables. The
  // 24.0 cm in the text is "lv1h" as stored; it is not worked out from a depth.
  Set(m_case, {{"zulN1", 30.0}, {"zulN1v", 20.0}, {"zulN1h", 30.0}, {"lv1h", 24.0}});
  Write();
  EXPECT_FALSE(m_rec.Has("18|\\ql Vordere Versatzfläche:"));
  EXPECT_FALSE(m_rec.Has("18|\\ql Hintere Versatzfläche:"));
  EXPECT_EQ(From("7|0|\\ql Strebe:", 5),
            (Lines{"7|0|\\ql Strebe:",
                   "7|0|Maßgebend ist die Forderung, dass die Vorholzlänge des hinteren Versatzes für die gesamte "
                   "Horizontalkraft aus vorderem und hinterem Versatz zu bemessen ist. Daraus ergibt sich die "
                   "zulässige Strebenkraft.",
                   "7|0|max. l{\\sub v,2} = 8*t{\\sub v,2} = 24.0 cm", "7|0|",
                   "11|10|4.75 1.75 0.50 1.50 1.50 0.50 1.50 0.50 1.50 1.50"}));
  // The summary table remains although the face tables are gone, with |N| = 30.
  EXPECT_EQ(Row("Aufnehmbare Strebenkraft:")[3], "17|@2|30.00");
  EXPECT_TRUE(m_rec.Has("18|\\ql Einseitiger doppelter Stirnversatz"));
}

TEST_F(StepJointReport, TwoStrutsEachWithFrontAndRearFaces)
{
  TRELM_SetString(m_anschluss, "Art", "Brust-Fersenversatz");
  TRELM_SetInt(m_anschluss, "Einseitig", 0);
  // strut 2's node holds only "Alpha": its faces take that angle (front α/2 = 40 / 2 = 20.0°)
  const TRELM_HANDLE s2 = Node("strebe_1");
  // Filled by hand and not through the Member helper, so that the node has no "WinkG" and the
  // angle has to come from "Alpha".
  TRELM_SetDouble(s2, "b", 12.0);
  TRELM_SetDouble(s2, "h", 14.0);
  TRELM_SetString(s2, "Mat", "C24");
  TRELM_SetDouble(s2, "Alpha", 40.0);
  TRELM_SetDouble(m_loads, "N2", -20.0);
  // One load case node carries the capacities of both struts. They differ on purpose, so a mix-up
  // of the keys would show in strut 2's force: 15 · 20 / 25 = 12.00, whereas strut 1's values
  // would give 20 · 20 / 30 = 13.33.
  Set(m_case, {{"zulN1", 30.0}, {"zulN1v", 20.0}, {"zulN1h", 10.0}, {"zulN2", 25.0}, {"zulN2v", 15.0}, {"zulN2h", 10.0}});
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\ql Zweiseitiger Brust-Fersenversatz"));
  EXPECT_EQ(Count("18|\\ql Vordere Versatzfläche:"), 2);
  EXPECT_EQ(Count("18|\\ql Hintere Versatzfläche:"), 2);
  const int s = m_rec.Find("7|0|Strebe 2:");
  ASSERT_GE(s, 0);
  // Searching from strut 2's heading matters, because strut 1 has written the same labels before
  // it with its own angle.
  EXPECT_EQ(From("18|\\ql Kraft - Faser - Winkel:", 4, s)[3], "17|@1|20.00");
  // strut 2's front face: 15 · 20 / 25 = 12.00 kN
  EXPECT_EQ(From("18|\\ql Aufnehmbare Strebenkraft:", 10, s)[8], "17|@2|12.00");
  EXPECT_EQ(m_rec.Find("7|0|\\ql Strebe 1:") < s, true);
}

TEST_F(StepJointReport, DesignModeSingleStep)
{
  PictureRecorder pictures;
  TRELM_SetInt(m_anschluss, "Nachweis", 0);
  // Bit 4 turns on the net section, whose presence or absence is part of each stage of this test.
  TRELM_SetInt(m_doc->hInput, "Ausgabe", 1 << 4);
  TRELM_SetInt(m_case, "ok", 1);
  Set(m_case, {{"tv1v", 6.0}, {"lv1v", 30.0}, {"h", 18.5}, {"A", 200.0}, {"W", 600.0}});
  // t_v equal to zul t_v = 6.0 cm: no failure, the check table with the limit 40.0 cm
  Write();
  EXPECT_EQ(TRELM_GetInt(m_case, "ok"), 1);
  // In design mode the required depth is compared with the allowed one directly, where check mode
  // puts the given depth between them in two rows.
  EXPECT_EQ(Row("Versatztiefe:"), Within("Versatztiefe:", "erf t\\sub v", "@1", "6.00", "cm", "zul t\\sub v", "6.00"));
  EXPECT_EQ(Row("Vorholzlänge:")[8], "17|@1|40.00");
  EXPECT_TRUE(m_rec.Has("7|-2|Bemessung:"));
  EXPECT_FALSE(m_rec.Has("7|0|Hinweis zur Vorholzlänge:"));
  // the net section as the calculation gave it
  EXPECT_EQ(From("18|\\ql Nettohöhe:", 5),
            (Lines{"18|\\ql Nettohöhe:", "18|\\ql h\\sub n", "18|=", "17|@1|18.50", "18|\\ql cm"}));
  // The area and modulus are the stored 200 and 600. Working them out from b = 12 and h = 18.5
  // would give 222.00 and 684.50, so the test tells the two sources apart.
  EXPECT_EQ(From("18|\\ql Nettofläche:", 4)[3], "17|@2|200.00");
  EXPECT_EQ(From("18|\\ql Nettowiderstandsmoment:", 4)[3], "17|@2|600.00");

  // 6.5 cm above 6.0: "ok" 0, the failure paragraphs, no table and no net section
  TRELM_SetDouble(m_case, "tv1v", 6.5);
  Write();
  EXPECT_EQ(TRELM_GetInt(m_case, "ok"), 0);
  EXPECT_EQ(From("7|0|\\ql Strebe:", 4),
            (Lines{"7|0|\\ql Strebe:", "7|0|Die Lasten der Strebe 1 können durch den Versatz nicht aufgenommen werden.",
                   "7|0|Die erforderliche Versatztiefe beträgt erf. t{\\sub v} = 6.5 cm > zul. t{\\sub v} = 6.0 cm",
                   "7|0|"}));
  EXPECT_FALSE(m_rec.Has("18|\\ql Kraft - Faser - Winkel:"));
  EXPECT_FALSE(m_rec.Has("7|0|Nachweis des eingeschnittenen Holzes:"));

  // l_v 40.5 above 8 · 5.0 = 40: "ok" 0, not failed, the net section still written
  TRELM_SetInt(m_case, "ok", 1);
  // "ok" had to be set back to 1 because the run before left 0 and the report does not raise it
  // again. The depth of 5.0 is within the allowed 6.0, so the length test is reached.
  Set(m_case, {{"tv1v", 5.0}, {"lv1v", 40.5}});
  Write();
  EXPECT_EQ(TRELM_GetInt(m_case, "ok"), 0);
  EXPECT_TRUE(m_rec.Has("7|0|Die Lasten der Strebe 1 können aufgrund zu großer Vorholzlänge nicht aufgenommen werden."));
  EXPECT_FALSE(m_rec.Has("18|\\ql Kraft - Faser - Winkel:"));
  EXPECT_TRUE(m_rec.Has("7|0|Nachweis des eingeschnittenen Holzes:"));
}

TEST_F(StepJointReport, DesignModeDoubleStep)
{
  TRELM_SetInt(m_anschluss, "Nachweis", 0);
  TRELM_SetString(m_anschluss, "Art", "Doppelter Stirnversatz");
  TRELM_SetDouble(m_loads, "N1", -24.0);
  // All three conditions hold at first: capacity 30 against 24, front length 18.0 against 20.0 and
  // rear length 15.0 against 16.0.
  Set(m_case, {{"zulN1", 30.0}, {"zulN1v", 20.0}, {"zulN1h", 10.0}, {"tv1v", 2.5}, {"tv1h", 2.0}, {"lv1v", 18.0},
               {"lv1h", 15.0}});
  Write();
  // |F_v| = 20 · |−24| / 30 = 16.00 kN; the faces' length limits 8 · 2.5 = 20.0 and 8 · 2.0 = 16.0 cm
  EXPECT_EQ(From("18|\\ql Aufnehmbare Strebenkraft:", 10)[8], "17|@2|16.00");
  const int r = m_rec.Find("18|\\ql Hintere Versatzfläche:");
  EXPECT_EQ(Row("Vorholzlänge:")[8], "17|@1|20.00");
  EXPECT_EQ(Row("Vorholzlänge:", r)[8], "17|@1|16.00");
  EXPECT_EQ(Row("Versatztiefe:", r), Within("Versatztiefe:", "erf t\\sub v", "@1", "2.00", "cm", "zul t\\sub v", "6.00"));
  // the rear length 16.5 above 8 · 2.0: the strut fails, its summary is written all the same
  TRELM_SetDouble(m_case, "lv1h", 16.5);
  Write();
  EXPECT_FALSE(m_rec.Has("18|\\ql Vordere Versatzfläche:"));
  EXPECT_TRUE(m_rec.Has("7|0|Die Last der Strebe 1 kann durch den Versatz nicht aufgenommen werden."));
  // 24 kN is still below the capacity of 30, so the summary shows a force that fits while the text
  // above it reports the failure caused by the length.
  EXPECT_EQ(Row("Aufnehmbare Strebenkraft:")[3], "17|@2|24.00");
}

TEST_F(StepJointReport, DecisiveModeMakesOnePass)
{
  // Replaces the output bits as a whole, so the net section is off and bit 5 alone asks for the
  // single pass.
  TRELM_SetInt(m_doc->hInput, "Ausgabe", 1 << 5);
  TRELM_SetInt(m_anschluss, "Nachweis", 0);
  TRELM_SetInt(m_anschluss, "Einseitig", 0);
  hanger_test::Member(m_doc->hInput, "strebe_1", 12, 14, 2, 45.0);
  TRELM_SetInt(m_doc->hResult, "maxLF", 2);
  TRELM_SetInt(m_doc->hResult, "LFV1", 1);
  TRELM_SetInt(m_doc->hResult, "LFV2", 2);
  // Strut 1 passes in its case: 3.0 cm is below the 4.0 allowed, and 12.0 cm is below 8 · 3.0 =
  // 24.0.
  Set(m_case, {{"tv1v", 3.0}, {"lv1v", 12.0}});
  // strut 2 in load case 2 needs 4.5 cm above zul t_v = 240 / 6 mm = 4.0 cm
  Set(Case(2), {{"tv2v", 4.5}});
  const TRELM_HANDLE l2 = TRELM_AddChildElement(m_doc->hInput, "lasten_1");
  TRELM_SetDouble(l2, "N2", -10.0);
  Write();
  // "maxLF" is 2, so a count of 1 shows that the number of cases no longer drives the passes.
  EXPECT_EQ(Count("7|0|\\ql Strebe 1:"), 1);
  EXPECT_EQ(Count("7|0|Strebe 2:"), 1);
  EXPECT_FALSE(m_rec.Has("7|-3|Lastfall 1"));
  EXPECT_TRUE(m_rec.Has("7|0|Die erforderliche Versatztiefe beträgt erf. t{\\sub v} = 4.5 cm > zul. t{\\sub v} = 4.0 cm"));
  // The failure has to be stored in the case that strut 2 was read from, not in the one of the
  // current pass.
  EXPECT_EQ(TRELM_GetInt(Case(2), "ok"), 0);
}

TEST_F(StepJointReport, LoadCaseWithoutForcesAndTheNetSectionInCheckMode)
{
  TRELM_SetInt(m_doc->hInput, "Ausgabe", 1 << 4);
  TRELM_SetInt(m_doc->hResult, "maxLF", 2);
  // load case 1 all zero, load case 2 with forces
  for (const char* key : {"Nb", "Qz", "My", "N1", "N2"})
    TRELM_SetDouble(m_loads, key, 0.0);
  const TRELM_HANDLE l2 = TRELM_AddChildElement(m_doc->hInput, "lasten_1");
  Set(l2, {{"Nb", 5.0}, {"Qz", 2.0}, {"My", 1.5}, {"N1", -30.0}});
  TRELM_SetInt(l2, "HZ", 3);
  // No "A" or "W" is set: in check mode both have to come from the net height and the beam's
  // width.
  Set(Case(2), {{"h", 18.5}, {"relSigmaNM", 0.4}, {"relTau", 0.2}});
  Write();
  const int n1 = m_rec.Find("7|-3|Lastfall 1");
  ASSERT_GE(n1, 0);
  // the fore-wood note of the next pass follows at once
  EXPECT_EQ(From("7|-3|Lastfall 1", 3), (Lines{"7|-3|Lastfall 1", "7|0|", "7|0|Hinweis zur Vorholzlänge:"}));
  // Two cases but one net section, since the case without forces is left before its struts and
  // section are written.
  EXPECT_EQ(Count("7|0|Nachweis des eingeschnittenen Holzes:"), 1);
  // A = b · h = 12 · 18.5 = 222.00 cm², W = 12 · 18.5² / 6 = 684.50 cm³
  EXPECT_EQ(From("18|\\ql Nettohöhe:", 20),
            (Lines{"18|\\ql Nettohöhe:", "18|\\ql h\\sub N", "18|=", "17|@1|18.50", "18|\\ql cm", "18|", "18|", "18|",
                   "18|", "18|", "18|\\ql Nettofläche:", "18|\\ql A\\sub n", "18|=", "17|@2|222.00", "18|\\ql cm²", "18|",
                   "18|", "18|", "18|", "18|"}));
  EXPECT_EQ(From("18|\\ql Nettowiderstandsmoment:", 4)[3], "17|@2|684.50");
  EXPECT_EQ(Row("Spannung aus N und M:"),
            Within("Spannung aus N und M:", "vorh rel{\\f2 s}", "@2", "0.40", "", "zul rel{\\f2 s}", "1.00"));
  // the internal-force table lists load case 2 only
  EXPECT_EQ(From("18|\\qc Einwirkungsdauer", 9),
            (Lines{"18|\\qc Einwirkungsdauer", "12|0", "18|\\qc 2", "18|\\qc 5.00 kN", "18|\\qc 2.00 kN",
                   "18|\\qc 1.50 kNm", "18|\\qc -30.00 kN", "18|\\ql kurz", "14"}));
}

// A net-section utilisation above 1.0 colours its value as well as the limit side.
TEST_F(StepJointReport, TheNetSectionAboveItsLimitMarksTheValue)
{
  TRELM_SetInt(m_doc->hInput, "Ausgabe", 1 << 4);
  Set(m_case, {{"h", 18.5}, {"relSigmaNM", 1.25}, {"relTau", 0.2}});
  Write();
  const Lines row = Row("Spannung aus N und M:");
  ASSERT_GE(row.size(), 10u);
  EXPECT_EQ(row[3], "17|\\cf6 @2|1.25");
  EXPECT_EQ(row[5], "18|\\qc \\cf6 >");
  EXPECT_EQ(row[8], "17|\\cf6 @2|1.00");
  // The rows are judged separately: the shear at 0.20 stays unmarked next to the stress that
  // exceeds its limit.
  EXPECT_EQ(Row("Schubspannung:")[3], "17|@2|0.20");
}

TEST_F(StepJointReport, Din1988TwoStrutsLoadHeadings)
{
  TRELM_SetInt(m_doc->hInput, "Norm", 0);
  TRELM_SetInt(m_anschluss, "Einseitig", 0);
  Write();
  // Four columns are the legend of the load case types, which is written under this standard
  // alone; its rows consist of two texts and two empty cells.
  const int i = m_rec.Find("11|4|1.00 6.00 2.00 1.00");
  ASSERT_GE(i, 0);
  const Lines& l = m_rec.Lines();
  EXPECT_EQ(Lines(l.begin() + i, l.begin() + i + 6),
            (Lines{"11|4|1.00 6.00 2.00 1.00", "12|0", "18|\\qc H", "18|\\ql Lastfall H", "18|", "18|"}));
  // After the HZM text come six empty cells: two finish that row and four make a blank one. With
  // two struts the legend is then closed and a five-column heading table opened.
  EXPECT_EQ(From("18|\\qc HZM", 13),
            (Lines{"18|\\qc HZM", "18|\\ql Lastfall HZ, Montage/Transport", "18|", "18|", "18|", "18|", "18|", "18|",
                   "14", "11|5|1.00 6.00 2.00 2.00 1.00", "12|1", "18|", "18|\\qc Eingeschnittenes Holz"}));
  // Strut 2 adds a seventh column and repeats the symbol N of strut 1. The last column is 1.00
  // wide, enough for the short "H/HZ".
  EXPECT_EQ(From("18|\\qc Strebe 2", 11),
            (Lines{"18|\\qc Strebe 2", "18|", "11|7|1.00 2.00 2.00 2.00 2.00 2.00 1.00", "12|1", "18|\\qc LF",
                   "18|\\qc N", "18|\\qc Q", "18|\\qc M", "18|\\qc N", "18|\\qc N", "18|\\qc H/HZ"}));
}

}  // namespace
