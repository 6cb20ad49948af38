// The hanger (H1) through CalcHanger with the design library: the values passed to the session,
// the load rule and the result tree, worked by hand after EN 1995-1-1 with the German annex and
// EN 1993-1-1/-1-8: straps and pressure plate of S235 (f_y 235), so that the weld strength is
// 0.95 · 235 / 1.1 = 202.95 N/mm² and the bolt strength 235 / 1.25 = 188 N/mm² (EC 3 values of
// the steel grade), the plates' normal strength 235 / 1.1 = 213.64 N/mm².
#include "CConnectionCalc.h"
#include "ConnectionVerdict.h"

#include "connection_calc_test_support.h"
#include "hanger_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class HangerCalculation : public TimberMaterials
{
protected:
  // A hanger: beam 10/24, post 10/20 and cross timber 10/12 of C24; straps 100 × 12 × 300 mm,
  // pressure plate 100 × 20 × 200 mm, welds aw 4, al 100 mm, 2 × 2 fitted bolts 12 mm.
  void New(bool bOwn, int nNorm = 2)
  {
    m_bOwn = bOwn;
    m_norm = nNorm;
    TRELM_SetInt(doc.input, "calc", 10);
    hanger_test::WriteHanger(doc.input, doc.anschluss, "M 16", 12, 200, nNorm);
    TRELM_SetDouble(doc.data, "b", 10.0);
    TRELM_SetDouble(doc.data, "h", 24.0);
  }
  // Load case i: own positions "Nb", "Qz", "My", "Ab" …, other programs "N", "Q", "M", "A".
  void Load(int i, double N, double Q, double M, double A, int loadClass)
  {
    const std::string name = "lasten_" + std::to_string(i);
    const int h = TRELM_AddChildElement(doc.data, name.c_str());
    TRELM_SetDouble(h, m_bOwn ? "Nb" : "N", N);
    TRELM_SetDouble(h, m_bOwn ? "Qz" : "Q", Q);
    TRELM_SetDouble(h, m_bOwn ? "My" : "M", M);
    TRELM_SetDouble(h, m_bOwn ? "Ab" : "A", A);
    TRELM_SetInt(h, m_bOwn ? "HZ" : "kled", loadClass);
    TRELM_SetInt(doc.data, "Anzahl", i + 1);
  }
  BYTE Run()
  {
    calc.m_hInput = doc.input;
    calc.m_hData = doc.data;
    calc.m_hResult = doc.result;
    calc.m_strProgName = m_bOwn ? "TIRSK" : "STAB";
    calc.m_strModuleName = "H1";
    calc.SetNorm(m_norm, 1);
    calc.m_bOwnProgram = m_bOwn;
    return calc.CalcHanger();
  }
  int Results() const { return m_bOwn ? doc.result : TRELM_FindFirstChild(doc.result, "all"); }
  int LF(int i) const { return TRELM_FindFirstChild(Results(), ("LF_" + std::to_string(i)).c_str()); }

  CallDocument doc;
  CConnectionCalc calc;
  bool m_bOwn = true;
  int m_norm = 2;
};

