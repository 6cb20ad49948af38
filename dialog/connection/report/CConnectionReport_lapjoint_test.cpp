// The lap joint's report over small documents: one whole report against its log, standing and
// lying laps, the cross-tension section, the check cells, the bending table, the design summary
// and the decisive-case and other-caller forms.
#include "ostrel_test_support.h"
#include "CConnectionReport.h"

#include "CVerstaerkung.h"
#include "lapjoint_test_support.h"
#include "report_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LapJointReport : public TimberMaterials, public RecordedLines
{
protected:
  LapJointReport() : m_dir(ProcessTempPath("lapjoint_report_test")) { Make(10, "TIRSK"); }
  ~LapJointReport() override
  {
    m_doc.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  // A fresh position: beam 12/24 of C24, the cut, 2 × 2 bolts M 12 in check mode, no output bits.
  void Make(int nCut, const char* progname, const char* module = "H2", const char* kind = "Bolzen",
            const char* size = "M 12")
  {
    m_doc.reset();
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    m_doc = std::make_unique<ConnectionDocument>(m_dir / "pos1.vkx", progname, module);
    m_in = m_doc->hInput;
    TRELM_SetInt(m_in, "Norm", 2);
    TRELM_SetInt(m_in, "NAD", 1);
    TRELM_SetInt(m_in, "Verfahren", 1);
    m_anschluss = TRELM_AddChildElement(m_in, "anschluss");
    lapjoint_test::WriteLapJoint(m_in, m_anschluss, 12, 24, nCut, 0, 0.0, "Bolzen", "M 12", 2, 2);
    if (std::string(kind) != "Bolzen" || std::string(size ? size : "") != "M 12")
      OtherFastener(nCut, kind, size);
    m_root = CString(progname) == "TIRSK" ? m_doc->hResult : TRELM_AddChildElement(m_doc->hResult, "all");
    if (CString(progname) != "TIRSK")
    {
      TRELM_SetDouble(m_doc->hData, "b", 12.0);
      TRELM_SetDouble(m_doc->hData, "h", 24.0);
    }
    Cases(1);
  }
  // The group of another kind, its size by name or the first of its list.
  void OtherFastener(int nCut, const char* kind, const char* size)
  {
    const bool bLying = nCut > 19;
    CVerbind v;
    v.SetDesignCode(2, 1);
    v.SetConnectionSystem(10);
    v.FillKindList(20);
    v.Typ = hanger_test::IndexOf(v.m_arrKinds, kind);
    v.RefreshTypeList(false);
    v.Art = 0;
    v.SetMemberSize(true, bLying ? 12.0 : 6.0, bLying ? 12.0 : 24.0);
    v.SetMemberSize(false, bLying ? 12.0 : 6.0, bLying ? 12.0 : 24.0);
    v.SetMemberMaterials("C24", "C24");
    v.FillSizeList(true, false);
    v.Durchm = 0;
    for (INT_PTR i = 0; size && i < v.m_arrSizes.GetSize(); ++i)
      if (v.m_arrSizes[i] == size)
        v.Durchm = static_cast<int>(i);
    v.AnzF = 2;
    v.AnzS = 2;
    v.aup.SetValue(8.4);
    v.arp.SetValue(8.4);
    v.aus.SetValue(4.8);
    v.ars.SetValue(6.0);
    v.UpdateFastenerCount();
    v.WriteToDocument(m_in, 20);
  }
  // n load cases with the same results; LF_0 the decisive one.
  void Cases(int n)
  {
    TRELM_SetInt(m_root, "maxLF", n);
    for (int k = 0; k <= n; ++k)
    {
      const TRELM_HANDLE c = ConnectionDocument::Child(m_root, ("LF_" + std::to_string(k)).c_str());
      const TRELM_HANDLE g = ConnectionDocument::Child(c, "Erg_0");
      TRELM_SetDouble(c, "vorhF", 3.25);
      TRELM_SetDouble(c, "Vd", 4.5);
      TRELM_SetDouble(g, "AnzEffF", 1.8);
      TRELM_SetDouble(g, "AnzEffS", 2.0);
      TRELM_SetDouble(g, "Rd", 6.4);
      TRELM_SetDouble(g, "relF", 0.5);
      TRELM_SetDouble(g, "A_Seite", 115.2);
      TRELM_SetDouble(g, "I_Seite", 4423.7);
      TRELM_SetDouble(g, "W_Seite", 368.6);
      TRELM_SetDouble(g, "rel_Sigma0", 0.25);
      TRELM_SetDouble(g, "rel_Schub0", 0.125);
      TRELM_SetDouble(g, "Sigma0", 1.234);
      TRELM_SetDouble(g, "relPressung", 0.2);
      TRELM_SetDouble(g, "Qz", 3.456);
      TRELM_SetDouble(g, "relQ_A", -1.0);
      TRELM_SetDouble(g, "relZug", 0.3);
    }
  }
  TRELM_HANDLE CaseNode(int k) { return ConnectionDocument::Child(m_root, ("LF_" + std::to_string(k)).c_str()); }
  TRELM_HANDLE Group(int k) { return ConnectionDocument::Child(CaseNode(k), "Erg_0"); }
  void Write(int nReport = 1)
  {
    m_rec.Clear();
    CConnectionReport report;
    report.WriteReport(m_doc->hInput, m_doc->hData, m_doc->hResult, 0, nReport);
    EXPECT_FALSE(m_rec.BrokenRow());
  }
  void Bracing(int brac, int out, int mat)
  {
    CVerstaerkung v;
    v.brac = brac;
    v.out = out;
    v.Mat = mat;
    v.tb.SetValue(2.0);
    v.lb.SetValue(10.0);
    v.WriteToDocument(m_in, "Verstaerkung");
  }

  std::filesystem::path m_dir;
  std::unique_ptr<ConnectionDocument> m_doc;
  TRELM_HANDLE m_in = 0, m_anschluss = 0, m_root = 0;
};

TEST_F(LapJointReport, WholeReportOfAStandingLap)
{
  // One load case of a standing lap in check mode, without output bits: frame, input tables,
  // the "Nachweis" chapter, force and fastener tables, the torsion note and the closing picture.
  PictureRecorder pictures;
  Write();
  EXPECT_EQ(LogInFolder(m_rec, m_dir), ReadLogFile(std::filesystem::path(REPORT_TESTDATA) / "lapjoint_standing.log"));
  ASSERT_EQ(pictures.Pictures().size(), 1u);
  const SConnectionPicture& p = pictures.Pictures()[0];
  EXPECT_EQ(p.nLoadCase, 0);
  EXPECT_EQ(p.nFlag1, 0);
  EXPECT_EQ(p.nFlag2, 0);
  EXPECT_EQ(p.nFlag3, 1);
  EXPECT_EQ(p.nDetail, -1);
  EXPECT_EQ(p.nExtra, 0);
}

TEST_F(LapJointReport, StandingAgainstLyingOverTwoLoadCases)
{
  for (const int nCut : {10, 20})
  {
    SCOPED_TRACE(nCut);
    Make(nCut, "TIRSK");
    Cases(2);
    TRELM_SetDouble(Group(1), "exQ", 0.0);
    TRELM_SetDouble(Group(2), "exQ", 0.0);
    Write();
    const bool bStanding = nCut == 10;
    EXPECT_EQ(Count("7|-3|Lastfall 1"), 1);
    EXPECT_EQ(Count("7|-3|Lastfall 2"), 1);
    EXPECT_EQ(Count("18|\\ql Nettobreite des Balkens:"), bStanding ? 2 : 0);
    EXPECT_EQ(Count("11|9|1.50 1.25 1.50 1.50 1.50 1.75 1.50 1.50 1.50"), bStanding ? 2 : 0);
    EXPECT_EQ(Count("7|0|Hinweis:"), bStanding ? 1 : 0);
    EXPECT_EQ(HasText("Torsion im Nettoquerschnitt"), bStanding);
    EXPECT_EQ(Count("7|0|Nachweis der Verbindungsmittel auf Abscheren:"), bStanding ? 0 : 2);
    EXPECT_EQ(Count("7|0|Nachweis der Spannung im Nettoquerschnitt:"), bStanding ? 0 : 2);
    EXPECT_EQ(Count("7|0|Nachweis des Blattes unter Querdruck:"), bStanding ? 0 : 2);
    EXPECT_EQ(HasText("Abtragung der Querkraft über Biegung"), false);
    // the lap kind in the input table
    EXPECT_TRUE(m_rec.Has(bStanding ? "18|\\ql Gerades stehendes Blatt" : "18|\\ql Gerades liegendes Blatt"));
  }
}

// The board list of the reinforcement under EC 5 with the German annex: the norm's timber, then
// its boards.
void BoardList(CConnectionContext& ctx, CStringArray& list)
{
  ctx.SetNorm(2, 1);
  CStringArray timber, boards;
  ctx.ListMaterialsByNorm("Holz", "Natur- u. Brettschichtholz", timber, "H7", TRUE);
  ctx.ListBoardMaterials(boards, TRUE);
  list.RemoveAll();
  list.Append(timber);
  list.Append(boards);
}

CString BoardAt(int nIndex)
{
  CConnectionContext ctx;
  CStringArray list;
  BoardList(ctx, list);
  return nIndex >= 0 && nIndex < list.GetSize() ? list[nIndex] : CString();
}

TEST_F(LapJointReport, ReinforcementInTheInputSection)
{
  // glued-on boards outside, t 2.0 cm, b 10.0 cm, of the first material of the list
  Make(20, "TIRSK");
  Bracing(1, 1, 0);
  Write();
  std::vector<std::string> expected = {"18|\\ql Querzugverstärkung:", "18|\\ql außen liegend"};
  expected.insert(expected.end(), 5, "18|");
  expected.push_back("18|\\ql " + std::string(BoardAt(0)));
  expected.insert(expected.end(), 5, "18|");
  for (const char* cell : {"18|\\ql Dicke", "18|\\ql t", "18|=", "18|2.0", "18|\\ql cm", "18|", "18|\\ql Breite",
                           "18|\\ql b", "18|=", "18|10.0", "18|\\ql cm", "14"})
    expected.push_back(cell);
  EXPECT_EQ(From("18|\\ql Querzugverstärkung:", static_cast<int>(expected.size())), expected);
}

TEST_F(LapJointReport, CrossTensionSection)
{
  // one entry of the board list of the kind "FSH" and one of another kind pick the
  // grain-direction label
  CConnectionContext ctx;
  CStringArray list;
  BoardList(ctx, list);
  int nSolid = -1, nOther = -1;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    const bool bSolid = ctx.GetMaterialKindCode(list[i]) == "FSH";
    if (bSolid && nSolid < 0)
      nSolid = static_cast<int>(i);
    if (!bSolid && nOther < 0)
      nOther = static_cast<int>(i);
  }
  ASSERT_GE(nOther, 0);

  struct Case
  {
    const char* name;
    int nNAD, brac, out, mat;
    double relTd, relRad;
    std::vector<std::string> expected;   // the section from its heading
    bool bNotNeeded;
  };
  const std::vector<std::string> outside = {
      "7|0|Nachweis des Blattes unter Querzug:", "7|0|", "7|0|  - mit außen liegender Querzugverstärkung:",
      "11|6|5.00 1.75 0.50 1.50 1.50 1.50",
      "18|\\ql Maßgebende Querkraft:", "18|\\ql V{\\sub d}", "18|\\qc =", "18|\\ql 4.50", "18|\\ql kN", "18|",
      "18|\\ql Maßgebende Zugkraft:", "18|\\ql F{\\sub t,90,d}", "18|\\qc =", "18|\\ql 2.25", "18|\\ql kN", "18|",
      "18|\\ql Klebefugenspannung:", "18|\\ql t{\\sub ef,d}", "18|\\qc =", "18|\\ql 0.123", "18|\\ql N/mm²", "18|",
      "18|\\ql Ausnutzung Klebefuge:", "18|\\ql rel. t{\\sub ef,d}", "18|\\qc =", "18|\\ql 0.400",
      "18|\\qc \\f2 £", "18|\\qc 1.00",
      "18|\\ql Zug in der Verstärkung:", "18|\\ql {\\f2 s}{\\sub t,0,d}", "18|\\qc =", "18|\\ql 1.500",
      "18|\\ql N/mm²", "18|",
      "18|\\ql Ausnutzung Verstärkung:", "18|\\ql rel. {\\f2 s}{\\sub t,0,d}", "18|\\qc =", "18|\\ql 0.600",
      "18|\\qc \\f2 £", "18|\\qc 1.00"};
  std::vector<std::string> outsideSolid = outside, outsideBoard = outside;
  // LVL (kind "FSH"): the grain of its face veneers; other boards: their grain
  for (const char* row : {"18|\\ql Faserrichtung Deckfurniere:", "18|\\ql vertikal", "18|", "18|", "18|", "18|", "14"})
    outsideSolid.push_back(row);
  for (const char* row : {"18|\\ql Faserrichtung:", "18|\\ql vertikal", "18|", "18|", "18|", "18|", "14"})
    outsideBoard.push_back(row);
  const std::vector<std::string> inside = {
      "7|0|Nachweis des Blattes unter Querzug:", "7|0|", "7|0|  - mit innen liegender Querzugverstärkung:",
      "11|6|5.00 1.75 0.50 1.50 1.50 1.50",
      "18|\\ql Maßgebende Querkraft:", "18|\\ql V{\\sub d}", "18|\\qc =", "18|\\ql 4.50", "18|\\ql kN", "18|",
      "18|\\ql Maßgebende Zugkraft:", "18|\\ql F{\\sub t,90,d}", "18|\\qc =", "18|\\ql 2.25", "18|\\ql kN", "18|",
      "18|\\ql Zug Verstärkungsmittel:", "18|\\ql R{\\sub a,d}", "18|\\qc =", "18|\\ql 3.00", "18|\\ql kN", "18|",
      "18|\\ql Ausnutzung Verst.-mittel:", "18|\\ql rel. R{\\sub a,d}", "18|\\qc =", "18|\\ql \\cf6 1.200",
      "18|\\qc >", "18|\\qc 1.00", "14"};
  std::vector<Case> cases = {
      {"outside, board", 1, 1, 1, nOther, 1.5, 0.0, outsideBoard, false},
      {"inside, over", 1, 1, 0, 0, 1.5, 1.2, inside, false},
      {"not needed", 1, 1, 0, 0, 0.9, 1.2, inside, true},
      {"unreinforced", 1, 0, 0, 0, 1.5, 0.0, {"7|0|Nachweis des Blattes unter Querzug:", "7|0|", "7|0|"}, false},
      {"without annex", 0, 1, 1, nOther, 1.5, 0.0, {}, false},
  };
  if (nSolid >= 0)
    cases.push_back({"outside, solid", 1, 1, 1, nSolid, 1.5, 0.0, outsideSolid, false});
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Make(20, "TIRSK");
    TRELM_SetInt(m_in, "NAD", c.nNAD);
    Bracing(c.brac, c.out, c.mat);
    const TRELM_HANDLE lf = CaseNode(1);
    TRELM_SetDouble(lf, "relTd", c.relTd);
    TRELM_SetDouble(lf, "Ft90d", 2.25);
    TRELM_SetDouble(lf, "tefd", 0.123);
    TRELM_SetDouble(lf, "rel_tefd", 0.4);
    TRELM_SetDouble(lf, "st0d", 1.5);
    TRELM_SetDouble(lf, "rel_st0d", 0.6);
    TRELM_SetDouble(lf, "Rad", 3.0);
    TRELM_SetDouble(lf, "rel_Rad", c.relRad);
    Write();
    if (c.expected.empty())
    {
      EXPECT_FALSE(HasText("Querzug:"));
      continue;
    }
    std::vector<std::string> expected = c.expected;
    if (c.bNotNeeded)
      expected.insert(expected.begin() + 2,
                      {"7|0|Die Querzugverstärkung ist nicht erforderlich, da rel. {\\f2 t}{\\sub d} {\\f2 £} 1.0.",
                       "7|0|"});
    EXPECT_EQ(From(expected[0], static_cast<int>(expected.size())), expected);
  }
}

