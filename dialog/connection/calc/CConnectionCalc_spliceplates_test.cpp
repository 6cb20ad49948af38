// The splice plates (H4) through CalcSplicePlates with the design library: the values passed to
// the session and the result tree, worked by hand after EN 1995-1-1 with the German annex: beam
// 10/20 between plates 4/20 of C24 on both sides, dowels 12 mm S235 2 × 2 per group (a1 8.4, a3
// 8.4, a2 4.8, a4 4.8 cm), N 20 kN, Q 4 kN, class 3 (k_mod 0.9), f_m,d 16.615, f_t,0,d 10.038,
// f_v,d 2.7692 N/mm², k_cr 0.5; plates on both sides carry their tension centrally and keep
// f_t,0,d 10.038 (the German annex reduces only a plate on one side).
#include "CConnectionCalc.h"

#include "connection_calc_test_support.h"
#include "plate_joint_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using plate_joint_test::GroupSpec;

class SplicePlateCalculation : public TimberMaterials
{
protected:
  void New(bool bOwn, int nArt = 0, GroupSpec group = GroupSpec())
  {
    m_bOwn = bOwn;
    TRELM_DeleteElement(m_doc->anschluss);
    TRELM_SetInt(m_doc->input, "calc", 41);
    anschluss = plate_joint_test::WriteSplicePlates(m_doc->input, nArt, group);
    TRELM_SetDouble(m_doc->data, "b", 10.0);
    TRELM_SetDouble(m_doc->data, "h", 20.0);
    plate_joint_test::Load(m_doc->data, 0, 20.0, 4.0, 0.0, bOwn, 3);
  }
  BYTE Run(CConnectionCalc& c)
  {
    c.m_hInput = m_doc->input;
    c.m_hData = m_doc->data;
    c.m_hResult = m_doc->result;
    c.m_strProgName = m_bOwn ? "TIRSK" : "STAB";
    c.m_strModuleName = "H4";
    c.SetNorm(2, 1);
    c.m_bOwnProgram = m_bOwn;
    return c.CalcSplicePlates();
  }
  BYTE Run() { return Run(calc); }
  int Results() const { return m_bOwn ? m_doc->result : TRELM_FindFirstChild(m_doc->result, "all"); }
  int Erg(int lf, int g) const
  {
    const int h = TRELM_FindFirstChild(Results(), ("LF_" + std::to_string(lf)).c_str());
    return TRELM_FindFirstChild(h, ("Erg_" + std::to_string(g)).c_str());
  }

  std::unique_ptr<CallDocument> m_doc = std::make_unique<CallDocument>();
  CConnectionCalc calc;
  int anschluss = 0;
  bool m_bOwn = true;
};

