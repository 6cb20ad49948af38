// The lap joint (H2) through CalcLapJoint with the design library: the values passed to the
// session and the result tree, worked by hand after EN 1995-1-1 with the German annex. C24,
// class 3, service class 1: k_mod 0.9, f_t,0,d 10.038, f_v,d 2.7692 N/mm², k_cr 0.5. Dowels 12 mm
// S235 between two halves of 50 mm at 0°: (8.6) mode c 6277 N governs, R_d = 0.9 · 6.277 / 1.3 =
// 4.345 kN per dowel.
#include "CConnectionCalc.h"

#include "ConnectionExports.h"
#include "ConnectionVerdict.h"

#include "connection_calc_test_support.h"
#include "lapjoint_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// CalcLapJoint of an own position under the code and annex.
BYTE CalcOwn(CConnectionCalc& k, const CallDocument& d, int nNorm, int nAnnex)
{
  k.m_hInput = d.input;
  k.m_hData = d.data;
  k.m_hResult = d.result;
  k.m_strProgName = "TIRSK";
  k.m_strModuleName = "H2";
  k.SetNorm(nNorm, nAnnex);
  k.m_bOwnProgram = true;
  return k.CalcLapJoint();
}

class LapJointCalculation : public TimberMaterials
{
protected:
  void New(bool bOwn, int nCut = 19, int nGroups = 0, double dDistance = 0.0, int nNorm = 2)
  {
    m_bOwn = bOwn;
    m_norm = nNorm;
    TRELM_SetInt(doc.input, "calc", 22);
    const bool bLying = nCut > 19;
    lapjoint_test::WriteLapJoint(doc.input, doc.anschluss, bLying ? 20.0 : 10.0, bLying ? 10.0 : 20.0, nCut, nGroups,
                                 dDistance, "Stabdübel", "12 mm", 2, 2, nNorm);
    TRELM_SetDouble(doc.data, "b", bLying ? 20.0 : 10.0);
    TRELM_SetDouble(doc.data, "h", bLying ? 10.0 : 20.0);
  }
  void Load(int i, double N, double Q, double M, int loadClass = 3)
  {
    CallDocument::Load(doc.data, i, N, Q, M, loadClass, m_bOwn);
    TRELM_SetInt(doc.data, "Anzahl", i + 1);
  }
  BYTE Run()
  {
    calc.m_hInput = doc.input;
    calc.m_hData = doc.data;
    calc.m_hResult = doc.result;
    calc.m_strProgName = m_bOwn ? "TIRSK" : "STAB";
    calc.m_strModuleName = "H2";
    calc.SetNorm(m_norm, 1);
    calc.m_bOwnProgram = m_bOwn;
    return calc.CalcLapJoint();
  }
  int Results() const { return m_bOwn ? doc.result : TRELM_FindFirstChild(doc.result, "all"); }
  int LF(int i) const { return TRELM_FindFirstChild(Results(), ("LF_" + std::to_string(i)).c_str()); }
  int Erg(int i) const { return TRELM_FindFirstChild(LF(i), "Erg_0"); }
  void Bracing(int brac, int out, int mat)
  {
    const int h = TRELM_AddChildElement(doc.input, "Verstaerkung");
    TRELM_SetInt(h, "brac", brac);
    TRELM_SetInt(h, "out", out);
    TRELM_SetInt(h, "Mat", mat);
    TRELM_SetDouble(h, "lb", 20.0);
    TRELM_SetDouble(h, "tb", 2.0);
  }

  CallDocument doc;
  CConnectionCalc calc;
  bool m_bOwn = true;
  int m_norm = 2;
};