// A reinforced halved end prints its residual section in shear (k_v = 1) after the reinforcement,
// the utilisation coloured above 1.0; the glued boards' utilisations colour above 1.0 as well.
TEST_F(LapJointReport, TheReinforcedHalvedEndsResidualSectionInShear)
{
  for (int out : {0, 1})
  {
    SCOPED_TRACE(out);
    Make(20, "TIRSK");
    Bracing(1, out, 0);
    const TRELM_HANDLE lf = CaseNode(1);
    TRELM_SetDouble(lf, "relTd", 2.5);
    TRELM_SetDouble(lf, "Ft90d", 6.5);
    TRELM_SetDouble(lf, "rel_tefd", 1.25);
    TRELM_SetDouble(lf, "rel_st0d", 1.05);
    // Q 10 kN over b h_ef = 20 · 5 cm: tau_d = 1.5 · 10 / 100 · 10 = 1.5 N/mm² against k_cr f_v,d
    // = 1.3846: 1.0833, shown rounded up as 1.084
    TRELM_SetDouble(lf, "Td_v", 1.5);
    TRELM_SetDouble(lf, "zulTd_v", 1.3846);
    TRELM_SetDouble(lf, "relTd_v", 1.0833);
    Write();
    EXPECT_EQ(From("18|\\ql Schub im Restquerschnitt:", 18),
              (std::vector<std::string>{
                  "18|\\ql Schub im Restquerschnitt:", "18|\\ql {\\f2 t}{\\sub d}", "18|\\qc =", "18|\\ql 1.500",
                  "18|\\ql N/mm²", "18|", "18|\\ql zul. Schubspannung:", "18|\\ql k{\\sub cr} f{\\sub v,d}", "18|\\qc =",
                  "18|\\ql 1.385", "18|\\ql N/mm²", "18|", "18|\\ql Ausnutzung Schub:", "18|\\ql rel. {\\f2 t}{\\sub d}",
                  "18|\\qc =", "18|\\ql \\cf6 1.084", "18|\\qc >", "18|\\qc 1.00"}));
    if (out)
    {
      EXPECT_TRUE(m_rec.Has("18|\\ql \\cf6 1.250"));
      EXPECT_TRUE(m_rec.Has("18|\\ql \\cf6 1.050"));
    }
  }
}