// The library's values (its own tests work them): e = 8.4 + 4.2 = 12.6 cm, exM = 4 · 12.6 = 50.4
// kNcm; member A_n 176 cm², sigma 1.90837, 0.15966, tau 0.68182; plates A_n 140.8 cm², sigma =
// 1.42045 + 0.96501 = 2.38546, 1.42045 / 10.038 + 0.96501 / 16.615 = 0.19959, tau 0.85227,
// 0.30777.
// Dowels in double shear at atan(4 / 20) = 11.31°: f_h = 25.256 / (1.53 sin² + cos²) = 24.751;
// (8.7) (j) 1.05 · 24.751 · 40 · 12 / 3 · (sqrt(4 + 12 · 69072 / (24.751 · 12 · 40²)) - 1) = 5807.8
// N governs; R_d = 0.9 · 5.8078 / 1.3 = 4.0208 kN per plane, 8.0416 per dowel. Per plane N 10, Q 2,
// M 25.2 kNcm on four dowels at (±4.2, ±2.4), I_p = 93.6 cm²: the corner dowel 2.5 + 25.2 · 2.4 /
// 93.6 = 3.1462 along, 0.5 + 25.2 · 4.2 / 93.6 = 1.6308 across, 3.5437 kN; relF = 3.5437 / 4.0208 =
// 0.88135, the summary.
TEST_F(SplicePlateCalculation, OwnPositionWritesBothGroupsAndTheSummary)
{
  New(true);
  LibraryTrace trace;
  ASSERT_EQ(Run(), TRUE);
  EXPECT_EQ(trace.Calls("HASKEL_DefineSystemValues").at(0), "20 0 0 0");
  // "Nachweis" 0 verifies: check flag 1.
  EXPECT_EQ(trace.Calls("HASKEL_BUTTSTRAP_SetType").at(0), "0 1 40 1 0");
  EXPECT_EQ(trace.Calls("HASKEL_SetLoadcase2").at(0), "20 4 0 3");
  ASSERT_EQ(TRELM_GetInt(Results(), "maxLF"), 1);
  for (int lf : {0, 1})
  {
    const int g = Erg(lf, 0);
    ASSERT_NE(g, 0) << lf;
    EXPECT_NEAR(TRELM_GetDouble(g, "exM"), 50.4, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(g, "A_Mitte"), 176.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(g, "A_Seite"), 140.8, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(g, "Sigma0"), 1.90837, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(g, "rel_Sigma0"), 0.15966, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(g, "Schub0"), 0.68182, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(g, "Sigma1"), 2.38546, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(g, "rel_Sigma1"), 0.19959, 1e-4);
    EXPECT_NEAR(TRELM_GetDouble(g, "rel_Schub1"), 0.30777, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(g, "b"), 4.0, 1e-12);
    EXPECT_NEAR(TRELM_GetDouble(g, "Rd"), 8.0416, 1e-3);
    EXPECT_NEAR(TRELM_GetDouble(g, "relF"), 0.88135, 1e-4);
    EXPECT_EQ(TRELM_GetInt(g, "AnzF"), 2);
    EXPECT_EQ(TRELM_GetString(g, "db"), CString("M 12"));
    // Splitting of the beam by the group's force across the grain, 8.1.4: b 100, h 200 mm, the two
    // rows centred over the depth at 76 and 124 mm: h_e = 124 mm, 0.62, the German annex's rule
    // (NCI to 8.1.4): k_s = 0.7 + 1.4 · 84 / 200 = 1.288, k_r = 2 / (1 + (76 / 124)²) = 1.453858,
    // t_ef = min(100, 12 · 12) = 100 mm: F_90,Rd = 1.288 · 1.453858 · (6.5 + 18 · 0.3844) · (100 ·
    // 200)^0.8 · 0.9 · 0.4 / 1.3 = 19.202 kN, 4 / 19.202 = 0.20831.
    EXPECT_NEAR(TRELM_GetDouble(g, "he_Spalt"), 12.4, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(g, "F90Rd"), 19.2020, 5e-4);
    EXPECT_NEAR(TRELM_GetDouble(g, "FvEd"), 4.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(g, "rel_Spalt"), 0.20831, 5e-5);
    // Each timber plate 4/20 by half the force, 2 kN, the same rows, joined on one face: t_ef =
    // min(40, 40, 6 · 12) = 40 mm, F_90,Rd = 1.288 · 1.453858 · 13.4192 · (40 · 200)^0.8 · 0.276923
    // = 9.2256 kN, 0.21679.
    const TRELM_HANDLE plates = TRELM_FindFirstChild(g, "Spalt_Lasche");
    ASSERT_NE(plates, 0);
    EXPECT_NEAR(TRELM_GetDouble(plates, "FvEd"), 2.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(plates, "F90Rd"), 9.2256, 5e-4);
    EXPECT_NEAR(TRELM_GetDouble(plates, "rel_Spalt"), 0.21679, 5e-5);
    EXPECT_NEAR(TRELM_GetDouble(plates, "b_Spalt"), 4.0, 1e-12);
    // Group 1 of kind 0 is written empty.
    EXPECT_NE(Erg(lf, 1), 0);
    EXPECT_EQ(TRELM_GetDouble(Erg(lf, 1), "Sigma0"), 0.0);
  }
  // Own positions too get the one summary, also after a second calculation.
  CConnectionCalc again;
  ASSERT_EQ(Run(again), TRUE);
  EXPECT_EQ(CallDocument::Count(m_doc->result, "result"), 1);
  EXPECT_NEAR(TRELM_GetDouble(TRELM_FindFirstChild(m_doc->result, "result"), "Value"), 0.88135, 1e-4);
}

// "Art" 14 acts as kind 4 and designs group 1; kind 3 writes "Erg_1" without passing group 1;
// "Nachweis" 1 passes check flag 0.
TEST_F(SplicePlateCalculation, KindsAndCheckFlag)
{
  struct Case
  {
    int nArt, nNachweis;
    const char* type;   // HASKEL_BUTTSTRAP_SetType as passed
    bool bGroup1;       // group 1's layout passed
  };
  const Case cases[] = {{14, 0, "4 1 40 1 0", true}, {3, 0, "3 1 40 1 0", false}, {0, 1, "0 1 40 0 0", false}};
  for (const Case& c : cases)
  {
    m_doc = std::make_unique<CallDocument>();
    New(false, c.nArt);
    TRELM_SetInt(anschluss, "Nachweis", c.nNachweis);
    LibraryTrace trace;
    CConnectionCalc k;
    Run(k);
    EXPECT_EQ(trace.Calls("HASKEL_BUTTSTRAP_SetType").at(0), c.type) << c.nArt;
    bool bGroup1 = false;
    for (const std::string& line : trace.Calls("HASKEL_SetFastenerLayout"))
      bGroup1 = bGroup1 || line.rfind("1 ", 0) == 0;
    EXPECT_EQ(bGroup1, c.bGroup1) << c.nArt;
    if (c.nNachweis == 0)
    {
      EXPECT_NE(Erg(1, 1), 0) << c.nArt;
      EXPECT_NE(TRELM_FindFirstChild(m_doc->result, "result"), 0) << c.nArt;
    }
  }
}