// A 24 kN and the steel parts' self-weights (1.35 · 78.5 kN/m³): plate 400 cm³ 0.04239 kN, a bolt
// 78.8 cm³ 0.0083525 kN; each bolt (24 + 0.04239) / 2 + 0.0083525 = 12.029548 kN. Welds A_Naht =
// 2 · 4 · 100 = 800 mm², sigma = 15.0369, / 202.95 = 0.074091; bolt M 16: 1.57 cm² · 188 = 29.516
// kN, 12.029548 / 29.516 = 0.40756; pressure plate over the bolts 10 + 2 · 1.2 + 1.6 = 14 cm,
// 20 cm long, the beam's 10 cm in the middle: M = 12.021195 · 7 - 0.0021195 · 20² / 8 - 2.4 · 10² / 8
// = 54.042 kNcm = 0.54042 kNm, W_n = (10 - 1.7) · 2² / 6 = 5.5333 cm³, sigma = 97.667 N/mm²,
// 97.667 / 213.64 = 0.45716. The fitted bolts take the straps' eccentricity: "ok" 1.
TEST_F(HangerCalculation, OwnPositionWritesTheChecksOfEveryLoadCase)
{
  New(true);
  Load(0, 0, 24, 5, 24, 3);
  LibraryTrace trace;
  ASSERT_EQ(Run(), TRUE);
  EXPECT_EQ(trace.Calls("HASKEL_HANG_SetWeldingLine").at(0), "4 100 202.955 202.955");
  EXPECT_EQ(trace.Calls("HASKEL_HANG_SetScrewBolt").at(0), "0 0 16 1.57 188");
  EXPECT_EQ(trace.Calls("HASKEL_DefineSystemValues").at(0), "21 0 0 0");
  EXPECT_EQ(trace.Calls("HASKEL_HANG_SetLoadcase").at(0), "0 24 5 24 0 0 0 0 3");
  ASSERT_EQ(TRELM_GetInt(Results(), "maxLF"), 1);
  for (int lf : {0, 1})
  {
    const int h = LF(lf);
    ASSERT_NE(h, 0) << lf;
    EXPECT_NEAR(TRELM_GetDouble(h, "A_Naht"), 800.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(h, "Sigma5"), 15.0369, 1e-4);
    EXPECT_NEAR(TRELM_GetDouble(h, "relSigma5"), 0.074091, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(h, "zulN_Blz"), 29.516, 1e-3);
    EXPECT_NEAR(TRELM_GetDouble(h, "rel_N_Blz"), 0.40756, 1e-4);
    EXPECT_NEAR(TRELM_GetDouble(h, "l"), 14.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(h, "bm"), 8.3, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(h, "Moment"), 0.54042, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(h, "Sigma3"), 97.667, 1e-3);
    EXPECT_NEAR(TRELM_GetDouble(h, "relSigma3"), 0.45716, 1e-4);
    EXPECT_NEAR(TRELM_GetDouble(h, "G_Platte"), 0.04239, 1e-5);
    EXPECT_GT(TRELM_GetDouble(h, "relQuerHS"), 0.0);
    EXPECT_GT(TRELM_GetDouble(h, "zulN_Verb"), 0.0);
    EXPECT_EQ(TRELM_GetInt(h, "ok"), 1);
  }
  EXPECT_EQ(TRELM_GetInt(Results(), "mass15"), 1);
  // Own positions have no summary.
  EXPECT_EQ(TRELM_FindFirstChild(doc.result, "result"), 0);
}

// The bolt's diameter is the number behind the first two characters of its name, its stress area
// that of the table row of exactly that name, else the first row's (M 6, 0.201 cm²).
TEST_F(HangerCalculation, BoltNameGivesDiameterAndStressArea)
{
  struct Case
  {
    const char* name;
    const char* passed;
  };
  const Case cases[] = {{"M 16", "0 0 16 1.57 188"},
                        {"M 30", "0 0 30 5.61 188"},
                        {"M 33", "0 0 33 0.201 188"},
                        {"M16", "0 0 6 0.201 188"}};
  for (const Case& c : cases)
  {
    LibraryTrace trace;
    CConnectionCalc local;
    CallDocument d;
    TRELM_SetString(d.anschluss, "Bolzen", c.name);
    const int naht = TRELM_AddChildElement(d.input, "naht");
    TRELM_SetDouble(naht, "aw", 4.0);
    const int p = TRELM_AddChildElement(d.input, "blech_0");
    TRELM_SetString(p, "Mat", "S235");
    local.m_hInput = d.input;
    local.m_hData = d.data;
    local.m_hResult = d.result;
    local.m_strModuleName = "H1";
    local.SetNorm(2, 1);
    local.m_bOwnProgram = true;
    local.CalcHanger();
    ASSERT_FALSE(trace.Calls("HASKEL_HANG_SetScrewBolt").empty()) << c.name;
    EXPECT_EQ(trace.Calls("HASKEL_HANG_SetScrewBolt").at(0), c.passed) << c.name;
  }
}

// Another program's loads: "N", "Q", "M", "A" with the cross timber's four values 0, the class
// above 9 taken as 1, every existing case passed and the count up to the last loaded one; the
// summary is the largest utilisation of load case 0.
TEST_F(HangerCalculation, OtherProgramPassesItsLoadsAndWritesTheSummary)
{
  New(false);
  Load(0, 0, 0, 0, 24, 12);
  Load(1, 0, 0, 0, 0, 3);
  LibraryTrace trace;
  ASSERT_EQ(Run(), TRUE);
  const std::vector<std::string> expected = {"0 0 0 24 0 0 0 0 1", "0 0 0 0 0 0 0 0 3"};
  EXPECT_EQ(trace.Calls("HASKEL_HANG_SetLoadcase"), expected);
  EXPECT_EQ(TRELM_GetInt(Results(), "maxLF"), 1);
  EXPECT_EQ(TRELM_FindFirstChild(Results(), "LF_2"), 0);
  const int h = LF(0);
  double largest = 0.0;
  for (const char* key : {"relSigma0", "relSchub0", "relSigmaQuer1", "relSigmaQuer0", "relSigma2", "relSchub2",
                          "relSigmaQuer2", "relSigma1", "relSchub1", "relSigma3", "relSchub3", "relSigma4", "relSchub4",
                          "relSigma5", "rel_N_Blz", "relN_Verb", "relZug", "relKomb", "rel_Block", "relQuerHS"})
    largest = std::max(largest, TRELM_GetDouble(h, key));
  // The beam bears on the plate over 10 · 10 cm²: 2.4 N/mm²; class 1 (long): k_mod 0.7, f_c,90,d =
  // 0.7 · 2.5 / 1.3 = 1.3462, 2.4 / (1.25 · 1.3462) = 1.4263.
  EXPECT_NEAR(TRELM_GetDouble(h, "relSigmaQuer0"), 1.4263, 1e-4);
  EXPECT_NEAR(largest, 1.4263, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(TRELM_FindFirstChild(doc.result, "result"), "Value"), largest, 1e-12);
}