TEST_F(LapJointReport, CrossPressureRows)
{
  struct Case
  {
    const char* name;
    const char* kind;
    const char* size;
    double relPressung, relQ_A, relKomb;
    const char* force;
    bool bNotch, bCombined;
  };
  const Case cases[] = {
      {"negligible pressure", "Bolzen", "M 12", 0.00005, -1.0, 0.0, "18|\\qc 0.00", false, false},
      {"pressure, notch", "Bolzen", "M 12", 0.2, 0.35, 0.5, "18|\\qc 3.46", true, false},
      {"screws without combination", "Schrauben", nullptr, 0.2, -1.0, 0.0, "18|\\qc 3.46", false, false},
      {"screws with combination", "Schrauben", nullptr, 0.2, -1.0, 0.45, "18|\\qc 3.46", false, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Make(20, "TIRSK", "H2", c.kind, c.size);
    const TRELM_HANDLE g = Group(1);
    TRELM_SetDouble(g, "relPressung", c.relPressung);
    TRELM_SetDouble(g, "relQ_A", c.relQ_A);
    TRELM_SetDouble(g, "relKomb", c.relKomb);
    Write();
    const auto table = From("7|0|Nachweis des Blattes unter Querdruck:", 50);
    ASSERT_GT(table.size(), 6u);
    EXPECT_EQ(table[5], c.force);
    EXPECT_EQ(std::count(table.begin(), table.end(), "18|\\ql Schub in der Ausklinkung:"), c.bNotch ? 1 : 0);
    EXPECT_EQ(std::count(table.begin(), table.end(), "18|\\ql Kombinierte Beanspruchung:"), c.bCombined ? 1 : 0);
    // "zulZug"/"relZug" are the notch's shear resistance and V over it, for every fastener kind:
    // no withdrawal and no axial force stand over them
    EXPECT_FALSE(HasText("Herausziehen d. Schrauben"));
    EXPECT_FALSE(HasText("Zug Verbindungsmittel"));
    EXPECT_FALSE(HasText("N{\\sub ax,d}"));
  }
}

// "zulZug" is the unreinforced notch's shear resistance k_v f_v,d k_cr b h_ef / 1.5 in kN and
// "relZug" V_d over it: each printed under its own label and unit.
TEST_F(LapJointReport, TheNotchsShearResistanceAndItsUtilisation)
{
  Make(20, "TIRSK");
  TRELM_SetDouble(Group(1), "zulZug", 2.5173);
  TRELM_SetDouble(Group(1), "relZug", 1.58898);
  Write();
  EXPECT_EQ(From("18|\\ql Tragfähigkeit Ausklinkung:", 12),
            (std::vector<std::string>{"18|\\ql Tragfähigkeit Ausklinkung:", "18|\\ql R{\\sub v,d}",
                                      "18|\\qc =", "18|\\qc 2.52", "18|\\qc kN", "18|",
                                      "18|\\ql Querkraft in der Ausklinkung:", "18|\\ql rel. V{\\sub d}",
                                      "18|\\qc =", "18|\\qc \\cf6 1.589", "18|\\qc >", "18|\\qc 1.00"}));
}

// A reinforced halved end (its residual section's shear stored) prints the unreinforced notch's
// checks as information, uncoloured and marked as not governing, and leaves them out of the
// design summary; the bearing and the combination stay checks.
TEST_F(LapJointReport, AReinforcedHalvedEndPrintsTheUnreinforcedNotchAsInformation)
{
  for (bool bReinforced : {false, true})
  {
    SCOPED_TRACE(bReinforced);
    Make(20, "TIRSK");
    Bracing(bReinforced ? 1 : 0, 0, 0);
    const TRELM_HANDLE g = Group(1);
    TRELM_SetDouble(g, "relQ_A", 1.58898);
    TRELM_SetDouble(g, "zulZug", 2.5173);
    TRELM_SetDouble(g, "relZug", 1.58898);
    TRELM_SetDouble(CaseNode(1), "relTd", 1.58898);
    if (bReinforced)
      TRELM_SetDouble(CaseNode(1), "relTd_v", 0.43333);
    Write();
    const std::vector<std::string> notch = From("18|\\ql Schub in der Ausklinkung:", 6);
    const std::vector<std::string> shear = From("18|\\ql Querkraft in der Ausklinkung:", 6);
    ASSERT_EQ(notch.size(), 6u);
    ASSERT_EQ(shear.size(), 6u);
    if (bReinforced)
    {
      EXPECT_EQ(notch, (std::vector<std::string>{"18|\\ql Schub in der Ausklinkung:", "18|\\ql rel. {\\f2 t}{\\sub d}",
                                                 "18|\\qc =", "18|\\qc 1.589", "18|\\qc *)", "18|"}));
      EXPECT_EQ(shear[3], "18|\\qc 1.589");
      EXPECT_EQ(shear[4], "18|\\qc *)");
      EXPECT_TRUE(m_rec.Has("7|0|*) bei Verstärkung nicht maßgebend"));
    }
    else
    {
      EXPECT_EQ(notch[3], "18|\\qc \\cf6 1.589");
      EXPECT_EQ(shear[3], "18|\\qc \\cf6 1.589");
      EXPECT_FALSE(HasText("nicht maßgebend"));
    }
  }
}

TEST_F(LapJointReport, CheckCellsAtTheLimit)
{
  // the shear table's utilisation row: value, comparison and limit
  const struct
  {
    double relF;
    const char *value, *comparison;
  } cases[] = {{1.0, "18|\\qc 1.000", "18|\\qc \\f2 £"},  // at the limit: met
               {0.999, "18|\\qc 0.999", "18|\\qc \\f2 £"},
               {1.001, "18|\\qc \\cf6 1.001", "18|\\qc >"}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.relF);
    Make(20, "TIRSK");
    TRELM_SetDouble(Group(1), "relF", c.relF);
    Write();
    EXPECT_EQ(From("18|\\ql Auslastung:", 6),
              (std::vector<std::string>{"18|\\ql Auslastung:", "18|\\ql rel. R{\\sub d}", "18|\\qc =", c.value,
                                        c.comparison, "18|\\qc 1.00"}));
  }
}