// N 20 kN: R_d 4.345 kN; the half 5/20 less two holes: A = 5 · (20 − 2.4) = 88 cm², sigma =
// 20 / 88 = 2.2727 N/mm² against the reduced 0.4 · 10.038 = 4.0154 (dowels, German annex):
// 0.56600; relF = 20 / (1.5986 · 2 · 4.3455) = 1.4396
// with n_ef = 2^0.9 (84 / 156)^0.25 = 1.5986.
TEST_F(LapJointCalculation, OwnPositionWritesTheGroupAndTheHalfOfEveryLoadCase)
{
  New(true);
  Load(0, 20.0, 0.0, 0.0);
  LibraryTrace trace;
  ASSERT_EQ(Run(), TRUE);
  EXPECT_EQ(trace.Calls("HASKEL_DefineSystemValues").at(0), "10 0 0 0");
  EXPECT_EQ(trace.Calls("HASKEL_SHEET_SetType").at(0), "0 19 0 1 0");
  EXPECT_TRUE(trace.Calls("HASKEL_SetOutsideBracingValues").empty());
  EXPECT_TRUE(trace.Calls("HASKEL_SetInsideBracingValues").empty());
  ASSERT_EQ(TRELM_GetInt(Results(), "maxLF"), 1);
  for (int lf : {0, 1})
  {
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "Rd"), 4.345, 0.001);
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "relF"), 1.4396, 0.001);
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "A_Seite"), 88.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "Sigma0"), 2.2727, 0.0001);
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "rel_Sigma0"), 0.56600, 0.0001);
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(LF(lf), "vorhF"), 20.0);
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(LF(lf), "KFW2"), 0.0);
    EXPECT_EQ(TRELM_GetInt(Erg(lf), "AnzF"), 2);
    EXPECT_EQ(std::string(TRELM_GetString(Erg(lf), "db")), "M 12");
    // The rows centred on the height: (20 − (2 − 1) · 4.8) / 2 = 7.6 cm.
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "ars"), 7.6, 1e-9);
  }
  // A standing blade writes no lying-blade keys; own positions no summary.
  EXPECT_FALSE(TRELM_DoesAttributeExist(Erg(0), "Pressung"));
  EXPECT_EQ(TRELM_FindFirstChild(doc.result, "result"), 0);
}

// A lying blade (cut 20) writes its seat; a position of another program its summary, the largest
// utilisation of load case 0.
TEST_F(LapJointCalculation, LyingBladeWritesItsSeatAndOtherProgramsTheSummary)
{
  New(false, 20);
  Load(0, 0.0, 4.0, 0.0, 3);
  ASSERT_EQ(Run(), TRUE);
  // Seat 20 × 25.2 cm: 4 / 504 = 0.079365 N/mm²; the notched seat k_v 0.27271, tau = 1.5 · 4 / (0.5
  // · 20 · 5) · 10 = 1.2 (b_ef = k_cr b) against 0.75520: 1.58898; their combination 0.036684² +
  // 1.58898² = 2.5262 the largest utilisation here.
  EXPECT_NEAR(TRELM_GetDouble(Erg(0), "Pressung"), 0.079365, 0.00001);
  EXPECT_NEAR(TRELM_GetDouble(LF(0), "relTd"), 1.58898, 0.0004);
  const int summary = TRELM_FindFirstChild(doc.result, "result");
  ASSERT_NE(summary, 0);
  double largest = TRELM_GetDouble(Erg(0), "relF");
  for (const char* key : {"relTd"})
    largest = std::max(largest, TRELM_GetDouble(LF(0), key));
  largest = std::max(largest, TRELM_GetDouble(Erg(0), "relKomb"));
  EXPECT_NEAR(largest, 2.5262, 0.0012);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(summary, "Value"), largest);
}

// A reinforced halved end keeps its residual section in shear with k_v = 1 (DIN EN 1995-1-1/NA, NCI
// to 6.5.2): the lying blade 20/10, h_ef 5 cm, with boards glued on, Q 4 kN: tau_d = 1.5 · 4 /
// (20 · 5) · 10 = 0.6 N/mm² against k_cr f_v,d = 0.5 · 2.7692 = 1.3846: "relTd_v" 0.43333 in every
// load case. The unreinforced blade has none.
TEST_F(LapJointCalculation, ReinforcedHalvedEndResidualSectionInShear)
{
  New(true, 20);
  Load(0, 0.0, 4.0, 0.0, 3);
  Bracing(1, 1, 0);
  ASSERT_EQ(Run(), TRUE);
  for (int lf : {0, 1})
  {
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "Td_v"), 0.6, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "zulTd_v"), 1.3846, 0.0001);
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "relTd_v"), 0.43333, 0.0001);
  }

  CallDocument d;
  lapjoint_test::WriteLapJoint(d.input, d.anschluss, 20, 10, 20, 0, 0.0);
  CallDocument::Load(d.data, 0, 0.0, 4.0, 0.0, 3, true);
  TRELM_SetInt(d.data, "Anzahl", 1);
  CConnectionCalc k;
  ASSERT_EQ(CalcOwn(k, d, 2, 1), TRUE);
  EXPECT_FALSE(TRELM_DoesAttributeExist(TRELM_FindFirstChild(d.result, "LF_1"), "relTd_v"));
}