// DIN 1052:1988: the bolt strength is 11.2 whatever the grade, and the library refuses the code:
// one "error" child, no results.
TEST_F(HangerCalculation, OldCodeTakesItsBoltStrengthAndIsRefused)
{
  New(true, 0);
  Load(0, 0, 0, 0, 24, 3);
  LibraryTrace trace;
  EXPECT_EQ(Run(), FALSE);
  const std::vector<std::string> bolt = trace.Calls("HASKEL_HANG_SetScrewBolt");
  ASSERT_EQ(bolt.size(), 1u);
  EXPECT_EQ(bolt[0].substr(bolt[0].rfind(' ') + 1), "11.2");
  EXPECT_EQ(CallDocument::Count(doc.result, "error"), 1);
  EXPECT_EQ(TRELM_FindFirstChild(doc.result, "LF_0"), 0);
}

// The cross timber 10/12 of C24 over the beam, class 3 (short, k_mod 0.9): 12 cm deep, so k_h =
// (150 / 120)^0.2 = 1.045640 (3.2(3)), f_m,d = 1.045640 · 0.9 · 24 / 1.3 = 17.3737, f_v,d = 0.9 · 4.0 /
// 1.3 = 2.76923 N/mm², k_cr = 0.5. Its bending and shear come from its
// own forces at the hanger, Q_q 5 kN and M_q 2 kNm (N_q not given: 0), EN 1995-1-1 6.1.6 and 6.1.7:
// - the bolt M 16 through it ("Bohrung" 2), net width 10 - 1.7 = 8.3 cm: A_n = 99.6 cm², W_n =
//   8.3 · 12² / 6 = 199.2 cm³, sigma_m = 200 / 199.2 · 10 = 10.0402 N/mm², 0.577894; tau = 1.5 · 5 /
//   (0.5 · 99.6) · 10 = 1.50602 N/mm², 0.543842;
// - the bolt through the beam ("Bohrung" 1), the whole section: A 120 cm², W 240 cm³, 8.33333 N/mm²,
//   0.479652; 1.25 N/mm², 0.451389.
// A case that holds none of N_q, Q_q, M_q has no such check: with the bolt through the cross timber
// it is not verified (1e9), otherwise its keys are left out; forces given as 0 give 0.
struct CrossCase
{
  int hole;
  bool forces;   // Q_q 5, M_q 2 given
  bool zero;     // M_q given as 0
  double sigma, relSigma, tau, relTau;   // -1: left out, 1e9: not verified
  bool failing;  // the verdict names relSigma1 and relSchub1 not verified
};

class HangerWithCrossTimber : public HangerCalculation
{
protected:
  // The hanger with a cross timber, the bolt through the beam (1) or the cross timber (2), and
  // the load cases 1 to n of A 10 kN, V 10 kN and the cross timber's A_q 5 kN, class 3.
  void NewCross(int hole, int cases)
  {
    New(true);
    TRELM_SetString(doc.input, "modulename", "H1");
    TRELM_SetInt(doc.anschluss, "Querholz", 1);
    TRELM_SetInt(doc.anschluss, "Bohrung", hole);
    for (int i = 0; i < cases; ++i)
    {
      Load(i, 0, 10, 0, 10, 3);
      TRELM_SetDouble(Loads(i), "Aq", 5.0);
    }
  }
  int Loads(int i) const { return TRELM_FindFirstChild(doc.data, ("lasten_" + std::to_string(i)).c_str()); }
};

class HangerCrossTimber : public HangerWithCrossTimber, public testing::WithParamInterface<CrossCase>
{
};