TEST_F(LapJointReport, SplittingByTheAnnexRuleOrByEquation84)
{
  // Under the German annex's rule (k_s stored) the heading names DIN EN 1995-1-1/NA, NCI to 8.1.4,
  // and the table its factors k_s, k_r and t_ef before F_90,Rd; under (8.4) neither.
  for (const bool bAnnex : {true, false})
  {
    SCOPED_TRACE(bAnnex);
    Make(10, "TIRSK");
    for (int k = 0; k <= 1; ++k)
    {
      const double v[9] = {6.0, 13.2356, 0.45332, 5.0, 14.0, 20.0, bAnnex ? 1.288 : 0.0, bAnnex ? 1.528302 : 0.0,
                           bAnnex ? 5.0 : 0.0};
      const char* keys[9] = {"FvEd",    "F90Rd",    "rel_Spalt", "b_Spalt",  "he_Spalt",
                             "h_Spalt", "ks_Spalt", "kr_Spalt",  "tef_Spalt"};
      for (int i = 0; i < 9; ++i)
        TRELM_SetDouble(CaseNode(k), keys[i], v[i]);
    }
    Write();
    const std::string heading = bAnnex ? "Aufspalten durch Kräfte rechtwinklig zur Faser (DIN EN 1995-1-1/NA, NCI zu 8.1.4):"
                                       : "Aufspalten durch Kräfte rechtwinklig zur Faser (EN 1995-1-1, 8.1.4):";
    ASSERT_FALSE(From("7|0|" + heading, 1).empty());
    std::vector<std::string> rows = {"18|\\ql Kraft rechtwinklig zur Faser:", "18|\\ql F{\\sub v,Ed}", "18|\\qc =",
                                     "18|\\ql 6.00", "18|\\ql kN", "18|"};
    if (bAnnex)
      rows.insert(rows.end(), {"18|\\ql Beiwert Anschlusslänge:", "18|\\ql k{\\sub s}", "18|\\qc =", "18|\\ql 1.288", "18|",
                               "18|", "18|\\ql Beiwert Verbindungsmittelreihen:", "18|\\ql k{\\sub r}", "18|\\qc =",
                               "18|\\ql 1.528", "18|", "18|", "18|\\ql Wirksame Anschlusstiefe:", "18|\\ql t{\\sub ef}",
                               "18|\\qc =", "18|\\ql 5.00", "18|\\ql cm", "18|"});
    // F_v,Ed / F_90,Rd = 6.00 / 13.2356 = 0.45332, shown rounded up: 0.454, its verdict in the
    // units' column beside it
    rows.insert(rows.end(), {"18|\\ql Spaltwiderstand:", "18|\\ql F{\\sub 90,Rd}", "18|\\qc =", "18|\\ql 13.24",
                             "18|\\ql kN", "18|", "18|\\ql Ausnutzung:", "18|\\ql rel. F", "18|\\qc =", "18|\\ql 0.454",
                             "18|\\ql {\\f2 £} 1.00", "18|", "14"});
    EXPECT_EQ(From("18|\\ql Kraft rechtwinklig zur Faser:", static_cast<int>(rows.size())), rows);
  }
}

