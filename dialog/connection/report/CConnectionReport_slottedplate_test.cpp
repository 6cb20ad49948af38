// The slotted plate's report over small documents: the eccentricities and the group forces, the
// fastener table with its side timber and the single-bolt warning, the end plate's welds, the
// passes of System 2 and of decisive-case mode, and the closing notes.
#include "CConnectionReport.h"

#include "plate_joint_test_support.h"
#include "report_test_support.h"
#include "timber_test_support.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Each test starts from one small document, changes single values through the stored handles,
// writes the report into the recorder and compares the recorded calls. In the recorded lines "7|"
// is a paragraph with its style, "11|" the start of a table, "17|" a number cell, "18|" a text
// cell and "14" the end of a table.
class SlottedPlateReport : public TimberMaterials
{
protected:
  // The process id in the directory name keeps test processes that run at the same time out of
  // each other's files.
  SlottedPlateReport()
      : m_dir(std::filesystem::temp_directory_path() / ("slotted_report_test_" + std::to_string(getpid())))
  {
    std::filesystem::create_directories(m_dir);
    m_doc = std::make_unique<ConnectionDocument>(m_dir / "pos5.vkx", "TIRSK", "H5");
    Build(plate_joint_test::GroupSpec(), 2);
  }
  ~SlottedPlateReport() override
  {
    // The document goes first so that it no longer uses the directory when that is removed. The
    // error code variant of remove_all reports a failure without throwing, which matters in a
    // destructor.
    m_doc.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  // Beam 16/24, one plate S235 10 × 200 mm, hinged, System 0, check mode; one load case.
  void Build(const plate_joint_test::GroupSpec& spec, int nNorm)
  {
    // The old document must be gone before the new one is created on the same path; assigning
    // alone would construct the new one while the old one still exists.
    m_doc.reset();
    m_doc = std::make_unique<ConnectionDocument>(m_dir / "pos5.vkx", "TIRSK", "H5");
    const TRELM_HANDLE in = m_doc->hInput;
    TRELM_SetInt(in, "Norm", nNorm);
    TRELM_SetInt(in, "NAD", 1);
    m_anschluss = plate_joint_test::WriteSlottedPlate(in, spec, nNorm);
    // Under norm 0 the moisture class is given by name, which the report looks up in its list.
    if (nNorm == 0)
      TRELM_SetString(m_anschluss, "Feuchte", "trocken");
    TRELM_SetString(m_anschluss, "Art", "Gelenkiger Anschluss");
    m_plate = TRELM_FindFirstChild(in, "blech");
    plate_joint_test::Load(in, 0, 10.0, 5.0, 1.5, true, 2);
    // The handles belong to the current document, so Build fetches them again. Values a test has
    // set before calling Build are lost and have to be set anew.
    m_loads = TRELM_FindFirstChild(in, "lasten_0");
    TRELM_SetInt(m_doc->hResult, "maxLF", 1);
    m_case = Case(1);
    // The −1.25 for "rel_Schub0" covers two things at once: the sign has to vanish in print and
    // the value has to be coloured as above 1.
    Set(Group(1, 0), {{"effQ", 5.0}, {"vorhF", 3.2}, {"relF", 0.45}, {"Rd", 7.1}, {"AnzEffF", 2.0}, {"AnzEffS", 2.0},
                      // the plate's net section ("_Seite", steel keys "…0") and the timber beside
                      // it ("_Mitte", timber keys "…1")
                      {"A_Seite", 35.5}, {"I_Seite", 120.25}, {"W_Seite", 20.0}, {"rel_Sigma0", 0.25},
                      {"rel_Schub0", -1.25}, {"A_Mitte", 250.0}, {"I_Mitte", 1000.0}, {"W_Mitte", 90.0},
                      {"rel_Sigma1", 0.5}, {"rel_Schub1", 0.1}});
  }
  // Results count from 1, whereas the loads count from 0: Case(1) belongs to "lasten_0". Number 0
  // is the decisive case.
  TRELM_HANDLE Case(int n) const { return ConnectionDocument::Child(m_doc->hResult, ("LF_" + std::to_string(n)).c_str()); }
  TRELM_HANDLE Group(int n, int g) const { return ConnectionDocument::Child(Case(n), ("Erg_" + std::to_string(g)).c_str()); }
  static void Set(TRELM_HANDLE h, std::initializer_list<std::pair<const char*, double>> values)
  {
    for (const auto& v : values)
      TRELM_SetDouble(h, v.first, v.second);
  }
  // Writes the report with a report object the test then reads.
  void Write(CConnectionReport& report, int nReport = 1)
  {
    // A test may write several times; without clearing, searches would find lines of an earlier
    // report.
    m_rec.Clear();
    // The same node serves as input and as data, because the fixture keeps the loads in the input
    // node.
    report.WriteReport(m_doc->hInput, m_doc->hInput, m_doc->hResult, 0, nReport);
    EXPECT_FALSE(m_rec.BrokenRow());
  }
  void Write()
  {
    CConnectionReport report;
    Write(report);
  }
  // Returns up to n recorded lines from the first match at or after nFrom, cut off at the end of
  // the record. If the line is missing, a single explanatory entry comes back, so the comparison
  // fails with a readable message and no invalid index is used.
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
  // The forces as the last pass left them in the group, in the order axial force, shear force,
  // moment. They can be read after writing because the report object is still alive.
  static std::vector<double> Forces(const CConnectionReport& report, int g)
  {
    const CVerbind& v = report.m_Groups[g];
    return {v.m_Fx.GetValue(), v.m_Fy.GetValue(), v.m_M.GetValue()};
  }

  std::filesystem::path m_dir;
  std::unique_ptr<ConnectionDocument> m_doc;
  TRELM_HANDLE m_anschluss = 0, m_plate = 0, m_loads = 0, m_case = 0;
  RtfRecorder m_rec;
};

// The report has to be written before the method is asked, since writing sets the input handle and
// the beam's height that the method reads.
TEST_F(SlottedPlateReport, PlateEccentricityOverTheBeamHeight)
{
  // y = h − plate h = 24 − 200 / 10 = 4 cm, e_z = ± y / 2
  const struct
  {
    int nMittig;
    double ez;
  } cases[] = {{1, 2.0}, {2, -2.0}, {0, 0.0}};
  for (const auto& c : cases)
  {
    TRELM_SetInt(m_anschluss, "Mittig", c.nMittig);
    CConnectionReport report;
    Write(report);
    EXPECT_DOUBLE_EQ(report.SlottedPlateEccentricity(), c.ez) << c.nMittig;
  }
}

TEST_F(SlottedPlateReport, GroupEccentricityOfSystemOne)
{
  plate_joint_test::GroupSpec spec;
  spec.AnzF = 3;
  spec.arp = 8.0;
  spec.aup = 6.0;
  // Build comes before the system and the plate's offset are set, as it replaces the whole
  // document.
  Build(spec, 2);
  TRELM_SetInt(m_anschluss, "System", 1);
  TRELM_SetDouble(m_plate, "a", 20.0);
  // e = a / 10 + a_3 + (n − 1) a_1 / 2 = 2.0 + 8 + 2 · 6 / 2 = 16.0 cm
  {
    CConnectionReport report;
    Write(report);
    EXPECT_DOUBLE_EQ(report.SlottedGroupEccentricity(), 16.0);
  }
  // bending-stiff: + "Abstand" / 2 = 10 / 2
  TRELM_SetString(m_anschluss, "Art", "");
  TRELM_SetDouble(m_anschluss, "Abstand", 10.0);
  {
    CConnectionReport report;
    Write(report);
    EXPECT_DOUBLE_EQ(report.SlottedGroupEccentricity(), 21.0);
  }
  // System 0 has none
  TRELM_SetInt(m_anschluss, "System", 0);
  CConnectionReport report;
  Write(report);
  EXPECT_DOUBLE_EQ(report.SlottedGroupEccentricity(), 0.0);
}

TEST_F(SlottedPlateReport, ForcesOfTheGroup)
{
  // System 1 with e = 1.0 + 8.4 + 8.4 / 2 = 13.6 cm (the fixture's plate "a" 10 mm, two dowels
  // 8.4 apart), e_z = +2.0 cm; hinged, shear with its eccentricity:
  // M = N e_z / 100 + M_y + Q e / 100 = 10 · 2 / 100 + 1.5 + 5 · 13.6 / 100 = 0.2 + 1.5 + 0.68 = 2.38
  TRELM_SetInt(m_anschluss, "System", 1);
  TRELM_SetInt(m_anschluss, "Mittig", 1);
  TRELM_SetInt(m_anschluss, "inVM", 1);
  // Set at the load case and not in the group's node, which has its own "effQ" of 5.0. The hinged
  // checks expect a shear of 5.0 from the loads, so a mix-up with this value would show.
  TRELM_SetDouble(m_case, "effQ", 7.5);
  {
    CConnectionReport report;
    Write(report);
    const std::vector<double> f = Forces(report, 0);
    EXPECT_DOUBLE_EQ(f[0], 10.0);
    EXPECT_DOUBLE_EQ(f[1], 5.0);
    EXPECT_NEAR(f[2], 2.38, 1e-12);
  }
  // the worked case: a 20 mm, a_3 8, three dowels 6 apart: e = 2 + 8 + 6 = 16.0 cm,
  // M = 0.2 + 1.5 + 5 · 16 / 100 = 2.50 kNm; in design mode without M_y: 1.00 kNm
  plate_joint_test::GroupSpec spec;
  spec.AnzF = 3;
  spec.arp = 8.0;
  spec.aup = 6.0;
  // Starts again with a new document, so system, position, shear setting and effective shear all
  // have to be repeated.
  Build(spec, 2);
  TRELM_SetInt(m_anschluss, "System", 1);
  TRELM_SetInt(m_anschluss, "Mittig", 1);
  TRELM_SetInt(m_anschluss, "inVM", 1);
  TRELM_SetDouble(m_case, "effQ", 7.5);
  TRELM_SetDouble(m_plate, "a", 20.0);
  {
    CConnectionReport report;
    Write(report);
    EXPECT_NEAR(Forces(report, 0)[2], 2.50, 1e-12);
  }
  // In design mode M_y = 1.5 drops out of the moment: 0.2 + 0.8 = 1.00 kNm.
  TRELM_SetInt(m_anschluss, "Nachweis", 0);
  {
    CConnectionReport report;
    Write(report);
    EXPECT_NEAR(Forces(report, 0)[2], 1.00, 1e-12);
  }
  // bending-stiff: 0.6 N, the load case's effective shear, no moment
  TRELM_SetString(m_anschluss, "Art", "");
  CConnectionReport report;
  Write(report);
  EXPECT_EQ(Forces(report, 0), (std::vector<double>{6.0, 7.5, 0.0}));
}

TEST_F(SlottedPlateReport, CheckPassCallByCall)
{
  Write();
  // hinged System 0 under EC 5: no angle row; the utilisation 0.45; |rel_Schub1| 1.25 above 1.0 in
  // colour; the plate 10 mm = 1.00 cm and the side timber 16 − 1 · 10 / 10 = 15.0 cm in the column
  // of the one unit [cm]
  EXPECT_EQ(From("7|-2|Nachweis:", 18),
            (Lines{"7|-2|Nachweis:", "7|-3|Lastfall 1", "11|5|7.50 1.50 0.50 1.50 1.25", "12|0",
                   "18|\\ql Effektive Querkraft:", "18|\\ql V{\\sub d}", "18|\\qc =", "17|@2|5.00", "18|\\ql kN",
                   "18|\\ql max. Kraft im Verbindungsmittel:", "18|\\ql F{\\sub d}", "18|\\qc =", "17|@2|3.20",
                   "18|\\ql kN", "14", "7|0|", "11|10|1.75 1.25 1.50 1.50 2.25 1.50 1.75 1.50 1.50 1.50", "12|1"}));
  // Two rows of ten cells and the end of the table make 21 lines. The stored 120.25 appears as
  // 120.2, since it lies exactly halfway and is rounded to the even digit.
  EXPECT_EQ(From("18|\\qc 12 mm", 21),
            (Lines{"18|\\qc 12 mm", "18|\\qc 4.00", "18|\\qc 7.10", "18|\\qc 0.450", "18|\\qc 1.00", "18|\\qc 35.5",
                   "18|\\qc 120.2", "18|\\qc 20.0", "18|\\qc 0.250", "18|\\qc \\cf6 1.250", "18|", "18|", "18|", "18|",
                   "18|\\qc 15.0", "18|\\qc 250.0", "18|\\qc 1000.0", "18|\\qc 90.0", "18|\\qc 0.500", "18|\\qc 0.100",
                   "14"}));
  // axial force and shear: both notes; no eccentricity moment
  EXPECT_EQ(From("7|0|Hinweis:", 5),
            (Lines{"7|0|Hinweis:", "7|0|Bei der Berechnung wurden nicht berücksichtigt:",
                   "7|0|- die zweiachsige Biegung im Nettoquerschnitt infolge der Normalkraft,",
                   "7|0|- die Torsion im Nettoquerschnitt infolge der Querkraft,", "7|0|"}));
}

TEST_F(SlottedPlateReport, TwoPlatesSideTimberAndEndPlate)
{
  // The value 1 stands for two plates here, because the report reads the entry as a flag.
  TRELM_SetInt(m_anschluss, "Anz_Bleche", 1);
  TRELM_SetInt(m_anschluss, "System", 1);
  Set(m_case, {{"aw", 4.0}, {"SR", 5.126}, {"SM", 3.0}, {"T", 2.5}, {"SVM", 6.0}, {"rSR", -0.25}, {"rSM", 0.3},
               {"N", 10.0}, {"Q", 5.0}, {"M", 0.75}});
  Write();
  // side timber b − 2 · 10 / 10 = 16 − 2 = 14.0 cm
  const int i = m_rec.Find("18|\\qc 12 mm");
  // Stops the test if the size cell is missing; the index below would otherwise be invalid.
  ASSERT_GE(i, 0);
  // Counted from the size cell, the first row takes offsets 0 to 9 and the four blanks 10 to 13,
  // so the timber's width is at 14.
  EXPECT_EQ(m_rec.Lines()[i + 14], "18|\\qc 14.0");
  EXPECT_EQ(From("7|-4|Anschluss der Schlitzbleche an die Stirnplatte:", 27),
            (Lines{"7|-4|Anschluss der Schlitzbleche an die Stirnplatte:", "11|2|7.50 5.00", "12|0",
                   "18|\\ql Schweißnahtdicke:", "18|\\ql a{\\sub w} = 4 mm", "18|\\ql Schweißnahtlänge:",
                   "18|\\ql l{\\sub w} = 4 x 200 mm", "18|\\ql Spannungen:",
                   "18|\\ql {\\f2 s}{\\sub Rand,{\\f2 ^}} = 5.13 kN/cm²", "18|",
                   "18|\\ql {\\f2 s}{\\sub Mitte,{\\f2 ^}} = 3.00 kN/cm²", "18|",
                   "18|\\ql {\\f2 t}{\\sub Mitte,||} = 2.50 kN/cm²", "18|",
                   "18|\\ql {\\f2 s}{\\sub Mitte,v} = 6.00 kN/cm²", "18|", "18|", "18|\\ql Auslastungen:",
                   "18|\\ql rel. {\\f2 s}{\\sub Rand,v} = 0.250 {\\f2 £} 1.00", "18|",
                   "18|\\ql rel. {\\f2 s}{\\sub Mitte,v} = 0.300 {\\f2 £} 1.00",
                   "14", "7|0|", "7|0|Durch die Stirnplatte zu übertragende Schnittgrößen:", "7|0|\\ql N = 10.00 kN",
                   "7|0|\\ql Q = 5.00 kN", "7|0|\\ql M = 0.75 kNm"}));
  EXPECT_TRUE(m_rec.Has("18|\\ql 2"));

  // a weld above its limit prints coloured as failed
  Set(m_case, {{"rSR", -1.25}});
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\ql \\cf6 rel. {\\f2 s}{\\sub Rand,v} = 1.250 \\cf6 > 1.00"));
}

TEST_F(SlottedPlateReport, SingleBoltUnderDin1988)
{
  plate_joint_test::GroupSpec spec;
  spec.kind = "Bolzen";
  spec.size = "M 12";
  spec.AnzF = 1;
  spec.AnzS = 1;
  Build(spec, 0);
  // The effective number is 1 · 1 = 1 and thus below 2, which brings in the limit of 0.5. The 0.6
  // lies between that and the usual limit of 1, so just the single-bolt rule can colour it.
  Set(Group(1, 0), {{"AnzEffF", 1.0}, {"AnzEffS", 1.0}, {"relF", 0.6}});
  Write();
  const int i = m_rec.Find("18|\\qc M 12");
  ASSERT_GE(i, 0);
  EXPECT_EQ(m_rec.Lines()[i + 3], "18|\\qc \\cf6 0.600");
  // The search starts at the size cell, so the "14" found is the end of the fastener table and not
  // that of an earlier one.
  EXPECT_EQ(From("14", 4, i),
            (Lines{"14", "7|0|", "7|0|Anschluss mit nur einem Bolzen nicht möglich, da Auslastung größer als 50%!",
                   "7|0|"}));
  // Below one half the same bolt prints without colour and without the warning.
  TRELM_SetDouble(Group(1, 0), "relF", 0.4);
  Write();
  EXPECT_EQ(m_rec.Lines()[m_rec.Find("18|\\qc M 12") + 3], "18|\\qc 0.400");
  EXPECT_FALSE(m_rec.Has("7|0|Anschluss mit nur einem Bolzen nicht möglich, da Auslastung größer als 50%!"));
}

TEST_F(SlottedPlateReport, SystemTwoPassesWithTheLargestEccentricityMoment)
{
  TRELM_SetInt(m_anschluss, "System", 2);
  TRELM_SetInt(m_doc->hResult, "maxLF", 2);
  // The second load case is stored as "lasten_1" and belongs to "LF_2".
  plate_joint_test::Load(m_doc->hInput, 1, 8.0, 4.0, 0.0, true, 2);
  // the calculation's moments in kNcm: 300 and 200, shown as 3.00 kNm and, still the largest,
  // 3.00 kNm in the second pass
  TRELM_SetDouble(Group(1, 1), "exM", 300.0);
  TRELM_SetDouble(Group(2, 1), "exM", 200.0);
  Write();
  const Lines expectedOrder = {"7|0|- gelenkige Gruppe:", "7|-3|Lastfall 1", "7|0|- biegesteife Gruppe:",
                               "7|0|Exzentrizitätsmoment: M{\\sub d} = 3.00 kNm", "7|-3|Lastfall 1",
                               "7|0|- gelenkige Gruppe:", "7|-3|Lastfall 2", "7|0|- biegesteife Gruppe:",
                               "7|0|Exzentrizitätsmoment: M{\\sub d} = 3.00 kNm", "7|-3|Lastfall 2"};
  // Each search begins behind the previous match, which checks the sequence while leaving room for
  // other lines in between.
  int at = 0;
  for (const std::string& line : expectedOrder)
  {
    const int next = m_rec.Find(line, at);
    ASSERT_GE(next, 0) << line;
    at = next + 1;
  }
  // The load case heading is repeated for each of the two groups.
  EXPECT_EQ(Count("7|-3|Lastfall 1"), 2);
  // the bending-stiff group shows its force-grain angle and force per group
  EXPECT_EQ(Count("18|\\ql Kraft je Gruppe:"), 2);
  EXPECT_EQ(Count("18|\\ql Kraft-Faser-Winkel:"), 2);
}

TEST_F(SlottedPlateReport, DecisiveModeOnePassOverTheDecisiveCase)
{
  TRELM_SetInt(m_doc->hInput, "Ausgabe", 1 << 3);
  // Two load cases, so that a single pass is a result of the mode and not of the data.
  TRELM_SetInt(m_doc->hResult, "maxLF", 2);
  TRELM_SetInt(m_loads, "HZ", 10);
  // The value 9.9 exists just in the decisive case, while "LF_1" holds 3.2. Finding 9.90 in print
  // proves that the table was read from "LF_0".
  Set(Group(0, 0), {{"vorhF", 9.9}});
  Write();
  const Lines paragraphs = m_rec.Lines(7);
  EXPECT_EQ(std::count_if(paragraphs.begin(), paragraphs.end(),
                          [](const std::string& l) { return l.rfind("7|-3|Lastfall", 0) == 0; }),
            0);
  EXPECT_EQ(Count("18|\\ql max. Kraft im Verbindungsmittel:"), 1);
  // Offset 3 is the number cell, after label, symbol and equals sign.
  EXPECT_EQ(From("18|\\ql max. Kraft im Verbindungsmittel:", 4)[3], "17|@2|9.90");
  EXPECT_TRUE(m_rec.Has("7|0|Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T2 3.2 und DIN 1052 "
                        "T1 5.1.6 erhöht."));
}

TEST_F(SlottedPlateReport, ClosingNotesByTheForcesPresent)
{
  const std::string kAxialOnly =
      "7|0|Bei der Berechnung wurde die zweiachsige Biegung im Nettoquerschnitt infolge der Normalkraft nicht "
      "berücksichtigt:";
  const std::string kTorsion = "7|0|- die Torsion im Nettoquerschnitt infolge der Querkraft,";
  const std::string kMoment = "7|0|- das zwischen den Gruppen entstehende Exzentrizitätsmoment in Höhe von 1.25 kNm.";
  // 125 kNcm = 1.25 kNm
  TRELM_SetDouble(Group(1, 1), "exM", 125.0);
  const struct
  {
    // The moment of 125 kNcm stays stored in all four rows, yet its note is expected only with
    // shear, which is why the last check uses the torsion column too.
    double N, Q;
    bool bNote, bAxialOnly, bTorsion;
  } cases[] = {{0.0, 0.0, false, false, false},
               {10.0, 0.0, true, true, false},
               {0.0, 5.0, true, false, true},
               {10.0, 5.0, true, false, true}};
  for (const auto& c : cases)
  {
    TRELM_SetDouble(m_loads, "Nb", c.N);
    TRELM_SetDouble(m_loads, "Qz", c.Q);
    Write();
    EXPECT_EQ(m_rec.Has("7|0|Hinweis:"), c.bNote) << c.N << " " << c.Q;
    EXPECT_EQ(m_rec.Has(kAxialOnly), c.bAxialOnly) << c.N << " " << c.Q;
    EXPECT_EQ(m_rec.Has(kTorsion), c.bTorsion) << c.N << " " << c.Q;
    EXPECT_EQ(m_rec.Has(kMoment), c.bTorsion) << c.N << " " << c.Q;
  }
}

}  // namespace