TEST_P(HangerCrossTimber, BendingAndShearFromItsOwnForces)
{
  const CrossCase& c = GetParam();
  NewCross(c.hole, 1);
  if (c.forces)
  {
    TRELM_SetDouble(Loads(0), "Qq", 5.0);
    TRELM_SetDouble(Loads(0), "Mq", 2.0);
  }
  if (c.zero)
    TRELM_SetDouble(Loads(0), "Mq", 0.0);
  ASSERT_EQ(Run(), TRUE);
  for (int lf : {0, 1})
  {
    const int r = LF(lf);
    ASSERT_NE(r, 0) << lf;
    const auto expect = [&](const char* key, double v) {
      if (v < 0.0)
        EXPECT_FALSE(TRELM_DoesAttributeExist(r, key)) << key << " LF_" << lf;
      else
        EXPECT_NEAR(TRELM_GetDouble(r, key), v, 1e-5 * std::max(1.0, v)) << key << " LF_" << lf;
    };
    expect("Sigma1", c.sigma);
    expect("relSigma1", c.relSigma);
    expect("Schub1", c.tau);
    expect("relSchub1", c.relTau);
  }
  EXPECT_NEAR(TRELM_GetDouble(LF(1), "NettoA4"), c.hole == 2 ? 99.6 : 120.0, 1e-9);
  WriteConnectionVerdict(doc.result, ConnectionKindOf(doc.input));
  const std::string failing = TRELM_GetString(doc.result, "nicht_erfuellt");
  EXPECT_EQ(failing.find("Lastfall 1: relSigma1 nicht nachgewiesen") != std::string::npos, c.failing) << failing;
  EXPECT_EQ(failing.find("Lastfall 1: relSchub1 nicht nachgewiesen") != std::string::npos, c.failing) << failing;
}

INSTANTIATE_TEST_SUITE_P(Cases, HangerCrossTimber,
                         testing::Values(CrossCase{2, true, false, 10.040161, 0.577894, 1.506024, 0.543842, false},
                                         CrossCase{1, true, false, 8.333333, 0.479652, 1.25, 0.451389, false},
                                         CrossCase{2, false, true, 0.0, 0.0, 0.0, 0.0, false},
                                         CrossCase{2, false, false, -1.0, 1e9, -1.0, 1e9, true},
                                         CrossCase{1, false, false, -1.0, -1.0, -1.0, -1.0, false}));

// Two cases, the second with the cross timber's forces (Q_q 5, M_q 2) and the first without: with
// the bolt through the beam the first has no such check and the governing case of the bending
// (mass8) and shear (mass9) is the second; with the bolt through the cross timber the first is not
// verified and governs, load case 0 as well.
class HangerCrossTimberTwoCases : public HangerWithCrossTimber, public testing::WithParamInterface<int>
{
};

TEST_P(HangerCrossTimberTwoCases, GoverningCaseAmongTheCasesThatHoldIt)
{
  const int hole = GetParam();
  NewCross(hole, 2);
  TRELM_SetDouble(Loads(1), "Qq", 5.0);
  TRELM_SetDouble(Loads(1), "Mq", 2.0);
  ASSERT_EQ(Run(), TRUE);
  EXPECT_NEAR(TRELM_GetDouble(LF(2), "relSigma1"), hole == 2 ? 0.577894 : 0.479652, 1e-5);
  EXPECT_NEAR(TRELM_GetDouble(LF(2), "relSchub1"), hole == 2 ? 0.543842 : 0.451389, 1e-5);
  if (hole == 1)
  {
    EXPECT_FALSE(TRELM_DoesAttributeExist(LF(1), "relSigma1"));
    EXPECT_FALSE(TRELM_DoesAttributeExist(LF(1), "relSchub1"));
    EXPECT_EQ(TRELM_GetInt(Results(), "mass8"), 2);
    EXPECT_EQ(TRELM_GetInt(Results(), "mass9"), 2);
  }
  else
  {
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(LF(1), "relSigma1"), 1e9);
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(LF(0), "relSchub1"), 1e9);
    EXPECT_EQ(TRELM_GetInt(Results(), "mass8"), 1);
    EXPECT_EQ(TRELM_GetInt(Results(), "mass9"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Holes, HangerCrossTimberTwoCases, testing::Values(1, 2));

// Without "naht" nothing is passed and nothing written.
TEST_F(HangerCalculation, MissingWeldStopsBeforeTheSession)
{
  New(true);
  TRELM_DeleteElement(TRELM_FindFirstChild(doc.input, "naht"));
  LibraryTrace trace;
  EXPECT_EQ(Run(), FALSE);
  EXPECT_TRUE(trace.Lines().empty());
  // the one error says what is missing
  const int error = TRELM_GetFirstChild(doc.result);
  ASSERT_NE(error, 0);
  EXPECT_STREQ(TRELM_GetElementName(error), "error");
  EXPECT_STREQ(TRELM_GetString(error, "Message"), "Die Eingabe ist unvollständig, es fehlt: input\\naht");
  EXPECT_EQ(TRELM_GetNextChild(error), 0);
}

}  // namespace