// The plates' tension strength f_t,0,k = 14.5 of C24 as passed to the library (value 1 of member
// 1): the German annex (NCI to 8.1) reduces it for a plate on one side ("Anzahl" 0) only, by
// k_t,e = 0.4 for dowels and 2/3 for bolts; plates on both sides ("Anzahl" 1) keep 14.5.
TEST_F(SplicePlateCalculation, OneSidedReductionOnlyForAPlateOnOneSide)
{
  struct Case
  {
    int nPlates;
    const char *kind, *size;
    double factor;
  };
  const Case cases[] = {{0, "Stabdübel", "12 mm", 0.4},
                        {0, "Bolzen", "M 12", 2.0 / 3.0},
                        {1, "Stabdübel", "12 mm", 1.0},
                        {1, "Bolzen", "M 12", 1.0}};
  for (const Case& c : cases)
  {
    m_doc = std::make_unique<CallDocument>();
    GroupSpec group;
    group.kind = c.kind;
    group.size = c.size;
    New(true, 0, group);
    TRELM_SetInt(anschluss, "Anzahl", c.nPlates);
    LibraryTrace trace;
    CConnectionCalc k;
    ASSERT_EQ(Run(k), TRUE) << c.nPlates << c.kind;
    double ft0 = -1.0;
    for (const std::string& line : trace.Calls("HASKEL_SetBeamSSD"))
      if (line.rfind("1 1 ", 0) == 0)
        ft0 = std::atof(line.c_str() + 4);
    // the trace gives six digits
    EXPECT_NEAR(ft0, 14.5 * c.factor, 1e-4) << c.nPlates << c.kind;
  }
}

// Kind 4 designing the sizes: group 1's "Durchm" is the designed size's index in group 1's own
// list (bolts), not in group 0's (dowels).
TEST_F(SplicePlateCalculation, EachGroupsSizeInItsOwnList)
{
  New(true, 4);
  TRELM_SetInt(anschluss, "Nachweis", 1);
  TRELM_SetInt(anschluss, "BemAuf", 2);
  GroupSpec bolts;
  bolts.kind = "Bolzen";
  bolts.size = "M 16";
  TRELM_DeleteElement(TRELM_FindFirstChild(m_doc->input, "Gruppe1"));
  plate_joint_test::WriteGroup(m_doc->input, 41, bolts, 20, 4, 20, 10, 20, "C24", "C24");
  ASSERT_EQ(Run(), TRUE);
  const int g1 = Erg(1, 1);
  const CString size = TRELM_GetString(g1, "db");
  const int index = TRELM_GetInt(g1, "Durchm");
  ASSERT_GE(index, 0) << static_cast<LPCTSTR>(size);
  const CVerbind& group = calc.m_Groups[1];
  ASSERT_LT(index, group.m_arrSizes.GetSize());
  EXPECT_EQ(group.m_arrSizes[index], size);
}

// Another program's position with a check message stops before the session: kind 1 without a
// distance between its groups (message 45) writes the message as "error", opens no splice
// session and writes no results.
TEST_F(SplicePlateCalculation, CheckMessageStopsAnotherProgramsPosition)
{
  New(false, 1);
  TRELM_SetDouble(anschluss, "Abstand", 0.0);
  TRELM_SetString(m_doc->input, "progname", "STAB");
  TRELM_SetInt(m_doc->input, "Norm", 2);
  TRELM_SetInt(m_doc->input, "NAD", 1);
  LibraryTrace trace;
  EXPECT_EQ(Run(), FALSE);
  EXPECT_NE(TRELM_FindFirstChild(m_doc->result, "error"), 0);
  EXPECT_EQ(TRELM_FindFirstChild(m_doc->result, "all"), 0);
  EXPECT_TRUE(trace.Calls("HASKEL_BUTTSTRAP_SetType").empty());
}

}  // namespace