TEST_F(LapJointReport, BendingTableAndNetWidth)
{
  // Beam 12/24, exQ -2.5 cm, exM -80 kNcm (the results' unit): e_Q = 2.50 cm, e_N = 24 / 4 =
  // 6.00 cm, M = 80 / 100 = 0.80 kNm,
  // A = 12 * (24 / 2) = 144.00 cm², W = 12 * 12² / 6 = 288.00 cm³.
  Make(20, "TIRSK");
  TRELM_SetDouble(Group(1), "exQ", -2.5);
  TRELM_SetDouble(Group(1), "exM", -80.0);
  TRELM_SetDouble(Group(1), "rel_Sigma1", 0.42);
  Write();
  EXPECT_EQ(From("7|0|Aufgrund der Länge des Blattes erfolgt die Abtragung der Querkraft über Biegung:", 39),
            (std::vector<std::string>{
                "7|0|Aufgrund der Länge des Blattes erfolgt die Abtragung der Querkraft über Biegung:",
                "11|6|5.00 1.50 0.50 1.50 1.00 1.50",
                "18|\\ql Exzentrizität Querkraft:", "18|\\ql e\\sub Q", "18|\\qc =", "17|@2|2.50", "18|\\ql cm", "18|",
                "18|\\ql Exzentrizität Normalkraft:", "18|\\ql e\\sub N", "18|\\qc ", "17|@2|6.00", "18|\\ql cm",
                "18|",
                "18|\\ql Exzentrizitätsmoment:", "18|\\ql M", "18|\\qc =", "17|@2|0.80", "18|\\ql kNm", "18|",
                "18|\\ql Querschnittsfläche:", "18|\\ql A", "18|\\qc =", "17|@2|144.00", "18|\\ql cm²", "18|",
                "18|\\ql Widerstandsmoment:", "18|\\ql W", "18|\\qc =", "17|@2|288.00", "18|\\ql cm³", "18|",
                "18|\\ql Auslastung Spannung:", "18|\\ql {\\f2 s}{\\sub rel}", "18|\\qc =", "17|@3|0.42",
                "18|\\qc \\f2 £", "18|\\ql 1.00", "14"}));

  // the standing lap's net width: 12 / 2 = 6.00 cm
  Make(10, "TIRSK");
  Write();
  EXPECT_EQ(From("18|\\ql Nettobreite des Balkens:", 5),
            (std::vector<std::string>{"18|\\ql Nettobreite des Balkens:", "18|\\ql b\\sub n", "18|\\qc =",
                                      "17|@2|6.00", "18|\\ql cm"}));
}

