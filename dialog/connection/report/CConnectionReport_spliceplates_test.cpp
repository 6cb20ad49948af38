// The splice plates' report over small documents: one whole report against its log, the hinged
// and rigid groups, the kinds with two groups' effective force, check and design, the closing
// note on the transverse force and the plate and beam rows.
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

class SplicePlatesReport : public TimberMaterials, public RecordedLines
{
protected:
  SplicePlatesReport() : m_dir(ProcessTempPath("spliceplates_report_test")) { Make(10); }
  ~SplicePlatesReport() override
  {
    m_doc.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  // An own position: beam 14/24, two-sided plates 4/24 (both C24), dowels 12 mm 2 × 2 per group,
  // the splice kind "Art", check mode ("Nachweis" 0), one load case with Nb 20 kN and Qz 2 kN.
  void Make(int nArt)
  {
    m_doc.reset();
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    m_doc = std::make_unique<ConnectionDocument>(m_dir / "pos1.vkx", "TIRSK", "H4");
    m_in = m_doc->hInput;
    TRELM_SetInt(m_in, "Norm", 2);
    TRELM_SetInt(m_in, "NAD", 1);
    TRELM_SetInt(m_in, "Verfahren", 1);
    m_anschluss = TRELM_AddChildElement(m_in, "anschluss");
    TRELM_SetString(m_anschluss, "Feuchte", "Nutzungsklasse 1");
    TRELM_SetInt(m_anschluss, "Nachweis", 0);
    TRELM_SetInt(m_anschluss, "Art", nArt);
    TRELM_SetInt(m_anschluss, "Anzahl", 1);
    TRELM_SetDouble(m_anschluss, "Abstand", 12.5);
    hanger_test::Member(m_in, "balken", 14, 24);
    hanger_test::Member(m_in, "lasche", 4, 24);
    for (int g = 0; g < 2; ++g)
    {
      CVerbind v;
      hanger_test::SelectFastener(v, 2, 10, 40, "Stabdübel", "12 mm", 4, 24, "C24", 14, 24, "C24");
      v.AnzF = 2;
      v.AnzS = 2;
      v.aup.SetValue(6.0);
      v.arp.SetValue(8.4);
      v.aus.SetValue(3.6);
      v.ars.SetValue(8.4);
      v.UpdateFastenerCount();
      v.WriteToDocument(m_in, 40 + g);
    }
    Loads({2.0});
    Cases(1);
  }
  void Loads(std::vector<double> transverse)
  {
    TRELM_DeleteAllElements(m_doc->hData, "lasten_0");
    TRELM_DeleteAllElements(m_doc->hData, "lasten_1");
    for (size_t i = 0; i < transverse.size(); ++i)
    {
      const TRELM_HANDLE l = TRELM_AddChildElement(m_doc->hData, ("lasten_" + std::to_string(i)).c_str());
      TRELM_SetDouble(l, "Nb", 20.0);
      TRELM_SetDouble(l, "Qz", transverse[i]);
      TRELM_SetInt(l, "HZ", 2);
    }
  }
  void Cases(int n)
  {
    TRELM_SetInt(m_doc->hResult, "maxLF", n);
    for (int k = 0; k <= n; ++k)
      for (int g = 0; g < 2; ++g)
      {
        const TRELM_HANDLE r = Group(k, g);
        TRELM_SetDouble(r, "vorhF", 5.5);
        TRELM_SetDouble(r, "effQ", 2.0);
        TRELM_SetDouble(r, "KFW2", 12.5);
        TRELM_SetDouble(r, "AnzEffF", 1.8);
        TRELM_SetDouble(r, "AnzEffS", 2.0);
        TRELM_SetDouble(r, "Rd", 7.26);
        TRELM_SetDouble(r, "relF", 0.42);
        TRELM_SetDouble(r, "A_Seite", 80.4);
        TRELM_SetDouble(r, "I_Seite", 3859.2);
        TRELM_SetDouble(r, "W_Seite", 321.6);
        TRELM_SetDouble(r, "rel_Sigma1", 0.31);
        TRELM_SetDouble(r, "rel_Schub1", 0.12);
        TRELM_SetDouble(r, "A_Mitte", 283.2);
        TRELM_SetDouble(r, "I_Mitte", 13593.6);
        TRELM_SetDouble(r, "W_Mitte", 1132.8);
        TRELM_SetDouble(r, "rel_Sigma0", 0.22);
        TRELM_SetDouble(r, "rel_Schub0", 1.05);
        TRELM_SetDouble(r, "exM", 50.0);   // kNcm: 0.50 kNm
      }
  }
  TRELM_HANDLE Group(int k, int g)
  {
    const TRELM_HANDLE c = ConnectionDocument::Child(m_doc->hResult, ("LF_" + std::to_string(k)).c_str());
    return ConnectionDocument::Child(c, ("Erg_" + std::to_string(g)).c_str());
  }
  void Write(int nReport = 1)
  {
    m_rec.Clear();
    CConnectionReport report;
    report.WriteReport(m_doc->hInput, m_doc->hData, m_doc->hResult, 0, nReport);
    EXPECT_FALSE(m_rec.BrokenRow());
  }

  std::filesystem::path m_dir;
  std::unique_ptr<ConnectionDocument> m_doc;
  TRELM_HANDLE m_in = 0, m_anschluss = 0;
};

TEST_F(SplicePlatesReport, WholeReportOfAJointWithOneGroup)
{
  // Kind 0 ("Art" 10) in check mode, one load case with a transverse force and exM 50 kNcm, the
  // note's 0.50 kNm.
  PictureRecorder pictures;
  Write();
  EXPECT_EQ(LogInFolder(m_rec, m_dir), ReadLogFile(std::filesystem::path(REPORT_TESTDATA) / "spliceplates_joint.log"));
  ASSERT_EQ(pictures.Pictures().size(), 1u);
  EXPECT_EQ(pictures.Pictures()[0].nDetail, -1);
}

TEST_F(SplicePlatesReport, PlateAndBeamRows)
{
  // plate 4/24, Rd 7.26 kN with one decimal 7.3; beam 14/24; rel_Schub0 1.05 coloured
  Write();
  EXPECT_EQ(From("18|\\qc 12 mm", 20),
            (std::vector<std::string>{"18|\\qc 12 mm", "18|\\qc 3.60", "18|\\qc 7.3", "18|\\qc 0.420",
                                      "18|\\qc 4.0/24.0", "18|\\qc 80.4", "18|\\qc 3859.2", "18|\\qc 321.6",
                                      "18|\\qc 0.310", "18|\\qc 0.120", "18|", "18|", "18|", "18|",
                                      "18|\\qc 14.0/24.0", "18|\\qc 283.2", "18|\\qc 13593.6", "18|\\qc 1132.8",
                                      "18|\\qc 0.220", "18|\\qc \\cf6 1.050"}));
}

TEST_F(SplicePlatesReport, HingedAndRigidGroupsWithTheRunningMoment)
{
  // kind 4 over two load cases, exM of "Erg_1" 120 then 80 kNcm: the rigid group shows the
  // largest so far, 120 / 100 = 1.20 kNm, both times
  Make(14);
  Loads({2.0, 0.0});
  Cases(2);
  TRELM_SetDouble(Group(1, 1), "exM", 120.0);
  TRELM_SetDouble(Group(2, 1), "exM", 80.0);
  Write();
  EXPECT_EQ(Count("7|0|- gelenkige Gruppe:"), 2);
  EXPECT_EQ(Count("7|0|- biegesteife Gruppe:"), 2);
  EXPECT_EQ(Count("7|0|Exzentrizitätsmoment: M{\\sub d} = 1.20 kNm"), 2);
  const int first = m_rec.Find("7|-3|Nachweis für Lastfall 1"), second = m_rec.Find("7|-3|Nachweis für Lastfall 2");
  ASSERT_GE(first, 0);
  ASSERT_GT(second, first);
  EXPECT_GT(m_rec.Find("7|0|- gelenkige Gruppe:", first), first);
  EXPECT_LT(m_rec.Find("7|0|- biegesteife Gruppe:", first), second);
  // kind 4's rigid group only is split over the polar moment
  EXPECT_EQ(Count("7|0|Aufteilung der Einwirkungen über das polare Trägheitsmoment:"), 2);
  // two groups: two fastener sections under the group labels; kind 4 gives no group the distance
  EXPECT_TRUE(m_rec.Has("18|\\ql Gelenkige Gruppe:"));
  EXPECT_TRUE(m_rec.Has("18|\\ql Biegesteife Gruppe:"));
  // kind 4 and 5: no moment line in the note
  EXPECT_TRUE(m_rec.Has("7|0|- die Laschentorsion infolge der Querkraft"));
  EXPECT_FALSE(HasText("in Höhe von"));
}

TEST_F(SplicePlatesReport, KindThreeShowsTheEffectiveForceOfOneGroup)
{
  Make(13);
  Write();
  EXPECT_EQ(From("18|\\ql Effektive Querkraft:", 15),
            (std::vector<std::string>{"18|\\ql Effektive Querkraft:", "18|\\ql eff. V{\\sub d}", "18|\\qc =",
                                      "17|@2|2.00", "18|\\ql kN", "18|\\ql Kraft-Faser-Winkel:", "18|\\ql \\f2 a",
                                      "18|\\qc =", "17|@2|12.50", "18|\\ql °", "18|\\ql Kraft je Gruppe:",
                                      "18|\\ql F{\\sub d}", "18|\\qc =", "17|@2|5.50", "18|\\ql kN"}));
  EXPECT_EQ(Count("18|\\ql Effektive Querkraft:"), 1);   // one group shown
  EXPECT_FALSE(HasText("polare Trägheitsmoment"));
  EXPECT_TRUE(m_rec.Has("18|\\ql Verlängerung mit zweiseitiger Lasche und\\line zwei Verbindungsmittelgruppen"));
  // group 0 gets the distance between the groups, 12.5 cm
  EXPECT_TRUE(HasText("|12.50"));
}

TEST_F(SplicePlatesReport, KindOutsideTheListWritesOneGroupWithoutTexts)
{
  Make(17);   // kind 7
  Write();
  EXPECT_TRUE(m_rec.Has("18|\\ql  mit zweiseitiger Lasche und\\line "));
  EXPECT_EQ(Count("18|\\ql Max. Kraft im Verbindungsmittel:"), 1);
  EXPECT_FALSE(HasText("Gruppe:"));
  EXPECT_FALSE(HasText("|12.50"));   // no group gets the distance
}

TEST_F(SplicePlatesReport, CheckAndDesign)
{
  Write();
  EXPECT_TRUE(m_rec.Has("7|-2|Nachweis:"));
  EXPECT_FALSE(HasText("Erforderliche"));

  TRELM_SetInt(m_anschluss, "Nachweis", 1);
  TRELM_SetInt(m_anschluss, "BemAuf", 1);
  TRELM_SetInt(Group(1, 0), "AnzF", 3);
  TRELM_SetInt(Group(1, 0), "AnzS", 2);
  Write();
  EXPECT_TRUE(m_rec.Has("7|-2|Bemessung der erforderlichen Anzahl:"));
  EXPECT_EQ(From("7|0|Erforderliche Anzahl: \r\n", 4),
            (std::vector<std::string>{"7|0|Erforderliche Anzahl: \r\n", "7|0|- parallel zur Faser: n{\\sub p} = 3",
                                      "7|0|- senkrecht zur Faser: n{\\sub s} = 2", "7|0|"}));
}

TEST_F(SplicePlatesReport, ClosingNoteOnTheTransverseForce)
{
  const struct
  {
    const char* name;
    int nArt;
    double Qz;
    bool bNote, bMoment;
  } cases[] = {{"kind 0 with a moment", 10, 2.0, true, true},
               {"kind 2", 12, 2.0, true, false},
               {"no transverse force", 10, 0.0, false, false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    Make(c.nArt);
    Loads({c.Qz});
    Write();
    EXPECT_EQ(m_rec.Has("7|0|Bei der Berechnung wurde nicht berücksichtigt:"), c.bNote);
    EXPECT_EQ(m_rec.Has("7|0|- die Laschentorsion infolge der Querkraft"), c.bNote);
    EXPECT_EQ(m_rec.Has("7|0|- das zwischen den Gruppen entstehende Exzentrizitätsmoment in Höhe von 0.50 kNm"),
              c.bMoment);
  }
}

TEST(SplicePlatesExample, CalculatesAndWritesWholeRows)
{
  const std::filesystem::path dir = ProcessTempPath("spliceplates_example_test");
  {
    CalculatedExample ex(std::filesystem::path(TIRSK_EXAMPLES) / "h4_laschenstoss.vkx", dir);
    ASSERT_TRUE(ex.bCalculated);
    EXPECT_EQ(TRELM_FindFirstChild(ex.hResult, "error"), 0);
    RtfRecorder rec;
    CConnectionReport report;
    report.WriteReport(ex.hInput, ex.hInput, ex.hResult, 0, 1);
    EXPECT_FALSE(rec.BrokenRow());
    EXPECT_TRUE(rec.Has("7|0|Aufteilung der Einwirkungen über das polare Trägheitsmoment:"));
    EXPECT_TRUE(rec.Has("18|\\qc 4.0/24.0"));
    EXPECT_TRUE(rec.Has("18|\\qc 14.0/24.0"));
    // the first load case's transverse force 2 kN at e = a3 + (n1 - 1) a1 / 2 = 8.4 + 2 * 6.0 / 2 =
    // 14.4 cm from the joint: 2 * 14.4 = 28.8 kNcm = 0.29 kNm
    EXPECT_TRUE(rec.Has("7|0|- das zwischen den Gruppen entstehende Exzentrizitätsmoment in Höhe von 0.29 kNm"));
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace

namespace {

// The note on the plates' reduced tension strength (German annex): only a plate on one side
// ("Anzahl" 0) is reduced, by 0.4 for dowels and by a third for bolts, as the calculation does.
TEST_F(SplicePlatesReport, TheReductionNoteNamesTheFactorOfAPlateOnOneSide)
{
  const std::string dowels = "7|0|Die zulässige Zugspannung für die Lasche wird in der Berechnung entsprechend NA 8.1.6 "
                             "mit dem Faktor 0,4 abgemindert.";
  const std::string third = "7|0|Die zulässige Zugspannung für die Lasche wird in der Berechnung entsprechend NA 8.1.6 "
                            "um ein Drittel abgemindert.";
  const struct
  {
    int nPlates;
    const char *kind, *size;
    const std::string* expected;
  } cases[] = {{0, "Stabdübel", "12 mm", &dowels}, {0, "Bolzen", "M 12", &third}, {1, "Stabdübel", "12 mm", nullptr}};
  for (const auto& c : cases)
  {
    TRELM_SetInt(m_in, "Ausgabe", 1);   // the materials block
    TRELM_SetInt(m_anschluss, "Anzahl", c.nPlates);
    for (int g = 0; g < 2; ++g)
    {
      CVerbind v;
      hanger_test::SelectFastener(v, 2, 10, 40, c.kind, c.size, 4, 24, "C24", 14, 24, "C24");
      v.AnzF = 2;
      v.AnzS = 2;
      v.UpdateFastenerCount();
      v.WriteToDocument(m_in, 40 + g);
    }
    Write();
    EXPECT_EQ(m_rec.Has(dowels), c.expected == &dowels) << c.nPlates << c.kind;
    EXPECT_EQ(m_rec.Has(third), c.expected == &third) << c.nPlates << c.kind;
    int nNotes = 0;
    for (const std::string& line : m_rec.Lines())
      nNotes += line.find("abgemindert") != std::string::npos ? 1 : 0;
    EXPECT_EQ(nNotes, c.expected ? 1 : 0) << c.nPlates << c.kind;
  }
}

}  // namespace