// A reinforced halved end hands the tension perpendicular to the grain at the notch corner to
// the reinforcement and checks its residual section with k_v = 1 (DIN EN 1995-1-1/NA, NCI to
// 6.5): the unreinforced notch's checks (tau_d against k_v f_v,d: 1.58898; V over its resistance)
// no longer count. The lying blade 20/10 with boards 2/20 glued on, Q 4 kN: alpha = 0.5,
// F_t,90,d = 1.3 · 4 · (3 · 0.5² − 2 · 0.5³) = 2.6 kN; the glue line 2.6 / (2 · 5 · 20) · 10 =
// 0.13 N/mm² against 0.9 · 0.75 / 1.3 = 0.51923: 0.25037; the residual section 0.43333 (above);
// the combination of bearing and the residual section's shear 0.036684² + 0.43333² = 0.18912.
TEST_F(LapJointCalculation, AReinforcedLyingBladeCountsTheReinforcementNotTheUnreinforcedNotch)
{
  New(false, 20);
  Load(0, 0.0, 4.0, 0.0, 3);
  Bracing(1, 1, 0);
  ASSERT_EQ(Run(), TRUE);
  EXPECT_NEAR(TRELM_GetDouble(LF(1), "relTd"), 1.58898, 0.0004);  // printed as information
  EXPECT_NEAR(TRELM_GetDouble(Erg(1), "relZug"), 1.58898, 0.0004);
  EXPECT_NEAR(TRELM_GetDouble(LF(1), "Ft90d"), 2.6, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(LF(1), "rel_tefd"), 0.25037, 0.0001);
  EXPECT_NEAR(TRELM_GetDouble(Erg(1), "relKomb"), 0.18912, 0.0001);
  // the summary and the verdict take the reinforced end's checks: nothing fails
  const int summary = TRELM_FindFirstChild(doc.result, "result");
  ASSERT_NE(summary, 0);
  EXPECT_LT(TRELM_GetDouble(summary, "Value"), 1.0);
  EXPECT_GE(TRELM_GetDouble(summary, "Value"), TRELM_GetDouble(LF(0), "relTd_v"));
  EXPECT_EQ(FailingConnectionChecks(Results(), ConnectionKind{"H2", 0}), "");
  EXPECT_LT(LargestConnectionUtilisation(Results(), ConnectionKind{"H2", 0}), 1.0);
}

// Unreinforced, the same blade fails on the notch's shear with k_v: 1.58898.
TEST_F(LapJointCalculation, AnUnreinforcedLyingBladeFailsOnTheNotchsShear)
{
  New(false, 20);
  Load(0, 0.0, 4.0, 0.0, 3);
  ASSERT_EQ(Run(), TRUE);
  EXPECT_NE(FailingConnectionChecks(Results(), ConnectionKind{"H2", 0}).find("relTd = 1.589"), std::string::npos);
  EXPECT_GT(TRELM_GetDouble(TRELM_FindFirstChild(doc.result, "result"), "Value"), 1.58);
}

// The tension strength reduced for a member joined on one side: 0.4 for dowels under code 1 and
// under code 2 with the German annex, none under code 2 without it.
TEST_F(LapJointCalculation, ReducedTensionOnlyUnderTheGermanRules)
{
  struct Case
  {
    int norm, annex;
    double factor;
  };
  for (const Case& c : {Case{2, 1, 0.4}, Case{1, 1, 0.4}, Case{2, 0, 1.0}})
  {
    CallDocument d;
    TRELM_SetInt(d.input, "calc", 22);
    lapjoint_test::WriteLapJoint(d.input, d.anschluss, 10, 20, 19, 0, 0.0, "Stabdübel", "12 mm", 2, 2, c.norm);
    CallDocument::Load(d.data, 0, 20.0, 0.0, 0.0, 3, true);
    TRELM_SetInt(d.data, "Anzahl", 1);
    CConnectionCalc k;
    LibraryTrace trace;
    ASSERT_EQ(CalcOwn(k, d, c.norm, c.annex), TRUE) << c.norm << c.annex;
    // Value 1 of member 0 is f_t,0,k = 14.5 of C24 (under code 1 its own value), times the factor.
    const std::vector<std::string> ssd = trace.Calls("HASKEL_SetBeamSSD");
    double ft0 = -1.0;
    for (const std::string& s : ssd)
      if (s.rfind("0 1 ", 0) == 0)
        ft0 = std::atof(s.c_str() + 4);
    if (c.norm == 2)
      EXPECT_NEAR(ft0, 14.5 * c.factor, 1e-9) << c.annex;
    else
      EXPECT_GT(ft0, 0.0);
  }
}