TEST_F(LapJointReport, DesignSummary)
{
  const auto design = [&](int nCut, int nTask) {
    Make(nCut, "TIRSK");
    TRELM_SetInt(m_anschluss, "Nachweis", 0);
    TRELM_SetInt(m_anschluss, "BemAuf", nTask);
    const TRELM_HANDLE g = Group(1);
    TRELM_SetInt(g, "AnzF", 1);
    TRELM_SetInt(g, "AnzS", 2);
    TRELM_SetDouble(g, "aup", 8.4);
    TRELM_SetDouble(g, "arp", 9.6);
    TRELM_SetDouble(g, "aus", 4.8);
    return g;
  };
  // distances: one fastener along the grain leaves out a1
  for (const double relF : {0.8, 1.2})
  {
    SCOPED_TRACE(relF);
    const TRELM_HANDLE g = design(10, 0);
    TRELM_SetDouble(g, "relF", relF);
    Write();
    const char* heading = relF > 1.0 ? "7|0|Max. mögliche Abstände:" : "7|0|Erforderliche Abstände:";
    EXPECT_EQ(From(heading, 4),
              (std::vector<std::string>{heading, "7|0| - zum Rand parallel zur Faser: a{\\sub 1,t} = 9.6 cm",
                                        "7|0| - untereinander senkrecht zur Faser: a{\\sub 2} = 4.8 cm", "7|0|"}));
    EXPECT_TRUE(m_rec.Has("7|-2|Bemessung der erforderlichen Abstände:"));
  }
  // a lying lap: u is the largest of relF 0.5, relZug 0.7 (the resistance zulZug 12 kN is no ratio)
  {
    const TRELM_HANDLE g = design(20, 0);
    TRELM_SetDouble(g, "relF", 0.5);
    TRELM_SetDouble(g, "relZug", 0.7);
    TRELM_SetDouble(g, "zulZug", 12.0);
    TRELM_SetDouble(g, "relPressung", 0.2);
    Write();
    EXPECT_TRUE(m_rec.Has("7|0|Erforderliche Abstände:"));
    EXPECT_FALSE(m_rec.Has("7|0|Max. mögliche Abstände:"));
  }
  // number of fasteners
  {
    const TRELM_HANDLE g = design(10, 1);
    TRELM_SetDouble(g, "relF", 0.9);
    Write();
    EXPECT_EQ(From("7|0|Erforderliche Anzahl: \r\n", 3),
              (std::vector<std::string>{"7|0|Erforderliche Anzahl: \r\n", "7|0| - parallel zur Faser: n{\\sub p} = 1",
                                        "7|0| - senkrecht zur Faser: n{\\sub s} = 2"}));
  }
  // diameter: broken off at the largest one, the designed index at "Durchm"
  {
    CVerbind probe;
    hanger_test::SelectFastener(probe, 2, 10, 20, "Bolzen", "M 12", 6, 24, "C24", 6, 24, "C24");
    const int nM16 = hanger_test::IndexOf(probe.m_arrSizes, "M 16");
    const TRELM_HANDLE g = design(10, 2);
    TRELM_SetDouble(g, "relF", 1.1);
    TRELM_SetInt(g, "Durchm", nM16);
    Write();
    EXPECT_EQ(From("7|0|Die Bemessung wurde beim maximal möglichen Durchmesser abgebrochen.", 2),
              (std::vector<std::string>{"7|0|Die Bemessung wurde beim maximal möglichen Durchmesser abgebrochen.",
                                        "7|0|Max. möglicher Durchmesser: M 16\r\n"}));
    EXPECT_TRUE(m_rec.Has("18|\\qc M 16"));   // the fastener table's diameter
  }
}

