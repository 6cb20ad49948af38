// The hanger (H1) through CalcHanger with the design library: the values passed to the session,
// the load rule and the result tree, worked by hand after EN 1995-1-1 with the German annex and
// EN 1993-1-1/-1-8: straps and pressure plate of S235 (f_y 235), so that the weld strength is
// 0.95 · 235 / 1.1 = 202.95 N/mm² and the bolt strength 235 / 1.25 = 188 N/mm² (EC 3 values of
// the steel grade), the plates' normal strength 235 / 1.1 = 213.64 N/mm².
#include "CConnectionCalc.h"

#include "connection_calc_test_support.h"
#include "hanger_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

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