// Two groups at distance 0 take the one group's forces; a reinforcement with "brac" 0 passes
// nothing and writes neither block; a board outside the list stops before the session.
TEST_F(LapJointCalculation, TwoGroupsAtNoDistanceBracingOffAndABoardOutsideTheList)
{
  New(true, 19, 1, 0.0);
  Load(0, 0.0, 4.0, 2.0);
  Bracing(0, 1, 0);
  LibraryTrace trace;
  ASSERT_EQ(Run(), TRUE);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(LF(1), "effQ"), 4.0);
  EXPECT_FALSE(TRELM_DoesAttributeExist(LF(1), "Ft90d"));
  EXPECT_TRUE(trace.Calls("HASKEL_SetOutsideBracingValues").empty());

  CallDocument d;
  lapjoint_test::WriteLapJoint(d.input, d.anschluss, 10, 20, 20, 0, 0.0);
  const int h = TRELM_AddChildElement(d.input, "Verstaerkung");
  TRELM_SetInt(h, "brac", 1);
  TRELM_SetInt(h, "out", 1);
  TRELM_SetInt(h, "Mat", 100000);
  CallDocument::Load(d.data, 0, 0.0, 4.0, 0.0, 3, true);
  TRELM_SetInt(d.data, "Anzahl", 1);
  CConnectionCalc k;
  HASKEL_ClearTrace();
  EXPECT_EQ(CalcOwn(k, d, 2, 1), FALSE);
  const int error = TRELM_FindFirstChild(d.result, "error");
  ASSERT_NE(error, 0);
  EXPECT_EQ(std::string(TRELM_GetString(error, "Message")), "Verstärkungsmaterial 100000 ist nicht vorhanden");
  // No lap-joint session was opened (the fastener groups keep sessions of kind 0 of their own).
  const std::vector<std::string> kinds = trace.Calls("HASKEL_StartSession");
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "2"), 0);
}

// The member program's position ("STAB", "calc" 22) through the entry: its check runs first, then
// the lap joint, its results under "all" and the summary; a position its check refuses (no load
// case) is not calculated.
TEST_F(LapJointCalculation, MemberProgramThroughTheEntryRunsCheckAndDriver)
{
  New(false);
  TRELM_SetString(doc.input, "progname", "STAB");
  TRELM_SetString(doc.input, "modulename", "H2");
  TRELM_SetInt(doc.input, "Norm", 2);
  TRELM_SetInt(doc.input, "NAD", 1);
  TRELM_SetInt(doc.input, "Version", 1);
  Load(0, 20.0, 0.0, 0.0);
  EXPECT_NE(CalculatePosition1(doc.input, doc.data, doc.result), 0);
  EXPECT_EQ(TRELM_FindFirstChild(doc.result, "error"), 0);
  EXPECT_NEAR(TRELM_GetDouble(Erg(0), "Rd"), 4.345, 0.001);
  EXPECT_NE(TRELM_FindFirstChild(doc.result, "result"), 0);

  CallDocument refused;
  TRELM_SetString(refused.input, "progname", "STAB");
  TRELM_SetString(refused.input, "modulename", "H2");
  TRELM_SetInt(refused.input, "calc", 22);
  TRELM_SetInt(refused.input, "Norm", 2);
  TRELM_SetInt(refused.input, "NAD", 1);
  TRELM_SetInt(refused.input, "Version", 1);
  lapjoint_test::WriteLapJoint(refused.input, refused.anschluss, 10, 20, 19, 0, 0.0);
  TRELM_SetDouble(refused.data, "b", 10.0);
  TRELM_SetDouble(refused.data, "h", 20.0);
  EXPECT_EQ(CalculatePosition1(refused.input, refused.data, refused.result), 0);
  EXPECT_NE(TRELM_FindFirstChild(refused.result, "error"), 0);
  EXPECT_EQ(TRELM_FindFirstChild(refused.result, "all"), 0);
}

}  // namespace