TEST_F(LapJointReport, DecisiveCaseNoCasesAndOtherCallers)
{
  // decisive-case mode over five load cases: one pass over LF_0, no heading, no class note
  Make(10, "TIRSK");
  Cases(5);
  TRELM_SetInt(m_in, "Ausgabe", 16);
  TRELM_SetDouble(CaseNode(0), "vorhF", 7.5);
  const TRELM_HANDLE l = TRELM_AddChildElement(m_doc->hData, "lasten_0");
  TRELM_SetInt(l, "HZ", 11);
  Write();
  EXPECT_FALSE(HasText("Lastfall "));
  EXPECT_EQ(Count("18|\\ql Nettobreite des Balkens:"), 1);
  EXPECT_TRUE(m_rec.Has("17|@2|7.50"));
  EXPECT_FALSE(HasText("Lastfall HZ"));

  // outside decisive-case mode the class note follows the load case's heading
  TRELM_SetInt(m_in, "Ausgabe", 0);
  Write();
  EXPECT_EQ(m_rec.Find("7|0|Die zulässigen Spannungen werden für den Lastfall HZ nach DIN 1052 T2 3.2 und DIN 1052 "
                       "T1 5.1.6 erhöht."),
            m_rec.Find("7|-3|Lastfall 1") + 1);

  // no load cases: frame, input section and the closing picture
  TRELM_SetInt(m_root, "maxLF", 0);
  {
    PictureRecorder pictures;
    Write();
    EXPECT_FALSE(HasText("|Nachweis:"));
    EXPECT_FALSE(HasText("Hinweis:"));
    EXPECT_EQ(pictures.Pictures().size(), 1u);
    EXPECT_EQ(Count("2|0"), 1);
  }

  // another caller: the name as chapter heading, the x-z note for "H3", the picture flag
  Make(10, "STAB", "H3");
  TRELM_SetInt(m_in, "calc", 21);
  TRELM_SetString(m_in, "Name", "Pos. 7");
  TRELM_SetInt(m_in, "Grafik", 1);
  {
    PictureRecorder pictures;
    Write();
    const int i = m_rec.Find("7|-2|Pos. 7");
    ASSERT_GE(i, 0);
    EXPECT_EQ(m_rec.Lines()[i + 1], "7|0|(Es wird ausschließlich die x-z-Ebene betrachtet.)");
    EXPECT_FALSE(HasText("Lastfall "));
    ASSERT_EQ(pictures.Pictures().size(), 1u);
    EXPECT_EQ(pictures.Pictures()[0].nFlag1, 1);
    EXPECT_EQ(pictures.Pictures()[0].nDetail, 0);
  }
}

TEST(LapJointExample, CalculatesAndWritesWholeRows)
{
  const std::filesystem::path dir = ProcessTempPath("lapjoint_example_test");
  {
    CalculatedExample ex(std::filesystem::path(TIRSK_EXAMPLES) / "h2_blattverbindung.vkx", dir);
    ASSERT_TRUE(ex.bCalculated);
    EXPECT_EQ(TRELM_FindFirstChild(ex.hResult, "error"), 0);
    EXPECT_EQ(TRELM_GetInt(ex.hResult, "maxLF"), 2);
    RtfRecorder rec;
    CConnectionReport report;
    report.WriteReport(ex.hInput, ex.hInput, ex.hResult, 0, 1);
    EXPECT_FALSE(rec.BrokenRow());
    EXPECT_TRUE(rec.Has("18|\\ql Art des Blattes:"));
    EXPECT_TRUE(rec.Has("18|\\ql Gerades stehendes Blatt"));
    EXPECT_TRUE(rec.Has("7|-3|Lastfall 2"));
    // the net width of the beam 12/24: 12 / 2 = 6.00 cm
    EXPECT_TRUE(rec.Has("17|@2|6.00"));
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
